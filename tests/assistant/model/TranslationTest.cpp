#include "AssistantFixture.h"

#include "TKXBPConstruction.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDRefBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLGeometricParameter.h"

namespace {

// The default part of the year 1972 (age class 4) translated into the variant's building.
class Translation : public AssistantFixture
{
protected:
    void SetUp() override
    {
        AssistantFixture::SetUp();
        part = mainPart();
        ASSERT_TRUE(part);
        building = part->oGetBuilding();
        ASSERT_TRUE(building);
        zone = building->oGetZones() ? building->oGetZones()->oGetFirstZone() : nullptr;
        ASSERT_TRUE(zone);
        part->SetiBuildingAge(1972);
        part->SetbChanged(true);
    }
    // The assistant's elements of the receiving list (the document brings two entered by hand).
    QList<TQDConstructionElement *> elements() const
    {
        QList<TQDConstructionElement *> list;
        TQDElementList *receiving = TVLBuildingToHalvek18599::oGetReceivingList(zone, nullptr);
        for (int i = 0; receiving && i < receiving->iCount(); ++i)
            if (TQDConstructionElement *one = receiving->oGetElement(i); one && one->GetbIsElementMadeByAssi())
                list.append(one);
        return list;
    }
    TQDConstructionElement *element(const QString &name) const
    {
        for (TQDConstructionElement *one : elements())
            if (one->GetaName() == name)
                return one;
        return nullptr;
    }
    QStringList names() const
    {
        QStringList list;
        for (TQDConstructionElement *one : elements())
            list.append(one->GetaName());
        return list;
    }
    QStringList guids() const
    {
        QStringList list;
        for (TQDConstructionElement *one : elements())
            list.append(one->GetaGUID());
        return list;
    }
    TVLGroundPlanEdge *side(const char *name) const
    {
        return qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QLatin1String(name)));
    }

    TVLBuildingPart *part = nullptr;
    TQDBuilding *building = nullptr;
    TQDZone *zone = nullptr;
};

TEST_F(Translation, DefaultPartIntoZoneElementsAndProjectConstructions)
{
    project()->TransferToModel();
    EXPECT_FALSE(part->GetbChanged());
    EXPECT_EQ(zone->GetnA_NGF(), TKXCurrency(65.536));
    EXPECT_EQ(zone->GetnV_e(), TKXCurrency(204.8));
    EXPECT_EQ(zone->GetnV(), TKXCurrency(155.648));
    EXPECT_EQ(zone->GetnL(), TKXCurrency(8.0));
    EXPECT_EQ(zone->GetnB(), TKXCurrency(8.0));
    EXPECT_EQ(building->GetnL(), TKXCurrency(8.0));
    EXPECT_EQ(building->GetnB(), TKXCurrency(8.0));
    ASSERT_TRUE(building->oGetRefBuilding());
    EXPECT_EQ(building->oGetRefBuilding()->GetnL_Heating(), TKXCurrency(8.0));
    EXPECT_EQ(building->oGetRefBuilding()->GetnB_DHW(), TKXCurrency(8.0));

    TQDObject *domain = nullptr;
    ASSERT_TRUE(TVLBuildingToHalvek18599::oGetReceivingList(zone, &domain));
    ASSERT_TRUE(domain);
    const QList<TQDConstructionElement *> made = elements();
    ASSERT_EQ(made.size(), 6) << names().join(u'|').toStdString();
    for (TQDConstructionElement *one : made) {
        const std::string name = one->GetaName().toStdString();
        EXPECT_TRUE(one->GetbIsElementMadeByAssi()) << name;
        EXPECT_EQ(one->GetaAdjacentToZoneGUID(), zone->GetaGUID()) << name;
        EXPECT_EQ(one->GetaAdjacentToDomainGUID(), domain->GetaGUID()) << name;
        EXPECT_FALSE(one->GetaName().startsWith(QLatin1String("GT"))) << name;
        // Each refers to a read-only project construction carrying its U.
        TKXBPConstruction *construction = one->oGetConstruction();
        ASSERT_TRUE(construction) << name;
        EXPECT_TRUE(construction->GetbReadOnly()) << name;
        EXPECT_EQ(construction->GetnUValue(), one->GetnUWert()) << name;
    }

    TQDConstructionElement *floor = element(QStringLiteral("Bodenplatte"));
    ASSERT_TRUE(floor) << names().join(u'|').toStdString();
    EXPECT_EQ(int(floor->GeteConstructionType()), 21);
    EXPECT_EQ(floor->GetnABasePlate(), TKXCurrency(64.0));
    EXPECT_EQ(floor->GetnUBasePlate(), TKXCurrency(32.0));
    TQDConstructionElement *ceiling = element(QStringLiteral("Oberste Geschossdecke"));
    ASSERT_TRUE(ceiling) << names().join(u'|').toStdString();
    EXPECT_EQ(int(ceiling->GeteConstructionType()), 15);
    EXPECT_EQ(ceiling->GeteConstructionWallCeiling(), 0);
    EXPECT_TRUE(ceiling->GetbCalcFx());
    EXPECT_EQ(ceiling->GetnUWert(), TKXCurrency(0.6));

    QList<int> orientations;
    for (TQDConstructionElement *one : made) {
        if (int(one->GeteConstructionType()) != 0)
            continue;
        EXPECT_EQ(one->GetnArea(), TKXCurrency(24.0));
        EXPECT_EQ(one->GetnUWert(), TKXCurrency(1.0));
        EXPECT_EQ(int(one->GeteInclines()), 4);
        orientations.append(int(one->GeteOrientation()));
    }
    EXPECT_EQ(orientations, (QList<int>{8, 5, 1, 4}));
}

TEST_F(Translation, WindowsNichesBoxesAndDoor)
{
    side("nA")->SetnWindowsArea(TKXCurrency(9.0));
    part->SetbMakeAWHeater(true);
    part->SetbMakeAWRLK(true);
    project()->TransferToModel();
    TQDConstructionElement *wall = element(QStringLiteral("Außenwand Nord"));
    ASSERT_TRUE(wall) << names().join(u'|').toStdString();
    EXPECT_EQ(wall->GetnArea(), TKXCurrency(20.1));
    const QList<TQDConstructionElement *> children = wall->childElements();
    ASSERT_EQ(children.size(), 1);
    TQDConstructionElement *window = children.constFirst();
    EXPECT_EQ(window->GetaName(), QStringLiteral("Fenster AW A Nord"));
    EXPECT_EQ(window->GetnArea(), TKXCurrency(9.0));
    EXPECT_EQ(window->Getnfw(), TKXCurrency(9.0));
    EXPECT_EQ(window->GetnOrigin_y(), TKXCurrency(0.8));
    EXPECT_EQ(window->GetnOrigin_fh(), TKXCurrency(1.8));
    EXPECT_TRUE(window->GetbIsElementMadeByAssi());
    TKXBPTransparentConstruction *glazing = window->oGetTransparentConstruction();
    ASSERT_TRUE(glazing);
    EXPECT_EQ(glazing->GetnG_tot(), TKXCurrency(0.67));
    EXPECT_EQ(glazing->GetnG_Perpendicular(), TKXCurrency(0.67));

    TQDConstructionElement *niche = element(QStringLiteral("Heizkörpern. AW A Nord"));
    ASSERT_TRUE(niche) << names().join(u'|').toStdString();
    EXPECT_EQ(niche->GetnArea(), TKXCurrency(3.0));
    EXPECT_EQ(niche->GetnUWert(), TKXCurrency(2.0));
    EXPECT_EQ(int(niche->GeteConstructionType()), 0);
    TQDConstructionElement *box = element(QStringLiteral("Rollladenkasten AW A Nord"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetnArea(), TKXCurrency(0.9));
    EXPECT_EQ(box->GeteOrientation(), wall->GeteOrientation());

    // A door comes as a second child of the wall made anew.
    part->SetbMakeDoor(true);
    part->SetbChanged(true);
    project()->TransferToModel();
    wall = element(QStringLiteral("Außenwand Nord"));
    ASSERT_TRUE(wall);
    QStringList childNames;
    for (TQDConstructionElement *child : wall->childElements()) {
        childNames.append(child->GetaName());
        if (child->GetaName() == QStringLiteral("Außentüre")) {
            EXPECT_EQ(child->GetnArea(), TKXCurrency(3.0));
            EXPECT_TRUE(child->oGetConstruction());
        }
    }
    EXPECT_EQ(childNames, (QStringList{QStringLiteral("Außentüre"), QStringLiteral("Fenster AW A Nord")}));
}

TEST_F(Translation, BasementKindsAndRetranslation)
{
    struct Case { qint32 basement; const char *floor; int type; int kind; };
    for (const Case &c : {Case{2, "Bodenplatte", 23, -1}, Case{1, "Boden zu Keller", 15, 4}}) {
        part->SeteBasementConditionType(c.basement);
        part->SetnBasement(TKXCurrency(2.5));
        project()->TransferToModel();
        TQDConstructionElement *floor = element(QString::fromUtf8(c.floor));
        ASSERT_TRUE(floor) << c.floor << names().join(u'|').toStdString();
        EXPECT_EQ(int(floor->GeteConstructionType()), c.type) << c.floor;
        if (c.kind >= 0)
            EXPECT_EQ(floor->GeteConstructionWallCeiling(), c.kind) << c.floor;
    }

    // Translating part 0 again makes its elements anew: a side-length change leaves no duplicate behind.
    const QStringList before = guids();
    TVLGeometricParameter *length = qobject_cast<TVLGeometricParameter *>(part->oFindEdge(QStringLiteral("nA")));
    ASSERT_TRUE(length);
    length->SetnValue(TKXCurrency(10.0));
    ASSERT_TRUE(part->GetbChanged());
    project()->TransferToModel();
    EXPECT_EQ(guids().size(), before.size()) << names().join(u'|').toStdString();
    EXPECT_FALSE(guids().contains(before.constFirst()));
    TQDConstructionElementsDB *all = TQDConstructionElementsDB::oOf(building);
    ASSERT_TRUE(all);
    for (const QString &guid : before)
        EXPECT_FALSE(all->oGetElementByGUID(guid));
    const QStringList beforeRoof = guids();
    part->SeteRoofType(0);
    project()->TransferToModel();
    const QStringList after = guids();
    ASSERT_FALSE(after.isEmpty());
    for (const QString &guid : beforeRoof)
        EXPECT_FALSE(after.contains(guid));
}

TEST_F(Translation, TwoPartsSumIntoZoneAndPrefixNames)
{
    part->SetnStoryHeight(TKXCurrency(2.75));
    part->SetiAppartments(2);
    TVLBuildingPart *second = project()->oAddBuildingPart();
    ASSERT_TRUE(second);
    second->SetnStoryHeight(TKXCurrency(1.9));
    second->SetiAppartments(1);
    // Volumes of 400 and 200 m³ through the side lengths of one storey each.
    part->SetiStorys(1);
    second->SetiStorys(1);
    part->pRebuild();
    second->pRebuild();
    const TKXCurrency v0 = part->GetnVolume();
    const TKXCurrency v1 = second->GetnVolume();
    project()->TransferToModel();
    EXPECT_EQ(zone->GetnV_e(), v0 + v1);
    EXPECT_EQ(zone->GetnA_NGF(), part->nGetA_N() + second->nGetA_N());
    EXPECT_EQ(zone->GetiNumAppartments(), 2);
    EXPECT_EQ(zone->GetnH_G(), TKXCurrency(2.75));
    bool gt1 = false;
    bool gt2 = false;
    for (const QString &name : names()) {
        gt1 = gt1 || name.startsWith(QLatin1String("GT1 "));
        gt2 = gt2 || name.startsWith(QLatin1String("GT2 "));
        EXPECT_TRUE(name.startsWith(QLatin1String("GT"))) << name.toStdString();
    }
    EXPECT_TRUE(gt1 && gt2) << names().join(u'|').toStdString();
}

} // namespace

namespace {

// The wizard as the main window's assistant bar sees it.
TEST_F(Translation, WizardLockModifiedAndTakeOver)
{
    const QList<TQDVariant *> variants = all<TQDVariant>();
    ASSERT_FALSE(variants.isEmpty());
    auto *wizard = dynamic_cast<AssistantProject *>(variants.constFirst()->oGetAssistantProject());
    ASSERT_TRUE(wizard);
    EXPECT_TRUE(wizard->bIsModified());
    EXPECT_FALSE(wizard->bIsLocked());

    auto *navigation = qobject_cast<TVLProjectWizard *>(variants.constFirst()->oGetAssistantProject());
    ASSERT_TRUE(navigation);
    KXPopupMenu menu;
    navigation->pFillPopupMenu(menu);
    const KXPopupMenuItem *add = menu.find(QStringLiteral("newBuildingPart"));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->caption, QStringLiteral("Neuer Gebäudeteil"));
    add->handler();
    EXPECT_EQ(project()->parts().size(), 2);

    wizard->SetbLocked(true);
    EXPECT_TRUE(wizard->bIsLocked());
    EXPECT_TRUE(project()->GetbLocked());
    EXPECT_FALSE(wizard->bIsModified());
    KXPopupMenu locked;
    navigation->pFillPopupMenu(locked);
    EXPECT_EQ(locked.find(QStringLiteral("newBuildingPart")), nullptr);
    wizard->SetbLocked(false);
    EXPECT_TRUE(wizard->bIsModified());

    wizard->pTransferToModel();
    EXPECT_FALSE(wizard->bIsModified());
    EXPECT_EQ(zone->GetnV_e(), TKXCurrency(409.6));
    EXPECT_FALSE(elements().isEmpty());
}

} // namespace
