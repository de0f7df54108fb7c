#include "ElementsFixture.h"

namespace {

class ElementListTest : public ElementsTest
{
protected:
    TQDElementList *firstList(TQDLighteningDomain *domain) { return domain->oGetFirstList(); }
};

} // namespace

TEST_F(ElementListTest, ANewElementIsAnUprightOutsideWall)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *wall = firstList(domainsOf(zone).first())->oAddNewElement();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GeteConstructionType(), Type::Wall);
    EXPECT_EQ(wall->GeteInclines(), KXEnums::QDInclines::Vertical);
    EXPECT_EQ(wall->GeteOrientation(), KXEnums::QDOrientations::oNorth);
}

TEST_F(ElementListTest, GuidsAreListedOnceInOrderAndWrittenAsElementLines)
{
    TQDZone *zone = addZone();
    TQDElementList *list = firstList(domainsOf(zone).first());
    ASSERT_NE(list, nullptr);
    TQDConstructionElement *a = list->oAddNewElement();
    TQDConstructionElement *b = addElement(Type::Wall);
    TQDConstructionElement *c = addElement(Type::Roof);
    list->pAddElement(b);
    list->pAddGUID(a->GetaGUID());   // twice: listed once
    list->pAddGUID(QString());       // empty: ignored
    list->pAddElement(nullptr);
    list->pAddElement(c);
    EXPECT_EQ(list->guids(), (QStringList{a->GetaGUID(), b->GetaGUID(), c->GetaGUID()}));
    EXPECT_EQ(list->oGetElement(1), b);
    EXPECT_EQ(list->oGetElement(3), nullptr);
    EXPECT_EQ(list->oGetElement(-1), nullptr);

    NameValueList lines;
    list->pSaveToStrings(lines);
    EXPECT_EQ(lines.value(QStringLiteral("Element0")), a->GetaGUID());
    EXPECT_EQ(lines.value(QStringLiteral("Element1")), b->GetaGUID());
    EXPECT_EQ(lines.value(QStringLiteral("Element2")), c->GetaGUID());
    EXPECT_LT(lines.indexOfName(QStringLiteral("Element0")), lines.indexOfName(QStringLiteral("Element2")));
    EXPECT_EQ(lines.indexOfName(QStringLiteral("Element3")), -1);

    // Reading the lines back gives the same list; removing never deletes the element.
    auto *read = make<TQDElementList>(nullptr);
    read->pLoadFromStrings(lines);
    EXPECT_EQ(read->guids(), list->guids());
    list->pRemoveElement(b);
    EXPECT_EQ(list->guids(), (QStringList{a->GetaGUID(), c->GetaGUID()}));
    EXPECT_EQ(elements->oGetElementByGUID(b->GetaGUID()), b);
}

TEST_F(ElementListTest, CopiedElementTakesTheTargetDomainAndKeepsItsOtherSide)
{
    TQDZone *source = addZone();
    TQDZone *target = addZone();
    TQDZone *neighbour = addZone();
    TQDLighteningDomain *neighbourDomain = domainsOf(neighbour).first();
    TQDElementList *from = firstList(domainsOf(source).first());
    TQDElementList *to = firstList(domainsOf(target).first());

    TQDConstructionElement *wall = addElement(Type::WallToZone, source);
    wall->SetaOtherAdjacentToZoneGUID(neighbour->GetaGUID());
    wall->SetaOtherAdjacentToDomainGUID(neighbourDomain->GetaGUID());
    wall->SetnArea(12.0);
    from->pAddElement(wall);

    TQDConstructionElement *copy = to->pCopyElement(from, wall);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetaGUID(), wall->GetaGUID());
    EXPECT_NE(copy->GetiID(), wall->GetiID());
    EXPECT_EQ(copy->GetaAdjacentToZoneGUID(), target->GetaGUID());
    EXPECT_EQ(copy->GetaAdjacentToDomainGUID(), domainsOf(target).first()->GetaGUID());
    EXPECT_EQ(copy->GetaOtherAdjacentToZoneGUID(), neighbour->GetaGUID());
    EXPECT_EQ(copy->GetaOtherAdjacentToDomainGUID(), neighbourDomain->GetaGUID());
    EXPECT_EQ(copy->GetnArea(), TKXCurrency(12.0));
    EXPECT_TRUE(to->bContainsGUID(copy->GetaGUID()));
    EXPECT_TRUE(neighbourDomain->bContainsElement(copy));
}

TEST_F(ElementListTest, CopiedRoofKeepsItsFlankedRoofLightToFullDepth)
{
    TQDZone *zone = addZone();
    TQDElementList *list = firstList(domainsOf(zone).first());
    TQDConstructionElement *roof = addElement(Type::Roof, zone);
    roof->SetnArea(20.0);
    TQDConstructionElement *light = roof->oAddFlankedRoofLight();
    light->Setngamma_W(90.0);
    light->Setngamma_f(45.0);
    light->Setnh_W(1.0);
    light->Setnb_RB(2.0);
    light->SetiQuantityRoofLights(1);
    list->pAddElement(roof);

    TQDConstructionElement *copy = list->pCopyElement(list, roof);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->childElements().size(), 1);
    TQDConstructionElement *copiedLight = copy->childElements().first();
    EXPECT_NEAR(copiedLight->GetnArea().toDouble(), 1.4142, 1e-4);
    ASSERT_EQ(copiedLight->childElements().size(), 4);
    EXPECT_EQ(copiedLight->childElements().at(3)->GetnArea(), TKXCurrency(2.0));
    EXPECT_NE(copiedLight->oGetFlankedRoofLightWindow(), nullptr);
    EXPECT_EQ(copy->GetnAreaNetto(), roof->GetnAreaNetto());
}

TEST_F(ElementListTest, CopiedFolderSkipsVanishedElements)
{
    TQDZone *zone = addZone();
    TQDLighteningDomain *domain = domainsOf(zone).first();
    TQDConstructionElementDir *dir = domain->oGetDirs()->oGetFirstDir();
    TQDElementList *list = dir->oGetElementList();
    TQDConstructionElement *kept = list->oAddNewElement();
    kept->SetnArea(5.0);
    list->pAddGUID(QStringLiteral("{00000000-0000-0000-0000-00000000dead}"));

    auto *copyDir = make<TQDConstructionElementDir>(domain->oGetDirs());
    const int before = elements->topLevelElements().size();
    copyDir->pCopyFrom(dir);
    EXPECT_EQ(elements->topLevelElements().size(), before + 1);
    ASSERT_EQ(copyDir->oGetElementList()->iCount(), 1);
    EXPECT_EQ(copyDir->oGetElementList()->oGetElement(0)->GetnArea(), TKXCurrency(5.0));
}

TEST_F(ElementListTest, ProjectConstructionsKnowWhereTheyAreUsed)
{
    TKXBPConstruction *construction = addConstruction(0.3);
    TKXBPConstruction *unused = addConstruction(0.4);
    TQDConstructionElement *wall = addElement(Type::Wall);
    wall->SetnArea(10.0);
    wall->SetaConstructionGUID(construction->GetaGUID());
    TQDConstructionElement *other = addElement(Type::Wall);
    other->SetnArea(8.0);
    TQDConstructionElement *door = other->oAddDoor();
    door->SetnArea(2.0);
    door->SetaConstructionGUID(construction->GetaGUID());
    EXPECT_EQ(constructions->nGetUsedArea(construction), TKXCurrency(12.0));
    EXPECT_EQ(constructions->nGetUsedArea(unused), TKXCurrency());

    // Used only by a door, the construction still counts as used.
    wall->SetaConstructionGUID(QString());
    EXPECT_TRUE(elements->bIsConstructionUsed(construction));
    EXPECT_TRUE(constructions->bIsConstructionUsed(construction));
    EXPECT_FALSE(elements->bIsConstructionUsed(unused));
    EXPECT_FALSE(elements->bIsConstructionUsed(nullptr));

    // Removing the construction leaves no element referring to it.
    elements->pRemoveChild(construction);
    EXPECT_TRUE(door->GetaConstructionGUID().isEmpty());
    EXPECT_EQ(door->oGetConstruction(), nullptr);
    EXPECT_FALSE(elements->bIsConstructionUsed(construction));
}

TEST_F(ElementListTest, DeletingAProjectConstructionClearsEveryElementThatUsedIt)
{
    TKXBPConstruction *construction = addConstruction(0.3);
    TKXBPConstruction *kept = addConstruction(0.4);
    TQDConstructionElement *wall = addElement(Type::Wall);
    wall->SetaConstructionGUID(construction->GetaGUID());
    TQDConstructionElement *door = wall->oAddDoor();
    door->SetaConstructionGUID(construction->GetaGUID());
    TQDConstructionElement *roof = addElement(Type::Roof);
    roof->SetaConstructionGUID(kept->GetaGUID());

    // Not an entry of the collection: nothing happens.
    auto *stranger = make<TKXBPConstruction>(nullptr);
    stranger->SetaGUID(construction->GetaGUID());
    constructions->pDeleteConstruction(stranger);
    EXPECT_EQ(wall->GetaConstructionGUID(), construction->GetaGUID());

    constructions->pDeleteConstruction(construction);
    EXPECT_EQ(constructions->children(), (QList<TKXDBObject *>{kept}));
    for (TQDConstructionElement *element : {wall, door})
        EXPECT_TRUE(element->GetaConstructionGUID().isEmpty()) << element->GetaName().toStdString();
    EXPECT_EQ(roof->GetaConstructionGUID(), kept->GetaGUID());
    EXPECT_FALSE(constructions->bIsConstructionUsed(construction));
}

TEST_F(ElementListTest, DeletingATransparentConstructionClearsItsWindows)
{
    TKXBPTransparentConstruction *glazing = addTransparent(1.3);
    TQDConstructionElement *wall = addElement(Type::Wall);
    TQDConstructionElement *window = wall->oAddWindow();
    window->SetnArea(2.0);
    window->SetaBPTransparentConstructionGUID(glazing->GetaGUID());
    TQDConstructionElement *roof = addElement(Type::Roof);
    TQDConstructionElement *light = roof->oAddFlankedRoofLight();
    TQDConstructionElement *roofWindow = light->oGetFlankedRoofLightWindow();
    roofWindow->SetaBPTransparentConstructionGUID(glazing->GetaGUID());
    const QString guid = glazing->GetaGUID();
    EXPECT_TRUE(transparents->bIsTransparentConstructionUsed(guid));
    EXPECT_EQ(transparents->nGetUsedArea(glazing), TKXCurrency(2.0));

    transparents->pDeleteTransparentConstruction(glazing);
    EXPECT_FALSE(transparents->bIsTransparentConstructionUsed(guid));
    for (TQDConstructionElement *w : {window, roofWindow}) {
        EXPECT_TRUE(w->GetaBPTransparentConstructionGUID().isEmpty());
        EXPECT_EQ(w->GetnUWert(), TKXCurrency());
    }
    EXPECT_TRUE(transparents->children().isEmpty());
}

TEST_F(ElementListTest, LinkInsertsAWindowIntoItsElement)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    wall->SeteOrientation(KXEnums::QDOrientations::oNorth);
    wall->SeteInclines(KXEnums::QDInclines::Deg60);
    auto *links = make<TQDLinkedConstructionElements>(domainsOf(zone).first()->oGetDirs()->oGetFirstDir());
    auto *link = make<TQDLinkedConstructionElement>(links);
    link->SetaLinkedGuid(wall->GetaGUID());
    ASSERT_EQ(link->oGetLinkedElement(), wall);
    EXPECT_TRUE(context->kernelRequests.contains(wall));

    link->OnAddChild(link);
    ASSERT_EQ(link->iChildCount(), 1);
    auto *windowLink = qobject_cast<TQDLinkedConstructionElement *>(link->oGetChild(0));
    ASSERT_NE(windowLink, nullptr);
    TQDConstructionElement *window = windowLink->oGetLinkedElement();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GeteConstructionType(), Type::Window);
    EXPECT_EQ(window->oGetInsertedHost(), wall);
    EXPECT_EQ(windowLink->oGetZone(), zone);
    // The inserted window follows its element.
    wall->SeteInclines(KXEnums::QDInclines::Deg30);
    EXPECT_EQ(window->GeteInclines(), KXEnums::QDInclines::Deg30);
    EXPECT_EQ(window->GeteOrientation(), KXEnums::QDOrientations::oNorth);
}
