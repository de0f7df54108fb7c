/*
 * Reads climatic zones from the master database, first directly through the zone list and a single
 * zone, then through a building that shows its zone on an editor page. On the second path
 * pEditClimaticZone hands a loaded zone to the open page and the zone is gone when the call ends.
 * The page therefore copies what it is shown, and the tests compare the copies. A page has to be
 * opened before the edit, or there is nothing to record.
 */
#include "MasterDataFixture.h"

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProjectContextFakes.h"
#include "TKXBAObject.h"
#include "TQDBuilding.h"
#include "TQDKernelClimaticZones.h"

#include <QPointer>

#include <stdexcept>

namespace {
// The rows carry fixed-point values as the database gives them (decimal comma).
double number(const NameValueList &row, const char *column)
{
    return row.value(QString::fromLatin1(column)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}
} // namespace

// The model's climatic-zone objects on a fresh master database made from the program's script.

TEST_F(MasterDataFixture, TheZoneListNamesTheReferenceClimateAndFindsKeysByName)
{
    auto *zones = make<::TQDKernelClimaticZones>();
    zones->pLoadFrom(masterData);
    // An entry is one line of the form key=name. strGetZoneID goes the other way, from the name to
    // the key.
    EXPECT_TRUE(zones->zones().contains(QStringLiteral("c_RefClimate_Dtl=Referenzklima Deutschland (Potsdam)")))
        << zones->zones().join('|').toStdString();
    // No invented sample zone is left.
    EXPECT_EQ(zones->zones().size(), 1);
    EXPECT_EQ(zones->strGetZoneID(QStringLiteral("Referenzklima Deutschland (Potsdam)")), QStringLiteral("c_RefClimate_Dtl"));
    // An unknown name gives an empty key, not an error.
    EXPECT_TRUE(zones->strGetZoneID(QStringLiteral("Atlantis")).isEmpty());

    // Two zones of one name: the later line's key.
    db->pExecute(QStringLiteral("INSERT INTO TQDClimaticZones (iID, aZone_ID, aName) VALUES (800, 'z_Eins', 'Gleich')"));
    db->pExecute(QStringLiteral("INSERT INTO TQDClimaticZones (iID, aZone_ID, aName) VALUES (801, 'z_Zwei', 'Gleich')"));
    zones->pLoadFrom(masterData);
    // One zone from the script and the two inserted ones. The second load replaces the list; had
    // it appended, there would be four.
    EXPECT_EQ(zones->zones().size(), 3);
    QString laterKey;
    // The loop runs on after a match, so laterKey ends up as the key of the last matching line.
    // That keeps the test independent of the order in which the two rows come back.
    for (const QString &line : zones->zones())
        if (line.endsWith(QStringLiteral("=Gleich")))
            laterKey = line.section('=', 0, 0);
    // Without this check, two empty strings would satisfy the comparison below.
    EXPECT_FALSE(laterKey.isEmpty());
    EXPECT_EQ(zones->strGetZoneID(QStringLiteral("Gleich")), laterKey);
}

TEST_F(MasterDataFixture, TheReferenceZoneLoadsItsRowListsAsTheKernelsClimateDataHoldsThem)
{
    auto *zone = make<::TQDKernelClimaticZone>();
    // The key selects the rows, so it has to be set before the load.
    zone->pSetZoneID(QStringLiteral("c_RefClimate_Dtl"));
    zone->pLoadFrom(masterData);
    const QList<NameValueList> record = zone->rowsOf(QStringLiteral("QDClimaticZones"));
    // Fatal on failure, because first() must not be called on an empty list.
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(number(record.first(), "NJAN"), 1.0);
    EXPECT_EQ(number(record.first(), "NJUL"), 19.0);
    EXPECT_EQ(number(record.first(), "NDEZ"), 0.9);

    // Vertical irradiance by orientation (south 1, east 4, west 5, north 8), January and June.
    struct Case { int orientation; double january; double june; };
    const Case cases[] = {{1, 59, 124}, {4, 25, 150}, {5, 17, 136}, {8, 10, 83}};
    const QList<NameValueList> radiation = zone->rowsOf(QStringLiteral("QDKernelSolarRadiation"));
    ASSERT_EQ(radiation.size(), 4);
    for (const Case &c : cases) {
        // Rows are looked up by orientation, so their order in the result does not matter. The
        // case {4, 25, 150} expects 25 for January and 150 for June in the east row.
        const auto row = std::find_if(radiation.begin(), radiation.end(), [&](const NameValueList &r) {
            return r.value(QStringLiteral("EORIENTATION")).toInt() == c.orientation;
        });
        ASSERT_NE(row, radiation.end()) << c.orientation;
        EXPECT_EQ(row->value(QStringLiteral("EINCLINES")).toInt(), 4);
        EXPECT_EQ(number(*row, "NJAN"), c.january) << c.orientation;
        EXPECT_EQ(number(*row, "NJUN"), c.june) << c.orientation;
    }
    EXPECT_EQ(zone->rowsOf(QStringLiteral("QDKernelMaxSolarRadiation")).size(), 3);
}

TEST_F(MasterDataFixture, AZoneWithoutKeyLoadsNothing)
{
    auto *zone = make<::TQDKernelClimaticZone>();
    zone->pLoadFrom(masterData);
    // The second way to load, started from the database object, has to leave the zone just as
    // empty.
    masterData->pReadObject(zone);
    for (const char *list : {"QDClimaticZones", "QDKernelSolarRadiation", "QDKernelMaxSolarRadiation"})
        EXPECT_TRUE(zone->rowsOf(QString::fromLatin1(list)).isEmpty()) << list;
}

// The climatic-zone page as the model meets it: it notes what it was shown, or raises as a page that
// cannot open.
class TBAProje21ClimaticZone : public TKXBAObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets the page be constructed through its meta-object, which is all that openPage
    // passes on.
    Q_INVOKABLE explicit TBAProje21ClimaticZone(QObject *owner = nullptr) : TKXBAObject(owner) {}
    int iShowGUI() override { return 0; }
    void pCommitObject(TKXObject *) override {}
    void pShow(TKXObject *object) override
    {
        TKXBAObject::pShow(object);
        // Counted before the page may raise, so a failed show counts as well.
        ++shows;
        // Null for an object of another class; the copies from an earlier show then stay as they
        // were.
        zone = qobject_cast<TQDKernelClimaticZone *>(object);
        if (zone) {
            key = zone->strZoneKey();
            temperatures = zone->rowsOf(QStringLiteral("QDClimaticZones"));
            radiation = zone->rowsOf(QStringLiteral("QDKernelSolarRadiation"));
            hasFactory = zone->oGetFactory() != nullptr;
        }
        // Raised after the zone has been noted, so a null pointer afterwards means that the zone
        // was freed, not that it never arrived.
        if (raise)
            throw std::runtime_error("Klimadaten nicht verfügbar");
    }

    int shows = 0;
    bool raise = false;
    // Turns null by itself when the zone is destroyed, which lets a test check the freeing without
    // touching a dead object.
    QPointer<TQDKernelClimaticZone> zone;
    QString key;
    QList<NameValueList> temperatures;
    QList<NameValueList> radiation;
    bool hasFactory = false;
};

namespace {

// A project context on the fresh master database with a building of the real class.
class ClimaticZonePage : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // A fatal failure in the base SetUp ends just that function, so it is checked here before
        // db is used.
        ASSERT_FALSE(HasFatalFailure());
        // Done before the context is created and asked for objects.
        registerModelClasses(ClassRegistry::instance());
        ProjectContextOptions o;
        o.masterDatabase = db;
        o.kernelFactory = &kernel;
        o.navigation = &navigation;
        o.resultViews = &views;
        // One fake serves as both result views and message view.
        o.messageView = &views;
        context = kxCreate<TQDObjectFactory>(o);
        ASSERT_FALSE(context->bSetupFailed());
        // Each object is created under the one before: variants, variant, building.
        auto *variants = context->oCreate<fake::TQDVariants>(QString(), nullptr);
        auto *variant = context->oCreate<fake::TQDVariant>(QString(), variants);
        building = context->oCreate<::TQDBuilding>(QString(), variant);
        ASSERT_NE(building, nullptr);
    }
    void TearDown() override
    {
        // The context works on the database and holds pointers to the fakes, so it goes first,
        // while both still exist.
        kxFree(context);
        MasterDataFixture::TearDown();
    }
    TBAProje21ClimaticZone *openPage()
    {
        // Null if the context returns no page of this class, hence the assertion in the tests.
        return qobject_cast<TBAProje21ClimaticZone *>(context->pCreateAdapter(&TBAProje21ClimaticZone::staticMetaObject));
    }

    fake::KernelFactory kernel;
    fake::Navigation navigation;
    fake::Views views;
    TQDObjectFactory *context = nullptr;
    ::TQDBuilding *building = nullptr;
};

} // namespace

TEST_F(ClimaticZonePage, TheBuildingsZoneIsShownWithItsMasterDataAndFreedAfterwards)
{
    // The building's list of zones comes from the same master data.
    ASSERT_NE(building->oGetClimaticZones(), nullptr);
    // Shows that a new building already carries the key of the reference climate.
    EXPECT_EQ(building->oGetClimaticZones()->strGetZoneID(QStringLiteral("Referenzklima Deutschland (Potsdam)")),
              building->GetaClimaticZoneID());

    building->pEditClimaticZone();   // no page yet: nothing to show, nothing fails
    TBAProje21ClimaticZone *page = openPage();
    ASSERT_NE(page, nullptr);
    building->pEditClimaticZone();
    // One, not two: the edit before the page was opened left no trace on it.
    EXPECT_EQ(page->shows, 1);
    EXPECT_EQ(page->key, QStringLiteral("c_RefClimate_Dtl"));
    EXPECT_TRUE(page->hasFactory);
    ASSERT_EQ(page->temperatures.size(), 1);
    EXPECT_EQ(page->temperatures.first().value(QStringLiteral("NJAN")).replace(',', '.').toDouble(), 1.0);
    EXPECT_EQ(page->radiation.size(), 4);
    EXPECT_TRUE(page->zone.isNull());   // the zone lived only while it was shown
    EXPECT_EQ(page->oGetObject(), nullptr);
}

TEST_F(ClimaticZonePage, AZoneWithoutKeyShowsEmptyAndARaisingPageStillFreesTheZone)
{
    TBAProje21ClimaticZone *page = openPage();
    ASSERT_NE(page, nullptr);
    // The page is still shown once for an empty key, with a zone that has no rows.
    building->SetaClimaticZoneID(QString());
    building->pEditClimaticZone();
    EXPECT_EQ(page->shows, 1);
    EXPECT_TRUE(page->temperatures.isEmpty());
    EXPECT_TRUE(page->radiation.isEmpty());

    building->SetaClimaticZoneID(QStringLiteral("c_RefClimate_Dtl"));
    page->raise = true;
    // The exception passes through pEditClimaticZone to the caller, and the zone has to be freed
    // on that way out too.
    EXPECT_THROW(building->pEditClimaticZone(), std::runtime_error);
    // The empty show and the raising one.
    EXPECT_EQ(page->shows, 2);
    EXPECT_TRUE(page->zone.isNull());
}

#include "ClimaticZonesTest.moc"
