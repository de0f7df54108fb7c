#include "OpenProjectFixture.h"

#include "TBAZones40Condition.h"
#include "TFrameQDVariants.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDLighteningDomain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>

using namespace pagetest;

namespace {

class NavigationPage : public OpenProject
{
protected:
    TBAZones40Condition *zonePages() const
    {
        return qobject_cast<TBAZones40Condition *>(context->oGetAdapter(&TBAZones40Condition::staticMetaObject));
    }
    bool zonePageShows(const TQDZone *zone) const
    {
        TBAZones40Condition *adapter = zonePages();
        return adapter && adapter->oGetPage() && adapter->oGetPage()->isVisible() && adapter->oGetObject() == zone;
    }
    void click(int variantIndex, const TKXObject *object)
    {
        QTreeWidgetItem *node = nodeOf(variantIndex, object);
        ASSERT_NE(node, nullptr);
        view(variantIndex)->setCurrentItem(node);   // what a click on the node does
    }
    QStringList childTexts(const QTreeWidgetItem *node) const
    {
        QStringList texts;
        for (int i = 0; node && i < node->childCount(); ++i)
            texts.append(node->child(i)->text(0));
        return texts;
    }
    static TKXDBObject *elementList(TKXBusinessObject *folder)
    {
        for (TKXDBObject *child : folder->children())
            if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
                return domain->oGetFirstList();
        return nullptr;
    }
};

} // namespace

TEST_F(NavigationPage, EveryNodeHangsBelowItsNearestShownAncestorWithTheObjectsNameAndTheProjectDataInFocus)
{
    for (int v = 0; v < 2; ++v) {
        TBAProje19Navigation *adapter = tree(v);
        ASSERT_NE(adapter, nullptr);
        ASSERT_GT(adapter->objects().size(), 16);
        EXPECT_EQ(adapter->oGetTree()->iNodeCount(), adapter->objects().size());
        for (const auto &object : adapter->objects()) {
            QTreeWidgetItem *node = nodeOf(v, object);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->text(0), object->GetaName());
            // The overview and EnEV results are placed below the detail results by name; every other object
            // below its nearest ancestor with a node.
            const QString name = ClassRegistry::strShortClassName(object->metaObject());
            TKXDBObject *ancestor = object->oParent();
            if (name == "TQDResultsGeneralOverview" || name == "TQDResultsGeneralEnEV")
                ancestor = find(variant(v), "TQDDetailResults");
            while (ancestor && !nodeOf(v, ancestor))
                ancestor = ancestor->oParent();
            EXPECT_EQ(node->parent(), nodeOf(v, ancestor)) << name.toStdString();
        }
        // The frame is named after its tab.
        EXPECT_EQ(adapter->oGetTree()->objectName(), adapter->oGetParentControl()->objectName() + "_Navigation");
        // The project data is in focus; the zones' parts follow their zone in the tree's order.
        EXPECT_EQ(ClassRegistry::strShortClassName(adapter->oGetSelectedObject()->metaObject()), "TQDProjectData");
        QTreeWidgetItem *first = nodeOf(v, zone(v, 0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text(0), "Büro");
        QStringList classes;
        for (int i = 0; i < first->childCount(); ++i) {
            TKXBusinessObject *part = objectOf(v, first->child(i));
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->oParent(), zone(v, 0));
            classes.append(ClassRegistry::strShortClassName(part->metaObject()));
        }
        EXPECT_EQ(classes, QStringList({"TQDConstructionElements", "TQDLightening", "TQDVentilation", "TQDZoneResults"}));
        EXPECT_EQ(childTexts(first->parent()), QStringList({"Büro", "Sanitär"}));
    }
}

TEST_F(NavigationPage, RemovingAZoneTakesItsPartsFirstAndTheFocusedNodesPageGoesToTheFirstTopLevelNode)
{
    TQDZone *first = zone(0, 0);
    QList<TKXBusinessObject *> parts;
    for (TKXDBObject *child : first->children())
        if (nodeOf(0, child))
            parts.append(qobject_cast<TKXBusinessObject *>(child));
    ASSERT_EQ(parts.size(), 4);
    click(0, first);
    ASSERT_TRUE(zonePageShows(first));
    const qsizetype before = tree(0)->objects().size();
    QStringList parting;
    for (TKXBusinessObject *part : parts)
        parting.append(part->GetaName());

    // The order the nodes leave in.
    QStringList gone;
    QObject::connect(view(0)->model(), &QAbstractItemModel::rowsAboutToBeRemoved, view(0),
                     [&](const QModelIndex &parent, int row) {
                         gone.append(view(0)->model()->index(row, 0, parent).data().toString());
                     });
    first->oParent()->pRemoveChild(first);

    EXPECT_EQ(gone, parting + QStringList({"Büro"}));
    EXPECT_EQ(tree(0)->objects().size(), before - 5);
    EXPECT_EQ(tree(0)->oGetTree()->iNodeCount(), before - 5);
    EXPECT_EQ(nodeOf(0, first), nullptr);
    EXPECT_FALSE(zonePageShows(first));
    EXPECT_EQ(view(0)->currentItem(), view(0)->topLevelItem(0));
    EXPECT_TRUE(view(0)->topLevelItem(0)->isSelected());
    // The lists stay parallel: every node still shows its own object.
    for (const auto &object : tree(0)->objects())
        EXPECT_EQ(objectOf(0, nodeOf(0, object)), object.data());
}

TEST_F(NavigationPage, AMovedZoneMovesItsNodeAndARenamedVariantRenamesItsTab)
{
    TQDZone *first = zone(0, 0);
    TQDZone *second = zone(0, 1);
    QTreeWidgetItem *zones = nodeOf(0, first)->parent();
    second->pMoveUp();
    EXPECT_EQ(childTexts(zones), QStringList({"Sanitär", "Büro"}));
    second->pMoveDown();
    EXPECT_EQ(childTexts(zones), QStringList({"Büro", "Sanitär"}));
    // The zone keeps its parts when it moves.
    EXPECT_EQ(nodeOf(0, first)->childCount(), 4);

    auto *pager = qobject_cast<TBAVariants *>(context->oGetAdapter(&TBAVariants::staticMetaObject));
    QTabWidget *tabs = pager->oGetPager()->oGetPager();
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    tabs->setCurrentIndex(0);
    variant(0)->SetaName("Bestand 2024");
    EXPECT_EQ(tabs->tabText(0), "Bestand 2024");
}

// Each variant's tab page is found by the variant, also after tabs came and went: a removed tab is no page of
// its variant any more and a rename reaches no other tab; a variant given a tab again is found on the new one.
TEST_F(NavigationPage, AVariantsTabPageIsFoundByTheVariantAfterTabsCameAndWent)
{
    auto *pager = qobject_cast<TBAVariants *>(context->oGetAdapter(&TBAVariants::staticMetaObject));
    TFrameQDVariants *frame = pager->oGetPager();
    QTabWidget *tabs = frame->oGetPager();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(frame->oGetVariantPage(variant(0)), tabs->widget(0));
    EXPECT_EQ(frame->oGetVariantPage(variant(1)), tabs->widget(1));

    // A stand-in for a third variant: any business object with a name.
    TQDZone *standIn = zone(0, 0);
    QWidget *first = frame->pAddVariantPage(standIn);
    EXPECT_EQ(frame->oGetVariantPage(standIn), first);
    frame->pRemoveVariantPage(tabs->indexOf(first));
    EXPECT_EQ(frame->oGetVariantPage(standIn), nullptr);
    const QStringList texts = {tabs->tabText(0), tabs->tabText(1)};
    frame->pRenameVariantPage(standIn);
    EXPECT_EQ(QStringList({tabs->tabText(0), tabs->tabText(1)}), texts);

    QWidget *again = frame->pAddVariantPage(standIn);
    EXPECT_EQ(frame->oGetVariantPage(standIn), again);
    standIn->SetaName("Anbau");
    frame->pRenameVariantPage(standIn);
    EXPECT_EQ(tabs->tabText(tabs->indexOf(again)), "Anbau");
    EXPECT_EQ(QStringList({tabs->tabText(0), tabs->tabText(1)}), texts);
    frame->pRemoveVariantPage(tabs->indexOf(again));
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(frame->oGetVariantPage(variant(0)), tabs->widget(0));
    EXPECT_EQ(frame->oGetVariantPage(variant(1)), tabs->widget(1));
}

TEST_F(NavigationPage, SelectingShowsTheObjectsPageAndEmptyingTheSelectionHidesItWithoutAnother)
{
    TQDZone *first = zone(0, 0);
    TQDZone *second = zone(0, 1);
    click(0, first);
    EXPECT_TRUE(zonePageShows(first));
    EXPECT_TRUE(desktop.window.updatesEnabled());
    click(0, second);
    EXPECT_TRUE(zonePageShows(second));

    view(0)->clearSelection();
    EXPECT_FALSE(zonePages()->oGetPage()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(desktop.window.updatesEnabled());

    // Selected again from the model: the page comes back even though the node is focused already.
    tree(0)->pSelectObject(second);
    EXPECT_TRUE(zonePageShows(second));
    EXPECT_EQ(tree(0)->oGetSelectedObject(), second);
}

TEST_F(NavigationPage, AnotherCurrentVariantShowsTheFocusedPageOfItsOwnTree)
{
    auto *variants = context->variants().oGetVariantsObject();
    variants->pSetCurrentVariant(1);
    TQDZone *other = zone(1, 1);
    click(1, other);
    ASSERT_TRUE(zonePageShows(other));

    variants->pSetCurrentVariant(0);
    TQDZone *own = zone(0, 0);
    EXPECT_FALSE(zonePageShows(other));
    click(0, own);
    EXPECT_TRUE(zonePageShows(own));

    variants->pSetCurrentVariant(1);
    EXPECT_TRUE(zonePageShows(other));
}

TEST_F(NavigationPage, TheNodesObjectFillsThePopupMenuAndANodeWithoutObjectHasNone)
{
    TFrameProje19Navigation *page = tree(0)->oGetTree();
    TQDZone *first = zone(0, 0);
    QMenu *menu = page->VirtualStringTreeNavigationGetPopupMenu(nodeOf(0, first));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "AdvPopupMenuTree");
    KXPopupMenu expected;
    first->pFillPopupMenu(expected);
    QStringList names;
    for (QAction *action : menu->actions())
        names.append(action->objectName());
    EXPECT_EQ(names, expected.names());
    EXPECT_FALSE(names.isEmpty());

    QTreeWidgetItem loose;
    EXPECT_EQ(page->VirtualStringTreeNavigationGetPopupMenu(&loose), nullptr);
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_EQ(page->VirtualStringTreeNavigationGetPopupMenu(nullptr), nullptr);
}

TEST_F(NavigationPage, ADropIsTakenOnlyFromTheProgramsOwnTreesOntoAnElementsFolder)
{
    TFrameProje19Navigation *page = tree(0)->oGetTree();
    TKXBusinessObject *sourceFolder = find(zone(0, 0), "TQDConstructionElements");
    TKXBusinessObject *targetFolder = find(zone(0, 1), "TQDConstructionElements");
    auto *from = qobject_cast<TQDElementList *>(elementList(sourceFolder));
    auto *into = qobject_cast<TQDElementList *>(elementList(targetFolder));
    ASSERT_TRUE(from && into);
    ASSERT_GT(from->iCount(), 0);
    TQDConstructionElement *element = from->oGetElement(0);
    ASSERT_NE(element, nullptr);
    const int already = into->iCount();

    // A tree of the program whose focused node carries the element.
    QTreeWidget source;
    auto *item = new QTreeWidgetItem(&source, QStringList(element->GetaName()));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<QObject *>(element)));
    source.setCurrentItem(item);

    QTreeWidgetItem *folderNode = nodeOf(0, targetFolder);
    EXPECT_FALSE(page->VirtualStringTreeNavigationDragOver(nullptr, folderNode, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_FALSE(page->VirtualStringTreeNavigationDragOver(&source, nodeOf(0, zone(0, 1)), Qt::LeftButton,
                                                           Qt::ControlModifier));
    page->VirtualStringTreeNavigationDragDrop(nullptr, folderNode, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(into->iCount(), already);

    // A plain left drop changes nothing and forgets what it was given.
    ASSERT_TRUE(page->VirtualStringTreeNavigationDragOver(&source, folderNode, Qt::LeftButton, Qt::NoModifier));
    page->VirtualStringTreeNavigationDragDrop(&source, folderNode, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(into->iCount(), already);
    EXPECT_EQ(page->oGetDropTarget(), nullptr);
    EXPECT_EQ(page->oGetDraggedObject(), nullptr);

    // Ctrl copies into the first lighting domain of the folder's zone.
    ASSERT_TRUE(page->VirtualStringTreeNavigationDragOver(&source, folderNode, Qt::LeftButton, Qt::ControlModifier));
    page->VirtualStringTreeNavigationDragDrop(&source, folderNode, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(into->iCount(), already + 1);
    TQDConstructionElement *copy = into->oGetElement(already);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, element);
    EXPECT_EQ(copy->GetaAdjacentToZoneGUID(), zone(0, 1)->GetaGUID());
    EXPECT_TRUE(from->bContainsGUID(element->GetaGUID()));
    EXPECT_EQ(page->oGetDropTarget(), nullptr);
    EXPECT_EQ(page->oGetDraggedObject(), nullptr);
}

TEST_F(NavigationPage, ARightButtonDropAsksCopyOrMoveAndMovingTakesTheElementOutOfItsFormerDomain)
{
    TFrameProje19Navigation *page = tree(0)->oGetTree();
    TKXBusinessObject *targetFolder = find(zone(0, 1), "TQDConstructionElements");
    auto *from = qobject_cast<TQDElementList *>(elementList(find(zone(0, 0), "TQDConstructionElements")));
    auto *into = qobject_cast<TQDElementList *>(elementList(targetFolder));
    TQDConstructionElement *element = from->oGetElement(0);
    ASSERT_NE(element, nullptr);
    QTreeWidget source;
    auto *item = new QTreeWidgetItem(&source, QStringList(element->GetaName()));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<QObject *>(element)));
    source.setCurrentItem(item);

    QTreeWidgetItem *folderNode = nodeOf(0, targetFolder);
    ASSERT_TRUE(page->VirtualStringTreeNavigationDragOver(&source, folderNode, Qt::RightButton, Qt::NoModifier));
    page->VirtualStringTreeNavigationDragDrop(&source, folderNode, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(page->oGetDropTarget(), targetFolder);
    EXPECT_EQ(page->oGetDraggedObject(), element);
    EXPECT_EQ(page->oGetDragDropMenu()->objectName(), "AdvPopupMenuDragDrop");
    page->oGetDragDropMenu()->hide();
    page->oGetDragDropMenu()->findChild<QAction *>("mnItemMove")->trigger();

    EXPECT_FALSE(from->bContainsGUID(element->GetaGUID()));
    EXPECT_TRUE(into->bContainsGUID(element->GetaGUID()));
    EXPECT_EQ(element->GetaAdjacentToZoneGUID(), zone(0, 1)->GetaGUID());
    EXPECT_EQ(page->oGetDropTarget(), nullptr);
    EXPECT_EQ(page->oGetDraggedObject(), nullptr);
}
