#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "TQDBuilding.h"
#include "TQDCircuitEmission.h"
#include "TQDDHWDemand.h"
#include "TQDEventhandling.h"
#include "TQDKernelProfile.h"
#include "TQDPartialUse.h"
#include "TQDProfileAdministration.h"
#include "TQDProfileList.h"
#include "TQDZone.h"
#include "TQDZones.h"

namespace {

class PartialUseTest : public ZonesTest
{
protected:
    void SetUp() override
    {
        ZonesTest::SetUp();
        admin = context->oCreate<TQDProfileAdministration>();
        context->profiles = admin;
        a = newZone();
        b = newZone();
    }
    TQDZone *newZone()
    {
        TQDZone *zone = zones->AddNewZone();
        building->pRegisterGUID(TQDBuildingContainer::GuidKind::Zone, zone->GetaGUID(), zone);
        return zone;
    }
    TQDDHWDemand *newDemand(TQDZone *zone)
    {
        zone->oGetDHWDemands()->OnAddChild(nullptr);
        return qobject_cast<TQDDHWDemand *>(zone->oGetDHWDemands()->children().last());
    }

    TQDProfileAdministration *admin = nullptr;
    TQDZone *a = nullptr;
    TQDZone *b = nullptr;
};

} // namespace

TEST_F(PartialUseTest, AZoneHasBothListsAndSumsThePartialUseAreas)
{
    ASSERT_NE(a->oGetPartialUses(), nullptr);
    ASSERT_NE(a->oGetDHWDemands(), nullptr);
    EXPECT_EQ(a->GetnPartialUseAreaSum(), TKXCurrency(-1.0));
    a->oGetPartialUses()->OnAddChild(nullptr);
    a->oGetPartialUses()->OnAddChild(nullptr);
    EXPECT_EQ(a->GetnPartialUseAreaSum(), TKXCurrency(0));
    auto *use = qobject_cast<TQDPartialUse *>(a->oGetPartialUses()->oGetChild(0));
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->GetaProfileID(), "u01_Single_Office");
    use->SetnPartialUseArea(TKXCurrency(40.5));
    EXPECT_EQ(a->GetnPartialUseAreaSum(), TKXCurrency(40.5));
    EXPECT_EQ(use->oGetZone(), a);
}

TEST_F(PartialUseTest, PersonsAndBasisOfADemand)
{
    TQDKernelProfile *profile = admin->oGetConsultingProfiles()->oNewProfile();
    profile->SetstrObjectID("P12");
    profile->SetfOccupancyDensityMedium_fOccupancyDensity(TKXCurrency(12));
    a->SetnA_NGF(TKXCurrency(250));
    TQDDHWDemand *demand = newDemand(a);
    EXPECT_TRUE(demand->GetbDHWDemandAppearsWhere());
    EXPECT_EQ(demand->nGetPersons(), TKXCurrency());   // the zone's profile is a standard one without values here

    a->SetaProfileID("P12");
    EXPECT_EQ(demand->nGetPersons(), TKXCurrency(20));   // 250 / 12 cut to 20
    demand->SeteDemandBasedOn(1);
    EXPECT_EQ(demand->GetnDemandMultiplier(), TKXCurrency(250));
    a->SetnA_NGF(TKXCurrency(300));
    EXPECT_EQ(demand->GetnDemandMultiplier(), TKXCurrency(250));   // copied once
    demand->SeteDemandBasedOn(0);
    EXPECT_EQ(demand->GetnDemandMultiplier(), TKXCurrency(25));
    a->SetaProfileID("none");
    demand->SeteDemandBasedOn(1);
    demand->SeteDemandBasedOn(0);
    EXPECT_EQ(demand->GetnDemandMultiplier(), TKXCurrency());

    for (const auto &[kind, choice] : {std::pair{12, true}, std::pair{13, false}, std::pair{20, false}, std::pair{21, true}}) {
        demand->SeteApproxDHWDemand(quint16(kind));
        EXPECT_EQ(demand->bCanChooseDemandBasedOn(), choice) << kind;
    }
    EXPECT_TRUE(a->bHasDHWDemand());

    bool ok = true;
    demand->pCheckInput(ok);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(variant->oGetEventhandling()->events().isEmpty());
    EXPECT_TRUE(variant->oGetEventhandling()->events().last()->GetaHeader().startsWith("Beim Warmwasserbedarf "));
}

TEST_F(PartialUseTest, CoveredDemandsFollowTheirCoveringZone)
{
    TQDDHWDemand *demand = newDemand(a);
    demand->SetaDHWDemandCoveredZoneGUID(a->GetaGUID());
    EXPECT_EQ(a->coveredDemands(), QStringList{demand->GetaGUID()});
    demand->SetaDHWDemandCoveredZoneGUID(b->GetaGUID());
    EXPECT_TRUE(a->coveredDemands().isEmpty());
    EXPECT_EQ(b->coveredDemands(), QStringList{demand->GetaGUID()});
    EXPECT_EQ(demand->oGetCoveringZone(), b);
    EXPECT_TRUE(b->bHasDHWDemand());

    a->oGetDHWDemands()->pRemoveChild(demand);
    EXPECT_TRUE(b->coveredDemands().isEmpty());
}

TEST_F(PartialUseTest, ADemandReadBeforeItsCoveringZoneLinksAfterLoading)
{
    TQDDHWDemand *demand = newDemand(a);
    const QString later = TKXDBObject::strNewGUID();
    demand->SetaDHWDemandCoveredZoneGUID(later);
    EXPECT_EQ(demand->oGetCoveringZone(), nullptr);
    TQDZone *c = newZone();
    building->pUnregisterGUID(TQDBuildingContainer::GuidKind::Zone, c->GetaGUID());
    c->SetaGUID(later);
    building->pRegisterGUID(TQDBuildingContainer::GuidKind::Zone, later, c);
    demand->pResolveLinks();
    EXPECT_EQ(demand->oGetCoveringZone(), c);
    EXPECT_EQ(c->coveredDemands(), QStringList{demand->GetaGUID()});
}

TEST_F(PartialUseTest, PartialUsesWithoutCertificateProfileAreReportedByTheirZone)
{
    TQDKernelProfile *consulting = admin->oGetConsultingProfiles()->oNewProfile();
    consulting->SetstrObjectID("C1");
    TQDKernelProfile *certificate = admin->oGetCertificateProfiles()->oNewProfile();
    certificate->SetstrObjectID("Z1");
    a->SetaProfileID("Z1");
    a->oGetPartialUses()->OnAddChild(nullptr);
    a->oGetPartialUses()->OnAddChild(nullptr);
    auto *first = qobject_cast<TQDPartialUse *>(a->oGetPartialUses()->oGetChild(0));
    auto *second = qobject_cast<TQDPartialUse *>(a->oGetPartialUses()->oGetChild(1));
    first->SetaProfileID("C1");
    second->SetaProfileID("nothing");
    EXPECT_EQ(first->oGetProfile(), consulting);

    variant->SetbCertificationMode(true);
    bool ok = true;
    a->pCheckInput(ok);
    EXPECT_FALSE(ok);
    QStringList headers;
    for (TQDEvent *event : variant->oGetEventhandling()->events())
        headers.append(event->GetaHeader());
    EXPECT_EQ(headers, (QStringList{QString("Der Teilnutzung %1 in der Zone Zone1 ist kein Nachweisprofil zugewiesen!").arg(first->GetaName()),
                                    "In der Teilnutzung wurde kein Profil gewählt"}));
    EXPECT_TRUE(a->bUsesProfile(consulting->GetaGUID()));
    EXPECT_FALSE(b->bUsesProfile(consulting->GetaGUID()));
}

// Without an emission of a hot-water circuit the kernel would count the need but no energy for it: the check
// names each zone whose demand no circuit meets, and the calculation does not run.
TEST_F(PartialUseTest, AZoneWithHotWaterDemandButNoHotWaterCircuitStopsTheCheck)
{
    a->SetaName(QStringLiteral("Praxis"));
    b->SetaName(QStringLiteral("Flur"));
    TQDZone *covering = newZone();
    covering->SetaName(QStringLiteral("Technik"));
    newDemand(a);
    // A demand met in another zone asks for the circuit there, not in its own zone.
    newDemand(b)->SetaDHWDemandCoveredZoneGUID(covering->GetaGUID());
    b->oGetDHWDemands()->children().last()->setProperty("bDHWDemandAppearsWhere", false);

    const auto check = [this] {
        variant->oGetEventhandling()->pClearEvents();
        bool ok = true;
        building->pCheckInput(ok);
        QStringList named;
        for (TQDEvent *event : variant->oGetEventhandling()->events())
            if (event->GetaHeader().startsWith(QStringLiteral("Kein Trinkwarmwasserkreis versorgt die Zone ")))
                named.append(event->GetaHeader().section(QLatin1Char(' '), -1).chopped(1));
        return named;
    };
    EXPECT_EQ(check(), (QStringList{"Praxis", "Technik"}));

    auto *emission = make<TQDCircuitEmissionDHW>(building);
    emission->SetaDemandZone(a->GetaGUID());
    EXPECT_EQ(check(), QStringList{"Technik"});
    emission->SetaDemandZone(covering->GetaGUID());
    EXPECT_EQ(check(), QStringList{"Praxis"});
}
