#pragma once

#include "KXPopupMenu.h"
#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QPointer>

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKXDBObject;
class TQDEERenewal;
class TQDEERenewals;
class TFrameQDGuiEERenewals;

// Adapter of the renewal list.
class TBAEERenewals : public PageAdapterOf<TFrameQDGuiEERenewals>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEERenewals(QObject *owner = nullptr);
};

// The renewal measures and packages as a tree with their sums and one check column per upgrading offer;
// the selected entry's page sits in the panel below.
class TFrameQDGuiEERenewals : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEERenewals(QWidget *parent, TKXBAObject *adapter);

    enum Column { NameColumn = 0, SumColumn = 1, FirstOfferColumn = 2 };
    // The state marks of the offer cells: not chosen, chosen, partly chosen (drawn grey).
    static const QString kUnchecked;
    static const QString kChecked;

    void pLoadFromObject() override;
    void pLeave() override;

    TQDEERenewals *oGetRenewals() const;
    QTreeWidget *oGetTree() const { return m_tree; }
    TQDEERenewal *oGetSelected() const;
    QTreeWidgetItem *oNodeOf(const TKXDBObject *object) const;
    // The context menu as it stands for the selected row.
    KXPopupMenu popupMenu();
    // The user clicked the offer cell of a row: the entry is chosen in that offer, or un-chosen.
    void pToggleOfferCell(QTreeWidgetItem *node, int column);
    // Repaints the rows' sums and states.
    void pRepaint();

private:
    void pBuildColumns();
    void pAddNodes(TKXDBObject *list, QTreeWidgetItem *parent, bool shaded);
    void pFillNode(QTreeWidgetItem *node, TQDEERenewal *renewal);
    void pShowEntry(QTreeWidgetItem *node);
    void pReleaseEntry();
    void pNew(bool inPackage, bool group);
    void pImport();
    void pDeleteSelected();
    void pShowMenu();

    QTreeWidget *m_tree;
    QWidget *m_panel;
    QLabel *m_hint;
    QToolButton *m_insert;
    QToolButton *m_delete;
    QPointer<TQDEERenewal> m_current;
    // The row became the selected one by the press of the click now under way: that click only selects.
    bool m_selectedByPress = false;
};
