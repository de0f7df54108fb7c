#include "ElementsFixture.h"
#include "ScriptedDialogs.h"

namespace {

// The context menus of zones, lighting domains, element folders and element links on the real classes,
// and what their items do.
class ContextMenuTest : public ElementsTest
{
protected:
    static QStringList captions(const KXPopupMenu &menu)
    {
        QStringList list;
        for (const KXPopupMenuItem &item : menu.items())
            list.append(item.caption);
        return list;
    }
    KXPopupMenu menuOf(TKXDBObject *object)
    {
        KXPopupMenu menu;
        menu.append({QStringLiteral("stale"), QStringLiteral("Alt")});   // a filled menu starts empty
        object->pFillPopupMenu(menu);
        return menu;
    }
    TQDConstructionElementDir *firstDir(TQDZone *zone) { return domainsOf(zone).first()->oGetDirs()->oGetFirstDir(); }

    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(ContextMenuTest, TheZoneListOffersANewZoneOnlyInProjectsWithSeveralZones)
{
    struct Case
    {
        int projectType;
        QStringList names;
    };
    const QStringList newZone{QStringLiteral("popMenuNewZone")};
    for (const Case &c : {Case{1, {}}, Case{2, {}}, Case{3, newZone}, Case{4, newZone}, Case{5, {}}}) {
        context->projectType = c.projectType;
        const KXPopupMenu menu = menuOf(zones);
        EXPECT_EQ(menu.names(), c.names) << c.projectType;
        if (!menu.isEmpty())
            EXPECT_EQ(captions(menu), QStringList{QStringLiteral("Neue Zone")});
    }
    context->projectType = 4;
    EXPECT_TRUE(menuOf(zones).trigger(QStringLiteral("popMenuNewZone")));
    ASSERT_EQ(zones->zones().size(), 1);
    EXPECT_EQ(zones->zones().first()->GetaName(), "Zone1");
}

TEST_F(ContextMenuTest, AZoneOffersDeletionOnlyBesideOtherZonesThenASeparatorAndCopying)
{
    struct Case
    {
        int projectType;
        int zoneCount;
        QStringList names;
        QStringList captions;
    };
    const Case cases[] = {
        {4, 1, {"popMenuNewZone", "mnItem1", "CopyZone"}, {"Neue Zone", "-", "Zone kopieren"}},
        {4, 2, {"popMenuNewZone", "popMenuDelZone", "mnItem2", "CopyZone"}, {"Neue Zone", "Zone löschen", "-", "Zone kopieren"}},
        {5, 1, {"mnItem0", "CopyZone"}, {"-", "Zone kopieren"}},
        {1, 2, {"popMenuDelZone", "mnItem1", "CopyZone"}, {"Zone löschen", "-", "Zone kopieren"}},
    };
    for (const Case &c : cases) {
        context->projectType = c.projectType;
        while (zones->zones().size() < c.zoneCount)
            addZone();
        while (zones->zones().size() > c.zoneCount)
            zones->pRemoveChild(zones->zones().last());
        TQDZone *zone = zones->zones().last();
        const KXPopupMenu menu = menuOf(zone);
        EXPECT_EQ(menu.names(), c.names) << c.projectType << ' ' << c.zoneCount;
        EXPECT_EQ(captions(menu), c.captions) << c.projectType << ' ' << c.zoneCount;
        if (const KXPopupMenuItem *del = menu.find(QStringLiteral("popMenuDelZone")))
            EXPECT_EQ(del->tag, zones->iIndexOfChild(zone));
        EXPECT_TRUE(menu.find(QStringLiteral("mnItem") + QString::number(c.names.size() - 2))->bIsSeparator());
    }
}

TEST_F(ContextMenuTest, ZoneItemsCopyTheZoneAndDeleteItOnlyWhenConfirmed)
{
    TQDZone *first = addZone();
    first->SetnA_NGF(TKXCurrency(250.0));
    TQDZone *second = addZone();

    EXPECT_TRUE(menuOf(first).trigger(QStringLiteral("CopyZone")));
    ASSERT_EQ(zones->zones().size(), 3);
    EXPECT_EQ(zones->zones().last()->GetaName(), "Kopie von Zone1");
    EXPECT_EQ(zones->zones().last()->GetnA_NGF(), TKXCurrency(250.0));

    dialogs.answer(KXModalResult::No);
    EXPECT_TRUE(menuOf(second).trigger(QStringLiteral("popMenuDelZone")));
    EXPECT_EQ(zones->zones().size(), 3);
    EXPECT_EQ(dialogs.last().instruction, "Wollen Sie das Objekt wirklich löschen?");

    dialogs.answer(KXModalResult::Yes);
    const QString guid = second->GetaGUID();
    EXPECT_TRUE(menuOf(second).trigger(QStringLiteral("popMenuDelZone")));
    EXPECT_EQ(zones->zones().size(), 2);
    EXPECT_FALSE(zones->zones().contains(second));
    EXPECT_EQ(building->oGetZoneByGUID(guid), nullptr);
}

TEST_F(ContextMenuTest, DomainAndFolderNodeShowTheirParentsEntriesAndAFolderAddsElements)
{
    TQDZone *zone = addZone();
    TQDLighteningDomain *domain = domainsOf(zone).first();
    // The zone's element holder has no entries of its own: no separator below nothing.
    EXPECT_TRUE(menuOf(domain).isEmpty());
    EXPECT_TRUE(menuOf(domain->oGetDirs()).isEmpty());

    TQDConstructionElementDir *dir = firstDir(zone);
    const KXPopupMenu menu = menuOf(dir);
    EXPECT_EQ(menu.names(), QStringList{QStringLiteral("mnItemInsertElement1")});
    EXPECT_EQ(captions(menu), QStringList{QStringLiteral("Bauteil erfassen")});

    const int before = elements->topLevelElements().size();
    EXPECT_TRUE(menu.trigger(QStringLiteral("mnItemInsertElement1")));
    ASSERT_EQ(elements->topLevelElements().size(), before + 1);
    EXPECT_EQ(elements->topLevelElements().last()->GetaOtherAdjacentToZoneGUID(), zone->GetaGUID());
    // The folder's list is left as it is.
    EXPECT_EQ(dir->oGetElementList()->iCount(), 0);
}

TEST_F(ContextMenuTest, ElementLinksOfferTheirFolderWindowsAndTheConstructionOfTheirElement)
{
    TQDZone *zone = addZone();
    TQDConstructionElement *wall = addElement(Type::Wall, zone);
    TQDConstructionElement *door = addElement(Type::Door, zone);
    auto *links = make<TQDLinkedConstructionElements>(firstDir(zone));
    auto *wallLink = make<TQDLinkedConstructionElement>(links);
    wallLink->SetaLinkedGuid(wall->GetaGUID());
    auto *doorLink = make<TQDLinkedConstructionElement>(links);
    doorLink->SetaLinkedGuid(door->GetaGUID());
    auto *lostLink = make<TQDLinkedConstructionElement>(links);
    lostLink->SetaLinkedGuid(TKXDBObject::strNewGUID());

    struct Case
    {
        TKXDBObject *object;
        QStringList names;
    };
    const QStringList construction{"mnItemSelectConstruction", "mnItemChangeConstruction"};
    const Case cases[] = {
        {links, {"mnItemInsertElement1"}},
        {wallLink, QStringList{"mnItemInsertElement1", "mnItemInsertElement2", "mnItemSeperator2"} + construction},
        {doorLink, QStringList{"mnItemInsertElement1", "mnItemSeperator1"} + construction},
        {lostLink, {"mnItemInsertElement1", "mnItemInsertElement2"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(menuOf(c.object).names(), c.names) << c.object->metaObject()->className();
    EXPECT_EQ(captions(menuOf(wallLink)),
              (QStringList{"Bauteil erfassen", "Fenster erfassen", "-", "Konstruktion auswählen", "Konstruktion bearbeiten"}));

    // "Fenster erfassen" inserts a window into the wall; the window's link offers its folder's entries.
    EXPECT_TRUE(menuOf(wallLink).trigger(QStringLiteral("mnItemInsertElement2")));
    ASSERT_EQ(wallLink->iChildCount(), 1);
    auto *windowLink = qobject_cast<TQDLinkedConstructionElement *>(wallLink->oGetChild(0));
    ASSERT_NE(windowLink, nullptr);
    EXPECT_EQ(windowLink->oGetLinkedElement()->GeteConstructionType(), Type::Window);
    EXPECT_EQ(menuOf(windowLink).names(), (QStringList{"mnItemInsertElement1", "mnItemSeperator1"} + construction));

    // "Konstruktion bearbeiten" without a catalogue still gives the wall a new project construction.
    EXPECT_TRUE(menuOf(wallLink).trigger(QStringLiteral("mnItemChangeConstruction")));
    ASSERT_NE(wall->oGetConstruction(), nullptr);
    EXPECT_EQ(wall->GetaConstructionGUID(), wall->oGetConstruction()->GetaGUID());
    EXPECT_TRUE(constructions->children().contains(wall->oGetConstruction()));
    // Choosing without a catalogue chooses nothing and keeps the construction.
    EXPECT_TRUE(menuOf(wallLink).trigger(QStringLiteral("mnItemSelectConstruction")));
    EXPECT_EQ(wall->GetaConstructionGUID(), wall->oGetConstruction()->GetaGUID());
}
