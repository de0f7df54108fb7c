// The parameter pages of solar systems, biomass boilers, combined heat and power, district heating and the
// small generator kinds in "Kennwerte" of the unit page, through the real adapters on the kind-4 project.

#include "GenerationUnitFixture.h"

#include "TBAGener62HeatSourceParameters.h"
#include "TBAGener62SmallParameters.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>

using namespace pagetest;

namespace {

class HeatSourceParameterPage : public gutest::GenerationUnitPage
{
protected:
    template <class P> static P *parametersOf(TQDGeneratorHeat *generator)
    {
        return qobject_cast<P *>(TFrameGener61HeatingGU::oParameterObjectOf(generator));
    }
    // The unit shown with the row's generator and its "Kennwerte".
    void showParameters(TKXBusinessObject *unit, int row)
    {
        ASSERT_NE(show(unit), nullptr);
        clickRow(row);
        page->oGetDetails()->setCurrentWidget(page->oGetParametersTab());
    }
    QCheckBox *box(const char *name) const { return field<QCheckBox>(name); }
    // "Neu", "Speichern", "Löschen" of the generators.
    QList<bool> commands() const
    {
        return {action("Action_GeneratorInsert")->isEnabled(), action("Action_GeneratorPost")->isEnabled(),
                action("Action_GeneratorDelete")->isEnabled()};
    }
    // The state of a named control: text (edits, nullptr: not looked at), check state and enabled state
    // (-1: not looked at).
    struct Look
    {
        const char *control;
        const char *text;
        int checked;
        int enabled;
    };
    void expectLooks(std::initializer_list<Look> looks) const
    {
        for (const Look &look : looks) {
            SCOPED_TRACE(look.control);
            auto *widget = field<QWidget>(look.control);
            ASSERT_NE(widget, nullptr);
            if (look.text)
                EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->text(), QString::fromUtf8(look.text));
            if (look.checked >= 0)
                EXPECT_EQ(qobject_cast<QCheckBox *>(widget)->isChecked(), look.checked == 1);
            if (look.enabled >= 0)
                EXPECT_EQ(widget->isEnabled(), look.enabled == 1);
        }
    }
};

TEST_F(HeatSourceParameterPage, NewGeneratorsShowTheirDefaultsAndLeaveTheCommandsAsTheyWere)
{
    const struct {
        int type;
        const char *kindList;
        std::initializer_list<Look> looks;
    } cases[] = {
        {6,
         nullptr,
         {{"CheckBox_bAccountElectricalEnergyCHPInP1", nullptr, 1, 1},
          {"CheckBox_bC", nullptr, 1, 1},
          {"CheckBox_bBeta", nullptr, 1, 1},
          {"CheckBox_bConsiderNetworkToTransferStation", nullptr, 1, 1},
          {"CheckBox_bCalculateLoadingLevelCHP", nullptr, 0, 1},
          {"CheckBox_bCapacityInsteadOfUtilisationLevel", nullptr, 0, 1},
          {"AdvEdit_nEta_CHP", nullptr, -1, 1},
          {"AdvEdit_nQ_h_f_CHP_a", nullptr, -1, 0},
          {"AdvEdit_nC", nullptr, -1, 0},
          {"AdvEdit_nBeta", nullptr, -1, 0}}},
        {1,
         "AdvComboBox_eStationType",
         {{"AdvEdit_ntheta_VA", "70,00", -1, 1},
          {"AdvEdit_ntheta_RA", "55,00", -1, 1},
          {"CheckBox_bQdotN", nullptr, 1, 1},
          {"AdvEdit_nQdotN", nullptr, -1, 0}}},
        {11, "AdvComboBox_HallHeatingDec_eHallDecentralType", {{"AdvEdit_HallHeatingDec_fQdot_N", "25,000", -1, 1}}},
        {9,
         nullptr,
         {{"CheckBox_DHWHeatedSt_bBeta_k_100", nullptr, 1, 1},
          {"AdvEdit_DHWHeatedSt_nFeta_k_100", nullptr, -1, 0},
          {"AdvComboBox_DHWHeatedSt_LinkedStorage", nullptr, -1, 0}}},
        {7,
         "AdvComboBox_eCollectorType",
         {{"CheckBox_bQ_w_g_aux", nullptr, 1, 1},
          {"AdvEdit_nP_P_sol", nullptr, -1, 0},
          {"AdvEdit_nt_P_sol", nullptr, -1, 0},
          {"CheckBox_bAdoptBuildingGeometry", nullptr, 1, 1},
          {"AdvEdit_nL", nullptr, -1, 0}}},
        {2,
         "AdvComboBox_bio_oBiomassControl",
         {{"AdvEdit_bio_nTheta_VA", "70,00", -1, 1},
          {"CheckBox_bio_bTheta_h_s_max", nullptr, 1, 1},
          {"AdvEdit_bio_nTheta_h_s_max", nullptr, -1, 0}}},
        {4, "AdvComboBox_eElectricHeatingType", {}},
        {3, "AdvComboBox_eFuelDecentralType", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "generation type " << c.type);
        TQDGUHeating *heating = heatingUnit("Heizung");
        ASSERT_NE(modelGenerator(heating, c.type, "Erzeuger"), nullptr);
        showParameters(heating, 0);
        ASSERT_FALSE(HasFatalFailure());
        if (c.type == 9) {
            // The unit page offers no page for it: the object shows its own.
            TKXBusinessObject *storage = TFrameGener61HeatingGU::oParameterObjectOf(generators(heating).first());
            ASSERT_NE(storage, nullptr);
            storage->pShow();
            EXPECT_EQ(combo("AdvComboBox_DHWHeatedSt_LinkedStorage")->count(), 0);
        }
        expectLooks(c.looks);
        if (c.kindList) {
            ASSERT_NE(combo(c.kindList), nullptr);
            EXPECT_GT(combo(c.kindList)->count(), 0);
        }
        EXPECT_EQ(commands(), QList<bool>({true, false, true})) << "showing the page is no edit";
        adapter()->pHide();
    }
}

TEST_F(HeatSourceParameterPage, CalculatedLoadFactorClosesItsBoxAndOpensBothInputs)
{
    for (const bool standardBeta : {true, false}) {
        SCOPED_TRACE(standardBeta ? "standard load factor" : "own load factor");
        TQDGUHeating *heating = heatingUnit("Heizung");
        TQDGeneratorHeat *generator = modelGenerator(heating, 6, "BHKW");
        ASSERT_NE(generator, nullptr);
        auto *chp = parametersOf<TQDCombinedHeatPowerGeneration>(generator);
        ASSERT_NE(chp, nullptr);
        chp->SetbCalculateLoadingLevelCHP(true);
        chp->SetbBeta(standardBeta);
        showParameters(heating, 0);
        ASSERT_FALSE(HasFatalFailure());
        expectLooks({{"CheckBox_bBeta", nullptr, standardBeta, 0},
                     {"AdvEdit_nBeta", nullptr, -1, 0},
                     {"AdvEdit_nEta_CHP", nullptr, -1, 1},
                     {"AdvEdit_nQ_h_f_CHP_a", nullptr, -1, 1},
                     {"AdvEdit_nC", nullptr, -1, 0}});

        box("CheckBox_bC")->click();
        EXPECT_FALSE(chp->GetbC());
        expectLooks({{"AdvEdit_nC", nullptr, -1, 1}, {"CheckBox_bBeta", nullptr, -1, 0}, {"AdvEdit_nBeta", nullptr, -1, 0}});

        // Without the calculation exactly one of utilisation level and firing capacity is open.
        box("CheckBox_bCalculateLoadingLevelCHP")->click();
        box("CheckBox_bCapacityInsteadOfUtilisationLevel")->click();
        EXPECT_TRUE(chp->GetbCapacityInsteadOfUtilisationLevel());
        expectLooks({{"CheckBox_bBeta", nullptr, -1, 1},
                     {"AdvEdit_nBeta", nullptr, -1, !standardBeta},
                     {"AdvEdit_nEta_CHP", nullptr, -1, 0},
                     {"AdvEdit_nQ_h_f_CHP_a", nullptr, -1, 1}});
        adapter()->pHide();
    }
}

TEST_F(HeatSourceParameterPage, DistrictHeatingOfAHotWaterUnitShowsNoTemperatures)
{
    const struct {
        bool hotWater;
    } cases[] = {{true}, {false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hotWater ? "hot-water unit" : "heating unit");
        TQDBasicGU *unit = c.hotWater ? static_cast<TQDBasicGU *>(dhwUnit("Warmwasser")) : heatingUnit("Heizung");
        ASSERT_NE(modelGenerator(unit, 1, "Fernwärme"), nullptr);
        showParameters(unit, 0);
        ASSERT_FALSE(HasFatalFailure());
        for (const char *name : {"AdvEdit_ntheta_VA", "AdvEdit_ntheta_RA", "Label_AdvEdit_ntheta_VA", "Unit_AdvEdit_ntheta_RA"})
            EXPECT_EQ(shown(field<QWidget>(name)), !c.hotWater) << name;
        EXPECT_TRUE(shown(edit("AdvEdit_nQdotN")));
        adapter()->pHide();
    }
}

TEST_F(HeatSourceParameterPage, DistrictHeatingListsAndTemperaturesStartEditingOnAClick)
{
    TQDGUHeating *heating = heatingUnit("Heizung");
    ASSERT_NE(modelGenerator(heating, 1, "Fernwärme"), nullptr);
    showParameters(heating, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(commands(), QList<bool>({true, false, true}));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit("AdvEdit_ntheta_VA"), &press);
    EXPECT_EQ(commands(), QList<bool>({false, true, false}));
}

TEST_F(HeatSourceParameterPage, SolarGeometryFromTheUnitAndPumpEditsByTheAuxiliaryBox)
{
    TQDGUHeating *heating = heatingUnit("Solar");
    heating->SetbAdoptBuildingGeometry(false);
    heating->SetnL(TKXCurrency(12.5));
    heating->SetnB(TKXCurrency(8.0));
    heating->Setnh_G(TKXCurrency(2.75));
    heating->Setin_G(3);
    TQDGeneratorHeat *generator = modelGenerator(heating, 7, "Solaranlage");
    ASSERT_NE(generator, nullptr);
    showParameters(heating, 0);
    ASSERT_FALSE(HasFatalFailure());
    expectLooks({{"AdvEdit_nL", "12,50", -1, 0},
                 {"AdvEdit_nB", "8,00", -1, 0},
                 {"AdvEdit_nh_G", "2,75", -1, 0},
                 {"AdvEdit_in_G", "3", -1, 0}});

    box("CheckBox_bAdoptBuildingGeometry")->click();
    auto *solar = parametersOf<TQDGeneratorTypeSolar>(generator);
    EXPECT_FALSE(solar->GetbAdoptGeometry());
    expectLooks({{"AdvEdit_nL", "12,50", -1, 1}, {"AdvEdit_in_G", "3", -1, 1}});
    typeAndLeave("AdvEdit_nL", "20");
    EXPECT_EQ(solar->GetnL().raw(), 200000);
    EXPECT_EQ(heating->GetnL().raw(), 125000);
    // Taking the geometry over again shows the unit's values.
    box("CheckBox_bAdoptBuildingGeometry")->click();
    expectLooks({{"AdvEdit_nL", "12,50", -1, 0}});

    box("CheckBox_bQ_w_g_aux")->click();
    expectLooks({{"AdvEdit_nP_P_sol", nullptr, -1, 1}, {"AdvEdit_nt_P_sol", nullptr, -1, 1}, {"AdvEdit_nA_c", nullptr, -1, 0}});
}

TEST_F(HeatSourceParameterPage, SolarPumpDecimalsAndAStrangeCollectorKindSurviveThePage)
{
    TQDGUHeating *heating = heatingUnit("Solar");
    TQDGeneratorHeat *generator = modelGenerator(heating, 13, "Solaranlage");
    ASSERT_NE(generator, nullptr);
    auto *solar = parametersOf<TQDGeneratorTypeSolar>(generator);
    ASSERT_NE(solar, nullptr);
    solar->SeteCollectorType(KXEnums::QDCollectorType(5));
    solar->SetbQ_w_g_aux(false);
    showParameters(heating, 0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(combo("AdvComboBox_eCollectorType")->currentIndex(), -1);
    // Passing through the empty list chooses nothing, so the stored kind stays: writing kind 0 here would
    // change a collector the user never touched (a kind a later program knows, or one read from another
    // tool's file) behind the user's back.
    user::enter(combo("AdvComboBox_eCollectorType"));
    user::leave(combo("AdvComboBox_eCollectorType"));

    typeAndLeave("AdvEdit_nP_P_sol", "12,5");
    EXPECT_EQ(solar->GetnP_P_sol().raw(), 125000);
    EXPECT_EQ(edit("AdvEdit_nP_P_sol")->text(), "12,5");
    // Merely passing through keeps the decimals.
    user::enter(edit("AdvEdit_nP_P_sol"));
    user::leave(edit("AdvEdit_nP_P_sol"));
    adapter()->pHide();
    EXPECT_EQ(solar->GetnP_P_sol().raw(), 125000);
    EXPECT_EQ(int(solar->GeteCollectorType()), 5);
    // The saved project carries the decimals, and the reopened one holds them.
    ASSERT_TRUE(context->pSaveAll());
    EXPECT_TRUE(stream.data().contains("<nP_P_sol>12,5</nP_P_sol>"));
    reopen();
    ASSERT_FALSE(HasFatalFailure());
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    auto *unit = qobject_cast<TQDGUHeating *>(unitNamed("TQDGUHeating", "Solar"));
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(generators(unit).size(), 1);
    auto *reopened = parametersOf<TQDGeneratorTypeSolar>(generators(unit).first());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetnP_P_sol().raw(), 125000);
    EXPECT_FALSE(reopened->GetbQ_w_g_aux());
}

TEST_F(HeatSourceParameterPage, BiomassStorageTemperatureOpensWithTwoDecimalsAndASecondBoilerKeepsTheStates)
{
    TQDGUHeating *heating = heatingUnit("Holz");
    TQDGeneratorHeat *first = modelGenerator(heating, 2, "Holzkessel 1");
    TQDGeneratorHeat *second = modelGenerator(heating, 2, "Holzkessel 2");
    ASSERT_TRUE(first && second);
    auto *secondBoiler = parametersOf<TQDGeneratorTypeBiomassManuallyLoaded>(second);
    secondBoiler->SetbTheta_h_s_max(false);
    secondBoiler->SetnTheta_h_s_max(TKXCurrency(85.5));
    showParameters(heating, 0);
    ASSERT_FALSE(HasFatalFailure());

    box("CheckBox_bio_bTheta_h_s_max")->click();
    EXPECT_FALSE(parametersOf<TQDGeneratorTypeBiomassManuallyLoaded>(first)->GetbTheta_h_s_max());
    QLineEdit *storage = edit("AdvEdit_bio_nTheta_h_s_max");
    EXPECT_TRUE(storage->isEnabled());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+,\\d\\d$")).match(storage->text()).hasMatch()) << storage->text().toStdString();
    const bool gridOpen = edit("AdvEdit_bio_n_Q_N_GZ")->isEnabled();

    clickRow(1);
    EXPECT_EQ(storage->text(), "85,50");
    EXPECT_TRUE(storage->isEnabled());
    EXPECT_EQ(edit("AdvEdit_bio_n_Q_N_GZ")->isEnabled(), gridOpen);
    EXPECT_EQ(commands(), QList<bool>({true, false, true}));
}

} // namespace
