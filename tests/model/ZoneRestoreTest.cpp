#include "ProjectTreeFixture.h"

#include "ScriptedDialogs.h"
#include "TKXUndo.h"
#include "TQDBuilding.h"
#include "TQDDHWDemand.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZoneResults.h"
#include "TQDZones.h"
#include "SkeletonDocument.h"

// A deleted zone through the real project tree and document: it leaves the project's zone registry and
// the document, and an undone deletion registers it again and writes it back, so saving and reopening
// the project keeps it with its parts.

using namespace treetest;

namespace {

TQDZone *zoneNamed(const Project &project, const QString &name)
{
    for (TKXDataObject *object : project.objectsOf("TQDZone"))
        if (auto *zone = qobject_cast<TQDZone *>(object); zone && zone->GetaName() == name)
            return zone;
    return nullptr;
}

QStringList registeredZones(const Project &project, TQDBuilding *building)
{
    QStringList names;
    for (TKXBusinessObject *zone : project.context()->guidIndex().oGetRegistryOf(building, GuidRegistry::Zones)->objects())
        names.append(zone->GetaName());
    return names;
}

class ZoneRestoreTest : public ProjectTreeTest
{
protected:
    // A project with a second zone "Lager" that has a floor area, a DHW demand and a ventilation value.
    QByteArray projectWithStore()
    {
        Project built(skeletonDocument());
        TQDBuilding *building = built.context()->oGetCurrentBuilding();
        EXPECT_NE(building, nullptr);
        if (!building)
            return {};
        TQDZone *zone = building->oGetZones()->AddNewZone();
        zone->SetaName(QStringLiteral("Lager"));
        zone->SetnA_NGF(TKXCurrency(250));
        zone->oGetDHWDemands()->OnAddChild(zone->oGetDHWDemands());
        auto *demand = qobject_cast<TQDDHWDemand *>(zone->oGetDHWDemands()->oGetChild(0));
        EXPECT_NE(demand, nullptr);
        if (demand)
            demand->SetnDemandMultiplier(TKXCurrency(12));
        auto *ventilation = qobject_cast<TQDVentilation *>(zone->oGetVentilation());
        EXPECT_NE(ventilation, nullptr);
        if (ventilation)
            ventilation->SetnVDot_Abl(TKXCurrency(1.5));
        return built.save();
    }

    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(ZoneRestoreTest, ADeletedZoneLeavesTheRegistryAndAnUndoneDeletionIsSavedBackWithItsParts)
{
    QByteArray restored;
    {
        Project opened(projectWithStore());
        TQDBuilding *building = opened.context()->oGetCurrentBuilding();
        ASSERT_NE(building, nullptr);
        TQDZone *zone = zoneNamed(opened, QStringLiteral("Lager"));
        ASSERT_NE(zone, nullptr);
        const QString guid = zone->GetaGUID();
        ASSERT_EQ(registeredZones(opened, building).size(), 2);

        dialogs.answer(KXModalResult::Yes);
        zone->OnDelete(zone);
        EXPECT_FALSE(registeredZones(opened, building).contains(QStringLiteral("Lager")));
        EXPECT_EQ(registeredZones(opened, building).size(), 1);
        EXPECT_EQ(building->oGetZoneByGUID(guid), nullptr);
        EXPECT_EQ(opened.context()->guidIndex().oFindByGUID(GuidRegistry::Zones, guid), nullptr);
        {
            // Saved now, the project has lost the zone.
            Project withoutZone(opened.save());
            EXPECT_EQ(zoneNamed(withoutZone, QStringLiteral("Lager")), nullptr);
            EXPECT_EQ(withoutZone.objectsOf("TQDZone").size(), 1);
        }

        auto *undo = kxCreate<TKXToolUnRedoObject>();
        undo->pPush(new TKXUndoRecord(zone, TKXUndoRecord::ObjectDeleted));
        undo->pUndo();
        kxFree(undo);
        EXPECT_EQ(registeredZones(opened, building).size(), 2);
        EXPECT_TRUE(registeredZones(opened, building).contains(QStringLiteral("Lager")));
        EXPECT_EQ(opened.context()->guidIndex().oFindByGUID(GuidRegistry::Zones, guid), zone);
        EXPECT_EQ(building->oGetZoneByGUID(guid), zone);
        restored = opened.save();
    }

    Project reopened(restored);
    EXPECT_EQ(reopened.objectsOf("TQDZone").size(), 2);
    TQDZone *zone = zoneNamed(reopened, QStringLiteral("Lager"));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetnA_NGF(), TKXCurrency(250));
    ASSERT_NE(zone->oGetDHWDemands(), nullptr);
    ASSERT_EQ(zone->oGetDHWDemands()->children().size(), 1);
    EXPECT_EQ(qobject_cast<TQDDHWDemand *>(zone->oGetDHWDemands()->oGetChild(0))->GetnDemandMultiplier(),
              TKXCurrency(12));
    auto *ventilation = qobject_cast<TQDVentilation *>(zone->oGetVentilation());
    ASSERT_NE(ventilation, nullptr);
    EXPECT_EQ(ventilation->GetnVDot_Abl(), TKXCurrency(1.5));
    EXPECT_NE(zone->oGetChildOfClass<TQDZoneResults>(true), nullptr);
    EXPECT_EQ(reopened.context()->guidIndex().oGetRegistryOf(reopened.context()->oGetCurrentBuilding(), GuidRegistry::Zones)->iCount(), 2);
}

TEST_F(ZoneRestoreTest, ReorderedZonesAreSavedInTheirNewOrderWithAllTheirParts)
{
    QByteArray reordered;
    {
        Project opened(projectWithStore());
        TQDZone *zone = zoneNamed(opened, QStringLiteral("Lager"));
        ASSERT_NE(zone, nullptr);
        TQDZones *zones = zone->oGetZones();
        ASSERT_EQ(zones->zones().size(), 2);
        const QString first = zones->zones().first()->GetaName();
        zone->pMoveUp();
        ASSERT_EQ(zones->zones().first(), zone);
        reordered = opened.save();
        Project check(reordered);
        QStringList names;
        for (TKXDataObject *object : check.objectsOf("TQDZone"))
            names.append(qobject_cast<TQDZone *>(object)->GetaName());
        EXPECT_EQ(names, (QStringList{QStringLiteral("Lager"), first}));
    }
    Project reopened(reordered);
    TQDZone *zone = zoneNamed(reopened, QStringLiteral("Lager"));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->oGetZones()->zones().first(), zone);
    EXPECT_EQ(zone->GetnA_NGF(), TKXCurrency(250));
    ASSERT_EQ(zone->oGetDHWDemands()->children().size(), 1);
    EXPECT_EQ(qobject_cast<TQDVentilation *>(zone->oGetVentilation())->GetnVDot_Abl(), TKXCurrency(1.5));
}
