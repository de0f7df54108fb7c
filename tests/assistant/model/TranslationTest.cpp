/*
 * Exercises the translation of assistant building parts into the zone, its construction elements
 * and the project's constructions, then compares areas, volumes, names and GUIDs with fixed
 * figures. The tests change a part, call TransferToModel and read the result back from the zone,
 * either through its receiving list or through the back links that surfaces keep to their
 * elements. A changed flag on the part drives the work, so a test that alters something outside
 * the part sets that flag by hand. Retranslating the first part replaces its elements with new
 * GUIDs, while later parts keep theirs, and several tests depend on that difference. Further tests
 * cover the wizard's lock and modified state, the rows of the window calculator, and the busy and
 * button messages sent to the desktop.
 */
#include "AssistantFixture.h"

#include "CalculatorList.h"
#include "NameValueCodec.h"
#include "ProjectServices.h"
#include "TKXBPConstruction.h"
#include "TKXCalculatorRows.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDRefBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"

#include <functional>

namespace {

// The default part of the year 1972 (age class 4) translated into the variant's building.
class Translation : public AssistantFixture
{
protected:
    // The base SetUp has to run first because mainPart() needs the opened project. A failed ASSERT
    // here makes the test framework skip the test body, so the tests use part, building and zone
    // without checking them again.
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
        // A transfer begins at the first part marked as changed. Setting the flag explicitly
        // ensures that the first TransferToModel of each test has part 0 to translate.
        part->SetbChanged(true);
    }
    // The assistant's elements of the receiving list (the document brings two entered by hand).
    QList<TQDConstructionElement *> elements() const
    {
        QList<TQDConstructionElement *> list;
        // The second argument is an optional output for the domain that owns the list; nullptr
        // leaves it out. A zone without a receiving list gives an empty result, because the loop
        // condition tests the pointer before it asks for the count.
        TQDElementList *receiving = TVLBuildingToHalvek18599::oGetReceivingList(zone, nullptr);
        for (int i = 0; receiving && i < receiving->iCount(); ++i)
            if (TQDConstructionElement *one = receiving->oGetElement(i); one && one->GetbIsElementMadeByAssi())
                list.append(one);
        return list;
    }
    // Returns the first assistant element whose name matches exactly, or nullptr. With several
    // parts the names carry a "GTn " prefix, so a plain name such as "Bodenplatte" finds something
    // just while the project has one part.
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
    // Keeps the order of the receiving list, so comparing two results checks the order of the
    // elements as well as their identity.
    QStringList guids() const
    {
        QStringList list;
        for (TQDConstructionElement *one : elements())
            list.append(one->GetaGUID());
        return list;
    }
    // The edge object is both a TVLGroundPlanEdge and a TVLGeometricParameter: this cast gives
    // access to windows and dormers, while the tests that change a side length cast the same edge
    // to the parameter type.
    TVLGroundPlanEdge *side(const char *name) const
    {
        return qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QLatin1String(name)));
    }

    // Plain pointers into the opened project, filled by SetUp and not deleted by the fixture.
    TVLBuildingPart *part = nullptr;
    TQDBuilding *building = nullptr;
    TQDZone *zone = nullptr;
};

// Checks the whole result of one untouched part: the zone's figures, the links of each element,
// and then the floor, the top ceiling and the four walls one by one.
TEST_F(Translation, DefaultPartIntoZoneElementsAndProjectConstructions)
{
    project()->TransferToModel();
    EXPECT_FALSE(part->GetbChanged());
    // The expected figures hang together: 204.8 × 0.32 = 65.536 for the usable area and 204.8 ×
    // 0.76 = 155.648 for the net volume. A changed default size therefore moves all three.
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
    // This call also asks for the domain, whose GUID each element must name as its neighbour
    // further down.
    ASSERT_TRUE(TVLBuildingToHalvek18599::oGetReceivingList(zone, &domain));
    ASSERT_TRUE(domain);
    const QList<TQDConstructionElement *> made = elements();
    // Six elements are four walls, one floor and one top ceiling. The names go into the failure
    // message so that a missing or extra element can be recognised.
    ASSERT_EQ(made.size(), 6) << names().join(u'|').toStdString();
    for (TQDConstructionElement *one : made) {
        const std::string name = one->GetaName().toStdString();
        EXPECT_TRUE(one->GetbIsElementMadeByAssi()) << name;
        EXPECT_EQ(one->GetaAdjacentToZoneGUID(), zone->GetaGUID()) << name;
        EXPECT_EQ(one->GetaAdjacentToDomainGUID(), domain->GetaGUID()) << name;
        // The "GT" prefix tells parts apart and is absent while there is a single part; the test
        // with two parts checks the opposite.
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
    // An 8 × 8 ground plan gives a base plate of 8 × 8 = 64 and a perimeter of 4 × 8 = 32.
    EXPECT_EQ(floor->GetnABasePlate(), TKXCurrency(64.0));
    EXPECT_EQ(floor->GetnUBasePlate(), TKXCurrency(32.0));
    TQDConstructionElement *ceiling = element(QStringLiteral("Oberste Geschossdecke"));
    ASSERT_TRUE(ceiling) << names().join(u'|').toStdString();
    EXPECT_EQ(int(ceiling->GeteConstructionType()), 15);
    // Type 15 is shared by the top ceiling and the floor above a basement. This second value
    // separates them: 0 here, 4 for "Boden zu Keller" in the basement test.
    EXPECT_EQ(ceiling->GeteConstructionWallCeiling(), 0);
    EXPECT_TRUE(ceiling->GetbCalcFx());
    EXPECT_EQ(ceiling->GetnUWert(), TKXCurrency(0.6));

    QList<int> orientations;
    for (TQDConstructionElement *one : made) {
        // Type 0 marks the walls; floor and ceiling carry other types and are passed over. The
        // list comparison after the loop then proves that exactly four walls came, in this order
        // of orientations.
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
    // The niche and the shutter box are cut out of the wall as elements of their own: 24.0 − 3.0 −
    // 0.9 = 20.1. The window's 9.0 is not subtracted, since the window hangs below the wall as a
    // child.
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
    // Marks the part again, because the transfer above has cleared the flag and an unmarked part
    // would be left as it is.
    part->SetbChanged(true);
    project()->TransferToModel();
    // The wall must be looked up anew. Translating part 0 replaces its elements, so the pointer
    // from the first transfer no longer stands for the current wall.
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
    // Comparing whole lists fixes the number and the order of the children: the door stands before
    // the window.
    EXPECT_EQ(childNames, (QStringList{QStringLiteral("Außentüre"), QStringLiteral("Fenster AW A Nord")}));
}

TEST_F(Translation, BasementKindsAndRetranslation)
{
    struct Case { qint32 basement; const char *floor; int type; int kind; };
    // A kind of −1 means that the wall or ceiling kind is not checked for that case. Nothing marks
    // the part by hand between the two rounds, so the second one relies on the setter for the
    // basement type to flag the change.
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
    // Setting a side length has to mark the owning part by itself. Without that the next transfer
    // would skip the part and the GUID comparisons below would fail for a less obvious reason.
    ASSERT_TRUE(part->GetbChanged());
    project()->TransferToModel();
    EXPECT_EQ(guids().size(), before.size()) << names().join(u'|').toStdString();
    EXPECT_FALSE(guids().contains(before.constFirst()));
    // The receiving list shows what the zone holds now, whereas the building-wide database shows
    // whether the replaced elements are really gone. Both are checked, because an element could
    // leave the list and still remain in the database.
    TQDConstructionElementsDB *all = TQDConstructionElementsDB::oOf(building);
    ASSERT_TRUE(all);
    for (const QString &guid : before)
        EXPECT_FALSE(all->oGetElementByGUID(guid));
    const QStringList beforeRoof = guids();
    part->SeteRoofType(0);
    project()->TransferToModel();
    const QStringList after = guids();
    // Guards the loop below, which would pass without checking anything meaningful if the transfer
    // had produced no elements.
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
    // Both parts are rebuilt before their volumes are read, so that v0 and v1 reflect the new
    // heights and storeys. The zone is then compared with the parts' own figures instead of fixed
    // numbers.
    part->pRebuild();
    second->pRebuild();
    const TKXCurrency v0 = part->GetnVolume();
    const TKXCurrency v1 = second->GetnVolume();
    project()->TransferToModel();
    EXPECT_EQ(zone->GetnV_e(), v0 + v1);
    EXPECT_EQ(zone->GetnA_NGF(), part->nGetA_N() + second->nGetA_N());
    // Volumes and usable areas add up over the parts, but the apartments do not: 2 and 1 give 2,
    // not 3. The storey height likewise stays at 2.75 beside the second part's 1.9.
    EXPECT_EQ(zone->GetiNumAppartments(), 2);
    EXPECT_EQ(zone->GetnH_G(), TKXCurrency(2.75));
    bool gt1 = false;
    bool gt2 = false;
    for (const QString &name : names()) {
        gt1 = gt1 || name.startsWith(QLatin1String("GT1 "));
        gt2 = gt2 || name.startsWith(QLatin1String("GT2 "));
        // Once a second part exists the first one is prefixed too, so no element may keep its bare
        // name. The two flags make sure that both parts contributed elements.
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
    // The variant hands out one object that is used in two roles: here through the interface with
    // the lock and modified state, further down as the wizard that fills the popup menu.
    auto *wizard = dynamic_cast<AssistantProject *>(variants.constFirst()->oGetAssistantProject());
    ASSERT_TRUE(wizard);
    // Holds without any further change, because SetUp has marked part 0 and nothing has been
    // transferred yet.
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
    // A locked wizard reports nothing to take over even though both parts are still untranslated.
    // Unlocking brings the modified state back without a new change, so the lock hides pending
    // work and does not discard it.
    EXPECT_FALSE(wizard->bIsModified());
    // A fresh menu is filled for the locked state, so that the entry from the first filling cannot
    // be found by mistake.
    KXPopupMenu locked;
    navigation->pFillPopupMenu(locked);
    EXPECT_EQ(locked.find(QStringLiteral("newBuildingPart")), nullptr);
    wizard->SetbLocked(false);
    EXPECT_TRUE(wizard->bIsModified());

    wizard->pTransferToModel();
    EXPECT_FALSE(wizard->bIsModified());
    // Two default parts of 204.8 each give 409.6, which shows that the part added through the menu
    // was translated as well.
    EXPECT_EQ(zone->GetnV_e(), TKXCurrency(409.6));
    EXPECT_FALSE(elements().isEmpty());
}

} // namespace

namespace {

// The window rows of a side's area calculator: 2 × 1,5 m × 2 m and 3 m² as a value, 9 m² in all.
TKXShapes *windowRows(TVLGroundPlanEdge *side)
{
    TKXObjectFactory *factory = side ? side->oGetFactory() : nullptr;
    if (!factory)
        return nullptr;
    // The rows are stored below the side's database path, which is empty until the side has been
    // saved. Creating them earlier would give them a path that starts with the comma.
    if (side->strDBPath().isEmpty())
        side->pSave();
    auto *rows = factory->oCreate<TKXShapes>(side->strDBPath() + QStringLiteral(",WAShapes"), nullptr);
    rows->SetoParent(side);
    rows->OnAddChild(nullptr);
    rows->OnAddChild(nullptr);
    auto *rectangle = qobject_cast<TKXShape *>(rows->oGetChild(0));
    auto *value = qobject_cast<TKXShape *>(rows->oGetChild(1));
    rectangle->SeteShapeType(2);
    rectangle->SetiMultiplicator(2);
    rectangle->SetnSize1(TKXCurrency(1.5));
    rectangle->SetnSize2(TKXCurrency(2.0));
    // This row keeps its initial shape type, for which the first size alone counts as the area.
    // With the rectangles the sum is 2 × 1.5 × 2.0 + 3.0 = 9.0.
    value->SetnSize1(TKXCurrency(3.0));
    rows->pSave();
    // Carries the sum of the rows over to the side, so that the window area and the calculator
    // agree when the part is translated.
    side->SetnWindowsArea(rows->nGetArea());
    return rows;
}

// The element made for the part's wall window, found through the back links of its wall and its window.
TQDConstructionElement *wallWindowOf(TVLBuildingPart *part, TQDBuilding *building)
{
    TQDConstructionElementsDB *all = TQDConstructionElementsDB::oOf(building);
    for (TVLSurface *surface : part->oGetSurfaces()->surfaces())
        for (TVLSurface *opening : surface->openings())
            if (opening->GetaName().startsWith(QLatin1String("Fenster AW "))) {
                TQDConstructionElement *wall = all ? all->oGetElementByGUID(surface->GetaConstructionElementBackLink()) : nullptr;
                for (TQDConstructionElement *child : wall ? wall->childElements() : QList<TQDConstructionElement *>())
                    if (child->GetaGUID() == opening->GetaConstructionElementBackLink())
                        return child;
            }
    return nullptr;
}

// Counts the area calculator rows stored at the element; an element without such a list counts as
// 0.
qsizetype rowCount(TQDConstructionElement *element)
{
    TKXBusinessObject *list = CalculatorLists::oFind(element, "TKXShapes", CalculatorLists::AreaNode);
    return list ? list->iChildCount() : 0;
}

// Follows the calculator rows from the side to the window element, first for part 0 and then for a
// second part that is translated twice.
TEST_F(Translation, WindowElementsTakeTheRowsOfTheWindowsCalculator)
{
    TKXShapes *rows = windowRows(side("nA"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->nGetArea(), TKXCurrency(9.0));
    project()->TransferToModel();
    TQDConstructionElement *window = wallWindowOf(part, building);
    ASSERT_TRUE(window) << names().join(u'|').toStdString();
    EXPECT_TRUE(window->bHasAreaCalculatorRows());
    EXPECT_EQ(rowCount(window), 2);
    EXPECT_EQ(window->nGetCalculatorArea(), TKXCurrency(9.0));
    EXPECT_EQ(window->GetaShapes(), rows->strGetFormula());
    EXPECT_EQ(window->GetnArea(), TKXCurrency(9.0));
    // The window's own rows stay where they are.
    EXPECT_EQ(rows->iChildCount(), 2);

    // A later part's window element is found again by its back link: its rows are replaced, not added to.
    TVLBuildingPart *second = project()->oAddBuildingPart();
    ASSERT_TRUE(second);
    TKXShapes *secondRows = windowRows(qobject_cast<TVLGroundPlanEdge *>(second->oFindEdge(QStringLiteral("nA"))));
    ASSERT_TRUE(secondRows);
    project()->TransferToModel();
    TQDConstructionElement *secondWindow = wallWindowOf(second, building);
    ASSERT_TRUE(secondWindow) << names().join(u'|').toStdString();
    const QString guid = secondWindow->GetaGUID();
    EXPECT_EQ(rowCount(secondWindow), 2);
    // Retranslates the second part alone. Its window element keeps its GUID, so rows appended
    // instead of replaced would show up as 4 rows and an area of 18.0.
    second->SetbChanged(true);
    project()->TransferToModel();
    secondWindow = wallWindowOf(second, building);
    ASSERT_TRUE(secondWindow);
    EXPECT_EQ(secondWindow->GetaGUID(), guid);
    EXPECT_EQ(rowCount(secondWindow), 2);
    EXPECT_EQ(secondWindow->nGetCalculatorArea(), TKXCurrency(9.0));
}

// Records what the assistant asks of the main window, with the wizard's state as the buttons would show it.
class RecordingDesktop : public DesktopHost
{
public:
    QObject *oGetMainWindow() override { return nullptr; }
    QObject *oGetArea(const QString &) override { return nullptr; }
    void pUpdateGeoAssistantButtons() override
    {
        // Writes both states as 0 or 1 into one string, so a test can compare a button update with
        // a plain text. Until the fixture has supplied the wizard, the entry is just "buttons".
        log.append(wizard ? QStringLiteral("buttons locked %1 modified %2").arg(int(wizard->bIsLocked())).arg(int(wizard->bIsModified()))
                          : QStringLiteral("buttons"));
    }
    void pSetBusy(bool busy) override { log.append(busy ? QStringLiteral("busy") : QStringLiteral("idle")); }

    // Not owned; it stays null while the project is being opened, when updates may already arrive.
    AssistantProject *wizard = nullptr;
    QStringList log;
};

// The project opened with a desktop.
class TranslationOnDesktop : public Translation
{
protected:
    // The constructor runs before SetUp, so the desktop is already among the options when the base
    // fixture starts its work.
    TranslationOnDesktop() { contextOptions.desktop = &desktop; }
    void SetUp() override
    {
        Translation::SetUp();
        desktop.wizard = dynamic_cast<AssistantProject *>(all<TQDVariant>().constFirst()->oGetAssistantProject());
        ASSERT_TRUE(desktop.wizard);
        // Drops whatever was logged during opening, so that the tests see their own messages
        // alone.
        desktop.log.clear();
    }
    // The project goes before the desktop it was given.
    void TearDown() override { opened.reset(); }
    // Members of a derived class are destroyed before those of its base. Without the reset in
    // TearDown the project would outlive this object and still hold a pointer to it.
    RecordingDesktop desktop;
};

TEST_F(TranslationOnDesktop, TheHourglassAndTheMainWindowsButtonsFollowTheAssistant)
{
    // A translation runs under the hourglass and leaves the buttons with nothing to take over.
    project()->TransferToModel();
    ASSERT_FALSE(desktop.log.isEmpty());
    EXPECT_EQ(desktop.log.constFirst(), QStringLiteral("busy"));
    EXPECT_EQ(desktop.log.constLast(), QStringLiteral("idle"));
    EXPECT_EQ(desktop.log.count(QStringLiteral("busy")), 1);
    EXPECT_EQ(desktop.log.count(QStringLiteral("idle")), 1);
    // As "busy" is the first entry and "idle" the last, this update must have come between them,
    // while the hourglass was still showing.
    EXPECT_TRUE(desktop.log.contains(QStringLiteral("buttons locked 0 modified 0"))) << desktop.log.join(u'|').toStdString();

    struct Step
    {
        const char *what;
        std::function<void()> change;
        const char *shown;
    };
    // The steps build on each other and must keep this order. Unlocking shows "modified 1" because
    // the change from the first step is still pending, and it stays pending until the changes are
    // taken over. Locking through the project and through the wizard has to give the same picture.
    const Step steps[] = {
        {"a changed part", [this] { part->SetiStorys(2); }, "buttons locked 0 modified 1"},
        {"the project locked", [this] { project()->SetbLocked(true); }, "buttons locked 1 modified 0"},
        {"the project unlocked", [this] { project()->SetbLocked(false); }, "buttons locked 0 modified 1"},
        {"the wizard locked", [this] { desktop.wizard->SetbLocked(true); }, "buttons locked 1 modified 0"},
        {"the wizard unlocked", [this] { desktop.wizard->SetbLocked(false); }, "buttons locked 0 modified 1"},
        {"the changes taken over", [this] { desktop.wizard->pTransferToModel(); }, "buttons locked 0 modified 0"},
        {"a new part", [this] { project()->oGetParts()->OnAddChild(nullptr); }, "buttons locked 0 modified 1"},
    };
    for (const Step &step : steps) {
        desktop.log.clear();
        step.change();
        ASSERT_FALSE(desktop.log.isEmpty()) << step.what;
        // A step may log several updates, and a transfer adds its busy and idle entries. Filtering
        // and taking the last update compares the state in which the buttons are finally left.
        QStringList buttons = desktop.log.filter(QStringLiteral("buttons"));
        ASSERT_FALSE(buttons.isEmpty()) << step.what;
        EXPECT_EQ(buttons.constLast(), QString::fromUtf8(step.shown)) << step.what;
    }

    // A project entered without the assistant translates nothing, yet the hourglass comes and goes.
    context->oGetProjectGeneral()->setProperty("eAssistentType", 1);
    desktop.log.clear();
    project()->TransferToModel();
    EXPECT_EQ(desktop.log, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
}

} // namespace

namespace {

// The elements made for a part's surfaces, by the surfaces' back links (top-level elements only).
QStringList linkedElements(TVLSurfaceContainer *surfaces, TQDBuilding *building)
{
    QStringList guids;
    TQDConstructionElementsDB *all = TQDConstructionElementsDB::oOf(building);
    for (TVLSurface *surface : surfaces ? surfaces->surfaces() : QList<TVLSurface *>())
        if (TQDConstructionElement *element = all ? all->oGetElementByGUID(surface->GetaConstructionElementBackLink()) : nullptr)
            guids.append(element->GetaGUID());
    return guids;
}

TEST_F(Translation, OnlyTheChangedPartAndThoseAfterItAreTranslatedAndNothingIsDeleted)
{
    TVLBuildingPart *second = project()->oAddBuildingPart();
    TVLBuildingPart *third = project()->oAddBuildingPart();
    ASSERT_TRUE(second && third);
    project()->TransferToModel();
    const QStringList before = guids();
    const QStringList first = linkedElements(part->oGetSurfaces(), building);
    const QStringList last = linkedElements(third->oGetSurfaces(), building);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(last.isEmpty());
    // Names put by hand on an element of part 0 and of part 2 show which part was translated again.
    TQDConstructionElementsDB *all = TQDConstructionElementsDB::oOf(building);
    TQDConstructionElement *untouched = all->oGetElementByGUID(first.constFirst());
    TQDConstructionElement *redone = all->oGetElementByGUID(last.constFirst());
    const QString redoneName = redone->GetaName();
    // Makes sure the name really comes from the translation before it is overwritten; otherwise
    // its return further down would prove nothing.
    ASSERT_TRUE(redoneName.startsWith(QStringLiteral("GT%1 ").arg(third->GetiID()))) << redoneName.toStdString();
    untouched->SetaName(QStringLiteral("von Hand"));
    redone->SetaName(QStringLiteral("von Hand"));

    second->SetbChanged(true);
    project()->TransferToModel();
    // Equal lists mean that no element was added, removed, replaced or moved. The two pointers
    // taken before the transfer can therefore still be read afterwards.
    EXPECT_EQ(guids(), before);
    EXPECT_EQ(untouched->GetaName(), QStringLiteral("von Hand"));
    // Just the second part was marked, yet the third gets its generated name back: translation
    // runs from the first changed part to the end. The hand-written name on part 0 survives
    // because that part comes earlier.
    EXPECT_EQ(redone->GetaName(), redoneName);
    EXPECT_FALSE(second->GetbChanged());
    EXPECT_FALSE(third->GetbChanged());
}

// Guards against duplicates: elements made for dormer surfaces must be found again by their back
// links, as those of the part's own surfaces are.
TEST_F(Translation, ADormerOfALaterPartTranslatedTwiceKeepsOneSetOfElements)
{
    TVLBuildingPart *second = project()->oAddBuildingPart();
    ASSERT_TRUE(second);
    // A pitched roof of 3 m with a heated roof storey carries the dormer.
    TVLGeometricParameter *slope = second->oGetRoofParameters()->oGetParameterByName(QStringLiteral("nSlopeHeight"));
    ASSERT_TRUE(slope);
    slope->SetnValue(TKXCurrency(3.0));
    second->SetnRoofStoryHeight(TKXCurrency(2.0));
    second->SeteRoofConditionType(2);
    auto *side = qobject_cast<TVLGroundPlanEdge *>(second->oFindEdge(QStringLiteral("nA")));
    ASSERT_TRUE(side);
    TVLGaubenContainer *dormers = side->oMakeGaubenContainer();
    ASSERT_TRUE(dormers);
    TVLGaubenModel *dormer = dormers->oAddDormer();
    ASSERT_TRUE(dormer);
    project()->TransferToModel();
    const QStringList before = guids();
    const QStringList dormerElements = linkedElements(dormer->oGetSurfaces(), building);
    ASSERT_FALSE(dormerElements.isEmpty()) << names().join(u'|').toStdString();

    EXPECT_GE(dormerElements.size(), 3);
    EXPECT_TRUE(names().contains(QStringLiteral("GT%1 Gaubenfront Nord").arg(second->GetiID())))
        << names().join(u'|').toStdString();

    second->SetbChanged(true);
    project()->TransferToModel();
    // Compares the dormer's elements separately from the full list, so a failure shows whether the
    // dormer's back links or other elements changed.
    EXPECT_EQ(linkedElements(dormer->oGetSurfaces(), building), dormerElements);
    EXPECT_EQ(guids(), before) << names().join(u'|').toStdString();
    // The dormer's volume counts once in the zone.
    EXPECT_EQ(zone->GetnV_e(), part->GetnVolume() + second->GetnVolume() + dormer->GetnVolume());
}

} // namespace

namespace {

TEST_F(Translation, PartsOf400And200CubicMetresGiveTheZonesFigures)
{
    // 80 m² over a heated basement of 2,05 m and one storey of 2,75 m (with the slab 5 m): 400 m³, usable
    // area by the flat factor. 50 m² with two storeys of 1,9 m (4 m): 200 m³, usable area by the height.
    auto length = [](TVLBuildingPart *of, const char *side, double value) {
        auto *edge = qobject_cast<TVLGeometricParameter *>(of->oFindEdge(QLatin1String(side)));
        ASSERT_TRUE(edge) << side;
        edge->SetnValue(TKXCurrency(value));
    };
    length(part, "nA", 10.0);
    part->SetnStoryHeight(TKXCurrency(2.75));
    part->SeteBasementConditionType(2);
    part->SetnBasement(TKXCurrency(2.05));
    part->SetiAppartments(2);
    TVLBuildingPart *second = project()->oAddBuildingPart();
    ASSERT_TRUE(second);
    length(second, "nA", 10.0);
    length(second, "nB", 5.0);
    second->SetiStorys(2);
    second->SetnStoryHeight(TKXCurrency(1.9));
    second->SetiAppartments(1);

    struct Case
    {
        quint16 storeys;
        double netVolume;
    };
    // The number of storeys in the zone selects the net volume factor: 600 × 0.76 = 456 for three
    // storeys and 600 × 0.80 = 480 for four.
    for (const Case &c : {Case{3, 456.0}, Case{4, 480.0}}) {
        zone->Setin_G(c.storeys);
        // The storey count belongs to the zone, so the part is marked by hand to have the zone's
        // figures computed again in the second round.
        part->SetbChanged(true);
        project()->TransferToModel();
        ASSERT_EQ(part->GetnVolume(), TKXCurrency(400.0));
        ASSERT_EQ(second->GetnVolume(), TKXCurrency(200.0));
        // 128 + 200 × (1 / 1,9 − 0,04)
        EXPECT_EQ(NameValueCodec::strFormatFixed(zone->GetnA_NGF().raw(), 2), QStringLiteral("225,26"));
        // The first part gives 400 × 0.32 = 128 and the second about 200 × 0.4863 = 97.26,
        // together 225.26. The text comparison above checks two decimals, this one the full stored
        // value.
        EXPECT_EQ(zone->GetnA_NGF(), TKXCurrency(128.0) + TKXCurrency(200.0 * (1.0 / 1.9 - 0.04)));
        EXPECT_EQ(zone->GetnV_e(), TKXCurrency(600.0));
        EXPECT_EQ(zone->GetiNumAppartments(), 2);
        EXPECT_EQ(zone->GetnH_G(), TKXCurrency(2.75));
        EXPECT_EQ(zone->GetnV(), TKXCurrency(c.netVolume)) << c.storeys;
    }
}

} // namespace
