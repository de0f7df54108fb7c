#pragma once

#include "TKXObject.h"

#include <QPointer>

#include <functional>

class TKXBusinessObject;

// One undoable change: the object concerned and what happened to it.
class TKXUndoRecord
{
public:
    static constexpr int ObjectAdded = 1;
    static constexpr int ObjectDeleted = 2;

    TKXUndoRecord(TKXBusinessObject *object, int kind);
    TKXBusinessObject *object() const;
    int iKind() const { return m_kind; }
    // Undoing an addition is a deletion and the other way round; other kinds stay.
    void pFlip();

private:
    QPointer<TKXBusinessObject> m_object;
    int m_kind;
};

// A menu command of the undo manager as the desktop shows it: component name, caption, enabled state.
struct UndoCommandState
{
    QString name;
    QString caption;
    bool enabled = false;
};

// Undo and redo stacks with their two menu commands ("mnItemUndo" "Undo", "mnItemRedo" "Redo"). A record
// is replayed through its object's bApplyUndo. The desktop binds its menu entries to the command states
// and is told through the change callback.
class TKXToolUnRedoObject : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXToolUnRedoObject(QObject *owner = nullptr);

    // Takes ownership of the record; the redo stack is emptied by a new change.
    void pPush(TKXUndoRecord *record);
    void pUndo();
    void pRedo();
    void pClear();

    const UndoCommandState &undoCommand() const { return m_undo; }
    const UndoCommandState &redoCommand() const { return m_redo; }
    int iUndoCount() const { return int(m_undoStack.size()); }
    int iRedoCount() const { return int(m_redoStack.size()); }
    void SetOnCommandsChanged(std::function<void()> handler) { m_onChanged = std::move(handler); }

protected:
    void pInit() override;
    void pDone() override;

private:
    void replay(QList<TKXUndoRecord *> &from, QList<TKXUndoRecord *> &to, UndoCommandState &fromCommand,
                UndoCommandState &toCommand);
    void changed();

    QList<TKXUndoRecord *> m_undoStack;
    QList<TKXUndoRecord *> m_redoStack;
    UndoCommandState m_undo;
    UndoCommandState m_redo;
    std::function<void()> m_onChanged;
};
