#include "MasterDataFixture.h"

#include "TQDKernelClimaticZones.h"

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
    EXPECT_TRUE(zones->zones().contains(QStringLiteral("c_RefClimate_Dtl=Referenzklima Deutschland (Potsdam)")))
        << zones->zones().join('|').toStdString();
    // No invented sample zone is left.
    EXPECT_EQ(zones->zones().size(), 1);
    EXPECT_EQ(zones->strGetZoneID(QStringLiteral("Referenzklima Deutschland (Potsdam)")), QStringLiteral("c_RefClimate_Dtl"));
    EXPECT_TRUE(zones->strGetZoneID(QStringLiteral("Atlantis")).isEmpty());

    // Two zones of one name: the later line's key.
    db->pExecute(QStringLiteral("INSERT INTO TQDClimaticZones (iID, aZone_ID, aName) VALUES (800, 'z_Eins', 'Gleich')"));
    db->pExecute(QStringLiteral("INSERT INTO TQDClimaticZones (iID, aZone_ID, aName) VALUES (801, 'z_Zwei', 'Gleich')"));
    zones->pLoadFrom(masterData);
    EXPECT_EQ(zones->zones().size(), 3);
    QString laterKey;
    for (const QString &line : zones->zones())
        if (line.endsWith(QStringLiteral("=Gleich")))
            laterKey = line.section('=', 0, 0);
    EXPECT_FALSE(laterKey.isEmpty());
    EXPECT_EQ(zones->strGetZoneID(QStringLiteral("Gleich")), laterKey);
}

TEST_F(MasterDataFixture, TheReferenceZoneLoadsItsRowListsAsTheKernelsClimateDataHoldsThem)
{
    auto *zone = make<::TQDKernelClimaticZone>();
    zone->pSetZoneID(QStringLiteral("c_RefClimate_Dtl"));
    zone->pLoadFrom(masterData);
    const QList<NameValueList> record = zone->rowsOf(QStringLiteral("QDClimaticZones"));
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
    masterData->pReadObject(zone);
    for (const char *list : {"QDClimaticZones", "QDKernelSolarRadiation", "QDKernelMaxSolarRadiation"})
        EXPECT_TRUE(zone->rowsOf(QString::fromLatin1(list)).isEmpty()) << list;
}
