#pragma once

#include "PageAdapterOf.h"
#include "TFramesNorDesktop.h"

#include <QPointer>

class QImage;
class QMenu;
class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;
class TFrameProje19Navigation;
class TKXBusinessObject;
class TQDConstructionElement;
class TQDElementList;

// The navigation tree of one variant, on the variant's tab of the variant pager. Each node stands for one
// model object and takes its text, picture and context menu from it; the tree follows the model when
// objects go or move among their siblings, and the node in focus decides which page is shown. The tree
// holds no data of its own: the project context decides which objects get a node and where.
class TBAProje19Navigation : public PageAdapterOf<TFrameProje19Navigation>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProje19Navigation(QObject *owner = nullptr);

    // Appends the object (once) and gives it a node below the node of the parent, or of the parent's
    // nearest ancestor that has one (without parent: the object's own nearest ancestor); at top level when
    // none has. The project data's node is focused and selected. The flag has no effect.
    void pAddObject(TKXBusinessObject *object, TKXBusinessObject *parent = nullptr, bool flag = false);
    // Empties the tree and the object list.
    void pClear();
    // The object of the focused node; nil when there is none.
    TKXBusinessObject *oGetSelectedObject() const;
    void pShowSelected();
    void pHideSelected();
    // Selects and focuses the object's node and shows its page anew (also when it was selected before).
    void pSelectObject(TKXBusinessObject *object);

    // Creates the tree page on first use, named after the parent control + "_Navigation", and shows it.
    void pShow(TKXObject *object) override;
    // Passed on to the adapter of the focused node's object.
    void pShowInfoAt(int x, int y) override;

    void OnObserverRemoved(TKXObject *object) override;
    void OnNotify(TKXObject *sender, quint8 code) override;

    TFrameProje19Navigation *oGetTree() const;
    const QList<QPointer<TKXBusinessObject>> &objects() const { return m_objects; }
    int iIndexOfObject(const TKXObject *object) const;

private:
    friend class TFrameProje19Navigation;
    // Parallel to the tree page's node list: entry i is the object of node i.
    QList<QPointer<TKXBusinessObject>> m_objects;
};

// The tree page: the tree VirtualStringTreeNavigation, its context menu AdvPopupMenuTree (filled by the
// node's object for every request) and the copy-or-move menu AdvPopupMenuDragDrop of a drop onto a
// construction-elements folder.
class TFrameProje19Navigation : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameProje19Navigation(QWidget *parent, TKXBAObject *adapter);
    ~TFrameProje19Navigation() override;

    QTreeWidget *oGetTreeView() const { return m_tree; }
    QMenu *oGetPopupMenu() const { return m_popup; }
    QMenu *oGetDragDropMenu() const { return m_dragDropMenu; }
    TBAProje19Navigation *oGetNavigation() const;

    // Node of the object at that place of the adapter's list; nil when it has none.
    QTreeWidgetItem *oGetNode(int index) const;
    int iNodeCount() const { return int(m_nodes.size()); }
    // The object of a node of this tree; nil for none, or once the object is gone.
    TKXBusinessObject *oObjectOf(const QTreeWidgetItem *node) const;

    // The tree's events.
    void VirtualStringTreeNavigationChange(QTreeWidgetItem *node);
    QString VirtualStringTreeNavigationGetText(const QTreeWidgetItem *node) const;
    // Nil when the node has no object (the parent's menu is asked then).
    QMenu *VirtualStringTreeNavigationGetPopupMenu(QTreeWidgetItem *node);
    // source: the tree the drag came from (nil for another application); buttons and modifiers of the drag.
    bool VirtualStringTreeNavigationDragOver(QObject *source, QTreeWidgetItem *target, Qt::MouseButtons buttons,
                                             Qt::KeyboardModifiers modifiers);
    void VirtualStringTreeNavigationDragDrop(QObject *source, QTreeWidgetItem *target, Qt::MouseButtons buttons,
                                             Qt::KeyboardModifiers modifiers);
    void mnItemCopyClick();
    void mnItemMoveClick();

    TKXBusinessObject *oGetDropTarget() const { return m_dropTarget; }
    TKXBusinessObject *oGetDraggedObject() const { return m_dragged; }

    void pSetStyle(quint8 style) override;
    void pFollowModel() override;

private:
    friend class TBAProje19Navigation;
    void pAddNode(TKXBusinessObject *object, TKXBusinessObject *parent);
    void pRemoveNode(int index);
    void pMoveNode(int index, bool up);
    void pRefreshText(int index);
    void pClearNodes();
    void pShowDragDropMenu();
    void pApplyDrop(bool copy);
    // The element list the element stands in now; nil when none does.
    static TQDElementList *oListHolding(TKXBusinessObject *folder, TQDConstructionElement *element);

    QTreeWidget *m_tree;
    QMenu *m_popup;
    QMenu *m_dragDropMenu;
    QList<QTreeWidgetItem *> m_nodes;
    bool m_rightButtonDrag = false;
    Qt::KeyboardModifiers m_dragModifiers;
    Qt::MouseButtons m_dragButtons;
    QPointer<TKXBusinessObject> m_dropTarget;
    QPointer<TKXBusinessObject> m_dragged;
    // The object whose page the tree showed last.
    QPointer<TKXBusinessObject> m_shown;
};
