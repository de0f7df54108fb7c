#include "ElementsFixture.h"

namespace {

struct FxCase
{
    const char *name;
    KXEnums::QDConstructionType type;
    double u;
    quint16 wallCeiling, glazedBuffer, perimeter;
    bool groundWater;
    int heating;   // 0 unheated zone, 1 heated without profile, 2 heated to 20 °C, 3 heated to 17 °C
    double abasePlate, ubasePlate;
    double fx;
    int kind;
};

using T = KXEnums::QDConstructionType;

// One row per rule of the F_x table and of the kinds (B' from base plate area A and perimeter P: 2A/P).
const FxCase kFxCases[] = {
    {"Ground21UnheatedHighR", T::FloorSlabOnGround, 0.5, 0, 0, 0, false, 0, 0, 0, 0.55, 10},
    {"Ground21HeatedTo20", T::FloorSlabOnGround, 0.5, 0, 0, 0, false, 2, 0, 0, 0.60, 10},
    {"Ground21HeatedTo20GroundWater", T::FloorSlabOnGround, 0.5, 0, 0, 0, true, 2, 0, 0, 0.69, 11},
    {"Ground21HeatedTo17CountsAsUnheated", T::FloorSlabOnGround, 0.5, 0, 0, 0, true, 3, 0, 0, 0.55, 11},
    {"Ground21UnheatedLowRMiddleB", T::FloorSlabOnGround, 2.0, 0, 0, 0, false, 0, 30, 10, 0.15, 10},
    {"Ground21UnheatedHighRLargeB", T::FloorSlabOnGround, 0.5, 0, 0, 0, false, 0, 60, 10, 0.35, 10},
    {"Ground21HeatedLowR", T::FloorSlabOnGround, 2.0, 0, 0, 0, false, 1, 0, 0, 0.45, 10},
    {"Ground21HeatedPerimeter1", T::FloorSlabOnGround, 0.5, 0, 0, 1, false, 1, 30, 10, 0.25, 12},
    {"Ground21HeatedPerimeter2GroundWater", T::FloorSlabOnGround, 0.5, 0, 0, 2, true, 1, 0, 0, 0.2875, 19},
    {"Ground21HeatedPerimeterOther", T::FloorSlabOnGround, 0.5, 0, 0, 3, false, 1, 0, 0, 1.0, 0},
    {"Ground20HighR", T::WallToGround, 0.5, 0, 0, 0, false, 0, 0, 0, 0.6, 9},
    {"Ground20LowR", T::WallToGround, 2.0, 0, 0, 0, false, 0, 0, 0, 0.4, 9},
    {"Basement23HighRSmallB", T::BasementFloor, 0.5, 0, 0, 0, false, 0, 0, 0, 0.45, 8},
    {"Basement23LowRLargeB", T::BasementFloor, 2.0, 0, 0, 0, false, 0, 60, 10, 0.20, 8},
    {"Basement23HeatedGroundWater", T::BasementFloor, 2.0, 0, 0, 0, true, 1, 0, 0, 0.345, 8},
    {"Elevated22", T::ElevatedFloor, 0.5, 0, 0, 0, false, 0, 0, 0, 0.9, 16},
    {"Wall10Attic", T::WallToZone, 0.5, 0, 0, 0, false, 1, 0, 0, 0.8, 21},
    {"Wall10LowHeated", T::WallToZone, 0.5, 2, 0, 0, false, 1, 0, 0, 0.5, 4},
    {"Wall10GlazedBufferDouble", T::WallToZone, 0.5, 3, 1, 0, false, 1, 0, 0, 0.7, 6},
    {"Wall10GlazedBufferOther", T::WallToZone, 0.5, 3, 3, 0, false, 1, 0, 0, 1.0, 21},
    {"Wall10BasementInsulated", T::WallToZone, 0.5, 4, 0, 1, false, 1, 0, 0, 0.55, 14},
    {"Wall10BasementMiddleB", T::WallToZone, 0.5, 4, 0, 0, false, 1, 30, 10, 0.65, 15},
    {"Ceiling15Attic", T::CeilingToZone, 0.5, 0, 0, 0, false, 1, 0, 0, 0.8, 2},
    {"Ceiling15GlazedBuffer", T::CeilingToZone, 0.5, 3, 1, 0, false, 1, 0, 0, 0.7, 21},
    {"Separation11", T::WallToUnheated, 0.5, 2, 0, 0, false, 1, 0, 0, 1.0, 0},
    {"Roof", T::Roof, 0.5, 0, 0, 0, false, 1, 0, 0, 1.0, 1},
    {"Wall", T::Wall, 0.5, 0, 0, 0, false, 1, 0, 0, 1.0, 0},
};

class FxTable : public ElementsTest, public ::testing::WithParamInterface<FxCase>
{
};

} // namespace

TEST_P(FxTable, FactorAndKind)
{
    const FxCase &c = GetParam();
    TQDZone *zone = addZone();
    zone->SetbEnableFxCalculation(true);
    if (c.heating > 0)
        zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
    if (c.heating >= 2)
        useProfile(c.heating == 2 ? 20.0 : 17.0);
    TQDConstructionElement *element = addElement(c.type, zone);
    element->SetnUWert(c.u);
    element->SeteConstructionWallCeiling(c.wallCeiling);
    element->SeteGlazingGlazedBuffer(c.glazedBuffer);
    element->SetePerimeterInsualtion(c.perimeter);
    element->SetbGroundWater(c.groundWater);
    element->SetnABasePlate(c.abasePlate);
    element->SetnUBasePlate(c.ubasePlate);
    EXPECT_EQ(element->GetnFX(), TKXCurrency(c.fx));
    EXPECT_EQ(element->iGetFxKind(), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Rules, FxTable, ::testing::ValuesIn(kFxCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ElementsTest, GlazedBufferKindFollowsWhetherFxApplies)
{
    TQDZone *zone = addZone();
    TQDZone *other = addZone();
    zone->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
    other->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
    TQDConstructionElement *wall = addElement(Type::WallToZone, zone);
    wall->SetaOtherAdjacentToZoneGUID(other->GetaGUID());
    wall->SeteConstructionWallCeiling(3);
    wall->SeteGlazingGlazedBuffer(1);
    EXPECT_EQ(wall->GetnFX(), TKXCurrency(0.7));
    // Two heated zones: F_x does not apply.
    zone->SetbEnableFxCalculation(true);
    EXPECT_FALSE(wall->bIsFxApplicable());
    EXPECT_EQ(wall->iGetFxKind(), 21);
    // Against an unconditioned zone it does.
    other->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Without);
    EXPECT_TRUE(wall->bIsFxApplicable());
    EXPECT_TRUE(wall->bCanCalculateFx());
    EXPECT_EQ(wall->iGetFxKind(), 6);
    zone->SetbEnableFxCalculation(false);
    EXPECT_EQ(wall->iGetFxKind(), 21);
    EXPECT_TRUE(wall->bIsSeparationFxDisabled());
}

TEST_F(ElementsTest, WindowsAndDoorsReadTheirHost)
{
    TQDZone *zone = addZone();
    TQDZone *other = addZone();
    // Without host: F_x 1.0 and the window's own GUIDs.
    TQDConstructionElement *loose = addElement(Type::Window);
    loose->SetaAdjacentToZoneGUID(QStringLiteral("{own-zone}"));
    loose->SetaOtherAdjacentToDomainGUID(QStringLiteral("{own-domain}"));
    EXPECT_EQ(loose->GetnFX(), TKXCurrency(1.0));
    EXPECT_EQ(loose->GetaAdjacentToZoneGUID(), "{own-zone}");
    EXPECT_EQ(loose->GetaOtherAdjacentToDomainGUID(), "{own-domain}");
    EXPECT_EQ(loose->iGetFxKind(), 0);

    TQDConstructionElement *wall = addElement(Type::WallToGround, zone);
    wall->SetaOtherAdjacentToZoneGUID(other->GetaGUID());
    wall->SetnUWert(0.5);
    wall->SeteOrientation(KXEnums::QDOrientations::oEast);
    wall->SeteInclines(KXEnums::QDInclines::Deg60);
    TQDConstructionElement *window = wall->oAddWindow();
    TQDConstructionElement *door = wall->oAddDoor();
    ASSERT_TRUE(window && door);
    EXPECT_EQ(window->GeteConstructionType(), Type::Window);
    EXPECT_EQ(door->GeteConstructionType(), Type::Door);
    EXPECT_EQ(window->GetaAdjacentToZoneGUID(), zone->GetaGUID());
    EXPECT_EQ(window->GetaOtherAdjacentToZoneGUID(), other->GetaGUID());
    EXPECT_EQ(window->GeteOrientation(), KXEnums::QDOrientations::oEast);
    EXPECT_EQ(window->GeteInclines(), KXEnums::QDInclines::Deg60);
    EXPECT_EQ(window->GetnFX(), TKXCurrency(0.6));
    EXPECT_EQ(door->GetnFX(), TKXCurrency(0.6));
    EXPECT_EQ(door->iGetFxKind(), 9);
    EXPECT_EQ(door->GeteAdjacentTo(), KXEnums::QDAdjacentTo::Ground);

    // Turning the wall turns its windows' own value, not its doors'.
    wall->SeteOrientation(KXEnums::QDOrientations::oWest);
    EXPECT_EQ(window->GeteOrientation(), KXEnums::QDOrientations::oWest);
    EXPECT_EQ(window->property("eOrientation").value<KXEnums::QDOrientations>(), KXEnums::QDOrientations::oWest);
    door->setParent(nullptr);
    EXPECT_EQ(static_cast<TQDConstructionElement *>(door)->GeteOrientation(), KXEnums::QDOrientations::oWest);
}

TEST_F(ElementsTest, WindowInARoofLightDomeKeepsItsInclination)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *roof = addElement(Type::Roof, zone);
    roof->SeteInclines(KXEnums::QDInclines::Deg30);
    TQDConstructionElement *dome = roof->oAddRoofLightDome();
    ASSERT_NE(dome, nullptr);
    EXPECT_EQ(dome->GeteInclines(), KXEnums::QDInclines::Deg30);
    TQDConstructionElement *window = dome->oAddWindow();
    window->SeteInclines(KXEnums::QDInclines::Horizontal);
    EXPECT_EQ(window->GeteInclines(), KXEnums::QDInclines::Horizontal);
    // A roof light only sits on a roof.
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    EXPECT_EQ(wall->oAddRoofLightDome(), nullptr);
    EXPECT_EQ(wall->oAddFlankedRoofLight(), nullptr);
    ASSERT_EQ(events().size(), 2);
    EXPECT_TRUE(events().first().startsWith(QStringLiteral("Ein Dachoberlichter darf nur am Dach erzeugt werden. | ")));
    EXPECT_TRUE(wall->childElements().isEmpty());
}

TEST_F(ElementsTest, QuantityNetAreaAndTypeRules)
{
    TQDZone *zone = addZone();
    TQDZone *other = addZone();
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    wall->SetiQuantity(-3);
    EXPECT_EQ(wall->GetiQuantity(), 1);
    wall->SetiQuantity(2);
    wall->SetnArea(10.0);
    TQDConstructionElement *window = wall->oAddWindow();
    window->SetnArea(4.0);
    EXPECT_EQ(wall->GetnAreaNetto(), TKXCurrency(16.0));
    window->SetiQuantity(6);
    EXPECT_EQ(wall->GetnAreaNetto(), TKXCurrency());

    TQDConstructionElement *floor = addElement(Type::WallToZone, zone);
    floor->SetaOtherAdjacentToZoneGUID(other->GetaGUID());
    floor->SetaOtherAdjacentToDomainGUID(domainsOf(other).first()->GetaGUID());
    floor->SeteOrientation(KXEnums::QDOrientations::oSouth);
    floor->SeteInclines(KXEnums::QDInclines::Deg45);
    floor->SeteConstructionType(Type::BasementFloor);
    EXPECT_EQ(floor->GeteAdjacentTo(), KXEnums::QDAdjacentTo::Ground);
    EXPECT_EQ(floor->GeteInclines(), KXEnums::QDInclines::Horizontal);
    EXPECT_EQ(floor->GeteOrientation(), KXEnums::QDOrientations::oNone);
    EXPECT_TRUE(floor->GetaOtherAdjacentToZoneGUID().isEmpty());
    EXPECT_TRUE(floor->GetaOtherAdjacentToDomainGUID().isEmpty());
    EXPECT_TRUE(floor->bIsGroundElement());
}

TEST_F(ElementsTest, AnElementMadeARoofLiesFlatUnlessItHasAPitch)
{
    // A new element stands upright; made a roof it lies flat, while a roof given its pitch keeps it, and so
    // does a wall made a roof after its pitch was chosen.
    TQDZone *zone = addZone();
    TQDConstructionElement *element = addElement(Type::Wall, zone);
    element->SeteInclines(KXEnums::QDInclines::Vertical);
    element->SeteConstructionType(Type::Roof);
    EXPECT_EQ(element->GeteInclines(), KXEnums::QDInclines::Horizontal);
    element->SeteInclines(KXEnums::QDInclines::Deg45);
    element->SeteConstructionType(Type::Wall);
    element->SeteConstructionType(Type::Roof);
    EXPECT_EQ(element->GeteInclines(), KXEnums::QDInclines::Deg45);
}

TEST_F(ElementsTest, FlankedRoofLightGeometry)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *roof = addElement(Type::Roof, zone);
    roof->SetnArea(20.0);
    TQDConstructionElement *light = roof->oAddFlankedRoofLight();
    ASSERT_NE(light, nullptr);
    const QList<TQDConstructionElement *> parts = light->childElements();
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0]->GetaName(), "Flanke 1");
    EXPECT_EQ(parts[3]->GetaName(), "Fensterschenkel");
    ASSERT_NE(light->oGetFlankedRoofLightWindow(), nullptr);
    EXPECT_TRUE(light->oGetFlankedRoofLightWindow()->bIsInRoofLight(false));
    EXPECT_TRUE(light->oGetFlankedRoofLightWindow()->bIsInFlankedRoofLight());
    EXPECT_FALSE(roof->bIsInRoofLight(false));
    light->Setngamma_W(90.0);
    light->Setngamma_f(45.0);
    light->Setnh_W(1.0);
    light->Setnb_RB(2.0);
    light->Setnh_G(0.5);
    light->SetiQuantityRoofLights(1);
    EXPECT_NEAR(light->GetnArea().toDouble(), 1.4142, 1e-4);
    EXPECT_NEAR(parts[0]->GetnArea().toDouble(), 0.25, 1e-4);
    EXPECT_EQ(parts[1]->GetnArea(), parts[0]->GetnArea());
    EXPECT_NEAR(parts[2]->GetnArea().toDouble(), 1.4142, 1e-4);
    EXPECT_EQ(parts[3]->GetnArea(), TKXCurrency(2.0));
    EXPECT_EQ(parts[0]->GeteInclines(), KXEnums::QDInclines::Vertical);
    EXPECT_EQ(parts[3]->GeteInclines(), KXEnums::QDInclines::Deg45);
    EXPECT_EQ(light->oGetFlankedRoofLightWindow()->Getnfw(), TKXCurrency(2.0));
    // The roof loses the roof light's area.
    EXPECT_NEAR(roof->GetnAreaNetto().toDouble(), 20.0 - 1.4142, 1e-4);
    // Turning the roof light turns its parts.
    light->SeteOrientation(KXEnums::QDOrientations::oSouth);
    EXPECT_EQ(parts[3]->GeteOrientation(), KXEnums::QDOrientations::oSouth);
    EXPECT_EQ(parts[2]->GeteOrientation(), KXEnums::QDOrientations::oNorth);
}

TEST_F(ElementsTest, TransparentConstructionSetsTheWindowsUValue)
{
    TQDConstructionElement *wall = addElement(Type::Wall);
    TQDConstructionElement *window = wall->oAddWindow();
    TKXBPTransparentConstruction *glazing = addTransparent(1.3);
    window->SetaBPTransparentConstructionGUID(glazing->GetaGUID());
    EXPECT_EQ(window->GetnUWert(), TKXCurrency(1.3));
    glazing->SetnUValue(1.1);
    window->SetaBPTransparentConstructionGUID(glazing->GetaGUID());   // the same again refreshes
    EXPECT_EQ(window->GetnUWert(), TKXCurrency(1.1));
    // A construction's U-value wins over the entered one.
    TKXBPConstruction *construction = addConstruction(0.24);
    wall->SetnUWert(0.9);
    wall->SetaConstructionGUID(construction->GetaGUID());
    EXPECT_EQ(wall->GetnUWert(), TKXCurrency(0.24));
    wall->pClearConstruction();
    EXPECT_EQ(wall->GetnUWert(), TKXCurrency(0.9));
}

TEST_F(ElementsTest, DroppingACatalogueLinkIsAChangeToCalculate)
{
    TQDConstructionElement *wall = addElement(Type::Wall);
    TQDConstructionElement *window = wall->oAddWindow();
    const struct
    {
        const char *link;
        TQDConstructionElement *element;
        void (TQDConstructionElement::*drop)();
    } cases[] = {{"construction", wall, &TQDConstructionElement::pClearConstruction},
                 {"window", window, &TQDConstructionElement::pClearWindow},
                 {"sun protection", window, &TQDConstructionElement::pClearSunProtection}};
    for (const auto &c : cases) {
        profileContext->modified.clear();
        (c.element->*c.drop)();
        EXPECT_TRUE(profileContext->modified.contains(c.element)) << c.link;
    }
}

TEST_F(ElementsTest, CheckMessages)
{
    TQDConstructionElement *wall = addElement(Type::Wall);
    wall->SetaName(QStringLiteral("W1"));
    TQDConstructionElement *window = wall->oAddWindow();
    window->SetaName(QStringLiteral("F1"));
    window->SetnArea(1.0);
    wall->SeteInclines(KXEnums::QDInclines::Horizontal);
    bool ok = true;
    window->pCheckInput(ok);
    EXPECT_FALSE(ok);
    ok = true;
    wall->pCheckInput(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(events(), (QStringList{
                            "Aufbau ist nicht zugewiesen! | Beim Fenster F1 muss noch ein Aufbau ausgewählt werden!",
                            "Horizontales Fenster kann nicht berechnet werden! | Das Fenster F1 ist als horizontales "
                            "Fenster definiert. Das kann aber nicht berechnet werden! Verwenden Sie für Dachfenster "
                            "bitte Dachoberlichter!",
                            "Fläche eingeben! | Das Bauteil W1 hat eine Fläche <=0! Bitte geben Sie eine größere Fläche ein!",
                        }));
}

TEST_F(ElementsTest, ACopiedWallIsListedInItsDomainAndTheCopiesOfItsWindowsStayBelowIt)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    wall->SetaName(QStringLiteral("W1"));
    TQDConstructionElement *window = wall->oAddWindow();
    ASSERT_NE(window, nullptr);
    TQDElementList *list = domainsOf(zone).first()->oGetFirstList();
    ASSERT_NE(list, nullptr);
    const int before = list->iCount();

    TKXDBObject *parent = wall->oParent();
    wall->oCopyTo(parent);
    auto *copy = qobject_cast<TQDConstructionElement *>(parent->children().last());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetaName(), QStringLiteral("Kopie von W1"));
    ASSERT_EQ(copy->childElements().size(), 1);
    // The wall's copy joins the domain; its window's copy is listed only below it.
    EXPECT_EQ(list->iCount(), before + 1);
    EXPECT_TRUE(list->bContainsGUID(copy->GetaGUID()));
    EXPECT_FALSE(list->bContainsGUID(copy->childElements().first()->GetaGUID()));
}
