#include "OpenProjectFixture.h"

#include "TBAZones41ConstructionElements.h"
#include "TKXCurrency.h"
#include "TQDConstructionElement.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"

#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace pagetest;

namespace {

using Type = KXEnums::QDConstructionType;
using Orientation = KXEnums::QDOrientations;
using Incline = KXEnums::QDInclines;

const QString kRoofGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000022}");
const QString kZoneAGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000040}");
const QString kZoneBGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000050}");
const QString kDomainBGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000052}");

// The opaque tabs of the construction-elements page on the kind-4 project: zone A ("Büro") heated, zone B
// ("Sanitär") unconditioned.
class OpaqueElementInputs : public OpenPage<TBAZones41ConstructionElements>
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        conditionZones();
    }
    void conditionZones()
    {
        zone(0, 0)->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
        zone(0, 1)->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Without);
    }
    void reopenAndShow()
    {
        reopen();
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        show();
    }
    TKXBusinessObject *partOf(int zoneIndex) { return find(zone(0, zoneIndex), "TQDConstructionElements"); }
    TFrameZones41ConstructionElements *show(int zoneIndex = 0) { return showSelected(partOf(zoneIndex)); }
    QTreeWidget *tree() const { return page->oGetTree(); }

    TQDConstructionElement *element(const QString &guid) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (auto *found = qobject_cast<TQDConstructionElement *>(page->oObjectOf(*it)); found && found->GetaGUID() == guid)
                return found;
        return nullptr;
    }
    void select(const TKXDBObject *object)
    {
        QTreeWidgetItem *node = page->oNodeOf(object);
        ASSERT_NE(node, nullptr);
        tree()->setCurrentItem(node);
    }
    // Another node and back: the element's inputs loaded afresh.
    void reselect(const TKXDBObject *object)
    {
        tree()->setCurrentItem(nullptr);
        select(object);
    }
    // A new wall of the zone shown, selected, facing south and standing upright.
    TQDConstructionElement *newWall()
    {
        tree()->setCurrentItem(tree()->topLevelItem(0));
        page->oGetElementMenu()->findChild<QAction *>("mnItemNewElement")->trigger();
        auto *wall = qobject_cast<TQDConstructionElement *>(page->oGetSelectedObject());
        if (wall)
            user::choose(combo("AdvComboBox_eOrientations"), int(Orientation::oSouth));
        return wall;
    }
    bool shown(const char *name) const
    {
        QWidget *control = widget(QLatin1String(name));
        return control && !control->isHidden();
    }
    bool tabShown(const char *name) const
    {
        QTabWidget *pager = page->oGetDetailPager();
        return pager->isTabVisible(pager->indexOf(widget(QLatin1String(name))));
    }
    // The entry of that text chosen from the list, as the user does.
    static void chooseText(QComboBox *list, const QString &text)
    {
        const int row = list->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        list->setCurrentIndex(row);
        emit list->activated(row);
    }
    QList<int> items(const char *name) const
    {
        QList<int> ordinals;
        for (int i = 0; i < combo(QLatin1String(name))->count(); ++i)
            ordinals.append(combo(QLatin1String(name))->itemData(i).toInt());
        return ordinals;
    }
};

} // namespace

TEST_F(OpaqueElementInputs, TheTypeRulesShowTheTypesInputsAndStoreItsAdjacencyAndOrientation)
{
    struct Case
    {
        Type type;
        bool surface, placed, zoneChoice, ground, wallCeiling, shading;
        KXEnums::QDAdjacentTo adjacentTo;
        Orientation orientation;
    };
    using A = KXEnums::QDAdjacentTo;
    const Case cases[] = {
        {Type::Wall, true, true, false, false, false, true, A::OutsideAir, Orientation::oSouth},
        {Type::CeilingToOutside, false, false, false, false, false, true, A::OutsideAir, Orientation::oNone},
        // The upright wall made a roof lies flat, facing no direction (it kept the wall's).
        {Type::Roof, true, true, false, false, false, true, A::OutsideAir, Orientation::oNone},
        {Type::WallToZone, false, false, true, false, true, false, A::ZoneToZoneWall, Orientation::oSouth},
        {Type::WallToUnheated, false, false, true, false, false, false, A::UnheatedSpace, Orientation::oSouth},
        {Type::CeilingToZone, false, false, true, false, true, false, A::ZoneToZoneWall, Orientation::oNone},
        {Type::WallToGround, false, false, false, true, false, false, A::Ground, Orientation::oSouth},
        {Type::FloorSlabOnGround, false, false, false, true, false, false, A::Ground, Orientation::oNone},
        {Type::ElevatedFloor, false, false, false, false, false, false, A::OutsideAir, Orientation::oNone},
        {Type::BasementFloor, false, false, false, true, false, false, A::Ground, Orientation::oNone},
    };
    show();
    QList<QString> guids;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        TQDConstructionElement *wall = newWall();
        ASSERT_NE(wall, nullptr);
        ASSERT_EQ(wall->GeteOrientation(), Orientation::oSouth);
        if (c.type == Type::WallToUnheated) {
            // Not offered in the list any more, but still met in projects: the rules run on loading.
            wall->SeteConstructionType(c.type);
            reselect(wall);
        } else {
            user::choose(combo("AdvComboBox_ConstructionType"), int(c.type));
        }
        EXPECT_EQ(wall->type(), c.type);
        EXPECT_EQ(shown("AdvComboBox_eAlpha"), c.surface);
        EXPECT_EQ(shown("AdvEdit_nAlpha"), c.surface);
        EXPECT_EQ(shown("AdvComboBox_eOrientations"), c.placed);
        EXPECT_EQ(shown("AdvComboBox_eInclines"), c.placed);
        EXPECT_EQ(shown("Label_AdvComboBox_eInclines"), c.placed);
        EXPECT_EQ(shown("AdvComboBox_Zone"), c.zoneChoice);
        EXPECT_EQ(shown("CheckBox_bGroundWater"), c.ground);
        EXPECT_EQ(shown("AdvComboBox_eConstructionWallCeiling"), c.wallCeiling);
        EXPECT_EQ(tabShown("AdvOfficePage_opakVerschattung"), c.shading);
        EXPECT_EQ(wall->GeteAdjacentTo(), c.adjacentTo);
        EXPECT_EQ(wall->GeteOrientation(), c.orientation);
        EXPECT_EQ(combo("AdvComboBox_eOrientations")->currentData().toInt(), int(c.orientation));
        guids.append(wall->GetaGUID());
    }

    reopenAndShow();
    for (qsizetype i = 0; i < guids.size(); ++i) {
        SCOPED_TRACE(int(cases[i].type));
        TQDConstructionElement *stored = element(guids.at(i));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GeteAdjacentTo(), cases[i].adjacentTo);
        EXPECT_EQ(stored->GeteOrientation(), cases[i].orientation);
    }
}

TEST_F(OpaqueElementInputs, TheListsOfferWhatTheirRulesAllow)
{
    show();
    select(element(kRoofGuid));
    const QList<int> types = items("AdvComboBox_ConstructionType");
    for (int left : {11, 50, 51, 55, 56})
        EXPECT_FALSE(types.contains(left)) << left;
    EXPECT_EQ(types, (QList<int>{0, 1, 2, 10, 15, 20, 21, 22, 23}));
    EXPECT_EQ(items("AdvComboBox_eAlpha"), (QList<int>{5, 6, 7, 8}));
    const QList<int> modes = items("AdvComboBox_eThermalBridge");
    EXPECT_FALSE(modes.contains(5));
    EXPECT_FALSE(modes.contains(6));
    EXPECT_TRUE(modes.contains(4));
    EXPECT_FALSE(widget("AdvEdit_nL_s")->isEnabled());
    EXPECT_FALSE(widget("AdvEdit_nFx")->isEnabled());

    TQDConstructionElement *wall = newWall();
    EXPECT_EQ(items("AdvComboBox_eAlpha"), (QList<int>{0, 1, 2, 3, 4}));
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::WallToZone));
    EXPECT_FALSE(items("AdvComboBox_eConstructionWallCeiling").contains(0));
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::CeilingToZone));
    EXPECT_TRUE(items("AdvComboBox_eConstructionWallCeiling").contains(0));
    EXPECT_FALSE(items("AdvComboBox_eConstructionWallCeiling").contains(3));
    // The wall/ceiling class decides between the glazing of a glazed buffer and the base plate.
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::WallToZone));
    user::choose(combo("AdvComboBox_eConstructionWallCeiling"), 3);
    EXPECT_EQ(wall->GeteConstructionWallCeiling(), 3);
    EXPECT_TRUE(shown("AdvComboBox_eGlazingGlazedbuffer"));
    EXPECT_FALSE(shown("AdvEdit_nABaseplate"));
    user::choose(combo("AdvComboBox_eConstructionWallCeiling"), 4);
    EXPECT_FALSE(shown("AdvComboBox_eGlazingGlazedbuffer"));
    EXPECT_TRUE(shown("AdvEdit_nABaseplate"));
    EXPECT_TRUE(shown("AdvComboBox_enumPerimeterInsulation"));
}

TEST_F(OpaqueElementInputs, AWallWithAWallSurfaceTurnedIntoARoofTakesTheDarkRoofClass)
{
    show();
    TQDConstructionElement *wall = newWall();
    user::choose(combo("AdvComboBox_eAlpha"), int(KXEnums::QDSurfaceAlpha::DarkPaint));
    ASSERT_EQ(wall->GeteSurfaceAlpha(), KXEnums::QDSurfaceAlpha::DarkPaint);

    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::Roof));
    EXPECT_EQ(wall->GeteSurfaceAlpha(), KXEnums::QDSurfaceAlpha::RoofDark);
    EXPECT_EQ(combo("AdvComboBox_eAlpha")->currentData().toInt(), int(KXEnums::QDSurfaceAlpha::RoofDark));

    // A roof class already chosen stays.
    user::choose(combo("AdvComboBox_eAlpha"), int(KXEnums::QDSurfaceAlpha::RoofMetalBright));
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::Wall));
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::Roof));
    EXPECT_EQ(wall->GeteSurfaceAlpha(), KXEnums::QDSurfaceAlpha::RoofMetalBright);
}

TEST_F(OpaqueElementInputs, AnElementOfAnotherZoneSeenFromHereShowsItsOwnZoneLocked)
{
    // Made on zone B's page as a wall to zone A: zone A has a single domain, which is taken at once.
    show(1);
    TQDConstructionElement *wall = newWall();
    ASSERT_NE(wall, nullptr);
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::WallToZone));
    chooseText(combo("AdvComboBox_Zone"), QStringLiteral("Büro"));
    ASSERT_EQ(wall->GetaOtherAdjacentToZoneGUID(), kZoneAGuid);
    ASSERT_EQ(wall->GetaAdjacentToZoneGUID(), kZoneBGuid);

    show(0);
    TQDConstructionElement *seen = element(wall->GetaGUID());
    ASSERT_NE(seen, nullptr);
    select(seen);
    EXPECT_EQ(combo("AdvComboBox_Zone")->currentText(), QStringLiteral("Sanitär"));
    EXPECT_FALSE(combo("AdvComboBox_Zone")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_Domain")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_ConstructionType")->isEnabled());

    // An element of this zone keeps its type free.
    select(element(kRoofGuid));
    EXPECT_TRUE(combo("AdvComboBox_ConstructionType")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_Zone")->isEnabled());
}

TEST_F(OpaqueElementInputs, ChoosingAZoneWithASingleDomainTakesThatDomainAtOnce)
{
    show();
    TQDConstructionElement *wall = newWall();
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::WallToZone));
    auto *zones = combo("AdvComboBox_Zone");
    // Zone A calculates without Fx, so the unconditioned zone B is offered; zone A itself is not.
    EXPECT_EQ(zones->findText(QStringLiteral("Büro")), -1);
    ASSERT_GE(zones->findText(QStringLiteral("Sanitär")), 0);

    chooseText(zones, QStringLiteral("Sanitär"));
    EXPECT_EQ(wall->GetaOtherAdjacentToZoneGUID(), kZoneBGuid);
    EXPECT_EQ(wall->GetaOtherAdjacentToDomainGUID(), kDomainBGuid);
    EXPECT_TRUE(shown("AdvComboBox_Zone"));
    EXPECT_FALSE(shown("AdvComboBox_Domain"));
    EXPECT_FALSE(shown("Label_AdvComboBox_Domain"));

    // Loaded again, the far side shows the zone and its domain.
    reselect(wall);
    EXPECT_EQ(zones->currentText(), QStringLiteral("Sanitär"));
    EXPECT_EQ(combo("AdvComboBox_Domain")->currentText(), QStringLiteral("Bereich 1"));
}

TEST_F(OpaqueElementInputs, OrientationAndInclineFollowEachOther)
{
    show();
    TQDConstructionElement *wall = newWall();
    // Facing south made the new (flat) element stand upright.
    EXPECT_EQ(wall->GeteInclines(), Incline::Vertical);

    user::choose(combo("AdvComboBox_eOrientations"), int(Orientation::oNone));
    EXPECT_EQ(wall->GeteInclines(), Incline::Horizontal);
    EXPECT_EQ(combo("AdvComboBox_eInclines")->currentData().toInt(), int(Incline::Horizontal));

    user::choose(combo("AdvComboBox_eInclines"), int(Incline::Deg45));
    EXPECT_EQ(wall->GeteOrientation(), Orientation::oNorth);
    EXPECT_EQ(combo("AdvComboBox_eOrientations")->currentData().toInt(), int(Orientation::oNorth));

    // A direction on an inclined element keeps the incline.
    user::choose(combo("AdvComboBox_eOrientations"), int(Orientation::oEast));
    EXPECT_EQ(wall->GeteInclines(), Incline::Deg45);
    EXPECT_FALSE(action("Action_Post")->isEnabled());
}

TEST_F(OpaqueElementInputs, TheZonesThermalBridgeSettingStandsUntilTheElementTakesItsOwn)
{
    TQDZone *zoneA = zone(0, 0);
    zoneA->SeteModeThermalBridge(KXEnums::QDThermalBridge::Supplement2_005);
    show();
    TQDConstructionElement *wall = newWall();
    ASSERT_TRUE(wall->GetbThermalBridgePreferences());
    auto *surcharge = edit("AdvEdit_nThermalBridge");
    auto *mode = combo("AdvComboBox_eThermalBridge");
    EXPECT_TRUE(box("CheckBox_bThermalBridgePreferences")->isChecked());
    EXPECT_FALSE(surcharge->isEnabled());
    EXPECT_FALSE(mode->isEnabled());
    EXPECT_EQ(surcharge->text(), QStringLiteral("0,05"));
    EXPECT_EQ(mode->currentData().toInt(), int(KXEnums::QDThermalBridge::Supplement2_005));

    box("CheckBox_bThermalBridgePreferences")->click();
    EXPECT_FALSE(wall->GetbThermalBridgePreferences());
    EXPECT_TRUE(mode->isEnabled());
    user::choose(mode, int(KXEnums::QDThermalBridge::UserDefined));
    EXPECT_EQ(wall->GeteModeThermalBridge(), KXEnums::QDThermalBridge::UserDefined);
    ASSERT_TRUE(surcharge->isEnabled());
    user::typeInto(surcharge, QStringLiteral("0,07"));
    user::leave(surcharge);
    EXPECT_FLOAT_EQ(wall->GetnThermalBridge(), 0.07f);

    // Any other mode closes the field again.
    user::choose(mode, int(KXEnums::QDThermalBridge::Standard010));
    EXPECT_FALSE(surcharge->isEnabled());
}

TEST_F(OpaqueElementInputs, ExactShadingOpensItsInputsAndAFlatFactorShowsThemEmpty)
{
    show();
    TQDConstructionElement *wall = newWall();
    ASSERT_TRUE(wall->GetbSimplifiedCalculationShading());
    wall->Setngamma_V_lV(TKXCurrency(20.0));
    wall->SetbIsLargeComponent(true);
    reselect(wall);
    auto *angle = edit("AdvEdit_ngamma_V_lV");
    auto *large = box("CheckBox_bIsLargeComponent");
    EXPECT_EQ(angle->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(large->isChecked());
    EXPECT_FALSE(angle->isEnabled());
    EXPECT_FALSE(large->isEnabled());

    box("CheckBox_bSimplifiedCalculationShading")->click();
    EXPECT_FALSE(wall->GetbSimplifiedCalculationShading());
    EXPECT_EQ(angle->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(large->isChecked());
    EXPECT_TRUE(angle->isEnabled());
    EXPECT_FALSE(action("Action_Post")->isEnabled());

    box("CheckBox_bSimplifiedCalculationShading")->click();
    EXPECT_EQ(angle->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(large->isChecked());
    // Shown empty, kept in the element.
    EXPECT_EQ(wall->Getngamma_V_lV(), TKXCurrency(20.0));
    EXPECT_TRUE(wall->GetbIsLargeComponent());
}

TEST_F(OpaqueElementInputs, AnAreaTypedAndLeftIsStoredAndTabbingThroughAUValueChangesNothing)
{
    show();
    TQDConstructionElement *roof = element(kRoofGuid);
    ASSERT_NE(roof, nullptr);
    roof->SetnUWert(TKXCurrency::fromRaw(1230));
    select(roof);
    auto *area = edit("AdvEdit_nArea");
    EXPECT_EQ(area->text(), QStringLiteral("120,00"));
    user::typeInto(area, QStringLiteral("12,5"));
    EXPECT_TRUE(action("Action_Post")->isEnabled());
    user::leave(area);
    EXPECT_EQ(roof->GetnArea().raw(), 125000);
    EXPECT_EQ(area->text(), QStringLiteral("12,50"));
    EXPECT_EQ(page->oNodeOf(roof)->text(TFrameZones41ConstructionElements::NetAreaColumn), QStringLiteral("12,50"));
    EXPECT_FALSE(action("Action_Post")->isEnabled());

    auto *u = edit("AdvEdit_nUWert");
    EXPECT_EQ(u->text(), QStringLiteral("0,12"));
    user::enter(u);
    user::leave(u);
    EXPECT_EQ(roof->GetnUWert().raw(), 1230);

    reopenAndShow();
    TQDConstructionElement *stored = element(kRoofGuid);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetnArea().raw(), 125000);
}

TEST_F(OpaqueElementInputs, ADoorInAnElementShowsItsOwnTypeAndKeepsItsPlace)
{
    show();
    TQDConstructionElement *wall = newWall();
    ASSERT_NE(wall, nullptr);
    page->oGetElementMenu()->findChild<QAction *>("mnItemNewDoor")->trigger();
    auto *door = qobject_cast<TQDConstructionElement *>(page->oGetSelectedObject());
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->type(), Type::Door);
    auto *types = combo("AdvComboBox_ConstructionType");
    EXPECT_EQ(types->currentData().toInt(), int(Type::Door));
    for (const char *name : {"AdvComboBox_ConstructionType", "AdvComboBox_eOrientations", "AdvComboBox_eInclines"})
        EXPECT_FALSE(widget(QLatin1String(name))->isEnabled()) << name;

    select(wall);
    EXPECT_FALSE(items("AdvComboBox_ConstructionType").contains(int(Type::Door)));
    for (const char *name : {"AdvComboBox_ConstructionType", "AdvComboBox_eOrientations", "AdvComboBox_eInclines"})
        EXPECT_TRUE(widget(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(OpaqueElementInputs, TheFxInputsShowWhereTheFactorApplies)
{
    zone(0, 0)->SetbEnableFxCalculation(true);
    show();
    TQDConstructionElement *wall = newWall();
    user::choose(combo("AdvComboBox_ConstructionType"), int(Type::WallToZone));
    // With Fx on, the unconditioned zone B is reached through the factor: it is not offered as a neighbour.
    EXPECT_EQ(combo("AdvComboBox_Zone")->findText(QStringLiteral("Sanitär")), -1);
    wall->SetaOtherAdjacentToZoneGUID(kZoneBGuid);
    reselect(wall);
    EXPECT_TRUE(shown("AdvEdit_nFx"));
    EXPECT_TRUE(tabShown("AdvOfficePage_OpakFX"));
    EXPECT_TRUE(shown("CheckBox_bCalculateWithFx"));
    EXPECT_EQ(edit("AdvEdit_nFx")->text(), QStringLiteral("0,80"));

    // Heated on both sides: no factor.
    zone(0, 1)->SeteConditioningByStaticSystems(KXEnums::QDConditioning::Heated);
    reselect(wall);
    EXPECT_FALSE(shown("AdvEdit_nFx"));
    EXPECT_FALSE(tabShown("AdvOfficePage_OpakFX"));
    EXPECT_FALSE(shown("CheckBox_bCalculateWithFx"));
}
