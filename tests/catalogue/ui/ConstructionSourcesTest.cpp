/*
 * Drives the pages that list building constructions by source, using a real catalogue factory on a
 * fixture database rather than mocks. The fixture hangs each page's adapter below a host widget
 * object that collects the constructions opened for editing, while a listener collects the
 * notifications the source sends. The tests then act as a user would, through menu actions and
 * grid clicks, and compare the source's children, the grid's rows and the recorded notifications.
 * A page is usable only after its source has been given an adapter and shown, so each test starts
 * with the fixture's helper for that.
 */
#include "CatalogueAdapters.h"
#include "ClassRegistry.h"
#include "ConstructionSourcePages.h"
#include "MasterDataFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPConstructionSources.h"
#include "TKXBPFactory.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include <cmath>

namespace {

// Records what an object tells its observers.
class Listener : public TKXObject
{
public:
    void OnNotify(TKXObject *sender, quint8 code) override { heard.append({sender, code}); }
    bool bHeard(const TKXObject *sender, quint8 code) const
    {
        for (const auto &[from, what] : heard)
            if (from == sender && what == code)
                return true;
        return false;
    }
    // Sender and code in order of arrival. The senders are only compared, not dereferenced, so a
    // pair may outlive the object that sent it.
    QList<QPair<TKXObject *, quint8>> heard;
};

// The page area: it takes the constructions the source pages open.
class SourcePageHost : public TKXBAFrameObject
{
public:
    void pEditItem(TKXObject *item) override { edited.append(item); }
    QList<TKXObject *> edited;
};

// The construction sources of the catalogue factory on a fresh master database; each is given its page
// adapter below a host that stands for the page area, so its page shows.
class ConstructionSources : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it is checked
        // here before db is used.
        ASSERT_FALSE(HasFatalFailure());
        // Adapters are requested by class name further down, here and in show(), so their classes
        // are registered first.
        registerCatalogueAdapters(ClassRegistry::instance());
        catalogue = kxCreate<TKXBPFactory>(db);
        ASSERT_NE(catalogue->pCreateConstructions(nullptr), nullptr);
        host = kxCreate<SourcePageHost>();
        editorAdapter = catalogue->oGetAdapter(QStringLiteral("TKXBPBAConstruction"));
        ASSERT_NE(editorAdapter, nullptr);
        host->pAddChildAdapter(editorAdapter);
        listener = kxCreate<Listener>();
    }
    void TearDown() override
    {
        // The catalogue goes first, while the host and listener that its adapters and sources were
        // attached to still exist. The base class comes last because the catalogue was created on
        // its db.
        kxFree(catalogue);
        kxFree(host);
        kxFree(listener);
        MasterDataFixture::TearDown();
    }
    // The source of that class shown on its page.
    TKXBPConstructionList *show(const char *sourceClass, const char *adapterClass)
    {
        // The cast gives null both for a missing list and for one of another class. Callers
        // therefore assert on the result before using it.
        auto *source = qobject_cast<TKXBPConstructionList *>(catalogue->oFindList(QLatin1String(sourceClass)));
        EXPECT_NE(source, nullptr) << sourceClass;
        if (!source)
            return nullptr;
        TKXBAObject *adapter = catalogue->pCreateAdapter(QLatin1String(adapterClass));
        EXPECT_NE(adapter, nullptr) << adapterClass;
        host->pAddChildAdapter(adapter);
        source->pSetAdapter(adapter);
        source->pAddObserver(listener);
        source->pShow();
        return source;
    }
    static TKXBPBAConstructionList *adapterOf(TKXBPConstructionList *source)
    {
        return dynamic_cast<TKXBPBAConstructionList *>(source->oGetAdapter());
    }
    static TFrameKXBPGuiConstructionBasic *pageOf(TKXBPConstructionList *source)
    {
        // Needs a source that show() has already given its adapter, since the result of
        // adapterOf() is used unchecked.
        return dynamic_cast<TFrameKXBPGuiConstructionBasic *>(adapterOf(source)->oGetFrame());
    }
    static QStringList rows(TFrameKXBPGuiConstructionBasic *page)
    {
        QStringList found;
        // Joins name and U-value of each row, for example "Dach Bestand|0,28". Column 0, which
        // holds the group, is left out; its span is checked separately.
        for (int row = 0; row < page->grid()->rowCount(); ++row)
            found.append(page->grid()->item(row, 1)->text() + QLatin1Char('|') + page->grid()->item(row, 2)->text());
        return found;
    }
    static void clickRow(TFrameKXBPGuiConstructionBasic *page, int row)
    {
        // Setting the current cell does not emit cellClicked in Qt, so the signal is emitted by
        // hand to reach the page's click handling.
        page->grid()->setCurrentCell(row, 1);
        emit page->grid()->cellClicked(row, 1);
    }
    static NameValueList entryRow(const QString &name, int area, int node, double uValue)
    {
        NameValueList row;
        row.appendNameValue(QStringLiteral("aName"), name);
        row.appendNameValue(QStringLiteral("iBuildingArea"), QString::number(area));
        row.appendNameValue(QStringLiteral("iTreeNode"), QString::number(node));
        // QString::number writes a point in every locale, so 1.2 is turned into "1,2". The grid
        // later shows it with two decimals as "1,20".
        row.appendNameValue(QStringLiteral("nUWert"), QString::number(uValue).replace(QLatin1Char('.'), QLatin1Char(',')));
        row.appendNameValue(QStringLiteral("iSourceID"), QStringLiteral("2"));
        return row;
    }

    TKXBPFactory *catalogue = nullptr;
    SourcePageHost *host = nullptr;
    TKXBAObject *editorAdapter = nullptr;
    Listener *listener = nullptr;
};

} // namespace

// An entry added while a construction is opened gets the number of its source, is opened with the editor's
// adapter and announced (103); deleting it announces 102 and takes its row away.
TEST_F(ConstructionSources, AddedEntriesCarryTheirSourceAndDeletingAnnouncesIt)
{
    struct Case
    {
        const char *source;
        const char *adapter;
        const char *title;
        // Expected number of the source, and also the switch for the delete step: 0 means the menu
        // action must be disabled.
        int sourceID;
    };
    const Case cases[] = {{"TKXBPConstructionNeubau", "TKXBPBAConstructionNeubau", "Neubau", 0},
                          {"TKXBPConstructionTypologie", "TKXBPBAConstructionTypologie", "Typologie", 1},
                          {"TKXBPConstructionOwn", "TKXBPBAConstructionOwn", "Eigene", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        TKXBPConstructionList *source = show(c.source, c.adapter);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->GeteConstructionSource(), c.sourceID);
        TFrameKXBPGuiConstructionBasic *page = pageOf(source);
        ASSERT_NE(page, nullptr);
        page->show();
        EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("Label_Title"))->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(page->grid()->horizontalHeaderItem(1)->text(), "Bezeichnung");
        EXPECT_EQ(page->grid()->horizontalHeaderItem(2)->text(), "UWert");

        // Nothing opened yet: the entry is only appended.
        page->menu()->findChild<QAction *>(QStringLiteral("mnAdd"))->trigger();
        ASSERT_EQ(source->iChildCount(), 1);
        EXPECT_TRUE(listener->heard.isEmpty());
        // Fills the grid so that row 0 exists before it is clicked. The later add and delete are
        // checked without such a call, so there the page has to update itself.
        page->pLoadFromObject();
        clickRow(page, 0);
        TKXBPConstruction *opened = adapterOf(source)->oOpenedConstruction();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->oGetAdapter(), editorAdapter);
        EXPECT_TRUE(host->edited.contains(opened));

        page->menu()->findChild<QAction *>(QStringLiteral("mnAdd"))->trigger();
        ASSERT_EQ(source->iChildCount(), 2);
        auto *entry = qobject_cast<TKXBPListConstruction *>(source->children().last());
        EXPECT_EQ(entry->GetiSourceID(), c.sourceID);
        // The new entry itself is the sender here, whereas a removal is announced by the source.
        EXPECT_TRUE(listener->bHeard(entry, KXNotify::ChildCreated));
        EXPECT_EQ(page->grid()->rowCount(), 2);
        ASSERT_NE(adapterOf(source)->oOpenedConstruction(), nullptr);
        // Asked from the adapter again, because the add has opened the new entry's construction in
        // place of the first one. The construction and its entry are separate objects matched by
        // their number.
        EXPECT_EQ(adapterOf(source)->oOpenedConstruction()->GetiID(), entry->GetiID());

        // The new building's entries are not deleted through the page.
        page->grid()->setCurrentCell(1, 1);
        QAction *remove = page->menu()->findChild<QAction *>(QStringLiteral("mnDelete"));
        EXPECT_EQ(remove->isEnabled(), c.sourceID != 0);
        // Triggering a disabled QAction does nothing, so for source 0 the entry is removed through
        // the source directly. Both ways must lead to the same announcement and row count.
        if (c.sourceID != 0)
            remove->trigger();
        else
            source->OnDeleteChild(entry);
        EXPECT_TRUE(listener->bHeard(source, KXNotify::ChildRemoved));
        EXPECT_EQ(source->iChildCount(), 1);
        EXPECT_EQ(page->grid()->rowCount(), 1);
        // The next round expects an empty record before its first click, and the listener is
        // shared by all three sources.
        listener->heard.clear();
    }
}

// Code 4 from the opened construction gives the entry its name and U-value and refreshes its row.
TEST_F(ConstructionSources, ChangedConstructionRenamesItsEntryAndRefreshesTheRow)
{
    TKXBPConstructionList *source = show("TKXBPConstructionOwn", "TKXBPBAConstructionOwn");
    ASSERT_NE(source, nullptr);
    TFrameKXBPGuiConstructionBasic *page = pageOf(source);
    page->show();
    source->pAddChildFromList(entryRow(QStringLiteral("Alt"), 0, 0, 1.0));
    page->pLoadFromObject();
    clickRow(page, 0);
    TKXBPConstruction *opened = adapterOf(source)->oOpenedConstruction();
    ASSERT_NE(opened, nullptr);
    // The entry's number opened the stored construction of that number, with its layers.
    ASSERT_FALSE(opened->layers().isEmpty());
    opened->layers().first()->SetnThickness(TKXCurrency(2.0));
    opened->SetaName(QStringLiteral("Außenwand neu"));
    // Sent only after the name and thickness are set, since the entry takes its values over at
    // this moment.
    opened->pNotifyObservers(opened, TKXBPListConstruction::kConstructionChanged);
    // The expected value is read from the construction and rounded to two decimals: 0.1234 becomes
    // 12.34, then 12, then 0.12.
    const double uValue = std::round(opened->GetnUValue().toDouble() * 100.0) / 100.0;
    auto *entry = qobject_cast<TKXBPListConstruction *>(source->children().first());
    EXPECT_EQ(entry->GetaName(), "Außenwand neu");
    EXPECT_EQ(entry->GetnUWert(), TKXCurrency(uValue));
    // The grid is not loaded again before this, so the new text can only come from the
    // notification. The fixed format keeps trailing zeros, as in "0,20".
    EXPECT_EQ(rows(page), QStringList({QStringLiteral("Außenwand neu|") + QString::number(uValue, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))}));
    // Other codes leave the entry as it is.
    opened->SetaName(QStringLiteral("Noch neuer"));
    opened->pNotifyObservers(opened, KXNotify::Changed);
    EXPECT_EQ(entry->GetaName(), "Außenwand neu");
}

// The project page lists the building's constructions; the other pages the entries of their building area,
// entries of one group sharing the first column.
TEST_F(ConstructionSources, PagesListTheirEntriesByBuildingAreaAndGroup)
{
    TKXBPConstructionList *project = show("TKXBPConstructionProject", "TKXBPBAConstructionProject");
    ASSERT_NE(project, nullptr);
    for (const auto &[name, u] : {std::pair{"Dach Bestand", 0.28}, std::pair{"Wand Bestand", 1.4}}) {
        auto *construction = catalogue->oCreate<TKXBPConstruction>(QString(), project);
        construction->SetaName(QString::fromUtf8(name));
        construction->SetnUValue(TKXCurrency(u));
    }
    // The constructions were added after the page was shown, so the grid has to be filled again.
    pageOf(project)->pLoadFromObject();
    EXPECT_EQ(rows(pageOf(project)), QStringList({QStringLiteral("Dach Bestand|0,28"), QStringLiteral("Wand Bestand|1,40")}));

    TKXBPConstructionList *typology = show("TKXBPConstructionTypologie", "TKXBPBAConstructionTypologie");
    ASSERT_NE(typology, nullptr);
    typology->pAddChildFromList(entryRow(QStringLiteral("Wand 1"), 1, 5, 1.2));
    typology->pAddChildFromList(entryRow(QStringLiteral("Wand 2"), 2, 5, 0.9));
    typology->pAddChildFromList(entryRow(QStringLiteral("Wand 3"), 2, 5, 0.8));
    typology->pAddChildFromList(entryRow(QStringLiteral("Dach 1"), 2, 6, 0.5));
    TFrameKXBPGuiConstructionBasic *page = pageOf(typology);
    struct Case
    {
        int area;
        QStringList shown;
        // Rows covered by the first cell of column 0, that is, the size of the first group shown.
        // Qt reports 1 for a cell without a span.
        int groupRows;
    };
    // Area 0 shows everything, so tree node 5 covers Wand 1 to 3 and spans 3 rows. Area 2 drops
    // Wand 1 and leaves 2, and area 1 leaves Wand 1 alone. As the spans shrink from case to case,
    // one left over from an earlier load would be noticed.
    const Case cases[] = {{0, {"Wand 1|1,20", "Wand 2|0,90", "Wand 3|0,80", "Dach 1|0,50"}, 3},
                          {2, {"Wand 2|0,90", "Wand 3|0,80", "Dach 1|0,50"}, 2},
                          {1, {"Wand 1|1,20"}, 1}};
    for (const Case &c : cases) {
        page->pSetBuildingArea(c.area);
        page->pLoadFromObject();
        EXPECT_EQ(rows(page), c.shown) << c.area;
        EXPECT_EQ(page->grid()->rowSpan(0, 0), c.groupRows) << c.area;
    }
    // Preparing the page shows every area again.
    typology->pShow();
    // The last case left the page on area 1 with a single row, so four rows show that the filter
    // was reset and the grid filled anew.
    EXPECT_EQ(page->grid()->rowCount(), 4);
}
