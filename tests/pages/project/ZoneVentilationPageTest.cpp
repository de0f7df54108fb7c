#include "OpenProjectFixture.h"

#include "PageBinder.h"
#include "TBAZones44Ventilation.h"
#include "TKXCurrency.h"
#include "TQDBuilding.h"
#include "TQDMonthlyValues.h"
#include "TQDVentilation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace pagetest;
using namespace pagetest::user;

namespace {

using A = KXEnums::QDAirConditioning;

QList<int> ordinalsOf(const QComboBox *combo)
{
    QList<int> ordinals;
    for (int row = 0; row < combo->count(); ++row)
        ordinals.append(combo->itemData(row).toInt());
    return ordinals;
}

TQDVentilation *ventilationOf(TQDZone *zone)
{
    return zone ? qobject_cast<TQDVentilation *>(zone->oGetVentilation()) : nullptr;
}

class ZoneVentilationPage : public OpenPage<TBAZones44Ventilation>
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        zoneUnderTest = zone(0, 0);
        ventilation = ventilationOf(zoneUnderTest);
        ASSERT_NE(ventilation, nullptr);
    }
    TFrameZones44Ventilation *show() { return showSelected(ventilation); }
    int radioItem(const char *name) const
    {
        const QList<QRadioButton *> items = group(name)->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->isChecked())
                return i;
        return -1;
    }
    void clickRadio(const char *name, int item)
    {
        group(name)->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).at(item)->click();
    }
    bool mechanicalTabShown() const
    {
        QTabWidget *pager = page->oGetPager();
        return pager->isTabVisible(pager->indexOf(page->oGetMechanicalTab()));
    }

    TQDZone *zoneUnderTest = nullptr;
    TQDVentilation *ventilation = nullptr;
};

} // namespace

TEST_F(ZoneVentilationPage, TheMechanicalTabFollowsTheAirConditioningAndTheSupplyTemperaturesTheHeatingByAir)
{
    zoneUnderTest->SeteAirConditioning(A::Heating);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(page->oGetPager()->tabText(0), "Allgemein");
    EXPECT_TRUE(mechanicalTabShown());
    page->oGetPager()->setCurrentWidget(page->oGetMechanicalTab());
    EXPECT_FALSE(group("AdvGroupBox_SupplyAirTemperature")->isHidden());

    // The monthly data set opens the twelve months and closes the annual value, and back.
    choose(combo("AdvComboBox_enumYearMonth_ThetaZul"), 1);
    EXPECT_EQ(ventilation->GeteYearMonthSet_theta_Zul(), 1);
    EXPECT_FALSE(edit("DBAdvEdit_ntheta_ZUL_setpoint")->isEnabled());
    for (const char *month : {"DBAdvEdit_nTheta_zul_Jan", "DBAdvEdit_nTheta_zul_Jun", "DBAdvEdit_nTheta_zul_Dez"})
        EXPECT_TRUE(edit(month)->isEnabled()) << month;
    choose(combo("AdvComboBox_enumYearMonth_ThetaZul"), 0);
    EXPECT_TRUE(edit("DBAdvEdit_ntheta_ZUL_setpoint")->isEnabled());
    EXPECT_FALSE(edit("DBAdvEdit_nTheta_zul_Mrz")->isEnabled());

    // Ventilation only: no supply-air set point.
    zoneUnderTest->SeteAirConditioning(A::VentilationOnly);
    show();
    EXPECT_TRUE(mechanicalTabShown());
    EXPECT_TRUE(group("AdvGroupBox_SupplyAirTemperature")->isHidden());

    // Without air conditioning the tab goes and the page is back on "Allgemein".
    zoneUnderTest->SeteAirConditioning(A::Without);
    show();
    EXPECT_FALSE(mechanicalTabShown());
    EXPECT_EQ(page->oGetPager()->currentIndex(), 0);
}

TEST_F(ZoneVentilationPage, TheListsOfferWhatTheZoneAllows)
{
    zoneUnderTest->SeteAirConditioning(A::Heating);
    show();
    // Never offered: the measured class, the time- and use-controlled system, the second unit of the
    // partial coverage; the counter-flow recovery only with a humidification requirement.
    EXPECT_EQ(ordinalsOf(combo("AdvComboBox_enumAirTightness")), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(ordinalsOf(combo("AdvComboBox_enumVentilationType")), (QList<int>{0, 1, 2}));
    EXPECT_EQ(ordinalsOf(combo("AdvComboBox_eMech_Zul_Design")), (QList<int>{0, 2}));
    EXPECT_EQ(ordinalsOf(combo("AdvComboBox_eVDot_Abl")), (QList<int>{0, 1, 2}));
    EXPECT_EQ(combo("AdvComboBox_enumTypeHeatRecovery")->findData(2), -1);
    ventilation->SeteHumidificationRequirement(KXEnums::QDHumidificationRequirement::WithTolerance);
    if (ventilation->bHasHumidificationRequirement()) {   // unless the zone's profile says otherwise
        show();
        EXPECT_GE(combo("AdvComboBox_enumTypeHeatRecovery")->findData(2), 0);
    }
    // A zone that is not cooled has one volume-flow control; a cooled one all three.
    EXPECT_EQ(ordinalsOf(combo("AdvComboBox_enumVolumeFlow")), QList<int>{0});
    zoneUnderTest->SeteAirConditioning(A::HeatingCooling);
    show();
    EXPECT_EQ(ordinalsOf(combo("AdvComboBox_enumVolumeFlow")), (QList<int>{0, 1, 2}));
    // The neighbours are the other zones of the list.
    QComboBox *adjacent = combo("AdvComboBox_AdjacentZoneWithAirExchange");
    ASSERT_EQ(adjacent->count(), 1);
    EXPECT_EQ(adjacent->itemText(0), zone(0, 1)->GetaName());
    // Shown, never edited.
    for (const char *name : {"DBAdvEdit_nVdot_a", "DBAdvEdit_nn_nutz", "AdvComboBox_enumHumidificationRequirement"})
        EXPECT_FALSE(field<QWidget>(name)->isEnabled()) << name;
}

TEST_F(ZoneVentilationPage, AirTightnessByMeasurementOrByClass)
{
    ventilation->SetbAirTightnessMeasured(false);
    ventilation->SeteAirTightness(KXEnums::QDAirTightness::Category3);
    show();
    EXPECT_FALSE(edit("DBAdvEdit_nn_50")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_enumAirTightness")->isEnabled());
    EXPECT_EQ(edit("DBAdvEdit_nn_50")->text(), "6,00");

    choose(combo("AdvComboBox_enumAirTightness"), 2);
    EXPECT_EQ(ventilation->GeteAirTightness(), KXEnums::QDAirTightness::Category2);
    EXPECT_EQ(edit("DBAdvEdit_nn_50")->text(), "4,00");

    box("CheckBox_bAirTightnessMeasured")->click();
    EXPECT_TRUE(ventilation->GetbAirTightnessMeasured());
    EXPECT_TRUE(edit("DBAdvEdit_nn_50")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_enumAirTightness")->isEnabled());
    typeInto(edit("DBAdvEdit_nn_50"), "1,5");
    leave(edit("DBAdvEdit_nn_50"));
    EXPECT_EQ(ventilation->GetnN_50(), TKXCurrency(1.5));

    // Without a connection to the outside air neither the wind nor the tightness is asked.
    choose(combo("AdvComboBox_enumLocatedInBuilding"), 2);
    EXPECT_EQ(ventilation->GeteLocatedInBuilding(), KXEnums::QDLocatedInBuilding::NoOutsideAir);
    for (const char *name : {"AdvComboBox_enumWind", "AdvComboBox_enumAirTightness", "DBAdvEdit_nn_50"})
        EXPECT_FALSE(field<QWidget>(name)->isEnabled()) << name;
    choose(combo("AdvComboBox_enumLocatedInBuilding"), 1);
    EXPECT_TRUE(combo("AdvComboBox_enumWind")->isEnabled());
    EXPECT_TRUE(edit("DBAdvEdit_nn_50")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_enumAirTightness")->isEnabled());
}

TEST_F(ZoneVentilationPage, TheSimplifiedProcedureHidesTheAirExchange)
{
    show();
    EXPECT_FALSE(group("AdvGroupBox_AirExchange")->isHidden());
    auto *building = qobject_cast<TQDBuilding *>(zoneUnderTest->oGetBuilding());
    ASSERT_NE(building, nullptr);
    building->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(true);
    show();
    EXPECT_TRUE(group("AdvGroupBox_AirExchange")->isHidden());
}

// ---- the enabling rules by kind of system and air transport -----------------------------------------------

namespace {

struct RuleCase
{
    int type;
    int mode;
    bool supplyDesign, extractDesign, extractKnown, coverage, volumeFlow;
    bool etaSupply, etaExtract, fanSupply, fanExtract;
};

void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << "type " << c.type << ", mode " << c.mode;
}

class VentilationRules : public ZoneVentilationPage, public ::testing::WithParamInterface<RuleCase>
{
};

} // namespace

TEST_P(VentilationRules, OpenWhatTheSystemHas)
{
    const RuleCase &c = GetParam();
    zoneUnderTest->SeteAirConditioning(A::HeatingCooling);
    ventilation->SeteGuiVentilationType(0);
    ventilation->SeteCoverageVolumeFlow(KXEnums::QDCoverageVolumeFlow::Whole);
    ventilation->SetbVdot_ac_Design(true);
    ventilation->SetbVdot_Abl(true);
    show();
    choose(combo("AdvComboBox_enumVentilationType"), c.type);
    choose(combo("AdvComboBox_eAirTransportMode"), c.mode);
    EXPECT_EQ(int(ventilation->GeteGuiVentilationType()), c.type);
    EXPECT_EQ(int(ventilation->GeteAirTransportMode()), c.mode);

    EXPECT_EQ(edit("DBAdvEdit_nVdot_ac_ZUL_Design")->isEnabled(), c.supplyDesign);
    EXPECT_EQ(edit("DBAdvEdit_nVdot_ac_ABL_Design")->isEnabled(), c.extractDesign);
    EXPECT_EQ(group("DBAdvOfficeRadioGroup_VDot_Abl")->isEnabled(), c.extractKnown);
    // Without extract air the exhaust flow is unknown, on the page and in the ventilation.
    EXPECT_EQ(ventilation->GetbVdot_Abl(), c.extractKnown);
    EXPECT_EQ(radioItem("DBAdvOfficeRadioGroup_VDot_Abl"), c.extractKnown ? 0 : 1);
    EXPECT_EQ(edit("DBAdvEdit_nVDot_Abl")->isEnabled(), c.extractKnown);
    EXPECT_EQ(combo("AdvComboBox_eCoverageVolumeFlow")->isEnabled(), c.coverage);
    EXPECT_EQ(combo("AdvComboBox_enumVolumeFlow")->isEnabled(), c.volumeFlow);
    EXPECT_EQ(edit("DBAdvEdit_nEta_ZUL")->isEnabled(), c.etaSupply);
    EXPECT_EQ(edit("DBAdvEdit_nDelta_p_ac_ZUL")->isEnabled(), c.etaSupply);
    EXPECT_EQ(edit("DBAdvEdit_nEta_ABL")->isEnabled(), c.etaExtract);
    EXPECT_EQ(edit("DBAdvEdit_nDelta_p_ac_ABL")->isEnabled(), c.etaExtract);
    EXPECT_EQ(edit("DBAdvEdit_nP_sfp_ZUL_ExistingBuilding")->isEnabled(), c.fanSupply);
    EXPECT_EQ(edit("DBAdvEdit_nP_sfp_ABL_ExistingBuilding")->isEnabled(), c.fanExtract);
    // The constant pressure losses need a variable volume flow as well.
    EXPECT_FALSE(edit("DBAdvEdit_nDelta_p_const_ZUL")->isEnabled());
    EXPECT_FALSE(edit("DBAdvEdit_nDelta_p_const_ABL")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    ByTypeAndMode, VentilationRules,
    ::testing::Values(
        // type, mode: supply design, extract design, exhaust known, coverage, volume flow; fans by calculation; existing fans
        RuleCase{0, 0, true, true, true, true, true, false, false, false, false},
        RuleCase{0, 1, true, true, true, true, true, true, true, false, false},
        RuleCase{0, 2, true, true, true, true, true, false, false, true, true},
        RuleCase{1, 1, true, false, false, true, false, true, false, false, false},
        RuleCase{1, 2, true, false, false, true, false, false, false, true, false},
        RuleCase{2, 1, false, true, true, false, false, false, true, false, false},
        RuleCase{2, 2, false, true, true, false, false, false, false, false, true}));

TEST_F(ZoneVentilationPage, TheRadioGroupsOpenTheirInputsAndFollowTheVolumeFlowAndCoverage)
{
    zoneUnderTest->SeteAirConditioning(A::HeatingCooling);
    ventilation->SeteGuiVentilationType(0);
    ventilation->SeteAirTransportMode(KXEnums::QDAirTransportMode::Calculated);
    ventilation->SetbVdot_ac_Design(false);
    show();
    EXPECT_EQ(radioItem("DBAdvOfficeRadioGroup_bVdot_ac_Design"), 1);
    EXPECT_FALSE(edit("DBAdvEdit_nVdot_ac_ZUL_Design")->isEnabled());
    clickRadio("DBAdvOfficeRadioGroup_bVdot_ac_Design", 0);
    EXPECT_TRUE(ventilation->GetbVdot_ac_Design());
    EXPECT_TRUE(edit("DBAdvEdit_nVdot_ac_ZUL_Design")->isEnabled());

    // The minimum volume flow is a question for variable volume flows only.
    EXPECT_FALSE(group("DBAdvOfficeRadioGroup_Vdot_mech_min_design")->isEnabled());
    choose(combo("AdvComboBox_enumVolumeFlow"), 2);
    EXPECT_TRUE(ventilation->bIsVVS());
    EXPECT_TRUE(group("DBAdvOfficeRadioGroup_Vdot_mech_min_design")->isEnabled());
    EXPECT_TRUE(edit("DBAdvEdit_nDelta_p_const_ZUL")->isEnabled());
    clickRadio("DBAdvOfficeRadioGroup_Vdot_mech_min_design", 0);
    EXPECT_TRUE(ventilation->GetbVdot_mech_min_design());
    EXPECT_TRUE(edit("DBAdvEdit_nVdot_mech_min_design")->isEnabled());
    choose(combo("AdvComboBox_enumVolumeFlow"), 0);
    EXPECT_FALSE(ventilation->GetbVdot_mech_min_design());
    EXPECT_EQ(radioItem("DBAdvOfficeRadioGroup_Vdot_mech_min_design"), 1);
    EXPECT_FALSE(edit("DBAdvEdit_nVdot_mech_min_design")->isEnabled());

    // Partial coverage lets the user state the share; whole coverage goes back to the standard value.
    EXPECT_FALSE(group("DBAdvOfficeRadioGroup_MechZulDesign")->isEnabled());
    choose(combo("AdvComboBox_eCoverageVolumeFlow"), 1);
    ASSERT_TRUE(group("DBAdvOfficeRadioGroup_MechZulDesign")->isEnabled());
    clickRadio("DBAdvOfficeRadioGroup_MechZulDesign", 1);
    EXPECT_FALSE(ventilation->GetbN_mech_ZUL_design());
    EXPECT_TRUE(edit("DBAdvEdit_nN_mech_ZUL_design")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_eMech_Zul_Design")->isEnabled());
    choose(combo("AdvComboBox_eCoverageVolumeFlow"), 0);
    EXPECT_TRUE(ventilation->GetbN_mech_ZUL_design());
    EXPECT_EQ(radioItem("DBAdvOfficeRadioGroup_MechZulDesign"), 0);
    EXPECT_FALSE(edit("DBAdvEdit_nN_mech_ZUL_design")->isEnabled());
}

// ---- writing, saving and the project file -------------------------------------------------------------

TEST_F(ZoneVentilationPage, TypedValuesAreStoredSavedAndReadBackFromTheFile)
{
    zoneUnderTest->SeteAirConditioning(A::Heating);
    ventilation->SeteTypeHeatRecovery(KXEnums::QDTypeHeatRecovery::Without);
    ventilation->SeteYearMonthSet_theta_Zul(1);
    show();
    QAction *post = page->oGetPostAction();
    EXPECT_FALSE(post->isEnabled());
    EXPECT_FALSE(page->findChild<QAction *>("mnItemPost")->isEnabled());
    EXPECT_FALSE(edit("DBAdvEdit_nHeatRecoveryRate")->isEnabled());
    EXPECT_EQ(edit("DBAdvEdit_nHeatRecoveryRate")->text(), "0,00");

    choose(combo("AdvComboBox_enumTypeHeatRecovery"), 1);
    ASSERT_TRUE(edit("DBAdvEdit_nHeatRecoveryRate")->isEnabled());
    typeInto(edit("DBAdvEdit_nHeatRecoveryRate"), "75");
    EXPECT_TRUE(post->isEnabled());
    EXPECT_TRUE(page->findChild<QAction *>("mnItemPost")->isEnabled());
    leave(edit("DBAdvEdit_nHeatRecoveryRate"));
    EXPECT_EQ(ventilation->GetnHeatRecoveryRate().raw(), 750000);
    typeInto(edit("DBAdvEdit_nTheta_zul_Mrz"), "18,5");
    leave(edit("DBAdvEdit_nTheta_zul_Mrz"));
    EXPECT_EQ(ventilation->GetoTheta_Zul()->GetnMar().raw(), 185000);
    EXPECT_EQ(edit("DBAdvEdit_nTheta_zul_Mrz")->text(), "18,50");

    box("CheckBox_bMechanicalVentilationSwitchedOffWhileNonOperatingTime")->click();
    EXPECT_TRUE(ventilation->GetbMechanicalVentilationSwitchedOffWhileNonOperatingTimes());
    typeInto(edit("DBAdvEdit_ntheta_ZUL_So_Design"), "22");
    post->trigger();
    EXPECT_FALSE(post->isEnabled());
    EXPECT_EQ(ventilation->GetnTheta_ZUL_So_Design(), TKXCurrency(22.0));
    EXPECT_FALSE(ventilation->bModified());

    ASSERT_TRUE(context->pSaveAll());
    const QByteArray saved = stream.data();
    EXPECT_FALSE(saved.contains(">Wahr<"));
    EXPECT_FALSE(saved.contains(">Falsch<"));
    tree(0)->pHideSelected();
    opened.reset();

    auto reopened = openCopy(saved);
    ASSERT_NE(reopened, nullptr);
    TKXBusinessObject *zones = find(reopened->context->oGetVariants()->oVariantAt(0)->oVariantObject(), "TQDZones");
    ASSERT_NE(zones, nullptr);
    TQDVentilation *read = ventilationOf(qobject_cast<TQDZone *>(zones->children().value(0)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetnHeatRecoveryRate().raw(), 750000);
    EXPECT_EQ(read->GetoTheta_Zul()->GetnMar().raw(), 185000);
    EXPECT_EQ(read->GetnTheta_ZUL_So_Design(), TKXCurrency(22.0));
    EXPECT_TRUE(read->GetbMechanicalVentilationSwitchedOffWhileNonOperatingTimes());
}

TEST_F(ZoneVentilationPage, TickingTheAirExchangeNamesTheOwnZoneForTheNeighbourAndTheChosenZoneIsStored)
{
    TQDZone *neighbour = zone(0, 1);
    ventilation->SetbAirExchange(false);
    show();
    QComboBox *adjacent = combo("AdvComboBox_AdjacentZoneWithAirExchange");
    EXPECT_FALSE(adjacent->isEnabled());
    EXPECT_FALSE(edit("DBAdvEdit_nVdot_z_ZUL")->isEnabled());

    box("CheckBox_bEnableAirExchange")->click();
    EXPECT_TRUE(ventilation->GetbAirExchange());
    EXPECT_EQ(ventilation->GetaOtherAdjacentZoneWithAirExchange(), zoneUnderTest->GetaGUID());
    EXPECT_TRUE(adjacent->isEnabled());
    EXPECT_TRUE(edit("DBAdvEdit_nVdot_z_ABL")->isEnabled());

    adjacent->setCurrentIndex(0);
    leave(adjacent);
    EXPECT_EQ(ventilation->GetaAdjacentZoneWithAirExchange(), neighbour->GetaGUID());
    typeInto(edit("DBAdvEdit_nVdot_z_ZUL"), "120");
    leave(edit("DBAdvEdit_nVdot_z_ZUL"));
    EXPECT_EQ(ventilation->GetnVDot_z_Zul(), TKXCurrency(120.0));

    // Shown again, the page selects the neighbour the ventilation names.
    tree(0)->pHideSelected();
    show();
    EXPECT_EQ(adjacent->currentText(), neighbour->GetaName());
    EXPECT_TRUE(adjacent->isEnabled());
    adjacent->setCurrentIndex(-1);
    leave(adjacent);
    EXPECT_EQ(ventilation->GetaAdjacentZoneWithAirExchange(), QString());

    box("CheckBox_bEnableAirExchange")->click();
    EXPECT_FALSE(ventilation->GetbAirExchange());
    EXPECT_EQ(ventilation->GetaOtherAdjacentZoneWithAirExchange(), QString());
    EXPECT_FALSE(adjacent->isEnabled());
}

TEST_F(ZoneVentilationPage, TheCaptionsFollowTheLanguage)
{
    show();
    QLabel *rate = field<QLabel>("Label_DBAdvEdit_nHeatRecoveryRate");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->text(), "Rückwärmzahl");
    german.language->SetiLanguage(1);
    EXPECT_EQ(rate->text(), "Heat recovery rate");
    EXPECT_EQ(page->oGetPostAction()->text(), "Save");
    german.language->SetiLanguage(0);
    EXPECT_EQ(rate->text(), "Rückwärmzahl");
    EXPECT_EQ(page->oGetPostAction()->text(), "Speichern");
}

TEST_F(ZoneVentilationPage, EveryFieldIsNamedByTheCaptionBesideIt)
{
    zoneUnderTest->SeteAirConditioning(A::Heating);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(unnamedFields().join(u'\n').toStdString(), "");
}
