// The page of the heating and hot-water units through its real adapter, on the kind-4 project opened by the
// project context with a fresh master database made from the program's script: the generation types offered,
// the generator commands, several boilers, the ambient, the energy-source menus, combined generators, the
// rebuild on model notices and what survives saving and opening again.

#include "GenerationUnitFixture.h"

#include "FirebirdTestSupport.h"
#include "MessageDialogs.h"
#include "PageClassOf.h"
#include "PageFrame.h"
#include "TBAQDBasicFrameObject.h"
#include "TechnicsPageHelpers.h"
#include "TBAGener61HeatingGU.h"
#include "TFirebirdDatabase.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDObjectFactory.h"

#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

using namespace pagetest;

namespace gutest {

// An empty page whose only use is its type: a test can tell by dynamic_cast that the page created
// is this one. It has no Q_OBJECT, so qobject_cast would not do.
class ParameterPage : public PageFrame
{
public:
    ParameterPage(QWidget *parent, TKXBAObject *adapter) : PageFrame(parent, adapter) {}
};

// Stands for a parameter page's adapter: hosted like one, counting its showings and hidings.
class HostedParameterAdapter : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    // Invokable, so an instance can be made through the meta-object with nothing but an owner.
    Q_INVOKABLE explicit HostedParameterAdapter(QObject *owner = nullptr) : TBAQDBasicFrameObject(owner)
    {
        SetPageClass(pageClassOf<ParameterPage>());
    }
    int shows = 0;
    int hides = 0;
    bool drawingLockedWhileShown = false;
    void pShow(TKXObject *object) override
    {
        ++shows;
        auto *parent = qobject_cast<QWidget *>(oGetParentControl());
        // Read before the base class shows the page, so it records the state in which the caller
        // started the showing. Without a parent widget it stays false.
        drawingLockedWhileShown = parent && !parent->window()->updatesEnabled();
        TBAQDBasicFrameObject::pShow(object);
    }
    void pHide() override
    {
        ++hides;
        TBAQDBasicFrameObject::pHide();
    }

protected:
    // Runs when the adapter receives its parent control and places the page there; the hosting
    // test checks that the page ends up as a child of the tab.
    void OnParentControlChanged() override { TechnicsPages::pHostPageInParent(this); }
};

} // namespace gutest

namespace {

using gutest::GenerationUnitPage;

// Three lists are expected: 12 types for a heating unit, 7 for a hot-water generator of its own,
// and 11 for a linked one, which are those 7 plus 12, 7, 15 and 16.
TEST_F(GenerationUnitPage, OffersTheGenerationTypesOfItsUnitAndLinkNeverNineOrTen)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGUDHW *dhw = dhwUnit("Warmwasser Test");
    ASSERT_TRUE(heating && dhw);
    TQDGeneratorHeat *combined = modelGenerator(heating, 12, "Kombikessel");
    TQDGeneratorHeat *own = modelGenerator(dhw, 0, "Eigener");
    TQDGeneratorHeat *linked = modelGenerator(dhw, 0, "Verbunden");
    TQDGeneratorHeat *storage = modelGenerator(heating, 9, "Speicher beheizt");
    ASSERT_TRUE(combined && own && linked && storage);
    // The GUID alone makes the generator a linked one. It is set before the page is shown, and it
    // both widens the list and locks the box.
    linked->SetaCombinedGeneratorGUID(combined->GetaGUID());

    const struct {
        TQDBasicGU *unit;
        TQDGeneratorHeat *generator;
        QList<int> offered;
        bool editable;
    } cases[] = {
        {heating, combined, {0, 5, 6, 1, 12, 15, 16, 7, 2, 3, 4, 11}, true},
        {heating, storage, {0, 5, 6, 1, 12, 15, 16, 7, 2, 3, 4, 11}, true},
        {dhw, own, {0, 5, 6, 1, 13, 8, 14}, true},
        {dhw, linked, {0, 5, 6, 1, 12, 7, 15, 16, 13, 8, 14}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.generator->GetaName().toStdString());
        ASSERT_NE(show(c.unit), nullptr);
        // The generator's position among the unit's children serves as its row.
        clickRow(generators(c.unit).indexOf(c.generator));
        EXPECT_EQ(offeredTypes(), c.offered);
        EXPECT_FALSE(offeredTypes().contains(9));
        EXPECT_FALSE(offeredTypes().contains(10));
        EXPECT_EQ(combo("AdvComboBox_enumGenerationType")->isEnabled(), c.editable);
        const int stored = int(c.generator->GeteGenerationType());
        // Type 9 can be stored but is not in the list, so the box must stand empty rather than
        // show a wrong type. Offered types are compared by item data, not by position.
        if (stored == 9)
            EXPECT_EQ(combo("AdvComboBox_enumGenerationType")->currentIndex(), -1);
        else
            EXPECT_EQ(combo("AdvComboBox_enumGenerationType")->currentData().toInt(), stored);
    }
}

// Type 14 brings its own age and needs no parameters, so one choice has to reach the model, the
// age field, the tab and the grid row together.
TEST_F(GenerationUnitPage, ElectricDHWTypeFixesTheAgeAndHidesTheParameters)
{
    TQDGUDHW *dhw = dhwUnit("Warmwasser Test");
    ASSERT_TRUE(dhw);
    TQDGeneratorHeat *first = modelGenerator(dhw, 0, "Durchlauferhitzer");
    TQDGeneratorHeat *second = modelGenerator(dhw, 0, "Kessel");
    ASSERT_TRUE(first && second);
    ASSERT_NE(show(dhw), nullptr);
    clickRow(0);
    EXPECT_TRUE(kennwerteShown());
    // No leave follows: the choice itself writes the type and sets the age to 2005.
    chooseType(14);
    EXPECT_EQ(int(first->GeteGenerationType()), 14);
    EXPECT_EQ(first->GetiGeneratorAge(), 2005);
    EXPECT_EQ(edit("AdvEdit_dGeneratorAge")->text(), "2005");
    EXPECT_FALSE(edit("AdvEdit_dGeneratorAge")->isEnabled());
    EXPECT_FALSE(kennwerteShown());
    // Grid column 2 repeats the type as the box words it, column 4 the age.
    EXPECT_EQ(cell(0, 2), combo("AdvComboBox_enumGenerationType")->currentText());
    EXPECT_EQ(cell(0, 4), "2005");

    // "Kennwerte" active on the boiler; a click on the electric row goes back to "Allgemein".
    clickRow(1);
    EXPECT_TRUE(kennwerteShown());
    // Brings the parameters to the front first, as the click on row 0 then hides the very tab that
    // is current and the page has to pick another.
    page->oGetDetails()->setCurrentWidget(page->oGetParametersTab());
    clickRow(0);
    EXPECT_EQ(page->oGetDetails()->currentWidget()->objectName(), "AdvOfficePageGeneral");
}

TEST_F(GenerationUnitPage, InsertsABoilerOnNaturalGasAndDeletesOnlyWhenConfirmed)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    ASSERT_NE(show(heating), nullptr);
    // An empty unit still has its five columns, but nothing is selected, so deleting and the
    // generator's fields are disabled while inserting is open.
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(grid()->columnCount(), 5);
    EXPECT_FALSE(action("Action_GeneratorDelete")->isEnabled());
    EXPECT_TRUE(action("Action_GeneratorInsert")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_aBezeichnungErzeuger")->isEnabled());
    EXPECT_FALSE(field<QWidget>("SpeedButton_SelectEnergySource")->isEnabled());

    // In a heating unit the generator is added at once, without the menu a hot-water unit may
    // open. It starts as type 0 with natural gas already assigned.
    action("Action_GeneratorInsert")->trigger();
    ASSERT_EQ(generators(heating).size(), 1);
    TQDGeneratorHeat *boiler = generators(heating).first();
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(int(boiler->GeteGenerationType()), 0);
    ASSERT_NE(boiler->GetoEnergySource(), nullptr);
    EXPECT_EQ(boiler->GetoEnergySource()->GetaKernelIDConst(), "id_NaturalGas");
    EXPECT_EQ(field<QLabel>("Label_aEnergySourceName")->text(), boiler->GetoEnergySource()->GetaName());
    EXPECT_EQ(cell(0, 3), boiler->GetoEnergySource()->GetaName());
    EXPECT_TRUE(action("Action_GeneratorDelete")->isEnabled());
    EXPECT_TRUE(edit("AdvEdit_aBezeichnungErzeuger")->isEnabled());

    // A name typed opens "Speichern"; leaving writes it and shows it in the grid.
    user::typeInto(edit("AdvEdit_aBezeichnungErzeuger"), "Gaskessel");
    EXPECT_TRUE(action("Action_GeneratorPost")->isEnabled());
    // An open edit blocks inserting until it is written, so a new row cannot appear in the middle
    // of it.
    EXPECT_FALSE(action("Action_GeneratorInsert")->isEnabled());
    user::leave(edit("AdvEdit_aBezeichnungErzeuger"));
    EXPECT_EQ(boiler->GetaName(), "Gaskessel");
    EXPECT_EQ(cell(0, 1), "Gaskessel");
    EXPECT_FALSE(action("Action_GeneratorPost")->isEnabled());

    // The answer is prepared before the trigger, because the question is put and answered while
    // the action runs.
    dialogs.answer(KXModalResult::No);
    action("Action_GeneratorDelete")->trigger();
    EXPECT_EQ(generators(heating).size(), 1);
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_TRUE(action("Action_GeneratorDelete")->isEnabled());

    dialogs.answer(KXModalResult::Yes);
    action("Action_GeneratorDelete")->trigger();
    // With the last generator gone the page is back in its starting state: no rows and nothing to
    // delete.
    EXPECT_TRUE(generators(heating).isEmpty());
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(action("Action_GeneratorDelete")->isEnabled());
}

TEST_F(GenerationUnitPage, UnitFieldsAndGeometryWriteWhenLeftOrSaved)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    ASSERT_NE(show(heating), nullptr);
    QCheckBox *adopt = field<QCheckBox>("CheckBox_bAdoptBuildingGeometry");
    EXPECT_TRUE(adopt->isChecked());
    // While the geometry comes from the building, the unit's own four values cannot be edited.
    for (const char *name : {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"})
        EXPECT_FALSE(edit(name)->isEnabled()) << name;
    // click() acts like the user and emits clicked, which setChecked() would not do.
    adopt->click();
    EXPECT_FALSE(heating->GetbAdoptBuildingGeometry());
    for (const char *name : {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"})
        EXPECT_TRUE(edit(name)->isEnabled()) << name;
    typeAndLeave("AdvEdit_nh_G", "3,25");
    // The raw value is fixed-point with four decimals: 3,25 typed with a decimal comma becomes
    // 3.25 * 10000 = 32500.
    EXPECT_EQ(heating->Getnh_G().raw(), 32500);
    EXPECT_EQ(edit("AdvEdit_nh_G")->text(), "3,25");

    // "Speichern" writes the field still being edited.
    user::typeInto(edit("AdvEdit_aBezeichnungErzeugereinheit"), "Heizzentrale Ost");
    EXPECT_TRUE(action("Action_GUPost")->isEnabled());
    // The field is deliberately not left first, so the action has to pick up the pending text
    // itself.
    action("Action_GUPost")->trigger();
    EXPECT_EQ(heating->GetaName(), "Heizzentrale Ost");
    EXPECT_FALSE(action("Action_GUPost")->isEnabled());
    EXPECT_EQ(field<QLabel>("Label1")->text(), "Bezeichnung Wärmeerzeugungseinheit");
}

// Types 0 and 12 count as boilers here and type 5 does not, so the unit has two boilers among
// three generators. The principle shows only on a boiler's row, and the sequence only once the
// principle is 1.
TEST_F(GenerationUnitPage, SeveralBoilersShowPrincipleAndSequenceAndSwapNumbers)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *first = modelGenerator(heating, 0, "Kessel 1");
    TQDGeneratorHeat *second = modelGenerator(heating, 12, "Kessel 2");
    TQDGeneratorHeat *pump = modelGenerator(heating, 5, "Wärmepumpe");
    ASSERT_TRUE(first && second && pump);
    ASSERT_NE(show(heating), nullptr);
    QComboBox *principle = combo("AdvComboBox_enumMultiGeneratorPrinciple");
    QLineEdit *sequence = edit("AdvEdit_MultiGeneratorSequence");

    // Starts on the heat pump's row, where both fields must be hidden even though the unit holds
    // several boilers.
    clickRow(2);
    EXPECT_FALSE(shown(principle));
    EXPECT_FALSE(shown(sequence));
    clickRow(0);
    EXPECT_TRUE(shown(principle));
    EXPECT_FALSE(shown(sequence));
    EXPECT_EQ(int(heating->GeteMultiGeneratorPrinciple()), 0);
    user::choose(principle, 1);
    EXPECT_EQ(int(heating->GeteMultiGeneratorPrinciple()), 1);
    EXPECT_TRUE(shown(sequence));

    const int firstNumber = first->GetiMultiGeneratorSequence();
    const int secondNumber = second->GetiMultiGeneratorSequence();
    // With equal numbers the swap below would prove nothing.
    ASSERT_NE(firstNumber, secondNumber);
    clickRow(1);
    EXPECT_TRUE(shown(sequence));
    EXPECT_EQ(sequence->text(), QString::number(secondNumber));
    // Giving the second boiler a number already in use swaps the two, so the numbers stay
    // distinct. If they were 1 and 2, typing 1 leaves the second with 1 and the first with 2.
    typeAndLeave("AdvEdit_MultiGeneratorSequence", QString::number(firstNumber));
    EXPECT_EQ(second->GetiMultiGeneratorSequence(), firstNumber);
    EXPECT_EQ(first->GetiMultiGeneratorSequence(), secondNumber);

    // A single boiler is no plant of several.
    TQDGUHeating *single = heatingUnit("Einzelkessel");
    ASSERT_TRUE(modelGenerator(single, 0, "Kessel"));
    ASSERT_NE(show(single), nullptr);
    EXPECT_FALSE(shown(principle));
    EXPECT_FALSE(shown(sequence));
}

TEST_F(GenerationUnitPage, AmbientTypesShowTheirTemperatureOrZone)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *boiler = modelGenerator(heating, 0, "Kessel");
    ASSERT_TRUE(boiler);
    ASSERT_NE(show(heating), nullptr);
    QComboBox *ambient = combo("AdvComboBox_enumAmbientType");
    QLineEdit *annual = edit("AdvEdit_nthetaUserDefinedAnual");
    QComboBox *zone = combo("AdvComboBox_GeneratorZone");
    EXPECT_EQ(ambient->findData(4), -1) << "the last ambient type is not offered";
    EXPECT_EQ(int(boiler->GeteAmbientType()), 1);
    // The stored temperature is kept aside, because the fixed ones shown for other ambient types
    // must not overwrite it.
    const qint32 stored = boiler->GetnTheta_i_Annual();

    // Types 1 and 0 show fixed temperatures, 2 shows the zone instead, and 3 shows the stored
    // value. Type 3 stands last because it leaves the field editable for the typing that follows
    // the loop.
    const struct {
        int type;
        bool annualShown;
        QString text;
        bool editable;
    } cases[] = {
        {1, true, "13,0", false},
        {0, true, "20,0", false},
        {2, false, {}, false},
        {3, true, QString::number(stored) + ",0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        user::choose(ambient, c.type);
        EXPECT_EQ(int(boiler->GeteAmbientType()), c.type);
        EXPECT_EQ(shown(annual), c.annualShown);
        EXPECT_EQ(shown(zone), c.type == 2);
        EXPECT_EQ(shown(field<QLabel>("Label_GeneratorZone")), c.type == 2);
        if (c.annualShown)
            EXPECT_EQ(annual->text(), c.text);
        EXPECT_EQ(annual->isEnabled(), c.editable);
        EXPECT_EQ(boiler->GetnTheta_i_Annual(), stored) << "shown temperatures are never written";
    }
    QList<TKXBusinessObject *> zones;
    context->guidIndex().pGetZones(zones, true);
    EXPECT_EQ(zone->count(), zones.size());

    typeAndLeave("AdvEdit_nthetaUserDefinedAnual", "8");
    EXPECT_EQ(boiler->GetnTheta_i_Annual(), 8);
    EXPECT_EQ(annual->text(), "8,0");

    user::choose(ambient, 2);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the signal is emitted by hand.
    zone->setCurrentIndex(zones.size() - 1);
    emit zone->activated(zones.size() - 1);
    // The last entry of the box has to stand for the last zone of the index, so both must keep the
    // same order.
    EXPECT_EQ(boiler->GetaAmbientZone(), zones.last()->GetaGUID());
}

// Type 9 and ambient type 4 are valid in the model but missing from the lists, so the boxes stand
// at -1. The data of an empty selection converts to 0, so a plain write on leaving would turn the
// 9 into a 0.
TEST_F(GenerationUnitPage, ShowingAndLeavingKeepValuesTheListsDoNotOffer)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *storage = modelGenerator(heating, 9, "Speicher beheizt");
    ASSERT_TRUE(storage);
    storage->SeteAmbientType(KXEnums::QDAmbientType(4));
    const int principle = int(heating->GeteMultiGeneratorPrinciple());
    ASSERT_NE(show(heating), nullptr);
    EXPECT_EQ(combo("AdvComboBox_enumGenerationType")->currentIndex(), -1);
    EXPECT_EQ(combo("AdvComboBox_enumAmbientType")->currentIndex(), -1);
    // Entering and leaving without a choice must write nothing, also for the principle box.
    for (const char *name : {"AdvComboBox_enumGenerationType", "AdvComboBox_enumAmbientType",
                             "AdvComboBox_enumMultiGeneratorPrinciple"}) {
        user::enter(combo(name));
        user::leave(combo(name));
    }
    // Hiding the page is a further moment at which open fields could be written, so the values are
    // compared only after it.
    adapter()->pHide();
    EXPECT_EQ(int(storage->GeteGenerationType()), 9);
    EXPECT_EQ(int(storage->GeteAmbientType()), 4);
    EXPECT_EQ(int(heating->GeteMultiGeneratorPrinciple()), principle);
}

TEST_F(GenerationUnitPage, EnergySourceFromTheMasterDataIsCopiedIntoTheProjectOnce)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *boiler = modelGenerator(heating, 0, "Kessel");
    ASSERT_TRUE(boiler);
    TKXEnergySource *gas = masterSource(QStringLiteral("id_NaturalGas"));
    TKXEnergySource *oil = masterSource(QStringLiteral("id_FuelOil"));
    ASSERT_TRUE(gas && oil);
    ASSERT_NE(show(heating), nullptr);

    // Oil comes first so that the gas choice is a real change; gas comes twice so that the second
    // choice has to reuse the copy made by the first.
    for (TKXEnergySource *source : {oil, gas, gas}) {
        QAction *item = menuItem("mnItemEnergySourceFromDB", source->GetaGUID());
        ASSERT_NE(item, nullptr) << source->GetaName().toStdString();
        EXPECT_EQ(item->text(), source->GetaName());
        item->trigger();
    }
    const QList<TKXEnergySource *> copies = projectCopiesOf(gas);
    ASSERT_EQ(copies.size(), 1);
    // The boiler refers to the GUID of the project copy, not to that of the master source.
    EXPECT_EQ(boiler->GetaEnergySourceID(), copies.first()->GetaGUID());
    EXPECT_EQ(field<QLabel>("Label_aEnergySourceName")->text(), copies.first()->GetaName());
    EXPECT_EQ(cell(0, 3), copies.first()->GetaName());

    // The project menu lists the copies; choosing the oil copy takes it.
    ASSERT_EQ(projectCopiesOf(oil).size(), 1);
    QAction *oilCopy = menuItem("mnItemEnergySourceFromProject", projectCopiesOf(oil).first()->GetaGUID());
    ASSERT_NE(oilCopy, nullptr);
    EXPECT_NE(menuItem("mnItemEnergySourceFromProject", copies.first()->GetaGUID()), nullptr);
    // Taking a source that is already in the project changes only the boiler's reference; the
    // label follows.
    oilCopy->trigger();
    EXPECT_EQ(boiler->GetaEnergySourceID(), projectCopiesOf(oil).first()->GetaGUID());
    EXPECT_EQ(field<QLabel>("Label_aEnergySourceName")->text(), oilCopy->text());
}

TEST_F(GenerationUnitPage, DHWGeneratorTakesACombinedHeatingGeneratorFromTheMenu)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *combined = modelGenerator(heating, 12, "Kombitherme");
    TQDGUDHW *dhw = dhwUnit("Warmwasser Test");
    ASSERT_TRUE(combined && dhw);
    ASSERT_NE(show(dhw), nullptr);
    action("Action_GeneratorInsert")->trigger();
    QMenu *menu = page->oGetCombinedMenu();
    // The menu is still open when trigger() returns, so the test can inspect it and choose
    // afterwards.
    EXPECT_TRUE(menu->isVisible());
    ASSERT_GE(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().first()->text(), "Neuen Erzeuger");
    QAction *candidate = nullptr;
    for (QAction *item : menu->actions())
        if (item->text() == "Kombitherme")
            candidate = item;
    ASSERT_NE(candidate, nullptr);
    EXPECT_TRUE(generators(dhw).isEmpty()) << "nothing is added before a choice";
    // Triggering an action from code does not close the menu, so it is hidden by hand, as a click
    // would do.
    menu->hide();
    candidate->trigger();

    ASSERT_EQ(generators(dhw).size(), 1);
    TQDGeneratorHeat *taken = generators(dhw).first();
    // The new generator keeps a link to the heating generator and takes over its name; its type
    // can no longer be changed here.
    EXPECT_EQ(taken->GetaCombinedGeneratorGUID(), combined->GetaGUID());
    EXPECT_EQ(taken->GetaName(), "Kombitherme");
    EXPECT_EQ(cell(0, 1), "Kombitherme");
    EXPECT_FALSE(combo("AdvComboBox_enumGenerationType")->isEnabled());
    // The same 11 types the first test expects for a linked generator.
    EXPECT_EQ(combo("AdvComboBox_enumGenerationType")->count(), 11);

    // The candidate is taken: the next menu no longer offers it.
    action("Action_GeneratorInsert")->trigger();
    QStringList offered;
    for (QAction *item : menu->actions())
        offered << item->text();
    // Two outcomes are right: other candidates remain and the menu opens without this one, or none
    // remain and a second generator is added at once. In the second case the entries collected
    // above may be old, so they are not judged.
    if (menu->isVisible())
        EXPECT_FALSE(offered.contains("Kombitherme"));
    else
        EXPECT_EQ(generators(dhw).size(), 2) << "without candidates the generator is added at once";
    menu->hide();
}

TEST_F(GenerationUnitPage, ParameterNoticesRebuildNothingAGeneratorAddedElsewhereDoes)
{
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *boiler = modelGenerator(heating, 0, "Kessel");
    ASSERT_TRUE(boiler);
    ASSERT_NE(show(heating), nullptr);
    auto *parameters = qobject_cast<TKXBusinessObject *>(TFrameGener61HeatingGU::oParameterObjectOf(boiler));
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->metaObject()->className(), QByteArray("TQDGeneratorTypeBoiler"));
    // Puts a text into the grid that the model does not hold. A rebuild would replace it with
    // Kessel, so the text still standing proves that no rebuild took place.
    grid()->item(0, 1)->setText(QStringLiteral("unverändert"));
    adapter()->OnNotify(parameters, 0);
    adapter()->OnNotify(boiler, 0);
    EXPECT_EQ(cell(0, 1), "unverändert");
    adapter()->OnNotify(heating->oGetGenerators(), 0);
    EXPECT_EQ(cell(0, 1), "unverändert") << "the list's notice without a new generator";

    // Now the list really grows. The page must follow without another show(), and the marker text
    // gives way to the name.
    ASSERT_TRUE(added(heating->oGetGenerators()));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(cell(0, 1), "Kessel");
}

// Sets a different value for each property through the page, then reads them back from a reopened
// project.
TEST_F(GenerationUnitPage, GeneratorValuesSurviveSavingAndOpeningAgain)
{
    TQDGUHeating *heating = heatingUnit("Heizung Gespeichert");
    TQDGeneratorHeat *first = modelGenerator(heating, 0, "Kessel 1");
    TQDGeneratorHeat *second = modelGenerator(heating, 0, "Kessel 2");
    ASSERT_TRUE(first && second);
    TKXEnergySource *oil = masterSource(QStringLiteral("id_FuelOil"));
    ASSERT_NE(oil, nullptr);
    ASSERT_NE(show(heating), nullptr);
    user::choose(combo("AdvComboBox_enumMultiGeneratorPrinciple"), 1);
    clickRow(1);
    // Both numbers are read before the swap, as the comparison after reopening needs the old
    // values.
    const int firstNumber = first->GetiMultiGeneratorSequence();
    const int secondNumber = second->GetiMultiGeneratorSequence();
    typeAndLeave("AdvEdit_MultiGeneratorSequence", QString::number(firstNumber));
    typeAndLeave("AdvEdit_dGeneratorAge", "1998");
    // Ambient type 3 has to be chosen first, since the temperature field can be edited only with
    // that type.
    user::choose(combo("AdvComboBox_enumAmbientType"), 3);
    typeAndLeave("AdvEdit_nthetaUserDefinedAnual", "8");
    menuItem("mnItemEnergySourceFromDB", oil->GetaGUID())->trigger();
    clickRow(0);
    chooseType(12);
    // Hides the page so that its edits are finished before the project is closed.
    adapter()->pHide();
    // Checks the model before saving, so that a later failure points to saving or loading and not
    // to the page.
    ASSERT_EQ(second->GetiGeneratorAge(), 1998);
    ASSERT_EQ(int(first->GeteGenerationType()), 12);

    reopen();
    // A fatal assertion inside a called function ends only that function, so the test has to ask
    // for it before going on.
    ASSERT_FALSE(HasFatalFailure());
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    auto *unit = qobject_cast<TQDGUHeating *>(unitNamed("TQDGUHeating", "Heizung Gespeichert"));
    ASSERT_NE(unit, nullptr);
    TQDGeneratorHeat *boiler1 = nullptr;
    TQDGeneratorHeat *boiler2 = nullptr;
    for (TQDGeneratorHeat *generator : generators(unit))
        (generator->GetaName() == "Kessel 1" ? boiler1 : boiler2) = generator;
    ASSERT_TRUE(boiler1 && boiler2);
    EXPECT_EQ(boiler2->GetaName(), "Kessel 2");
    EXPECT_EQ(int(unit->GeteMultiGeneratorPrinciple()), 1);
    EXPECT_EQ(int(boiler1->GeteGenerationType()), 12);
    // The swap made before saving must still hold: Kessel 1 now carries the number that was the
    // second boiler's.
    EXPECT_EQ(boiler1->GetiMultiGeneratorSequence(), secondNumber);
    EXPECT_EQ(boiler2->GetiMultiGeneratorSequence(), firstNumber);
    EXPECT_EQ(boiler2->GetiGeneratorAge(), 1998);
    EXPECT_EQ(int(boiler2->GeteAmbientType()), 3);
    EXPECT_EQ(boiler2->GetnTheta_i_Annual(), 8);
    ASSERT_NE(boiler2->GetoEnergySource(), nullptr);
    EXPECT_EQ(boiler2->GetoEnergySource()->GetaKernelIDConst(), "id_FuelOil");
}

TEST_F(GenerationUnitPage, PageStandsFromTheStartAndHostsTheParameterAdapters)
{
    // No unit has been shown yet; the adapter and its hidden page must exist as soon as the
    // project is open.
    TBAGener61HeatingGU *unitAdapter = adapter();
    ASSERT_NE(unitAdapter, nullptr);
    ASSERT_NE(unitAdapter->oGetHeatingPage(), nullptr);
    EXPECT_TRUE(unitAdapter->oGetHeatingPage()->isHidden());
    EXPECT_EQ(unitAdapter->oGetParameterHost(), unitAdapter->oGetHeatingPage()->oGetParametersTab());
    EXPECT_EQ(unitAdapter->strGetGUIName(), "FrameGener61HeatingGU");

    QStringList hosted;
    // Each registered row must name this adapter as host and the property that supplies the parent
    // control. The list comparison below also fixes the order of the rows.
    for (const PageAdapterRegistry::HostedAdapter &row : desktop.registry.hostedAdapters()) {
        EXPECT_EQ(row.hostClass, "TBAGener61HeatingGU");
        EXPECT_EQ(row.hostProperty, "oParameterHost");
        hosted << row.adapterClass;
    }
    EXPECT_EQ(hosted, QStringList({"TBAGener62BoilerParameter", "TBAGener62SolarParameter",
                                   "TBAGener62DecentralFuelSystemParameter", "TBAGener62BiomassManuallyLoadedParameter",
                                   "TBAGener62ElectricHeatingParameter", "TBAGener62DistrictHeating",
                                   "TBAGener62DHWHeatedStorageParameter", "TBAGener62HallHeatingDecentralParameter",
                                   "TBAGener62HeatPumpParameter", "TBAGener62CombinedHeatPowerParameter"}));

    // Both unit kinds are shown on the one page, which keeps "Verteilung" hidden.
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGUDHW *dhw = dhwUnit("Warmwasser Test");
    TFrameGener61HeatingGU *first = show(heating);
    // Showing the hot-water unit must return the same page object and not a second page.
    EXPECT_EQ(show(dhw), first);
    QTabWidget *pager = page->oGetPager();
    EXPECT_FALSE(pager->isTabVisible(pager->indexOf(field<QWidget>("AdvOfficePage_Distribution"))));
    EXPECT_EQ(grid()->horizontalHeaderItem(2)->text(), "Art");
}

TEST_F(GenerationUnitPage, ParameterPageOfTheSelectedGeneratorStandsInKennwerte)
{
    // A parameter adapter registered as hosted gets the unit page's tab as its parent control.
    PageAdapterRegistry registry;
    // A registry of the test's own, holding just the counting adapter, so the desktop's registry
    // stays unchanged.
    registry.add<gutest::HostedParameterAdapter>();
    registry.addHosted(QString::fromLatin1(gutest::HostedParameterAdapter::staticMetaObject.className()),
                       &TBAGener61HeatingGU::staticMetaObject, "oParameterHost");
    context->pCreateAdapters(registry, desktop.pageArea);
    auto *hosted = qobject_cast<gutest::HostedParameterAdapter *>(
        context->oGetAdapter(&gutest::HostedParameterAdapter::staticMetaObject));
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->oGetParentControl(), adapter()->oGetParameterHost());

    TQDGUHeating *heating = heatingUnit("Heizung Test");
    TQDGeneratorHeat *boiler = modelGenerator(heating, 0, "Kessel");
    TQDGeneratorHeat *electric = modelGenerator(heating, 4, "Elektro");
    ASSERT_TRUE(boiler && electric);
    TKXBusinessObject *parameters = TFrameGener61HeatingGU::oParameterObjectOf(boiler);
    ASSERT_NE(parameters, nullptr);
    // Makes the boiler's parameter object show itself through the counting adapter; this has to
    // happen before the page is shown.
    parameters->pSetAdapter(hosted);
    ASSERT_NE(show(heating), nullptr);
    EXPECT_EQ(hosted->shows, 0) << "nothing while \"Allgemein\" is active";

    page->oGetDetails()->setCurrentWidget(page->oGetParametersTab());
    EXPECT_EQ(hosted->shows, 1);
    // The page locks drawing in its window while the parameter page is built up and must release
    // it afterwards, which the next check covers.
    EXPECT_TRUE(hosted->drawingLockedWhileShown);
    EXPECT_TRUE(page->window()->updatesEnabled());
    auto *parameterPage = dynamic_cast<gutest::ParameterPage *>(hosted->oGetPage());
    ASSERT_NE(parameterPage, nullptr);
    EXPECT_EQ(parameterPage->parentWidget(), page->oGetParametersTab());
    EXPECT_EQ(hosted->oGetObject(), parameters);

    // Another generator while "Kennwerte" is active: the boiler's page goes.
    clickRow(1);
    // Only a lower bound, as further hide calls do no harm; the showings are counted exactly.
    EXPECT_GE(hosted->hides, 1);
    clickRow(0);
    EXPECT_EQ(hosted->shows, 2);
    // The count is taken just before the unit page is hidden, so the increase can come only from
    // that call.
    const int hidesBefore = hosted->hides;
    adapter()->pHide();
    EXPECT_GT(hosted->hides, hidesBefore);
    // Takes the test's adapter off the model object again, so the project is not torn down with it
    // still attached.
    parameters->pSetAdapter(nullptr);
}

TEST_F(GenerationUnitPage, EnglishCaptions)
{
    // The page already exists in German at this point, so its captions have to change with the
    // language rather than be fixed when it is created.
    german.language->SetiLanguage(1);
    TQDGUHeating *heating = heatingUnit("Heizung Test");
    ASSERT_NE(show(heating), nullptr);
    EXPECT_EQ(field<QLabel>("Label1")->text(), "Name of the heat generation unit");
    EXPECT_EQ(field<QLabel>("Label_enumGenerationType")->text(), "Kind of heat generation");
    EXPECT_EQ(field<QCheckBox>("CheckBox_bAdoptBuildingGeometry")->text(), "Geometry from the building");
    EXPECT_EQ(action("Action_GeneratorInsert")->text(), "New");
    QTabWidget *details = page->oGetDetails();
    EXPECT_EQ(details->tabText(details->indexOf(page->oGetParametersTab())), "Parameters");
}

} // namespace

#include "GenerationUnitPageTest.moc"
