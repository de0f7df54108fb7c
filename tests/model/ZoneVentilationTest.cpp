#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "ProgramLanguage.h"
#include "TQDDBInterface.h"
#include "TQDEventhandling.h"
#include "TQDKernelProfile.h"
#include "TQDMonthlyValues.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TXMLDataBase.h"

#include <QBuffer>
#include <QHash>

namespace {

using A = KXEnums::QDAirConditioning;
using V = KXEnums::QDVentilationType;

// A project context whose profile administration knows the profiles a test puts in.
class ProfileContext : public FakeContext
{
public:
    TQDKernelProfile *oFindProfile(const QString &key) const override { return profiles.value(key); }
    QHash<QString, TQDKernelProfile *> profiles;
};

class ZoneVentilationTest : public ModelTest
{
protected:
    void SetUp() override
    {
        registerStandIns();
        profiles = kxCreate<ProfileContext>();
        context = profiles;
        variant = makeVariant();
        context->currentVariant = variant;
        building = variant->oGetBuilding();
        zones = make<TQDZones>(building);
        zone = zones->AddNewZone();
        ventilation = qobject_cast<TQDVentilation *>(zone->oGetVentilation());
    }
    // A profile under the zone's key.
    TQDKernelProfile *giveProfile(TQDZone *owner)
    {
        auto *profile = context->oCreate<TQDKernelProfile>();
        profiles->profiles.insert(owner->GetaProfileID(), profile);
        owner->pLookUpProfile();
        return profile;
    }
    QStringList messages() const
    {
        QStringList list;
        for (TQDEvent *event : variant->oGetEventhandling()->events())
            list.append(event->GetaHeader() + QStringLiteral(" | ") + event->GetaMessage());
        return list;
    }

    ProfileContext *profiles = nullptr;
    TQDVariant *variant = nullptr;
    TQDBuilding *building = nullptr;
    TQDZones *zones = nullptr;
    TQDZone *zone = nullptr;
    TQDVentilation *ventilation = nullptr;
};

} // namespace

TEST_F(ZoneVentilationTest, ANewZoneHasItsVentilationWithTheStandardWindAndAirTightness)
{
    ASSERT_NE(ventilation, nullptr);
    EXPECT_EQ(ventilation->GetaName(), "TQDVentilation");
    EXPECT_EQ(ventilation->oGetOwnZone(), zone);
    EXPECT_EQ(ventilation->strAdapterClass(), "TBAZones44Ventilation");
    EXPECT_EQ(ventilation->GetnF_Wind(), TKXCurrency(20.0));
    EXPECT_EQ(ventilation->GetnE_Wind(), TKXCurrency(0.02));
    EXPECT_FALSE(ventilation->GetbMoreWind());
    EXPECT_EQ(ventilation->GeteWindShieldClass(), KXEnums::QDWindShieldClass::Moderate);
    EXPECT_EQ(ventilation->GeteAirTightness(), KXEnums::QDAirTightness::Category3);
    EXPECT_EQ(ventilation->GetnN_50(), TKXCurrency(6.0));
    EXPECT_EQ(ventilation->GeteMech_Zul_Unit(), 2);
    EXPECT_EQ(ventilation->GeteVDot_Abl_Unit(), 1);
    EXPECT_EQ(ventilation->GetnN_mech_ZUL_design(), TKXCurrency(0.4));
    EXPECT_TRUE(ventilation->GetbN_mech_ZUL_design());
    EXPECT_EQ(ventilation->Getntheta_ZUL_setpoint(), TKXCurrency(14.0));
    EXPECT_EQ(ventilation->GetnTheta_ZUL_So_Design(), TKXCurrency(24.0));
    EXPECT_EQ(ventilation->GetnTheta_ZUL_Wi_Design(), TKXCurrency(20.0));
    ASSERT_NE(ventilation->GetoTheta_Zul(), nullptr);
    EXPECT_EQ(ventilation->GetaTheta_Zul_mtl(), "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00");

    ventilation->SetbMoreWind(true);
    EXPECT_EQ(ventilation->GetnF_Wind(), TKXCurrency(15.0));
    EXPECT_EQ(ventilation->GetnE_Wind(), TKXCurrency(0.07));
}

TEST_F(ZoneVentilationTest, TheWindShieldClassSetsTheWindValues)
{
    using W = KXEnums::QDWindShieldClass;
    struct Case { W shield; bool more; double e, f; };
    const Case cases[] = {
        {W::Without, true, 0.10, 15.0},  {W::Without, false, 0.03, 20.0}, {W::Strong, true, 0.04, 15.0},
        {W::Strong, false, 0.01, 20.0},  {W::Moderate, true, 0.07, 15.0},
        // A class without a fixed coefficient keeps the one the user gave.
        {W::UserDefined, false, 0.05, 20.0}, {W::UserDefined, true, 0.05, 15.0},
    };
    for (const Case &c : cases) {
        ventilation->SeteWindShieldClass(W::Moderate);
        ventilation->SetbMoreWind(!c.more);
        ventilation->SetnE_Wind(TKXCurrency(0.05));
        ventilation->SeteWindShieldClass(c.shield);
        ventilation->SetbMoreWind(c.more);
        EXPECT_EQ(ventilation->GetnE_Wind(), TKXCurrency(c.e)) << int(c.shield) << c.more;
        EXPECT_EQ(ventilation->GetnF_Wind(), TKXCurrency(c.f)) << int(c.shield) << c.more;
    }
}

TEST_F(ZoneVentilationTest, AirTightnessCategoriesAndTheMeasuredValue)
{
    using T = KXEnums::QDAirTightness;
    struct Case { T category; A air; bool measured; double n50; };
    const Case cases[] = {
        {T::Category1, A::VentilationOnly, false, 1.0}, {T::Category1, A::Without, false, 2.0},
        {T::Category2, A::Heating, false, 4.0},         {T::Category3, A::Without, false, 6.0},
        {T::Category4, A::Without, false, 10.0},        {T::Measured, A::Without, false, 0.0},
        {T::Category1, A::VentilationOnly, true, 3.5},  {T::Category4, A::Without, true, 3.5},
        {T::Measured, A::Without, true, 3.5},
    };
    ventilation->SetnN_50(TKXCurrency(3.5));
    for (const Case &c : cases) {
        zone->SeteAirConditioning(c.air);
        ventilation->SeteAirTightness(c.category);
        ventilation->SetbAirTightnessMeasured(c.measured);
        EXPECT_EQ(ventilation->GetnN_50(), TKXCurrency(c.n50)) << int(c.category) << int(c.air) << c.measured;
    }
}

TEST_F(ZoneVentilationTest, FansAndPressureDropsReadTheirStandardFiguresInStandardMode)
{
    ventilation->SetnEta_ZUL(TKXCurrency(70.0));
    ventilation->SetnEta_ABL(TKXCurrency(71.0));
    ventilation->SetnDelta_p_const_ZUL(TKXCurrency(10.0));
    struct Case { A air; double acZul, constAbl; };
    const Case cases[] = {{A::Without, 0, 0}, {A::VentilationOnly, 1200.0, 480.0}, {A::Heating, 750.0, 348.0},
                          {A::HeatingCooling, 750.0, 348.0}};
    for (const Case &c : cases) {
        zone->SeteAirConditioning(c.air);
        EXPECT_EQ(ventilation->GetnEta_ZUL(), TKXCurrency(60.0));
        EXPECT_EQ(ventilation->GetnEta_ABL(), TKXCurrency(60.0));
        EXPECT_EQ(ventilation->GetnDelta_p_ac_ABL(), TKXCurrency(750.0));
        EXPECT_EQ(ventilation->GetnDelta_p_const_ZUL(), TKXCurrency(300.0));
        EXPECT_EQ(ventilation->GetnDelta_p_ac_ZUL(), TKXCurrency(c.acZul)) << int(c.air);
        EXPECT_EQ(ventilation->GetnDelta_p_const_ABL(), TKXCurrency(c.constAbl)) << int(c.air);
    }
    ventilation->SeteAirTransportMode(KXEnums::QDAirTransportMode::Calculated);
    EXPECT_TRUE(ventilation->GetbIsAirTransportCalculated());
    EXPECT_EQ(ventilation->GetnEta_ZUL(), TKXCurrency(70.0));
    EXPECT_EQ(ventilation->GetnEta_ABL(), TKXCurrency(71.0));
    EXPECT_EQ(ventilation->GetnDelta_p_ac_ZUL(), TKXCurrency(960.0));
    EXPECT_EQ(ventilation->GetnDelta_p_ac_ABL(), TKXCurrency(750.0));
    EXPECT_EQ(ventilation->GetnDelta_p_const_ZUL(), TKXCurrency(10.0));
    EXPECT_EQ(ventilation->GetnDelta_p_const_ABL(), TKXCurrency(0.0));
}

TEST_F(ZoneVentilationTest, TheKernelTypeFollowsTheKindOfSystemAndTheCoverage)
{
    using C = KXEnums::QDCoverageVolumeFlow;
    struct Case { quint16 kind; C coverage; V type; bool supply, exhaust, extraction; };
    const Case cases[] = {
        {0, C::Partial, V::SupplyExhaustPartial, true, true, true}, {0, C::Whole, V::SupplyExhaust, true, true, true},
        {1, C::Partial, V::SupplyPartial, true, false, false},      {1, C::Whole, V::Supply, true, false, false},
        {2, C::Whole, V::Exhaust, false, true, true},               {3, C::Whole, V::Other, false, false, true},
    };
    ventilation->SeteVentilationType(V::Exhaust);   // stored, but the kind of system decides
    for (const Case &c : cases) {
        ventilation->SeteGuiVentilationType(c.kind);
        ventilation->SeteCoverageVolumeFlow(c.coverage);
        EXPECT_EQ(ventilation->GeteVentilationType(), c.type) << c.kind << int(c.coverage);
        EXPECT_EQ(ventilation->GetbIsZulAvailable(), c.supply) << c.kind;
        EXPECT_EQ(ventilation->GetbIsAblAvailable(), c.exhaust) << c.kind;
        EXPECT_EQ(ventilation->bIsExtractionAvailable(), c.extraction) << c.kind;
        EXPECT_EQ(ventilation->bIsCovarageVolumeFlowOnlyPartially(), c.coverage == C::Partial);
    }
    // Full air conditioning: heated and cooled by air, supply and exhaust, whole volume flow.
    ventilation->SeteGuiVentilationType(0);
    zone->SeteAirConditioning(A::HeatingCooling);
    EXPECT_TRUE(ventilation->bIsFullAirConditioning());
    ventilation->SeteCoverageVolumeFlow(C::Partial);
    EXPECT_FALSE(ventilation->bIsFullAirConditioning());
}

TEST_F(ZoneVentilationTest, WhatTheKindOfSystemOffersOnThePage)
{
    using C = KXEnums::QDCoverageVolumeFlow;
    struct Case { A air; quint16 kind; C coverage; bool coverageChoice, timeAndUse, volumeFlowChoice; };
    const Case cases[] = {
        {A::HeatingCooling, 0, C::Whole, true, false, true},     {A::HeatingCooling, 0, C::Partial, true, false, false},
        {A::HeatingCooling, 1, C::Whole, true, false, false},    {A::HeatingCooling, 2, C::Whole, false, false, false},
        {A::HeatingCooling, 3, C::Whole, false, true, false},    {A::Heating, 0, C::Whole, true, false, false},
        {A::VentilationOnly, 0, C::Whole, true, false, false},   {A::Without, 0, C::Whole, true, false, false},
        {A::Without, 3, C::Partial, false, true, false},
    };
    for (const Case &c : cases) {
        zone->SeteAirConditioning(c.air);
        ventilation->SeteGuiVentilationType(c.kind);
        ventilation->SeteCoverageVolumeFlow(c.coverage);
        EXPECT_EQ(ventilation->bIsCoverageSelectable(), c.coverageChoice) << int(c.air) << ' ' << c.kind;
        EXPECT_EQ(ventilation->bIsTimeAndUseControlled(), c.timeAndUse) << int(c.air) << ' ' << c.kind;
        EXPECT_EQ(ventilation->bIsVolumeFlowSelectable(), c.volumeFlowChoice)
            << int(c.air) << ' ' << c.kind << ' ' << int(c.coverage);
    }
    // Outside a zone there is no air conditioning to choose a control for.
    auto *loose = make<TQDVentilation>(building);
    loose->SeteGuiVentilationType(0);
    EXPECT_FALSE(loose->bIsVolumeFlowSelectable());
    EXPECT_FALSE(loose->bZoneHasAirConditioning());
}

TEST_F(ZoneVentilationTest, TheAdjacentZoneIsTheZoneOfTheStoredGuid)
{
    TQDZone *other = zones->AddNewZone();
    building->pRegisterGUID(TQDBuildingContainer::GuidKind::Zone, other->GetaGUID(), other);
    EXPECT_EQ(ventilation->oGetAdjacentZone(), nullptr);
    ventilation->SetaAdjacentZoneWithAirExchange(other->GetaGUID());
    EXPECT_EQ(ventilation->oGetAdjacentZone(), other);
    ventilation->SetaAdjacentZoneWithAirExchange(QStringLiteral("{00000000-0000-0000-0000-00000000000F}"));
    EXPECT_EQ(ventilation->oGetAdjacentZone(), nullptr);
    ventilation->SetaAdjacentZoneWithAirExchange(QString());
    EXPECT_EQ(ventilation->oGetAdjacentZone(), nullptr);
}

TEST_F(ZoneVentilationTest, TheAirChangeOfUseFollowsTheZoneAndItsProfile)
{
    zone->SetnA_NGF(TKXCurrency(200));
    zone->SetnV(TKXCurrency(500));
    zone->SeteMinExternalAirFlow(1);
    EXPECT_EQ(ventilation->GetnN_Nutz(), TKXCurrency());   // no profile

    TQDKernelProfile *profile = giveProfile(zone);
    profile->SetfV_dot_a_area(TKXCurrency(4));
    profile->SetfV_dot_a_people(TKXCurrency(30));
    profile->SetfOccupancyDensityMedium_fOccupancyDensity(TKXCurrency(12));
    EXPECT_EQ(ventilation->GetnN_Nutz(), TKXCurrency(1.6));

    // By persons (consulting mode only): medium density, 12 m² and 30 m³/h per person.
    zone->SeteMinExternalAirFlow(0);
    zone->SeteOccupancyDensity(1);
    zone->SetnA_NGF(TKXCurrency(250));
    zone->SetnV(TKXCurrency(625));
    EXPECT_EQ(ventilation->GetnN_Nutz(), TKXCurrency(1.0));
    zone->SeteOccupancyDensity(2);   // the high density states no area per person
    EXPECT_EQ(ventilation->GetnN_Nutz(), TKXCurrency());
    variant->SetbCertificationMode(true);   // by area and medium density, whatever is stored
    EXPECT_EQ(ventilation->GetnN_Nutz(), TKXCurrency(1.6));
    zone->SetnV(TKXCurrency());
    EXPECT_EQ(ventilation->GetnN_Nutz(), TKXCurrency());
}

TEST_F(ZoneVentilationTest, HeatRecoveryAndHumidification)
{
    EXPECT_EQ(ventilation->GetnHeatRecoveryRate(), TKXCurrency());
    EXPECT_FALSE(ventilation->bHasHeatRecovery());
    ventilation->SeteTypeHeatRecovery(KXEnums::QDTypeHeatRecovery::PlateCrossFlow);
    EXPECT_EQ(ventilation->GetnHeatRecoveryRate(), TKXCurrency(45.0));

    // Without a profile the stored requirement; with one, the profile's.
    ventilation->SeteHumidificationRequirement(KXEnums::QDHumidificationRequirement::NoTolerance);
    EXPECT_EQ(ventilation->GeteHumidificationRequirement(), KXEnums::QDHumidificationRequirement::NoTolerance);
    TQDKernelProfile *profile = giveProfile(zone);
    profile->SetsType_humidification_req(QStringLiteral("WithTolerance"));
    EXPECT_EQ(ventilation->GeteHumidificationRequirement(), KXEnums::QDHumidificationRequirement::WithTolerance);
    EXPECT_TRUE(ventilation->bHasHumidificationRequirement());
    profile->SetsType_humidification_req(QStringLiteral("NoRequirements"));
    EXPECT_FALSE(ventilation->bHasHumidificationRequirement());
}

namespace {

// The language outlives the objects bound to it, which are freed in TearDown.
class ZoneVentilationLanguageTest : public ZoneVentilationTest
{
protected:
    ProgramLanguage texts;
};

} // namespace

TEST_F(ZoneVentilationLanguageTest, TheEnumerationObjectsShowTheCurrentOrdinals)
{
    EXPECT_EQ(ventilation->GetoAirTightness(), nullptr);   // no language bound yet
    ventilation->pSetLanguage(texts.language);
    ASSERT_NE(ventilation->GetoAirTightness(), nullptr);
    EXPECT_EQ(ventilation->GetoAirTightness()->GeteValue(), 3);
    EXPECT_EQ(ventilation->GetoWindShieldClass()->GeteValue(), 1);
    EXPECT_EQ(ventilation->GetoMech_Zul_Unit()->GeteValue(), 2);
    EXPECT_EQ(ventilation->GetoV_Dot_Abl_Unit()->GeteValue(), 1);
    EXPECT_NE(ventilation->GetoMech_Zul_Unit(), ventilation->GetoV_Dot_Abl_Unit());
    ventilation->SeteGuiVentilationType(2);
    EXPECT_EQ(ventilation->GetoVentilationType()->GeteValue(), int(V::Exhaust));
    EXPECT_EQ(ventilation->GetoGuiVentilationType()->GeteValue(), 2);
    // Binding the language keeps what the user entered.
    EXPECT_EQ(ventilation->GetnF_Wind(), TKXCurrency(20.0));
    const QList<QObject *> objects = {
        ventilation->GetoCoverageVolumeFlow(), ventilation->GetoAirTransportMode(), ventilation->GetoLocatedInBuilding(),
        ventilation->GetoVolumeFlow(), ventilation->GetoTypeHeatRecovery(), ventilation->GetoHumidificationRequirement(),
        ventilation->GetoTypeHumidification(), ventilation->GetoYearMonthSet_theta_Zul()};
    EXPECT_FALSE(objects.contains(nullptr));
}

TEST_F(ZoneVentilationTest, InputCheckRules)
{
    const QString combined = QStringLiteral(
        "Eine reine Zuluft- bzw. Abluftanlage kann nicht mit Heiz- oder Kühlfunktion kombiniert werden! | "
        "Definieren Sie nur ein einfaches Lüftungssystem oder ein System mit Zu- und Abluft!");
    const QString noOutsideAir = QStringLiteral(
        "Die Zone Zone1 hat keine Verbindung zur Außenluft und muss daher mit einer mechanischen Belüftung zur "
        "vollständigen Belüftung ausgestattet sein! | Keine weiteren Informationen verfügbar");
    TQDKernelProfile *profile = giveProfile(zone);
    profile->SetfV_dot_a_area(TKXCurrency(4));
    zone->SeteMinExternalAirFlow(1);

    struct Case { A air; quint16 kind; KXEnums::QDLocatedInBuilding located; QStringList expected; };
    const Case cases[] = {
        {A::Heating, 1, KXEnums::QDLocatedInBuilding::OneFacade, {combined}},
        {A::HeatingCooling, 2, KXEnums::QDLocatedInBuilding::OneFacade, {combined}},
        {A::Without, 1, KXEnums::QDLocatedInBuilding::OneFacade, {}},
        {A::VentilationOnly, 1, KXEnums::QDLocatedInBuilding::OneFacade, {}},
        {A::Without, 0, KXEnums::QDLocatedInBuilding::NoOutsideAir, {noOutsideAir}},
        {A::VentilationOnly, 1, KXEnums::QDLocatedInBuilding::NoOutsideAir, {noOutsideAir}},
        {A::VentilationOnly, 0, KXEnums::QDLocatedInBuilding::NoOutsideAir, {}},   // full supply and exhaust
        {A::Heating, 2, KXEnums::QDLocatedInBuilding::NoOutsideAir, {combined, noOutsideAir}},
    };
    for (const Case &c : cases) {
        variant->oGetEventhandling()->pClearEvents();
        zone->SeteAirConditioning(c.air);
        ventilation->SeteGuiVentilationType(c.kind);
        ventilation->SeteLocatedInBuilding(c.located);
        bool ok = true;
        ventilation->pCheckInput(ok);
        EXPECT_EQ(messages().join('\n').toStdString(), c.expected.join('\n').toStdString()) << int(c.air) << ' ' << c.kind << ' ' << int(c.located);
        EXPECT_EQ(ok, c.expected.isEmpty());
    }

    // Without an outside-air rate there is nothing to supply.
    variant->oGetEventhandling()->pClearEvents();
    profile->SetfV_dot_a_area(TKXCurrency());
    zone->SeteAirConditioning(A::Without);
    bool ok = true;
    ventilation->pCheckInput(ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(ventilation->bZoneHasOutsideAirRate());
}

TEST_F(ZoneVentilationTest, TheZoneTransfersItsVentilationWhenItsAirConditioningChanges)
{
    ventilation->pSetKernelObject(&kernel);
    zone->SeteAirConditioning(A::Heating);
    EXPECT_EQ(kernel.transfers, 1);
    zone->SeteAirConditioning(A::Heating);
    EXPECT_EQ(kernel.transfers, 1);
    ventilation->pSetKernelObject(nullptr);
}

TEST_F(ZoneVentilationTest, AResidentialChangeQueuesTheZoneAndItsVentilation)
{
    context->modified.clear();
    TQDVentilation::pQueueZoneAndVentilation(zone);
    EXPECT_TRUE(context->modified.contains(zone));
    EXPECT_TRUE(context->modified.contains(ventilation));
    TQDVentilation::pQueueZoneAndVentilation(nullptr);
}

TEST_F(ZoneVentilationTest, AdjacentZoneExhaustFlowAndTheZoneCopy)
{
    TQDZone *other = zones->AddNewZone();
    TQDZone *third = zones->AddNewZone();
    for (TQDZone *z : {other, third})
        building->pRegisterGUID(TQDBuildingContainer::GuidKind::Zone, z->GetaGUID(), z);
    EXPECT_EQ(ventilation->GetoOtherAdjacentZoneWithAirExchange(), nullptr);
    ventilation->SetaAdjacentZoneWithAirExchange(other->GetaGUID());
    EXPECT_EQ(ventilation->strGetPreviousAdjacentZone(), QString());
    EXPECT_EQ(ventilation->GetoOtherAdjacentZoneWithAirExchange(), other);
    ventilation->SetaAdjacentZoneWithAirExchange(third->GetaGUID());
    EXPECT_EQ(ventilation->strGetPreviousAdjacentZone(), other->GetaGUID());
    EXPECT_EQ(ventilation->GetoOtherAdjacentZoneWithAirExchange(), third);
    ventilation->pSetPreviousAdjacentZone(QString());
    ventilation->SetaAdjacentZoneWithAirExchange(QStringLiteral("{unknown}"));
    EXPECT_EQ(ventilation->GetoOtherAdjacentZoneWithAirExchange(), nullptr);

    // Exhaust flow per m²: 600 m² ... by unit.
    zone->SetnA_NGF(TKXCurrency(200));
    zone->SetnV(TKXCurrency(600));
    ventilation->SetnVDot_Abl(TKXCurrency(2));
    const std::pair<quint16, double> units[] = {{0, 0.01}, {1, 2.0}, {2, 6.0}, {3, 0.0}};
    for (const auto &[unit, perArea] : units) {
        ventilation->SeteVDot_Abl_Unit(unit);
        EXPECT_EQ(ventilation->nGetVDotAblPerArea(), TKXCurrency(perArea)) << unit;
    }
    zone->SetnA_NGF(TKXCurrency());
    EXPECT_EQ(ventilation->nGetVDotAblPerArea(), TKXCurrency());

    // The kernel's standard exhaust flow is kept only while the user states none.
    ventilation->pSetStandardVDotAbl(TKXCurrency(7));
    EXPECT_EQ(ventilation->GetnVDot_Abl(), TKXCurrency(7));
    ventilation->SetbVdot_Abl(true);
    ventilation->pSetStandardVDotAbl(TKXCurrency(9));
    EXPECT_EQ(ventilation->GetnVDot_Abl(), TKXCurrency(7));

    // A zone copy takes the values but exchanges no air with the original's neighbour.
    ventilation->SetbAirExchange(true);
    ventilation->SetnF_Wind(TKXCurrency(17));
    auto *copy = qobject_cast<TQDVentilation *>(other->oGetVentilation());
    copy->pCopyForZoneCopy(ventilation);
    EXPECT_FALSE(copy->GetbAirExchange());
    EXPECT_EQ(copy->GetnF_Wind(), TKXCurrency(17));
    EXPECT_EQ(copy->GetaAdjacentZoneWithAirExchange(), "{unknown}");
    EXPECT_TRUE(ventilation->GetbAirExchange());
}

// ---- the supply-air temperatures in the project document --------------------------------------------------

namespace {

class VentilationDocument : public ::testing::Test
{
protected:
    void SetUp() override { registerStandIns(); }
    void TearDown() override
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            (*it)->Free();
        for (TKXObject *object : stores)
            object->Free();
    }
    // The zone's ventilation in a project document on the stream, with the tree above it.
    TQDVentilation *ventilationOn(QBuffer &stream)
    {
        auto *document = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Project"), &stream);
        const bool fresh = stream.data().isEmpty();
        if (fresh)
            document->pNew();
        else
            document->pLoad();
        auto *paths = kxCreate<TQDDBInterface>(document, nullptr);
        stores = {paths, document};
        TKXDBObject *parent = nullptr;
        auto *variant = make<TQDVariant>(parent, 1, paths);
        auto *building = make<TQDBuilding>(variant, 1, paths);
        auto *zones = make<TQDZones>(building, 1, paths);
        auto *zone = make<TQDZone>(zones, 2, paths);
        auto *ventilation = make<TQDVentilation>(zone, 1, paths);
        // The project is saved as a whole first, as the program does; from then on a change saves its object.
        if (fresh)
            for (TKXDBObject *object : made)
                object->pSave();
        ventilation->SetbCreating(false);
        return ventilation;
    }
    template <class T> T *make(TKXDBObject *parent, qint32 id, TQDDBInterface *paths)
    {
        T *object = kxCreate<T>();
        object->SetiID(id);
        object->SetoDBInterface(paths);
        if (parent)
            parent->pAddChild(object);
        made.push_back(object);
        return object;
    }
    void closeDocument()
    {
        static_cast<TXMLDataBase *>(stores.last())->pSave();
        TearDown();
        made.clear();
        stores.clear();
    }

    std::vector<TKXDBObject *> made;
    QList<TKXObject *> stores;
};

} // namespace

TEST_F(VentilationDocument, TheSupplyAirTemperaturesAreSavedAndReadBack)
{
    QBuffer first;
    TQDVentilation *ventilation = ventilationOn(first);
    ventilation->SeteYearMonthSet_theta_Zul(1);
    EXPECT_TRUE(ventilation->GetbIsMonthSetThetaZulActive());
    for (int month = 0; month < 12; ++month)
        ventilation->GetoTheta_Zul()->SetByIndex(month, TKXCurrency(month == 4 ? 1234.5 : 15.25 + month));
    // Setting a month saved the ventilation: its text is in the document.
    closeDocument();
    const QByteArray written = first.data();
    EXPECT_TRUE(written.contains("1234,50")) << written.toStdString();

    QBuffer second;
    second.setData(written);
    TQDVentilation *reopened = ventilationOn(second);
    reopened->pLoad();
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(reopened->GetoTheta_Zul()->GetByIndex(month), TKXCurrency(month == 4 ? 1234.5 : 15.25 + month))
            << month;
    EXPECT_EQ(reopened->GeteYearMonthSet_theta_Zul(), 1);

    // Writing the text goes to the months without reporting a change.
    reopened->SetaThetaZul_MonthlyValues(QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12"));
    EXPECT_EQ(reopened->GetoTheta_Zul()->GetByIndex(11), TKXCurrency(12));
}
