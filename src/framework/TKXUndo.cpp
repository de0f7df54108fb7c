/*
 * Keeps changes on an undo and a redo stack and moves a record from one to the other each time it
 * is replayed. Both directions share replay, which differs only in the stacks and command states
 * passed in. Each record lies on one stack at a time, and the stacks own it.
 */
#include "TKXUndo.h"

#include "EKXException.h"

#include "TKXBusinessObject.h"

TKXUndoRecord::TKXUndoRecord(TKXBusinessObject *object, int kind) : m_object(object), m_kind(kind) {}

TKXBusinessObject *TKXUndoRecord::object() const
{
    // The QPointer turns null once the object is destroyed, so callers must test the result.
    return m_object.data();
}

void TKXUndoRecord::pFlip()
{
    if (m_kind == ObjectAdded)
        m_kind = ObjectDeleted;
    else if (m_kind == ObjectDeleted)
        m_kind = ObjectAdded;
}

TKXToolUnRedoObject::TKXToolUnRedoObject(QObject *owner) : TKXObject(owner) {}

void TKXToolUnRedoObject::pInit()
{
    TKXObject::pInit();
    m_undo = {QStringLiteral("mnItemUndo"), QStringLiteral("Undo"), false};
    m_redo = {QStringLiteral("mnItemRedo"), QStringLiteral("Redo"), false};
}

void TKXToolUnRedoObject::pDone()
{
    // qDeleteAll frees the records but leaves their pointers in the list, hence the clear calls
    // after it.
    qDeleteAll(m_undoStack);
    qDeleteAll(m_redoStack);
    m_undoStack.clear();
    m_redoStack.clear();
    TKXObject::pDone();
}

void TKXToolUnRedoObject::pPush(TKXUndoRecord *record)
{
    if (!record)
        return;
    m_undoStack.append(record);
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
    m_undo.enabled = true;
    m_redo.enabled = false;
    changed();
}

void TKXToolUnRedoObject::replay(QList<TKXUndoRecord *> &from, QList<TKXUndoRecord *> &to,
                                 UndoCommandState &fromCommand, UndoCommandState &toCommand)
{
    if (from.isEmpty())
        return;
    TKXUndoRecord *record = from.takeLast();
    to.append(record);
    // Replaying never raises: a failing object counts as not applied.
    try {
        // A record whose object is gone still changes stacks, so the records below it stay
        // reachable.
        if (TKXBusinessObject *object = record->object())
            object->bApplyUndo(record);
    } catch (...) {
        logSwallowedError("TKXToolUnRedoObject::replay");
    }
    toCommand.enabled = true;
    // Flipped only after the replay: an ObjectAdded record is applied as 1 on undo, then waits as
    // ObjectDeleted (2) for redo.
    record->pFlip();
    if (from.isEmpty())
        fromCommand.enabled = false;
    changed();
}

void TKXToolUnRedoObject::pUndo()
{
    replay(m_undoStack, m_redoStack, m_undo, m_redo);
}

void TKXToolUnRedoObject::pRedo()
{
    replay(m_redoStack, m_undoStack, m_redo, m_undo);
}

void TKXToolUnRedoObject::pClear()
{
    qDeleteAll(m_undoStack);
    qDeleteAll(m_redoStack);
    m_undoStack.clear();
    m_redoStack.clear();
    m_undo.enabled = false;
    m_redo.enabled = false;
    changed();
}

void TKXToolUnRedoObject::changed()
{
    // Called after stacks and command states are updated, so the handler reads the new state.
    if (m_onChanged)
        m_onChanged();
}

#include "moc_TKXUndo.cpp"
