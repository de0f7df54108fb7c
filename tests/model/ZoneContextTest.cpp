#include "VariantsFixture.h"

#include "TKXUndo.h"
#include "TQDBuilding.h"
#include "TQDObjectResults.h"
#include "TQDZone.h"
#include "TQDZones.h"

// Zones in a real project context on a project document: their result objects and the undo of a deletion.

namespace {

class ZoneContextTest : public VariantsTest
{
protected:
    void SetUp() override
    {
        VariantsTest::SetUp();
        pLoad();
        building = variant(0)->oGetBuilding();
        ASSERT_NE(building, nullptr);
        zones = context->oCreate<TQDZones>(QString(), building);
        ASSERT_NE(zones, nullptr);
    }
    QString stored(const TKXDBObject *object, const char *name)
    {
        return document->strReadValue(object->strDBPath() + ',' + QLatin1String(name));
    }

    TQDBuilding *building = nullptr;
    TQDZones *zones = nullptr;
};

} // namespace

TEST_F(ZoneContextTest, AZoneRegistersBothSummaryResultsWithTheCurrentVariantUnderItsName)
{
    TQDZone *zone = zones->AddNewZone();
    ASSERT_NE(zone, nullptr);
    const QList<TKXBusinessObject *> results = variant(0)->resultObjects();
    EXPECT_TRUE(results.contains(zone->oGetSummary18599()));
    EXPECT_TRUE(results.contains(zone->oGetSummary4108()));
    EXPECT_EQ(results.count(zone->oGetSummary18599()), 1);
    zone->SetaName(QStringLiteral("Büro"));
    EXPECT_EQ(zone->oGetSummary18599()->GetaName(), "Büro (18599)");
    EXPECT_EQ(zone->oGetSummary4108()->GetaName(), "Büro (4108)");
}

TEST_F(ZoneContextTest, UndoingADeletedZoneBringsItBackIntoItsListAndBuilding)
{
    TQDZone *kept = zones->AddNewZone();
    kept->pSave();
    TQDZone *zone = zones->AddNewZone();
    zone->SetaName(QStringLiteral("Lager"));
    zone->pSave();
    TKXDBObject *ventilation = zone->oGetVentilation();
    ASSERT_NE(ventilation, nullptr);
    ventilation->pSave();
    ASSERT_FALSE(zone->strDBPath().isEmpty());
    ASSERT_EQ(stored(zone, "aName"), "Lager");

    dialogs.answer(KXModalResult::Yes);
    zone->OnDelete(zone);
    ASSERT_FALSE(zones->zones().contains(zone));
    EXPECT_EQ(building->oGetZoneByGUID(zone->GetaGUID()), nullptr);
    EXPECT_TRUE(stored(zone, "aName").isEmpty());

    auto *undo = kxCreate<TKXToolUnRedoObject>();
    undo->pPush(new TKXUndoRecord(zone, TKXUndoRecord::ObjectDeleted));
    navigation.log.clear();
    undo->pUndo();
    EXPECT_EQ(zones->zones(), (QList<TQDZone *>{kept, zone}));
    EXPECT_EQ(building->oGetZoneByGUID(zone->GetaGUID()), zone);
    EXPECT_TRUE(navigation.log.contains("node Lager in " + variant(0)->GetaName())) << navigation.log.join('|').toStdString();

    // A record about another object leaves the zone alone.
    TKXUndoRecord other(kept, TKXUndoRecord::ObjectDeleted);
    EXPECT_FALSE(zone->bApplyUndo(&other));
    EXPECT_EQ(zones->zones().size(), 2);
    kxFree(undo);
}
