/*
 * Tests the page for a residential building against a whole opened project, from widget to model
 * object and back. The fixture turns the sample project into a residential one, opens it and looks
 * up building, first zone and profile; show() then selects the building in the navigation tree and
 * fetches the page. Most tests set model values before show(), act on the widgets and compare both
 * sides. The field helpers search the current page, so show() has to come before them. Opening a
 * project again replaces the model objects, which is why the pointers are looked up anew each
 * time.
 */
#include "OpenProjectFixture.h"

#include "TBAProje20Condition.h"
#include "TFrameWBBuildingCondition.h"
#include "TKXBAFormObject.h"
#include "TKXBPConstruction.h"
#include "TKXCurrency.h"
#include "TKXWBKernelProfile.h"
#include "TQDBuilding.h"
#include "TQDConstructionsDB.h"
#include "TQDZone.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace pagetest;

namespace {

// Key under which the building finds the sample project's one construction, the wall in the first
// row of the grid.
const QString kWallGUID = QStringLiteral("{A1000000-0000-0000-0000-000000000010}");

// The hand-written project as a residential one of the kind: its first zone is the dwelling.
QByteArray residentialProject(int kind)
{
    QByteArray bytes = kindFourProject();
    // Plain byte replacement: kind 1 gives <eProjectType>1</eProjectType>. Were the searched text
    // spelt otherwise, nothing would be replaced and the kind would stay 4.
    bytes.replace("<eProjectType>4</eProjectType>", "<eProjectType>" + QByteArray::number(kind) + "</eProjectType>");
    const QByteArray profile = "<aProfileID>u01_Single_Office</aProfileID>";
    // Finds the first occurrence only, so a single zone gets the flag. If the profile is not found
    // the bytes come back without it, and the check in pickUp() stops the test.
    const qsizetype at = bytes.indexOf(profile);
    if (at >= 0)
        bytes.insert(at + profile.size(), "\n              <bIsResidental>true</bIsResidental>");
    return bytes;
}

// Collects the data behind the entries in list order, not their captions, so a test can compare
// both the offered values and their order.
QStringList itemData(const QComboBox *combo)
{
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    return data;
}

class ResidentialBuildingPage : public OpenProject
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        openKind(1);
    }
    void openKind(int kind)
    {
        // Dropped before the project is replaced, so no test goes on with a page of the former
        // one; show() sets it again.
        page = nullptr;
        open(residentialProject(kind));
        pickUp();
    }
    void pickUp()
    {
        // The first variant is made current before its objects are looked up and its tree is used.
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        building = qobject_cast<TQDBuilding *>(find(variant(0), "TQDBuilding"));
        ASSERT_NE(building, nullptr);
        dwelling = zone(0, 0);
        ASSERT_NE(dwelling, nullptr);
        // Confirms that the flag inserted into the project bytes was really read; the tests rely
        // on a residential zone.
        ASSERT_TRUE(dwelling->GetbIsResidental());
        profile = dwelling->oGetResidentialProfile();
        ASSERT_NE(profile, nullptr);
    }
    // Afterwards building, dwelling and profile point to the newly loaded objects and page is
    // null. Widgets or model pointers that a test kept in local variables must not be used any
    // more.
    void saveAndReopen()
    {
        page = nullptr;
        reopen();
        pickUp();
    }
    // Asked from the context on each call instead of being kept, so it also fits after another
    // project was opened.
    TBAProje20Condition *adapter() const
    {
        return qobject_cast<TBAProje20Condition *>(context->oGetAdapter(&TBAProje20Condition::staticMetaObject));
    }
    // Selected in the variant's navigation tree, as the user does.
    TFrameWBBuildingCondition *show()
    {
        // The building is selected, not the zone, although the page shows values of both. The
        // result is null when the adapter has no residential page, as for kind 4.
        tree(0)->pSelectObject(building);
        page = adapter() ? qobject_cast<TFrameWBBuildingCondition *>(adapter()->oGetResidentialPage()) : nullptr;
        return page;
    }
    // The page is left (hidden), then another object is selected.
    void leavePage()
    {
        // Moving the selection to the dwelling makes the next show() a real change of selection,
        // so the page takes up values that a test has set in between.
        tree(0)->pHideSelected();
        tree(0)->pSelectObject(dwelling);
    }

    // Looks up a child by object name and type. It needs a page, and gives null if no child
    // matches both.
    template <class T> T *field(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    QCheckBox *box(const char *name) const { return field<QCheckBox>(name); }
    bool lowerClosureShown() const
    {
        // A hidden tab stays in the pager and keeps its index, so its visibility has to be asked;
        // the tab count would not tell.
        return page->oGetPager()->isTabVisible(page->oGetPager()->indexOf(page->oGetLowerClosureTab()));
    }
    // Typing alone leaves the value pending; it reaches the model when the field is left, so both
    // steps belong together.
    void typeAndLeave(const char *name, const QString &text)
    {
        user::typeInto(edit(name), text);
        user::leave(edit(name));
    }

    TQDBuilding *building = nullptr;
    TQDZone *dwelling = nullptr;
    TKXWBKernelProfile *profile = nullptr;
    TFrameWBBuildingCondition *page = nullptr;
};

} // namespace

TEST_F(ResidentialBuildingPage, ResidentialKindsShowThisPageAndKindFourTheOtherOne)
{
    // Kind 4 comes last, so its missing page is checked after three rounds in which the page was
    // there; show() must reset the pointer to null.
    for (int kind : {1, 2, 3, 4}) {
        if (kind == 4) {
            // Takes the sample project as it is and sets only the building, because pickUp()
            // insists on a residential first zone.
            open(kindFourProject());
            context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
            building = qobject_cast<TQDBuilding *>(find(variant(0), "TQDBuilding"));
        } else {
            openKind(kind);
        }
        show();
        const bool residential = kind != 4;
        EXPECT_EQ(page != nullptr, residential) << kind;
        // The adapter has either its ordinary page or the residential one, never both for these
        // kinds.
        EXPECT_EQ(adapter()->oGetPage() != nullptr, !residential) << kind;
        if (!page)
            continue;
        // The frame must hold the very page that was fetched, not merely have one.
        EXPECT_EQ(adapter()->oGetFrame()->pageObject(), page) << kind;
        EXPECT_EQ(page->oGetBuilding(), building) << kind;
        EXPECT_EQ(page->oGetZone(), dwelling) << kind;
        EXPECT_EQ(page->oGetProfile(), profile) << kind;
    }
}

TEST_F(ResidentialBuildingPage, TabsListsAndFixedTextsAreThoseOfThePage)
{
    ASSERT_NE(show(), nullptr);
    QTabWidget *pager = page->oGetPager();
    QStringList tabs;
    for (int i = 0; i < pager->count(); ++i)
        tabs << pager->tabText(i);
    // The text is compared exactly, including the blank before "transp.".
    EXPECT_EQ(tabs, (QStringList{"Randbedingungen Zone", "Geometrie", "Nutzungsprofil", "unterer Gebäudeabschluss",
                                 "opake Aufbauten", " transp. Aufbauten"}));
    EXPECT_EQ(pager->currentIndex(), 0);
    // A residential zone is offered neither the medium construction class nor the thermal-bridge mode 2, and
    // no zone the modes 5 and 6.
    EXPECT_EQ(itemData(combo("AdvComboBox_enumCalculateC_wirk")), (QStringList{"0", "1", "3"}));
    EXPECT_EQ(itemData(combo("AdvComboBox_enumModeThermalBridge")), (QStringList{"0", "1", "3", "4"}));
    // Data and position run against each other here: the first entry carries 1, the second 0. The
    // same holds for the data source list below.
    EXPECT_EQ(itemData(combo("AdvComboBox_IsDetachedHouse")), (QStringList{"1", "0"}));
    EXPECT_EQ(combo("AdvComboBox_IsDetachedHouse")->itemText(0), "Einfamilienhaus");
    EXPECT_EQ(itemData(combo("AdvComboBox_eData")), (QStringList{"1", "0"}));
    EXPECT_EQ(combo("AdvComboBox_eData")->itemText(1), "Bauherr/Eigentümer");
    EXPECT_EQ(combo("AdvComboBox_enumVentilationTypeWB")->itemText(0), "Fensterlüftung");
    EXPECT_EQ(combo("AdvComboBox_ItermittendHeating")->itemText(1), "Abschaltbetrieb");
    EXPECT_GT(combo("AdvComboBoxProjectType")->count(), 1);
    EXPECT_EQ(edit("AdvEdit_DHWDemand")->text(), "12,50");
    EXPECT_FALSE(edit("AdvEdit_DHWDemand")->isEnabled());
    EXPECT_FALSE(field<QWidget>("AdvGroupBox_Climate")->isEnabled());
    for (const char *derived : {"AdvEdit_nA", "AdvEdit_nA_NGF"})
        EXPECT_FALSE(edit(derived)->isEnabled()) << derived;
    // The subscript in the caption only shows as such in rich text, so the format is checked along
    // with the raw markup.
    auto *meanRate = field<QLabel>("LabelWB_nn_mechWB");
    EXPECT_EQ(meanRate->textFormat(), Qt::RichText);
    EXPECT_EQ(meanRate->text(), "mittlere Anlagenluftwechselrate n<sub>Anl</sub>");
    // The shown object's values: the building's, the dwelling's and its profile's.
    EXPECT_EQ(edit("AdvEditaBezeichnung")->text(), building->GetaName());
    EXPECT_EQ(edit("AdvEdit_ftheta_i")->text(), "19,0");
    // Either source is accepted, as the expectation is taken from the building itself.
    EXPECT_EQ(combo("AdvComboBox_eData")->currentText(), building->GetbDataFromProcessor() ? "Aussteller" : "Bauherr/Eigentümer");

    // The language changes while the page is showing, so the captions must follow without a new
    // show().
    german.language->SetiLanguage(1);
    EXPECT_EQ(field<QLabel>("LabelWB_aBezeichnung")->text(), "Building name");
    EXPECT_EQ(field<QLabel>("LabelWB_nDn2_horizontal")->text(), "Width of the horizontal edge insulation");
}

TEST_F(ResidentialBuildingPage, GrossVolumeGivesTheReferenceAreaAndWithoutExactFigureTheNetVolume)
{
    struct Case
    {
        quint16 storeys;
        bool exact;
        bool residential;
        double netVolume;
    };
    // Each case enters 500 as gross volume. The reference area is 0.32 x 500 = 160. The net volume
    // is 0.76 x 500 = 380 for up to three storeys in the residential cases, and 0.8 x 500 = 400
    // with four storeys or in a zone that is not residential.
    const Case cases[] = {
        {2, false, true, 380.0}, {3, false, true, 380.0}, {4, false, true, 400.0},
        {2, true, true, 123.4},   // an exact net volume stays
        {2, false, false, 400.0},
    };
    for (const Case &c : cases) {
        dwelling->Setin_G(c.storeys);
        dwelling->SetbExactNettoVolume(c.exact);
        dwelling->SetnV(TKXCurrency(123.4));
        // Starting from 100 makes the 500 typed below a real change in every round; the dwelling
        // is shared by all cases.
        dwelling->SetnV_e(TKXCurrency(100.0));
        show();
        EXPECT_EQ(edit("AdvEdit_nV")->isEnabled(), c.exact);
        EXPECT_EQ(field<QToolButton>("SpeedButton_NettoVolumeCalculator")->isEnabled(), c.exact);
        // The flag is the zone's own; the page takes it as it is.
        dwelling->setProperty("bIsResidental", c.residential);
        // The rule runs when the field is left, so area and net volume can be compared directly
        // afterwards.
        typeAndLeave("AdvEdit_nV_e", "500");
        EXPECT_EQ(dwelling->GetnV_e(), TKXCurrency(500.0)) << c.storeys;
        EXPECT_EQ(dwelling->GetnA_NGF(), TKXCurrency(160.0)) << c.storeys;
        EXPECT_EQ(edit("AdvEdit_nA_NGF")->text(), "160,00");
        EXPECT_EQ(dwelling->GetnV(), TKXCurrency(c.netVolume)) << c.storeys << c.exact << c.residential;
        // Builds the German text with one decimal: 380.0 becomes "380,0" and 123.4 stays "123,4".
        EXPECT_EQ(edit("AdvEdit_nV")->text(), QString::number(c.netVolume, 'f', 1).replace('.', ','));
        // Puts the flag back before the page is left, so that the next round again starts with a
        // residential zone.
        dwelling->setProperty("bIsResidental", true);
        leavePage();
    }

    // Giving up the exact figure takes the default ratio at once.
    dwelling->Setin_G(2);
    dwelling->SetbExactNettoVolume(true);
    dwelling->SetnV_e(TKXCurrency(500.0));
    show();
    // The click alone is enough, without leaving the box: two storeys give 0.76 x 500 = 380 and
    // the field closes.
    box("CheckBox_bExactNettoVolume")->click();
    EXPECT_FALSE(dwelling->GetbExactNettoVolume());
    EXPECT_EQ(dwelling->GetnV(), TKXCurrency(380.0));
    EXPECT_FALSE(edit("AdvEdit_nV")->isEnabled());
}

TEST_F(ResidentialBuildingPage, TheGrossVolumeCalculatorsTotalRunsTheGrossVolumeRule)
{
    dwelling->Setin_G(2);
    dwelling->SetbExactNettoVolume(false);
    // Starts away from the expected 500, so the result can only come from the calculator's total.
    dwelling->SetnV_e(TKXCurrency(100.0));
    // The window gets a cuboid of 10 x 10 x 5 m and is accepted.
    const auto previous = TKXBAFormObject::installModalRunner([](PageView *view) {
        auto *form = dynamic_cast<CalculatorWindow *>(view);
        EXPECT_NE(form, nullptr);
        if (!form)
            return KXModalResult::Cancel;
        // The new row has to exist before its type and sizes can be set; it is the current row
        // right after the insert.
        form->OnInsert();
        TKXBusinessObject *row = form->oGetCurrentRow();
        row->setProperty("eVolumeType", 2);
        for (const char *size : {"nSize1", "nSize2"})
            row->setProperty(size, QVariant::fromValue(TKXCurrency(10.0)));
        row->setProperty("nSize3", QVariant::fromValue(TKXCurrency(5.0)));
        form->accept();
        return KXModalResult::Ok;
    });
    show();
    field<QToolButton>("SpeedButton_BruttoVolumeCalculator")->click();
    // The former runner goes back before the checks, so a later dialog does not meet the
    // calculator's lambda.
    TKXBAFormObject::installModalRunner(previous);
    // The cuboid gives 10 x 10 x 5 = 500, and from there the same rule as for a typed value: 0.32
    // x 500 = 160 and 0.76 x 500 = 380.
    EXPECT_EQ(dwelling->GetnV_e(), TKXCurrency(500.0));
    EXPECT_EQ(dwelling->GetnA_NGF(), TKXCurrency(160.0));
    EXPECT_EQ(edit("AdvEdit_nA_NGF")->text(), "160,00");
    EXPECT_EQ(dwelling->GetnV(), TKXCurrency(380.0));
}

TEST_F(ResidentialBuildingPage, OutdoorAndSystemAirChangesFollowTheStandardAndTheProvenTightness)
{
    struct Case
    {
        bool standard;
        bool tight;          // the tightness box after the click
        const char *shown;   // outdoor air change afterwards
        bool fieldOpen;
    };
    // With the standard the rate is 0.60 for a proven tightness and 0.70 without it. The field is
    // open to the user only without the standard.
    const Case cases[] = {
        {true, true, "0,60", false},
        {true, false, "0,70", false},
        {false, true, "0,45", true},   // without the standard the user's value stays
        {false, false, "0,45", true},
    };
    for (const Case &c : cases) {
        profile->SetbDefaultAirExchange(c.standard);
        // Set to the opposite first, so that the one click below ends in the state named by the
        // case.
        profile->SetbIsAirTightnessFullfilled(!c.tight);
        profile->Setnn_nutzWB(TKXCurrency(0.45));
        show();
        box("CheckBox_bIsAirTightnessFullfilled")->click();
        EXPECT_EQ(profile->GetbIsAirTightnessFullfilled(), c.tight);
        EXPECT_EQ(edit("AdvEdit_n_nutzWB")->text(), c.shown) << c.standard << c.tight;
        // The expected number comes from the shown text: "0,60" becomes "0.60" and then 0.6, so
        // field and profile are held to the same value.
        EXPECT_EQ(profile->Getnn_nutzWB(), TKXCurrency(QString(c.shown).replace(',', '.').toDouble()));
        EXPECT_EQ(edit("AdvEdit_n_nutzWB")->isEnabled(), c.fieldOpen);
        leavePage();
    }

    // Taking up the standard sets its value; the system air change is open exactly without its standard.
    profile->SetbDefaultAirExchange(false);
    profile->SetbIsAirTightnessFullfilled(true);
    profile->SetbDefaultMechanicalAirexchange(true);
    show();
    // Ticks the standard while the tightness is proven, so the 0.45 left over from the last case
    // turns into 0.60.
    box("CheckBox_bDefaultAirExchange")->click();
    EXPECT_EQ(edit("AdvEdit_n_nutzWB")->text(), "0,60");
    EXPECT_FALSE(edit("AdvEdit_n_nutzWB")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_nn_mechWB")->isEnabled());
    // This box was ticked before show(), so the click takes its standard away and opens the field.
    box("CheckBox_bDefaultMechanicalAirexchange")->click();
    EXPECT_FALSE(profile->GetbDefaultMechanicalAirexchange());
    EXPECT_TRUE(edit("AdvEdit_nn_mechWB")->isEnabled());
}

TEST_F(ResidentialBuildingPage, TheVentilationTypeShowsTheWindowOrTheSystemPanel)
{
    profile->SeteTypeOfVentilation(0);
    show();
    QWidget *window = field<QWidget>("AdvPanel_WindowVentilation");
    QWidget *system = field<QWidget>("AdvPanel_SystemVentilation");
    // isHidden() tells a panel's own state, whereas isVisible() would also depend on whether its
    // parents and the window are on screen.
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(system->isHidden());
    // Ends with 0 to prove the way back from the system panel to the window panel; types 1 and 2
    // both show the system panel.
    for (int type : {1, 2, 0}) {
        user::choose(combo("AdvComboBox_enumVentilationTypeWB"), type);
        EXPECT_EQ(profile->GeteTypeOfVentilation(), type);
        EXPECT_EQ(window->isHidden(), type != 0) << type;
        EXPECT_EQ(system->isHidden(), type == 0) << type;
    }
}

TEST_F(ResidentialBuildingPage, TheConstructionClassAndThermalBridgeModeDecideTheirFields)
{
    // Both start on an entry that keeps its value field closed, so the openings below come from
    // the choice alone.
    dwelling->SeteCalculateCWirk(KXEnums::QDCalculateCWirk(1));
    dwelling->SeteModeThermalBridge(KXEnums::QDThermalBridge(1));
    show();
    QLineEdit *capacity = edit("AdvEdit_nCalculateC_wirk");
    QLabel *unit = field<QLabel>("Label_EinheitCWirk");
    EXPECT_FALSE(capacity->isEnabled());
    EXPECT_EQ(unit->text(), "[Wh/m²K]");

    // Class 0 takes a capacity entered by the user: the field opens and the unit changes from per
    // square metre to the whole zone.
    user::choose(combo("AdvComboBox_enumCalculateC_wirk"), 0);
    EXPECT_EQ(int(dwelling->GeteCalculateCWirk()), 0);
    EXPECT_TRUE(capacity->isEnabled());
    EXPECT_EQ(unit->text(), "[Wh/K]");
    // A choice in a list is written at once, yet it still counts as something to save.
    EXPECT_TRUE(page->oGetPostAction()->isEnabled());
    typeAndLeave("AdvEdit_nCalculateC_wirk", "50");
    EXPECT_EQ(dwelling->GetnCWirk(), 50.0f);
    EXPECT_EQ(capacity->text(), "50");

    QLineEdit *surcharge = edit("AdvEdit_nModeThermalBridge");
    EXPECT_FALSE(surcharge->isEnabled());
    // Of the modes tried here only 4 opens the surcharge; going on to 3 closes it again.
    user::choose(combo("AdvComboBox_enumModeThermalBridge"), 4);
    EXPECT_TRUE(surcharge->isEnabled());
    typeAndLeave("AdvEdit_nModeThermalBridge", "0,08");
    // The value is held as a float, and 0.08 has no exact binary form, so the comparison allows
    // rounding. The 50 above is exact.
    EXPECT_FLOAT_EQ(dwelling->GetnThermalBridge(), 0.08f);
    user::choose(combo("AdvComboBox_enumModeThermalBridge"), 3);
    EXPECT_FALSE(surcharge->isEnabled());
}

TEST_F(ResidentialBuildingPage, TheLowerClosureTabIsThereOnlyWithoutTheFxCalculation)
{
    // Preconditions from the sample project: the first check on the hidden tab means something
    // only if the calculation is on.
    ASSERT_TRUE(dwelling->GetbEnableFxCalculation());
    ASSERT_FALSE(dwelling->bIsCooled());
    show();
    EXPECT_FALSE(lowerClosureShown());
    // The page is left before the flag changes, so that showing it again decides anew about the
    // tab.
    leavePage();
    dwelling->SetbEnableFxCalculation(false);
    show();
    EXPECT_TRUE(lowerClosureShown());
}

TEST_F(ResidentialBuildingPage, AnUntickedKindShowsZerosWhileTheZoneKeepsItsValuesAndTickingShowsThemAgain)
{
    // Without this the lower closure tab, which holds these fields, would not be shown.
    dwelling->SetbEnableFxCalculation(false);
    dwelling->SetbFloorToGround(true);
    dwelling->SetbAdditionalEdgeInsulation(true);
    dwelling->SetnP_FloorToGround(TKXCurrency(42.5));
    dwelling->SetnDn2_horizontal(TKXCurrency(0.6));
    dwelling->SetbElevatedFloor(false);
    show();
    // The box starts ticked, as the zone has the kind; the first click therefore unticks it.
    QCheckBox *floor = box("CheckBox_bFloorToGround");
    QLineEdit *perimeter = edit("AdvEdit_nP_FloorToGround");
    EXPECT_EQ(perimeter->text(), "42,50");
    EXPECT_TRUE(perimeter->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_enumGroundEdgeInsulationOrientation")->isEnabled());
    for (const char *name : {"AdvEdit_nP_Elevated_Floor", "AdvEdit_nUw", "AdvEdit_nEpsilon"})
        EXPECT_FALSE(edit(name)->isEnabled()) << name;

    // Only a click, the box is not left: the display goes to zero and the fields close, while the
    // zone still holds 42.5.
    floor->click();
    EXPECT_EQ(perimeter->text(), "0");
    EXPECT_EQ(edit("AdvEdit_nDn2_horizontal")->text(), "0");
    EXPECT_FALSE(perimeter->isEnabled());
    EXPECT_FALSE(box("CheckBox_bAdditionalEdgeInsulation")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_enumGroundEdgeInsulationOrientation")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_nDn2_horizontal")->isEnabled());
    EXPECT_TRUE(dwelling->GetbFloorToGround());
    EXPECT_EQ(dwelling->GetnP_FloorToGround(), TKXCurrency(42.5));

    // The values come back from the zone, which is why the untick must not have written its zeros
    // there.
    floor->click();
    EXPECT_EQ(perimeter->text(), "42,50");
    EXPECT_EQ(edit("AdvEdit_nDn2_horizontal")->text(), "0,60");
    EXPECT_TRUE(perimeter->isEnabled());

    // Given up for good once the box is left: the zone lets go of the kind and its values.
    floor->click();
    // Leaving the box is what commits the untick. A value typed earlier is lost from here on, and
    // ticking again could not restore it.
    user::leave(floor);
    EXPECT_FALSE(dwelling->GetbFloorToGround());
    EXPECT_EQ(dwelling->GetnP_FloorToGround(), TKXCurrency());
    EXPECT_EQ(perimeter->text(), "0");

    // A kind taken up shows and takes its fields.
    box("CheckBox_bElevatedFloor")->click();
    user::leave(box("CheckBox_bElevatedFloor"));
    EXPECT_TRUE(dwelling->GetbElevatedFloor());
    EXPECT_TRUE(edit("AdvEdit_nUw")->isEnabled());
    typeAndLeave("AdvEdit_nUw", "0,35");
    EXPECT_EQ(dwelling->GetnUw(), TKXCurrency(0.35));
    // This field shows three decimals, so 0.35 reads "0,350"; the perimeter above shows two.
    EXPECT_EQ(edit("AdvEdit_nUw")->text(), "0,350");
}

TEST_F(ResidentialBuildingPage, EachEdgeInsulationFieldWritesTheValueItsCaptionNames)
{
    struct Case
    {
        const char *control;
        const char *caption;
        // Reads through the getter rather than by a name built from the control, so a field bound
        // to the wrong property is noticed.
        TKXCurrency (TQDZone::*read)() const;
        int orientation;   // an entry under which the field is open
    };
    const Case cases[] = {
        {"AdvEdit_nDn2_horizontal", "Breite der waagerechten Randdämmung", &TQDZone::GetnDn2_horizontal, 0},
        {"AdvEdit_ndn_horizontal", "Dicke der waagerechten Randdämmung", &TQDZone::Getndn_horizontal, 0},
        {"AdvEdit_nDn2_vertical", "Tiefe der senkrechten Randdämmung unterhalb Erdreichoberkante", &TQDZone::GetnDn2_vertical, 1},
        {"AdvEdit_ndn_vertical", "Dicke der senkrechten Randdämmung", &TQDZone::Getndn_vertical, 1},
    };
    dwelling->SetbEnableFxCalculation(false);
    dwelling->SetbFloorToGround(true);
    dwelling->SetbAdditionalEdgeInsulation(true);
    show();
    QComboBox *orientation = combo("AdvComboBox_enumGroundEdgeInsulationOrientation");
    ASSERT_GE(orientation->count(), 2);
    for (const Case &c : cases) {
        // Sets all four values to zero before each case. Cutting the eight characters of
        // "AdvEdit_" leaves the property name: "AdvEdit_ndn_vertical" becomes "ndn_vertical".
        for (const char *name : {"AdvEdit_nDn2_horizontal", "AdvEdit_ndn_horizontal", "AdvEdit_nDn2_vertical",
                                 "AdvEdit_ndn_vertical"})
            dwelling->setProperty(QByteArray(name).mid(8).constData(), QVariant::fromValue(TKXCurrency()));
        orientation->setCurrentIndex(c.orientation);
        // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the
        // user, so the signal is sent by hand.
        emit orientation->activated(c.orientation);
        // The caption's label carries the same name behind another prefix: "LabelWB_ndn_vertical"
        // belongs to "AdvEdit_ndn_vertical".
        EXPECT_EQ(field<QLabel>(QByteArray("LabelWB_").append(QByteArray(c.control).mid(8)).constData())->text(), c.caption);
        ASSERT_TRUE(edit(c.control)->isEnabled()) << c.control;
        typeAndLeave(c.control, "0,5");
        // The raw value counts ten-thousandths, so 0.5 is 5000. Comparing integers leaves no room
        // for rounding.
        EXPECT_EQ((dwelling->*c.read)().raw(), 5000) << c.control;
        // The other three must still be zero; otherwise the typed value went to a neighbour as
        // well. The address tells the cases apart, as both references point into the same array.
        for (const Case &other : cases)
            if (&other != &c)
                EXPECT_EQ((dwelling->*other.read)().raw(), 0) << c.control << " wrote " << other.control;
    }
    // The horizontal fields close under the second entry, the vertical ones under the first.
    orientation->setCurrentIndex(1);
    emit orientation->activated(1);
    EXPECT_FALSE(edit("AdvEdit_nRn_horizontal")->isEnabled());
    EXPECT_TRUE(edit("AdvEdit_nRn_vertical")->isEnabled());
}

TEST_F(ResidentialBuildingPage, AUsedConstructionAsksUnderBestaetigenAndAnUnusedOneAfterTheCommonConfirmation)
{
    show();
    page->oGetPager()->setCurrentWidget(page->oGetConstructionTab());
    QTableWidget *grid = page->oGetConstructionGrid();
    auto *remove = page->oGetConstructionTab()->findChild<QToolButton *>("AdvToolBarButton_Delete");
    // The checks below go by row number, so the grid must start with just the wall.
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Fläche [m²]");
    EXPECT_EQ(grid->item(0, 1)->text(), "Außenwand Mauerwerk");
    EXPECT_EQ(grid->item(0, 3)->text(), "35,50");
    EXPECT_TRUE(remove->isEnabled());

    // With "No" the question is asked once and neither the grid nor the building loses the
    // construction.
    dialogs.answer(KXModalResult::No);
    remove->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().title, "Bestätigen");
    EXPECT_EQ(dialogs.last().instruction, "Aufbau löschen");
    // Exact comparison, including the order of the line break characters, \n before \r.
    EXPECT_EQ(dialogs.last().content, "Der Aufbau wird noch in einem Bauteil verwendet.\n\r"
                                      "Wollen Sie den ausgewählten Aufbau wirklich löschen?");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_NE(building->oFindProjectConstruction(kWallGUID), nullptr);

    auto *original = qobject_cast<TKXBPConstruction *>(building->oFindProjectConstruction(kWallGUID));
    ASSERT_NE(original, nullptr);
    // The copy is not used by any component, so deleting it must bring the common question instead
    // of the special one.
    building->oCopyProjectConstruction(original);
    // The copy was made past the page, so the grid has to be loaded again to show it as the second
    // row.
    page->pLoadConstructions();
    ASSERT_EQ(grid->rowCount(), 2);
    grid->selectRow(1);
    dialogs.answer(KXModalResult::Yes);
    remove->click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.last().instruction, "Wollen Sie das Objekt wirklich löschen?");
    // Only the copy is gone; the wall must still be there for the last part.
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "Außenwand Mauerwerk");

    // Now the used construction is deleted with "Yes": being in use brings the warning but does
    // not prevent it. With no row left the delete button closes.
    grid->selectRow(0);
    dialogs.answer(KXModalResult::Yes);
    remove->click();
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(building->oFindProjectConstruction(kWallGUID), nullptr);
}

TEST_F(ResidentialBuildingPage, NameAndIntermittentHeatingReachBuildingZoneAndProfileAndSurviveReopening)
{
    // Boost heating is put on before the page is shown, and checked, so that its later 0 is surely
    // the effect of choosing intermittent heating.
    profile->SeteBoostHeating(1);
    profile->SeteItermittendHeating(0);
    ASSERT_EQ(profile->GeteBoostHeating(), 1);
    show();
    QAction *post = page->oGetPostAction();
    EXPECT_EQ(post->objectName(), "Action_ZonePost");
    EXPECT_FALSE(post->isEnabled());
    // Typing opens both save actions though nothing is written yet; leaving the field writes the
    // name to the building and closes them.
    user::typeInto(edit("AdvEditaBezeichnung"), "Haus am Hang");
    EXPECT_TRUE(post->isEnabled());
    EXPECT_TRUE(page->findChild<QAction *>("mnItemPost")->isEnabled());
    user::leave(edit("AdvEditaBezeichnung"));
    EXPECT_FALSE(post->isEnabled());
    EXPECT_EQ(building->GetaName(), "Haus am Hang");

    user::choose(combo("AdvComboBox_ItermittendHeating"), 1);
    EXPECT_EQ(profile->GeteItermittendHeating(), 1);
    EXPECT_EQ(profile->GeteBoostHeating(), 0);
    // The second argument is the entry's data, not its position: 0 picks "Mehrfamilienhaus", which
    // stands second in this list.
    user::choose(combo("AdvComboBox_IsDetachedHouse"), 0);
    EXPECT_FALSE(dwelling->GetIsDetachedHouse());
    user::choose(combo("AdvComboBox_eData"), 0);
    EXPECT_FALSE(building->GetbDataFromProcessor());
    typeAndLeave("AdvEdit_iGeneratorAge", "1994");
    EXPECT_EQ(building->GetiGeneratorAge(), 1994);
    typeAndLeave("AdvEdit_ftheta_i", "20,5");
    EXPECT_EQ(profile->GetnThetaSollWB(), TKXCurrency(20.5));

    // "Speichern" writes the field in hand and saves the zone with its profile.
    user::typeInto(edit("AdvEdit_iNumAppartments"), "6");
    ASSERT_TRUE(post->isEnabled());
    post->trigger();
    EXPECT_EQ(dwelling->GetiNumAppartments(), 6);
    // Saving must clear the zone's modified state, not just write the number.
    EXPECT_FALSE(dwelling->bModified());
    EXPECT_FALSE(post->isEnabled());

    leavePage();
    // The zone takes over the building's name; this is checked once the page has been left.
    EXPECT_EQ(dwelling->GetaName(), "Haus am Hang");

    // From here on the pointers are those of the reloaded project, so each value below has come
    // from storage. The action kept in post belongs to the former page.
    saveAndReopen();
    EXPECT_EQ(building->GetaName(), "Haus am Hang");
    EXPECT_EQ(dwelling->GetaName(), "Haus am Hang");
    EXPECT_EQ(profile->GeteItermittendHeating(), 1);
    EXPECT_EQ(profile->GeteBoostHeating(), 0);
    EXPECT_EQ(profile->GetnThetaSollWB(), TKXCurrency(20.5));
    EXPECT_FALSE(dwelling->GetIsDetachedHouse());
    EXPECT_FALSE(building->GetbDataFromProcessor());
    EXPECT_EQ(building->GetiGeneratorAge(), 1994);
    EXPECT_EQ(dwelling->GetiNumAppartments(), 6);
    // A last look at the page itself, to prove that the reloaded values also reach the widgets and
    // pick the right entries.
    show();
    EXPECT_EQ(edit("AdvEditaBezeichnung")->text(), "Haus am Hang");
    EXPECT_EQ(combo("AdvComboBox_ItermittendHeating")->currentText(), "Abschaltbetrieb");
    EXPECT_EQ(combo("AdvComboBox_IsDetachedHouse")->currentText(), "Mehrfamilienhaus");
}
