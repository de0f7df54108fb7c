// The table method's unit pages through their real adapters: the heating and hot-water units come from the
// document's lists, a ventilation unit is added as the menu adds one. What each page offers follows the unit's
// kinds, inputs write at once, loading puts right only what cannot stand, and a value survives saving and
// opening the project again.

#include "TechnicHelperProjectFixture.h"

#include "TBATechnicHelper.h"
#include "TFrameQDGuiTechnicHelperGUACS.h"
#include "TFrameQDGuiTechnicHelperGUDHW.h"
#include "TFrameQDGuiTechnicHelperGUHeating.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXWBKernelProfile.h"
#include "TQDTechnicHelperGU.h"
#include "TechnicsPageHelpers.h"
#include "enums/TKXEnumObject.h"

#include <QMenu>

using namespace pagetest;

namespace {

// Test bed for the three unit pages. SetUp of the base opens a project containing the XML from
// unitLists() and finds helper; a test then fetches a unit, calls show() to select it and load its
// page, and works on the widgets by object name. Both sides are checked: what the page offers and
// what the unit holds afterwards. show() has to come before field(), combo(), box(), enabled(),
// visible() and menuCategories(), because these read the page it leaves in shown.
class TechnicHelperUnitPage : public TechnicHelperProject
{
protected:
    // Two heating units (the second a heat pump, on heating system 2 with a controller that system cannot
    // have) and one hot-water unit.
    QByteArray unitLists() const override
    {
        // The base calls this from SetUp, not from a constructor, so the override is the one that
        // runs. The first heating unit and the hot-water unit name no generator, so they start
        // with whatever kind a unit has without one; tests that depend on a kind set or choose it
        // themselves. The second unit pairs system 2 with controller 0, which its page replaces by
        // 6 on loading.
        return "<TechnicHelperHeating>"
               "<TechnicHelperHeating1><iID>1</iID><aName>Heizung Kessel</aName></TechnicHelperHeating1>"
               "<TechnicHelperHeating2><iID>2</iID><aName>Heizung Wärmepumpe</aName><eGenerator>11</eGenerator>"
               "<eTHHeatingSystem>2</eTHHeatingSystem><eTHHeatingController>0</eTHHeatingController>"
               "</TechnicHelperHeating2></TechnicHelperHeating>"
               "<TechnicHelperDHW><TechnicHelperDHW1><iID>1</iID><aName>Warmwasser</aName></TechnicHelperDHW1>"
               "</TechnicHelperDHW>";
    }

    // Collects the units below the table method's root in document order, passing over children of
    // another class. A missing list gives an empty result rather than a failure.
    template <class List, class Unit> QList<Unit *> units() const
    {
        QList<Unit *> result;
        if (auto *list = helper->oGetChildOfClass<List>(true))
            for (TKXDBObject *child : list->children())
                if (auto *unit = qobject_cast<Unit *>(child))
                    result.append(unit);
        return result;
    }
    TQDTechnicHelperGUHeating *heating(int index) const
    {
        // value() answers null for an index beyond the list, so a unit that was not read shows up
        // in the caller's ASSERT_NE instead of as an access out of range.
        return units<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>().value(index);
    }
    TQDTechnicHelperGUDHW *dhw() const { return units<TQDTechnicHelperGUsDHW, TQDTechnicHelperGUDHW>().value(0); }

    // Selects the unit in the tree and answers the page its adapter shows.
    template <class Adapter> auto *show(TKXBusinessObject *unit)
    {
        // The order counts: selecting the unit makes it the one the adapter works on, and only
        // then is its page fetched. Tests also call this again after changing a unit or the
        // profile directly, to have the page load the new values.
        tree(0)->pSelectObject(unit);
        auto *adapter = qobject_cast<Adapter *>(context->oGetAdapter(&Adapter::staticMetaObject));
        // Kept as the common base class for the lookups by name, while the caller gets the
        // adapter's own page type. Both are null if the context has no adapter of this class,
        // which is what the callers' ASSERT_NE catches.
        shown = adapter ? adapter->oGetPage() : nullptr;
        return adapter ? adapter->oGetPage() : nullptr;
    }

    // Looks the widget up by its object name at any depth of the page last shown. The check is an
    // EXPECT because GoogleTest's ASSERT macros return without a value and cannot be used in a
    // function that has to return one.
    template <class T> T *field(const char *name) const
    {
        T *found = shown->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    QCheckBox *box(const char *name) const { return field<QCheckBox>(name); }
    // Qt reports a widget as disabled when one of its parents is, so closing a surrounding group
    // counts here as well.
    bool enabled(const char *name) const { return field<QWidget>(name)->isEnabled(); }
    // isHidden() is true only for a widget hidden itself. isVisible() would also be false for an
    // input on a tab that is not in front, or on a page whose window is not on screen, and would
    // fail the tests for the wrong reason.
    bool visible(const char *name) const { return !field<QWidget>(name)->isHidden(); }
    static QStringList texts(const QComboBox *list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->itemText(i));
        return result;
    }
    // Reads the expected captions from the enumeration the unit owns, so the tests compare a list
    // with its source and need no captions written out. An unknown class name gives an empty list.
    static QStringList enumTexts(const QObject *unit, const char *className)
    {
        QStringList result;
        if (const TKXEnumObject *enumeration = TechnicsPages::oOwnedEnumeration(unit, className))
            enumeration->pGetTexts(result);
        return result;
    }
    // The categories the energy-source menu offers from the master data.
    QList<int> menuCategories()
    {
        // The click builds the menu, so it must come before the menu is read. The popup is then
        // closed without choosing anything, which leaves the unit's energy source as it was.
        field<QToolButton>("SpeedButton_BasicEnergySource")->click();
        QMenu *menu = shown->oGetEnergySourceMenu();
        menu->hide();
        QList<int> result;
        TKXEnergySources *sources = context->energySources().oGetEnergySources();
        // The menu items are traced back to master sources by their name, and each category is
        // taken once. An item whose text matches no master source adds nothing.
        for (QAction *item : shown->oGetFromDBMenu()->actions())
            for (TKXEnergySource *source : sources->masterList())
                if (source->GetaName() == item->text() && !result.contains(source->iCategory()))
                    result.append(source->iCategory());
        // Sorted so that the comparison depends on which categories are offered and not on the
        // order of the menu.
        std::sort(result.begin(), result.end());
        return result;
    }
    // Writes to the zone's profile, not to the page, so a test calls it before show() for the page
    // to load with the new type. A failing ASSERT in here leaves only this helper; the calling
    // test runs on.
    void setResidentialVentilation(int type)
    {
        TQDZone *residential = zone(0, 0);
        ASSERT_NE(residential, nullptr);
        ASSERT_NE(residential->oGetResidentialProfile(), nullptr);
        residential->oGetResidentialProfile()->SeteTypeOfVentilation(type);
    }

    // The page of the last show(), not owned here. After a second show() the lookups go to the new
    // page, so widgets of two pages cannot be mixed in one step.
    TFrameQDGuiTechnicHelperGUBasic *shown = nullptr;
};

// --- heating unit ------------------------------------------------------------------------------------------

TEST_F(TechnicHelperUnitPage, HeatingKindDecidesRefinementPeakLoadAndSolarSupport)
{
    TQDTechnicHelperGUHeating *unit = heating(0);
    ASSERT_NE(unit, nullptr);
    struct Case
    {
        int kind;
        QList<int> peakKinds;
        bool solar;
    };
    // An empty list of peak kinds means that the peak-load input is closed and its flag cleared.
    // Kind 6 is the opposite of the simple kinds: it keeps a peak-load boiler but loses solar
    // support. Kind 11 has to stay last, because the steps after the loop continue with a heat
    // pump.
    const Case cases[] = {{0, {}, true}, {1, {}, true}, {2, {}, true}, {3, {}, true}, {4, {}, true},
                          {5, {}, true}, {6, {0}, false}, {11, {0, 1}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        // A heat pump with a peak-load boiler and solar support, then the kind chosen.
        unit->SeteGenerator(11);
        // Both flags are set again for each case, since the case before may have cleared them.
        // Starting from true is what proves that choosing the kind clears a flag: for kind 3 the
        // peak flag must drop while the solar flag stays.
        unit->SetbPeakLoadGenerator(true);
        unit->SetePeakLoadGenerator(0);
        unit->SetbSolarGenerator(true);
        ASSERT_NE(show<TBATechnicHelperGUHeating>(unit), nullptr);
        user::choose(combo("AdvComboBox_enumGenerator"), c.kind);
        EXPECT_EQ(unit->GeteGenerator(), c.kind);
        EXPECT_EQ(ordinals(combo("AdvComboBox_enumPeakLoadGenerator")), c.peakKinds);
        const bool peak = !c.peakKinds.isEmpty();
        EXPECT_EQ(enabled("CheckBox_bPeakLoadGenerator"), peak);
        EXPECT_EQ(unit->GetbPeakLoadGenerator(), peak);
        EXPECT_EQ(box("CheckBox_bPeakLoadGenerator")->isChecked(), peak);
        EXPECT_EQ(enabled("CheckBox_bSolarGenerator"), c.solar);
        EXPECT_EQ(unit->GetbSolarGenerator(), c.solar);

        QComboBox *improved = combo("AdvComboBox_eImproved");
        if (c.kind == 0)
            EXPECT_EQ(ordinals(improved), (QList<int>{0, 1, 2, 3}));
        else if (c.kind == 11)
            EXPECT_EQ(texts(improved), enumTexts(unit, "TQDTHHeatPumpType"));
        else
            EXPECT_EQ(improved->count(), 0);
        // The refinement list is hidden when it has nothing to offer, so its visibility follows
        // its count: shown for kinds 0 and 11, hidden for the rest.
        EXPECT_EQ(visible("AdvComboBox_eImproved"), improved->count() > 0);

        // Only kinds 0 and 11 offer circuit temperatures. Entry 1 is there for kind 0 but withheld
        // from the heat pump; the other kinds get an empty, closed list.
        QComboBox *circuit = combo("AdvComboBox_enumHeatCircuitTemperature");
        EXPECT_EQ(circuit->isEnabled(), c.kind == 0 || c.kind == 11);
        if (c.kind == 11)
            EXPECT_FALSE(ordinals(circuit).contains(1));
        else if (c.kind == 0)
            EXPECT_TRUE(ordinals(circuit).contains(1));
        else
            EXPECT_EQ(circuit->count(), 0);
    }

    // A peak-load heat pump leaves no room for solar support.
    ASSERT_EQ(unit->GeteGenerator(), 11);
    unit->SetbSolarGenerator(true);
    show<TBATechnicHelperGUHeating>(unit);
    ASSERT_TRUE(box("CheckBox_bSolarGenerator")->isChecked());
    user::choose(combo("AdvComboBox_enumPeakLoadGenerator"), 1);
    EXPECT_EQ(unit->GetePeakLoadGenerator(), 1);
    EXPECT_FALSE(visible("AdvComboBox_ePeakImproved"));
    EXPECT_FALSE(enabled("CheckBox_bSolarGenerator"));
    EXPECT_FALSE(box("CheckBox_bSolarGenerator")->isChecked());
    EXPECT_FALSE(unit->GetbSolarGenerator());
    // Going back to peak kind 0 opens the solar box and the peak refinement again. Whether the
    // tick comes back is left open here; just the access is checked.
    user::choose(combo("AdvComboBox_enumPeakLoadGenerator"), 0);
    EXPECT_TRUE(visible("AdvComboBox_ePeakImproved"));
    EXPECT_TRUE(enabled("CheckBox_bSolarGenerator"));
}

TEST_F(TechnicHelperUnitPage, HeatingBackupPartTypeOpensBivalenceOrShares)
{
    TQDTechnicHelperGUHeating *unit = heating(0);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUHeating>(unit), nullptr);
    EXPECT_EQ(texts(combo("AdvComboBox_iBivalentPoint")).first(), "-10");
    EXPECT_EQ(texts(combo("AdvComboBox_iBivalentPoint")).last(), "5");
    // Entry 2 is not among the modes this page offers.
    EXPECT_FALSE(ordinals(combo("AdvComboBox_enumBackupHeatingMode")).contains(2));
    const char *bivalence[] = {"AdvComboBox_iBivalentPoint", "AdvComboBox_enumBackupHeatingMode"};
    const char *shares[] = {"AdvEdit_nBasicGeneratorPortion", "AdvEdit_nPeakGeneratorPortion", "AdvEdit_nSolarGeneratorPortion"};
    // The types are taken from the list itself, so the loop covers each one offered. Type 1 opens
    // the bivalence inputs, type 2 the shares, and a further type must leave both groups closed.
    // The ordinals are a copy made before the first choice, so a refilled list cannot disturb the
    // loop.
    for (int type : ordinals(combo("AdvComboBox_enumeBackupPartType"))) {
        SCOPED_TRACE(testing::Message() << "backup part type " << type);
        user::choose(combo("AdvComboBox_enumeBackupPartType"), type);
        EXPECT_EQ(unit->GeteTHBackupPartType(), type);
        for (const char *name : bivalence)
            EXPECT_EQ(enabled(name), type == 1) << name;
        for (const char *name : shares)
            EXPECT_EQ(enabled(name), type == 2) << name;
    }
    // The loop ends on whichever type is last in the list, so type 1 is chosen again to open the
    // bivalence point. The -3 is the value stored with the entry, not its position.
    user::choose(combo("AdvComboBox_enumeBackupPartType"), 1);
    user::choose(combo("AdvComboBox_iBivalentPoint"), -3);
    EXPECT_EQ(unit->GetiBivalentPoint(), -3);
}

TEST_F(TechnicHelperUnitPage, HeatingSharesAddUpAsEachIsLeft)
{
    TQDTechnicHelperGUHeating *unit = heating(1);
    ASSERT_NE(unit, nullptr);
    // Set on the unit before the page loads, so that all three share inputs take part: type 2
    // opens the shares, and the two flags bring in the peak-load and solar generators.
    unit->SeteTHBackupPartType(2);
    unit->SetbPeakLoadGenerator(true);
    unit->SetbSolarGenerator(true);
    ASSERT_NE(show<TBATechnicHelperGUHeating>(unit), nullptr);
    auto *sum = field<QLineEdit>("AdvEdit_nGeneratorPortionSumme");
    EXPECT_EQ(sum->text(), "1,00");
    struct Step
    {
        const char *edit;
        const char *text;
        qint64 raw;
        const char *sum;
    };
    // Each sum includes the shares not yet typed. The start is 1,00 and falls to 0,70 once the
    // base share is 0,7, so the base share held the whole and the other two were zero; 0,2 and 0,1
    // then lead back to 1,00.
    const Step steps[] = {{"AdvEdit_nBasicGeneratorPortion", "0,7", 7000, "0,70"},
                          {"AdvEdit_nPeakGeneratorPortion", "0,2", 2000, "0,90"},
                          {"AdvEdit_nSolarGeneratorPortion", "0,1", 1000, "1,00"}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.edit);
        auto *edit = field<QLineEdit>(step.edit);
        user::typeInto(edit, QString::fromUtf8(step.text));
        // Leaving the input comes before the checks, as the value is expected in the unit and in
        // the sum once the field is left.
        user::leave(edit);
        // Adding 8 skips the prefix "AdvEdit_", so the rest of the widget name, such as
        // nBasicGeneratorPortion, is the name of the property. raw() counts ten-thousandths: 0,7
        // is 7000.
        EXPECT_EQ(unit->property(step.edit + 8).value<TKXCurrency>().raw(), step.raw);
        EXPECT_EQ(sum->text(), step.sum);
        // The sum is red exactly while it is not 1,00, so after the first two steps (0,70 and
        // 0,90) and no longer after the third.
        EXPECT_EQ(sum->palette().color(QPalette::Text) == QColor(Qt::red), qstrcmp(step.sum, "1,00") != 0);
    }
}

TEST_F(TechnicHelperUnitPage, HeatingSystemDecidesControllersAndLoadPutsTheControllerRight)
{
    TQDTechnicHelperGUHeating *unit = heating(1);
    ASSERT_NE(unit, nullptr);
    // Makes sure the impossible controller really came through from the document. Otherwise the 6
    // found after loading would not show that the page replaced it.
    ASSERT_EQ(unit->GeteTHHeatingController(), 0);
    ASSERT_NE(show<TBATechnicHelperGUHeating>(unit), nullptr);
    EXPECT_EQ(ordinals(combo("AdvComboBox_THHeatingController")), QList<int>{6});
    EXPECT_EQ(unit->GeteTHHeatingController(), 6);
    // Loading the heat pump changed nothing else.
    EXPECT_EQ(unit->GeteGenerator(), 11);
    EXPECT_EQ(unit->GeteTHHeatCircuitTemperature(), 2);

    struct Case
    {
        int system;
        QList<int> controllers;
        bool fan;
        bool surfaces;
    };
    // The order of the systems matters for the check on the first controller. From controller 6,
    // system 0 falls back to 0, and system 1 does not offer 0 and falls back to 2. System 4 has
    // the same controllers and keeps the 2, system 3 forces 6, and system 2 keeps it. Another
    // order could carry over an allowed controller that is not the first.
    const Case cases[] = {{0, {0, 1, 4, 5}, true, true},   {1, {2, 3, 4, 5}, true, false}, {4, {2, 3, 4, 5}, false, false},
                          {3, {6}, false, true},            {2, {6}, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "heating system " << c.system);
        user::choose(combo("AdvComboBox_enumTHHeatingSystem"), c.system);
        EXPECT_EQ(unit->GeteTHHeatingSystem(), c.system);
        EXPECT_EQ(ordinals(combo("AdvComboBox_THHeatingController")), c.controllers);
        EXPECT_EQ(unit->GeteTHHeatingController(), c.controllers.first());
        EXPECT_EQ(enabled("CheckBox_bAirCirculationFan"), c.fan);
        EXPECT_EQ(enabled("AdvComboBox_THMajorConfigHeatingSurfaces"), c.surfaces);
    }
    // A controller the system offers stays when the system is chosen again.
    user::choose(combo("AdvComboBox_enumTHHeatingSystem"), 1);
    user::choose(combo("AdvComboBox_THHeatingController"), 4);
    // Controller 4 is not the first entry of system 4, whose list starts with 2, so a page that
    // simply took the first one would fail here.
    user::choose(combo("AdvComboBox_enumTHHeatingSystem"), 4);
    EXPECT_EQ(unit->GeteTHHeatingController(), 4);
}

TEST_F(TechnicHelperUnitPage, HeatingKindChangeKeepsAnAllowedEnergySourceOnly)
{
    TQDTechnicHelperGUHeating *unit = heating(0);
    ASSERT_NE(unit, nullptr);
    TKXEnergySource *gas = firstMasterOfCategory(5);
    ASSERT_NE(gas, nullptr);
    unit->SetaEnergySourceGUID(gas->GetaGUID());
    // Read back from the unit, so the later comparison is with what the unit itself holds.
    const QString guid = unit->GetaEnergySourceGUID();
    ASSERT_NE(show<TBATechnicHelperGUHeating>(unit), nullptr);
    auto *label = field<QLabel>("Label_EnergySource");
    EXPECT_EQ(label->text(), gas->GetaName());

    // Kind 6 accepts a source of category 5 and must leave the reference alone. Kind 3 does not
    // accept it, so both the unit's reference and the label have to become empty; an outdated
    // label would show a source the unit no longer has.
    user::choose(combo("AdvComboBox_enumGenerator"), 6);
    EXPECT_EQ(unit->GetaEnergySourceGUID(), guid);
    EXPECT_EQ(label->text(), gas->GetaName());
    user::choose(combo("AdvComboBox_enumGenerator"), 3);
    EXPECT_TRUE(unit->GetaEnergySourceGUID().isEmpty());
    EXPECT_TRUE(label->text().isEmpty());
}

// --- hot-water unit ----------------------------------------------------------------------------------------

TEST_F(TechnicHelperUnitPage, DHWCombinationClosesTheOwnGenerator)
{
    TQDTechnicHelperGUDHW *unit = dhw();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUDHW>(unit), nullptr);
    const char *own[] = {"AdvComboBox_enumGenerator", "AdvComboBox_eImproved", "SpeedButton_BasicEnergySource",
                         "CheckBox_bSmallStorageDecentral", "CheckBox_bElectricSupplyHeating", "CheckBox_bSolarGenerator"};
    // Each pass clicks the box once, so the order true, false relies on the unit starting
    // uncombined. The second pass shows that the inputs open again.
    for (bool combined : {true, false}) {
        SCOPED_TRACE(combined ? "combined" : "own generator");
        box("CheckBox_bCombined")->click();
        EXPECT_EQ(unit->GetbCombined(), combined);
        for (const char *name : own)
            EXPECT_EQ(enabled(name), !combined) << name;
    }
}

TEST_F(TechnicHelperUnitPage, DHWKindDecidesRefinementExtrasAndEnergySources)
{
    TQDTechnicHelperGUDHW *unit = dhw();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUDHW>(unit), nullptr);
    // The list has an order of its own that does not follow the ordinals, which is why the kinds
    // are chosen by value and not by position.
    EXPECT_EQ(ordinals(combo("AdvComboBox_enumGenerator")), (QList<int>{0, 4, 3, 5, 6, 11, 13, 8, 9, 10}));
    struct Case
    {
        int kind;
        const char *refinement; // enumeration of the refinements; nil: none
        bool supplementary;
        bool smallStorage;
    };
    // Kind 0 comes last on purpose: the refinement chosen right after the loop has to land in the
    // boiler type. For kind 0 the enumeration's name only says that there are refinements, since
    // its entries are compared by ordinal.
    const Case cases[] = {{13, "TQDTHHeatPumpTypeDHW", false, false},
                          {11, "TQDTHHeatPumpType", true, false},
                          {9, nullptr, false, true},
                          {0, "TQDTHBoilerType", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        user::choose(combo("AdvComboBox_enumGenerator"), c.kind);
        EXPECT_EQ(unit->GeteGenerator(), c.kind);
        QComboBox *improved = combo("AdvComboBox_eImproved");
        if (!c.refinement)
            EXPECT_EQ(improved->count(), 0);
        else if (c.kind == 0)
            EXPECT_EQ(ordinals(improved), (QList<int>{0, 1, 2, 3}));
        else
            EXPECT_EQ(texts(improved), enumTexts(unit, c.refinement));
        EXPECT_EQ(visible("AdvComboBox_eImproved"), c.refinement != nullptr);
        EXPECT_EQ(visible("CheckBox_bElectricSupplyHeating"), c.supplementary);
        EXPECT_EQ(visible("CheckBox_bSmallStorageDecentral"), c.smallStorage);
    }
    // The refinement goes into the property of the kind.
    user::choose(combo("AdvComboBox_eImproved"), 2);
    EXPECT_EQ(unit->GeteTHBoilerType(), 2);
    // Both kinds use the same list widget for their refinement but store it in separate
    // properties. Choosing 1 for kind 13 must therefore leave the 2 stored for the boiler
    // untouched.
    user::choose(combo("AdvComboBox_enumGenerator"), 13);
    user::choose(combo("AdvComboBox_eImproved"), 1);
    EXPECT_EQ(unit->GeteTHHeatPumpTypeDHW(), 1);
    EXPECT_EQ(unit->GeteTHBoilerType(), 2);
    // A boiler heating water alone is offered gas and oil only.
    user::choose(combo("AdvComboBox_enumGenerator"), 0);
    EXPECT_EQ(menuCategories(), (QList<int>{5, 6}));
}

TEST_F(TechnicHelperUnitPage, DHWStorageAndDistributionOpenTheirInputs)
{
    TQDTechnicHelperGUDHW *unit = dhw();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUDHW>(unit), nullptr);
    const char *storageBoxes[] = {"CheckBox_bWaterCirculationPump", "CheckBox_bStorageSeriesConnection", "CheckBox_bCombinedWithBiomasse"};
    EXPECT_FALSE(enabled("AdvComboBox_enumTHDHWStorageType"));
    box("CheckBox_bStoragePresent")->click();
    EXPECT_TRUE(unit->GetbStoragePresent());
    EXPECT_TRUE(enabled("AdvComboBox_enumTHDHWStorageType"));
    // Type 2 stands between two types that open the boxes, so the pass with type 4 also shows that
    // closed boxes open again.
    for (const auto &[type, open] : {std::pair{0, true}, std::pair{2, false}, std::pair{4, true}}) {
        SCOPED_TRACE(testing::Message() << "storage type " << type);
        user::choose(combo("AdvComboBox_enumTHDHWStorageType"), type);
        EXPECT_EQ(unit->GeteTHDHWStorageType(), type);
        for (const char *name : storageBoxes)
            EXPECT_EQ(enabled(name), open) << name;
    }

    const char *central[] = {"AdvComboBox_enumDHWSuplyCirculation", "AdvComboBox_enumTHDistributionPosition",
                             "CheckBox_bElectricHeatingOfPipes", "CheckBox_bTransmissionLinesInOneWall"};
    const char *notKept[] = {"AdvComboBox_Distribution", "CheckBox_b1Room1TapConnection", "AdvEdit_n1Room1TapConnection",
                             "CheckBox_bFlatCentralisedDHW", "AdvEdit_nQhCovermentPart"};
    // An index of -1 means that no entry is selected: the list shows no distribution, as the unit
    // has none to give.
    EXPECT_EQ(combo("AdvComboBox_Distribution")->currentIndex(), -1);
    // One click per pass, so the unit has to start with central distribution for the first pass to
    // give true.
    for (bool decentral : {true, false}) {
        SCOPED_TRACE(decentral ? "decentral" : "central");
        box("CheckBox_bDezentralHeatPiping")->click();
        EXPECT_EQ(unit->GetbDecentralDistribution(), decentral);
        for (const char *name : central)
            EXPECT_EQ(enabled(name), !decentral) << name;
        // Inputs the unit keeps nothing of take none.
        for (const char *name : notKept)
            EXPECT_FALSE(enabled(name)) << name;
    }

    // Set directly on the unit as a marker: the choice in the distribution list must write the
    // distribution position and leave the solar position at 2.
    unit->SeteTHSolarPosition(2);
    user::choose(combo("AdvComboBox_enumTHDistributionPosition"), 1);
    EXPECT_EQ(unit->GeteTHDistributionPosition(), 1);
    EXPECT_EQ(unit->GeteTHSolarPosition(), 2);
}

TEST_F(TechnicHelperUnitPage, DHWOffersTheHeatingUnitsThatCanHeatWater)
{
    TQDTechnicHelperGUHeating *boiler = heating(0);
    TQDTechnicHelperGUHeating *chp = heating(1);
    ASSERT_TRUE(boiler && chp);
    // Turned from the document's heat pump into kind 6, which the hot-water page is then expected
    // to offer without this test giving it an energy source.
    chp->SeteGenerator(6);
    TKXEnergySource *gas = firstMasterOfCategory(5);
    TKXEnergySource *wood = firstMasterOfCategory(7);
    ASSERT_TRUE(gas && wood);

    TQDTechnicHelperGUDHW *unit = dhw();
    ASSERT_NE(unit, nullptr);
    // With a source of category 7 the boiler is left out of the list; with one of category 5 it
    // appears ahead of the other unit. The page has to be shown again in between, because its list
    // is built from the heating units when it loads.
    boiler->SetaEnergySourceGUID(wood->GetaGUID());
    ASSERT_NE(show<TBATechnicHelperGUDHW>(unit), nullptr);
    EXPECT_EQ(texts(combo("AdvComboBox_Combined")), QStringList{chp->GetaName()});

    boiler->SetaEnergySourceGUID(gas->GetaGUID());
    show<TBATechnicHelperGUDHW>(unit);
    EXPECT_EQ(texts(combo("AdvComboBox_Combined")), (QStringList{boiler->GetaName(), chp->GetaName()}));
    QComboBox *combined = combo("AdvComboBox_Combined");
    combined->setCurrentIndex(1);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand. Position 1 is the second unit, as the list holds the boiler first.
    emit combined->activated(1);
    EXPECT_EQ(unit->GetaCombinedHeatingGUID(), chp->GetaGUID());
    EXPECT_EQ(unit->oGetCombinedHeating(), chp);
}

// --- ventilation unit --------------------------------------------------------------------------------------

TEST_F(TechnicHelperUnitPage, VentilationGenerationsFollowTheResidentialProfile)
{
    auto *unit = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    ASSERT_NE(unit, nullptr);
    struct Case
    {
        int ventilation;
        QList<int> generations;
        bool enabled;
    };
    // The profile is changed before each show(), and the page has to replace the generations of
    // the case before. With type 0 nothing is left to choose and the list is closed.
    for (const Case &c : {Case{1, {1, 2, 3}, true}, Case{2, {0}, true}, Case{0, {}, false}}) {
        SCOPED_TRACE(testing::Message() << "ventilation " << c.ventilation);
        setResidentialVentilation(c.ventilation);
        ASSERT_NE(show<TBATechnicHelperGUACS>(unit), nullptr);
        EXPECT_EQ(ordinals(combo("AdvComboBox_enumVentilationGeneration")), c.generations);
        EXPECT_EQ(enabled("AdvComboBox_enumVentilationGeneration"), c.enabled);
    }
}

TEST_F(TechnicHelperUnitPage, VentilationGenerationShowsItsInputs)
{
    // Type 1 is the one that offers generations 1 to 3, which the loop below goes through.
    setResidentialVentilation(1);
    auto *unit = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUACS>(unit), nullptr);
    // The unit was just added, so the air temperature, zone and energy source checked here are
    // what it has before any input.
    EXPECT_EQ(field<QLineEdit>("AdvEdit_nEta_air")->text(), "21");
    EXPECT_EQ(combo("AdvComboBox_Zone")->currentText(), zone(0, 0)->GetaName());
    ASSERT_NE(unit->oGetEnergySource(), nullptr);
    EXPECT_EQ(field<QLabel>("Label_aEnergySource")->text(), unit->oGetEnergySource()->GetaName());

    const char *efficiency[] = {"AdvEdit_neta_WG_cor", "Label_AdvEdit_neta_WG_cor", "Unit_AdvEdit_neta_WG_cor", "CheckBox_bWRGIsCorrect"};
    const char *heatPump[] = {"CheckBox_bAdditionalHeatExchanger", "CheckBox_bHeatPumpUsedAlsoForDHW"};
    const char *heatRegister[] = {"AdvComboBox_enumGeneratorHeatRegister", "Label_AdvComboBox_enumGeneratorHeatRegister",
                                  "SpeedButton_BasicEnergySource", "Label_aEnergySource", "CheckBox_bAdditionalHeatPump"};
    // Each generation shows its own group and hides the other two, so every pass checks all the
    // inputs, not only those that appear.
    for (int generation : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "generation " << generation);
        user::choose(combo("AdvComboBox_enumVentilationGeneration"), generation);
        EXPECT_EQ(unit->GeteVentilationGeneration(), generation);
        for (const char *name : efficiency)
            EXPECT_EQ(visible(name), generation == 1) << name;
        for (const char *name : heatPump)
            EXPECT_EQ(visible(name), generation == 2) << name;
        for (const char *name : heatRegister)
            EXPECT_EQ(visible(name), generation == 3) << name;
    }
    // An additional heat exchanger of a heat pump asks for its efficiency at once.
    user::choose(combo("AdvComboBox_enumVentilationGeneration"), 2);
    // The loop has shown the efficiency inputs hidden for generation 2. They have to appear on the
    // click itself, without the page being loaded again.
    box("CheckBox_bAdditionalHeatExchanger")->click();
    EXPECT_TRUE(unit->GetbAdditionalHeatExchanger());
    for (const char *name : efficiency)
        EXPECT_TRUE(visible(name)) << name;

    // Selecting the root in between makes the page load anew each time. A list that is filled
    // without being emptied first would hold its six entries several times over by the end.
    for (int i = 0; i < 10; ++i) {
        tree(0)->pSelectObject(helper);
        show<TBATechnicHelperGUACS>(unit);
    }
    EXPECT_EQ(ordinals(combo("AdvComboBox_enumGeneratorHeatRegister")), (QList<int>{0, 1, 2, 3, 5, 4}));
}

// --- saved and opened again --------------------------------------------------------------------------------

TEST_F(TechnicHelperUnitPage, OneValuePerPageSurvivesSavingAndOpeningAgain)
{
    auto *ventilation = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    ASSERT_NE(ventilation, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUHeating>(heating(0)), nullptr);
    user::choose(combo("AdvComboBox_enumTHHorizontalDistribution"), 1);
    auto *area = field<QLineEdit>("AdvEdit_nAreaCovermentPart");
    user::typeInto(area, "60");
    // The input is left before the next page is shown, so that the typed value is already in the
    // unit when the page changes.
    user::leave(area);
    ASSERT_NE(show<TBATechnicHelperGUDHW>(dhw()), nullptr);
    user::choose(combo("AdvComboBox_enumTHDistributionPosition"), 1);
    ASSERT_NE(show<TBATechnicHelperGUACS>(ventilation), nullptr);
    // The click toggles the box, so the flag must start out false for the saved value to be true
    // and to differ from an untouched unit.
    ASSERT_FALSE(ventilation->GetbPredominantlyLocatedAtExternalWall());
    box("CheckBox_bPredominantlyLocatedAtExternalWall")->click();
    EXPECT_TRUE(ventilation->GetbPredominantlyLocatedAtExternalWall());

    reopen();
    // Reopening builds new objects, so helper is looked up again and the units are fetched anew;
    // pointers from before, such as ventilation, must not be used from here on.
    findHelper();
    ASSERT_TRUE(heating(0) && dhw());
    EXPECT_EQ(heating(0)->GeteTHHorizontalDistribution(), 1);
    // The 60 typed above, counted in ten-thousandths: 60 times 10000.
    EXPECT_EQ(heating(0)->GetnAreaCovermentPart().raw(), 600000);
    EXPECT_EQ(dhw()->GeteTHDistributionPosition(), 1);
    const auto reopened = units<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    // Exactly one: the added unit was written, and it was neither lost nor doubled on reading.
    ASSERT_EQ(reopened.size(), 1);
    EXPECT_TRUE(reopened.first()->GetbPredominantlyLocatedAtExternalWall());
}

} // namespace

namespace {

TEST_F(TechnicHelperUnitPage, EnglishCaptions)
{
    // Switched before the first page is shown, so that the pages load with the English captions.
    german.language->SetiLanguage(1);
    auto *ventilation = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    ASSERT_NE(ventilation, nullptr);
    ASSERT_NE(show<TBATechnicHelperGUHeating>(heating(0)), nullptr);
    EXPECT_EQ(field<QLabel>("Label_AdvEdit_nBasicGeneratorPortion")->text(), "Share of the base-load heat generator");
    // The blanks around the title belong to the caption and are compared as well.
    EXPECT_EQ(field<QGroupBox>("GroupBox_PeakGenerator")->title(), " Peak-load heat generator ");
    ASSERT_NE(show<TBATechnicHelperGUDHW>(dhw()), nullptr);
    EXPECT_EQ(box("CheckBox_bCombined")->text(), "Hot water and heating combined");
    // Tabs count from 0, so this is the third one.
    EXPECT_EQ(shown->oGetPager()->tabText(2), "Distribution and circulation");
    ASSERT_NE(show<TBATechnicHelperGUACS>(ventilation), nullptr);
    EXPECT_EQ(field<QLabel>("Label_AdvEdit_nEta_air")->text(), "Air temperature");
}

} // namespace
