/*
 * Checks how the assistant attaches zones to building parts and how a part's elements reach the
 * building. The fixture rebuilds the main part and keeps the resulting building; its helpers read
 * zone and element names afresh from the model on every call, so a test can compare the state
 * before and after an action. The tests act through AssistantZoning, whose row numbers select a
 * zone or add one, and through the part's own zone setter.
 */
#include "AssistantFixture.h"

#include "AssistantZoning.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLVolumeBody.h"

#include <algorithm>

namespace {

class Zoning : public AssistantFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns from that function alone, so the main
        // part is checked here before use. A fatal failure in this SetUp makes GoogleTest skip the
        // test body.
        AssistantFixture::SetUp();
        ASSERT_NE(mainPart(), nullptr);
        mainPart()->pRebuild();
        building = mainPart()->oGetBuilding();
        ASSERT_NE(building, nullptr);
        ASSERT_NE(building->oGetZones(), nullptr);
    }
    QStringList zoneNames() const
    {
        QStringList names;
        for (TQDZone *zone : building->oGetZones()->zones())
            names.append(zone->GetaName());
        return names;
    }
    // The "Zone" column of the zoning tree: the part's and each level's zone.
    static QStringList zoneColumn(const TVLBuildingPart *part)
    {
        QStringList column{part->GetaAssociatedZoneName()};
        for (const TVLBuldingPartLevel *level : part->levels())
            column.append(level->GetaAssociatedZoneName());
        return column;
    }
    // The assistant's elements in the receiving list of the building's first zone.
    QStringList elementNames() const
    {
        QStringList names;
        // A null list ends the loop at once and gives no names, so the test below asserts that
        // elements exist before it judges their prefixes.
        TQDElementList *list = TVLBuildingToHalvek18599::oGetReceivingList(building->oGetZones()->oGetFirstZone(), nullptr);
        for (int i = 0; list && i < list->iCount(); ++i)
            if (TQDConstructionElement *one = list->oGetElement(i); one && one->GetbIsElementMadeByAssi())
                names.append(one->GetaName());
        return names;
    }

    TQDBuilding *building = nullptr;
};

TEST_F(Zoning, ZoneListOffersTheBuildingsZonesAndAddsANewOne)
{
    AssistantZoning zoning(project());
    EXPECT_EQ(zoning.oGetCurrentBuilding(), building);
    const QStringList before = zoneNames();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(zoning.zoneNames(), before + QStringList{QStringLiteral("Neue Zone")});
    // Rows count from zero: with one zone, row 0 is that zone and row 1 is the entry for a new
    // one, which has no zone to answer yet.
    EXPECT_EQ(zoning.oZoneAt(before.size()), nullptr);

    // A zone's row answers its zone; the last row adds one through the zones' own command.
    EXPECT_EQ(zoning.oActivate(0), building->oGetZones()->oGetFirstZone());
    EXPECT_EQ(zoneNames(), before);
    TQDZone *added = zoning.oActivate(int(before.size()));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(zoneNames().size(), before.size() + 1);
    EXPECT_EQ(zoneNames().constLast(), added->GetaName());
    EXPECT_EQ(added->GetaName(), QStringLiteral("Zone%1").arg(added->GetiID()));
    EXPECT_EQ(zoning.zoneNames(), zoneNames() + QStringList{QStringLiteral("Neue Zone")});
}

TEST_F(Zoning, SetZoneGivesThePartAndItsLevelsTheZone)
{
    TVLBuildingPart *part = mainPart();
    ASSERT_FALSE(part->levels().isEmpty());
    // One entry for the part plus one for each level, so a part with two levels gives three.
    const QStringList none(part->levels().size() + 1, QStringLiteral("keine Zone"));
    EXPECT_EQ(zoneColumn(part), none);

    AssistantZoning zoning(project());
    TQDZone *zone = zoning.oActivate(int(zoneNames().size()));
    ASSERT_NE(zone, nullptr);
    part->pSetZone(zone);
    EXPECT_EQ(zoneColumn(part), QStringList(part->levels().size() + 1, zone->GetaName()));
    for (TVLBuldingPartLevel *level : part->levels())
        EXPECT_EQ(level->oGetZone(), zone);
    // Another part keeps its own.
    TVLBuildingPart *second = project()->oAddBuildingPart();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetaAssociatedZoneName(), QStringLiteral("keine Zone"));
}

TEST_F(Zoning, TranslatesTheSelectedPartAloneIntoTheCurrentBuilding)
{
    TVLBuildingPart *second = project()->oAddBuildingPart();
    ASSERT_NE(second, nullptr);
    second->pRebuild();
    project()->TransferToModel();
    QStringList names = elementNames();
    // The blank at the end of each prefix keeps GT1 from matching a name such as GT10.
    const auto any = [&](const char *prefix) {
        return std::any_of(names.cbegin(), names.cend(), [&](const QString &n) { return n.startsWith(QLatin1String(prefix)); });
    };
    ASSERT_TRUE(any("GT1 ") && any("GT2 ")) << names.join(u'|').toStdString();

    // Translating one part replaces the earlier transfer: the GT1 elements must be gone
    // afterwards, not merely joined by new GT2 ones.
    AssistantZoning(project()).pTranslate(second);
    names = elementNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names)
        EXPECT_TRUE(name.startsWith(QLatin1String("GT2 "))) << name.toStdString();
}

} // namespace
