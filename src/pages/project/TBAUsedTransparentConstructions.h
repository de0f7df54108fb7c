#pragma once

#include "TFramesNorDesktop.h"
#include "TKXBAFrameObject.h"

class QAction;
class QMenu;
class QTableWidget;
class QToolButton;
class TKXBPTransparentConstruction;
class TQDTransparentConstructionsDB;

// Adapter of a building's transparent constructions: one page, placed into the tab its building page
// gives it as parent control. Changes of the language leave the page as it is.
class TBAUsedTransparentConstructions : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAUsedTransparentConstructions(QObject *owner = nullptr);

    QString strGetGUIName() const override;
    void OnNotify(TKXObject *sender, quint8 code) override;

    class TFrameUsedTransparentConstructions *oGetPage() const;

protected:
    void pInit() override;
    // A page made for another parent control goes; the next showing makes it in the new one.
    void OnParentControlChanged() override;
};

// The transparent constructions a project keeps, with their U-value, total solar transmittance and the net
// area of the windows built with each; add, edit and delete.
class TFrameUsedTransparentConstructions : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameUsedTransparentConstructions(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pAddGridObject(QTableWidget *grid, TKXObject *object) override;

    QTableWidget *oGetGrid() const { return m_grid; }
    QMenu *oGetMenu() const { return m_menu; }
    QToolButton *oGetDeleteButton() const { return m_deleteButton; }

    // The rows again, the selection kept where it can be.
    void pLoadList();
    void pAddConstruction();
    void pEditConstruction();
    void pDeleteConstruction();

private:
    TQDTransparentConstructionsDB *oGetCollection() const;
    TKXBPTransparentConstruction *oSelectedConstruction() const;

    QTableWidget *m_grid;
    QMenu *m_menu;
    QToolButton *m_deleteButton;
    QAction *m_deleteItem;
    QAction *m_editItem;
};
