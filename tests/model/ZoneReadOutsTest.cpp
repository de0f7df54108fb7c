#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "TQDKernelProfile.h"
#include "TQDLighteningDomain.h"
#include "TQDPartialUse.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QHash>

namespace {

// A project context whose profiles are found by key or by GUID.
class KeyedProfiles : public FakeContext
{
public:
    TQDKernelProfile *oFindProfile(const QString &key) const override { return byKey.value(key); }
    QHash<QString, TQDKernelProfile *> byKey;
};

// A zone's kernel counterpart that answers the zone's read-outs.
struct ZoneKernel : FakeKernel, ZoneKernelReadOuts
{
    TKXCurrency nGetNetEnergy() const override { return TKXCurrency(2.0); }
    TKXCurrency nGetFinalEnergy() const override { return TKXCurrency(1.0); }
    TKXCurrency nGetPrimaryEnergy() const override { return TKXCurrency(3.0); }
    void pGetPairValues(const TQDObject *other, TKXCurrency &supplyFlow, TKXCurrency &exhaustFlow,
                        qint32 &sharedElements, qint32 &coveredDhw) const override
    {
        pairAskedFor = other;
        supplyFlow = TKXCurrency(120.0);
        exhaustFlow = TKXCurrency(80.0);
        sharedElements = 2;
        coveredDhw = 1;
    }
    void pReadResultArray(QStringList &lines) const override { lines << QStringLiteral("idAB=12.5"); }
    mutable const TQDObject *pairAskedFor = nullptr;
};

class ZoneReadOutsTest : public ModelTest
{
protected:
    void SetUp() override
    {
        registerStandIns();
        keyed = kxCreate<KeyedProfiles>();
        context = keyed;
        variant = makeVariant();
        context->currentVariant = variant;
        zones = make<TQDZones>(variant->oGetBuilding());
        zone = zones->AddNewZone();
    }
    // A profile under its key and its GUID, with the outside-air rates per person and per area.
    TQDKernelProfile *profile(const QString &key, double perPerson, double perArea)
    {
        auto *made = make<TQDKernelProfile>(nullptr);
        made->SetstrObjectID(key);
        made->SetfV_dot_a_people(TKXCurrency(perPerson));
        made->SetfV_dot_a_area(TKXCurrency(perArea));
        keyed->byKey.insert(key, made);
        keyed->byKey.insert(made->GetaGUID(), made);
        return made;
    }
    TQDPartialUse *addUse(const QString &key)
    {
        zone->oGetPartialUses()->OnAddChild(nullptr);
        auto *use = qobject_cast<TQDPartialUse *>(zone->oGetPartialUses()->children().last());
        use->SetaProfileID(key);
        return use;
    }

    KeyedProfiles *keyed = nullptr;
    TQDVariant *variant = nullptr;
    TQDZones *zones = nullptr;
    TQDZone *zone = nullptr;
};

} // namespace

TEST_F(ZoneReadOutsTest, OutsideAirRateNeedsTheRuleValueInTheZoneProfileAndInEveryPartialUseProfile)
{
    profile("both", 30.0, 4.0);
    profile("people", 30.0, 0.0);
    profile("area", 0.0, 4.0);
    struct Case
    {
        quint16 rule;
        QString zoneKey;
        QStringList useKeys;
        bool expected;
    };
    const Case cases[] = {
        {0, "both", {}, true},
        {1, "both", {}, true},
        {0, "area", {}, false},
        {1, "people", {}, false},
        {2, "both", {}, false},          // another rule states none
        {0, "missing", {}, false},       // no zone profile
        {0, "both", {"people"}, true},
        {1, "both", {"both", "people"}, false},
        {0, "both", {"missing"}, false},  // a use without profile
    };
    for (const Case &c : cases) {
        zone->SeteMinExternalAirFlow(c.rule);
        zone->SetaProfileID(c.zoneKey);
        while (zone->oGetPartialUses()->bHasChildren())
            zone->oGetPartialUses()->pRemoveChild(zone->oGetPartialUses()->oGetChild(0));
        for (const QString &key : c.useKeys)
            addUse(key);
        EXPECT_EQ(zone->bHasOutsideAirRate(), c.expected) << c.rule << ' ' << c.zoneKey.toStdString();
        // The ventilation asks its zone.
        auto *ventilation = qobject_cast<TQDVentilation *>(zone->oGetVentilation());
        ASSERT_NE(ventilation, nullptr);
        EXPECT_EQ(ventilation->bZoneHasOutsideAirRate(), c.expected);
    }
}

TEST_F(ZoneReadOutsTest, KernelReadOutsComeFromTheCounterpartAndAreEmptyWithoutOne)
{
    TKXCurrency supply(9.0), exhaust(9.0);
    qint32 shared = 9, covered = 9;
    // Without counterpart, and with one that does not answer read-outs.
    FakeKernel plain;
    for (KernelCounterpart *counterpart : {static_cast<KernelCounterpart *>(nullptr), static_cast<KernelCounterpart *>(&plain)}) {
        zone->pSetKernelObject(counterpart);
        EXPECT_EQ(zone->nGetKernelValue1(), TKXCurrency());
        EXPECT_EQ(zone->nGetKernelValue2(), TKXCurrency());
        EXPECT_EQ(zone->nGetKernelValue3(), TKXCurrency());
        zone->pGetKernelValues(zone, supply, exhaust, shared, covered);
        EXPECT_EQ(supply, TKXCurrency(9.0));
        EXPECT_EQ(shared, 9);
        QStringList related{QStringLiteral("kept")};
        zone->pGetRelatedZones(related);
        EXPECT_EQ(related, QStringList{QStringLiteral("kept")});
    }

    ZoneKernel kernelZone;
    zone->pSetKernelObject(&kernelZone);
    EXPECT_EQ(zone->nGetKernelValue1(), TKXCurrency(1.0));   // final energy
    EXPECT_EQ(zone->nGetKernelValue2(), TKXCurrency(2.0));   // net energy
    EXPECT_EQ(zone->nGetKernelValue3(), TKXCurrency(3.0));   // primary energy
    TQDZone *other = zones->AddNewZone();
    zone->pGetKernelValues(other, supply, exhaust, shared, covered);
    EXPECT_EQ(kernelZone.pairAskedFor, other);
    EXPECT_EQ(supply, TKXCurrency(120.0));
    EXPECT_EQ(exhaust, TKXCurrency(80.0));
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(covered, 1);
    QStringList related;
    zone->pGetRelatedZones(related);
    EXPECT_EQ(related, QStringList{QStringLiteral("idAB=12.5")});
    zone->pSetKernelObject(nullptr);
}

TEST_F(ZoneReadOutsTest, ALightingDomainTakesThePartialUseProfileItNamesAndFallsBackForOthers)
{
    TQDKernelProfile *own = profile("office", 30.0, 4.0);
    TQDKernelProfile *meeting = profile("meeting", 30.0, 4.0);
    TQDKernelProfile *unused = profile("unused", 30.0, 4.0);
    zone->SetaProfileID("office");
    addUse("meeting");
    auto *domain = qobject_cast<TQDLighteningDomain *>(zone->oGetConstructionElements()->oGetChild(0));
    ASSERT_NE(domain, nullptr);
    EXPECT_EQ(domain->oGetProfile(), own);   // none named: the zone's

    domain->SetaProfileGUID(meeting->GetaGUID());
    EXPECT_EQ(domain->oGetProfile(), meeting);
    EXPECT_EQ(domain->GetaProfileGUID(), meeting->GetaGUID());
    meeting->SetfE_m(TKXCurrency(750.0));
    EXPECT_EQ(domain->GetnE_m(), TKXCurrency(750.0));

    domain->SetaProfileGUID(own->GetaGUID());
    EXPECT_EQ(domain->oGetProfile(), own);

    domain->SetaProfileGUID(unused->GetaGUID());
    EXPECT_EQ(domain->oGetProfile(), own);
    EXPECT_EQ(domain->GetaProfileGUID(), own->GetaGUID());
}
