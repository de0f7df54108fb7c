#pragma once

#include "KXPopupMenu.h"
#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QPointer>

class QComboBox;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TKXDBObject;
class TQDSolarProtectionSystem;
class TFrameQDGuiSolarProtectionSystem;

// Adapter of the summer heat protection of a building: one page for all buildings.
class TBASolarProtectionSystem : public PageAdapterOf<TFrameQDGuiSolarProtectionSystem>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBASolarProtectionSystem(QObject *owner = nullptr);
};

// The rooms of the summer heat protection with their windows in a tree that shows each room's solar input
// values and whether the room meets the requirement; the page of the selected room or window below it; the
// summer climate region on the second tab.
class TFrameQDGuiSolarProtectionSystem : public TFrameQDParent
{
    Q_OBJECT
public:
    enum Column { NameColumn, AreaColumn, MetColumn, SVorhColumn, SZulColumn, ZoneColumn, OrientationColumn };

    TFrameQDGuiSolarProtectionSystem(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDSolarProtectionSystem *oGetSystem() const;
    QTreeWidget *oGetTree() const { return m_tree; }
    QWidget *oGetObjectPanel() const { return m_objectPanel; }
    // The room or window whose page is shown or that was just made.
    TKXDBObject *oGetCurrentObject() const { return m_current.data(); }
    TKXDBObject *oObjectOf(const QTreeWidgetItem *node) const;
    QTreeWidgetItem *oNodeOf(const TKXDBObject *object) const;

    // The tree's context menu as it is about to open: the items enabled for the focused node.
    KXPopupMenu popupMenu();
    // Shows the page of the node's room or window in the panel; without a node, hides the page of the
    // focused node's object.
    void pTreeChange(QTreeWidgetItem *node);
    void pNewRoom();
    void pNewWindow();
    void pDeleteFocused();

private:
    void pAddNodes(const TKXDBObject *list, QTreeWidgetItem *parent);
    void pFillNode(QTreeWidgetItem *node, TKXDBObject *object);
    void pRegionChanged(int index);
    void pShowMenu();

    QTreeWidget *m_tree;
    QWidget *m_objectPanel;
    QVBoxLayout *m_objectLayout;
    QComboBox *m_region;
    QToolButton *m_insert;
    QToolButton *m_delete;
    QPointer<TKXDBObject> m_current;
};
