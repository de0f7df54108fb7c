#include "FirebirdScript.h"
#include "FirebirdTestSupport.h"
#include "MasterDatabaseStartup.h"
#include "ScriptedDialogs.h"
#include "TFirebirdDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QStringList kKernelIDs = {
    "id_FuelOil",          "id_NaturalGas",          "id_LiquidGas",        "id_MineralCoal",
    "id_BrownCoal",        "id_Wood",                "id_CoGen_Fossil",     "id_CoGen_Renewable",
    "id_HeatPlant_Fossil", "id_HeatPlant_Renewable", "id_Electrical",       "id_Environmental"};

// The standard carriers as a boiler or a chiller sees them: the row of each kernel identifier.
QHash<QString, NameValueList> carriersByKernelID(TFirebirdDatabase &db)
{
    NameValueList rows;
    db.pReadRecords(QStringLiteral("SELECT * FROM TKXEnergySource WHERE bDeleted='false' ORDER BY iID"), rows);
    QHash<QString, NameValueList> byID;
    for (int i = 0; i < rows.count(); ++i) {
        const NameValueList *row = rows.at(i).list.get();
        if (!row)
            continue;
        const QString id = row->value(QStringLiteral("AKERNELIDCONST"));
        if (!id.isEmpty())
            byID.insert(id + (byID.contains(id) ? QStringLiteral("#twice") : QString()), *row);
    }
    return byID;
}

class MasterCarriersFixture : public ::testing::Test
{
protected:
    TFirebirdDatabase *open(const QString &scriptFile)
    {
        m_settings.strDatabaseName = m_folder.path(QStringLiteral("db/Halvek18599.FDB"));
        m_settings.strUserName = kTestUser;
        m_settings.bForcedWrites = false;
        m_db = oOpenMasterDatabase(nullptr, m_settings, scriptFile);
        return m_db;
    }
    // Opens a database made by the script without its elements from the given version on, as a database of
    // an older program would be.
    TFirebirdDatabase *openVersionBefore(int version)
    {
        QFile full(FirebirdTestFolder::scriptFile());
        if (!full.open(QIODevice::ReadOnly))
            return nullptr;
        QString text = QString::fromUtf8(full.readAll());
        const QRegularExpression later(QStringLiteral("<Version%1>.*(?=</SQLScripts>)").arg(version),
                                       QRegularExpression::DotMatchesEverythingOption);
        text.remove(later);
        const QString previous = m_folder.path(QStringLiteral("previous.xml"));
        QFile out(previous);
        if (!out.open(QIODevice::WriteOnly))
            return nullptr;
        out.write(text.toUtf8());
        out.close();
        return open(previous);
    }
    void TearDown() override { kxFree(m_db); }

    ScriptedDialogs m_dialogs;
    FirebirdTestFolder m_folder;
    MasterDatabaseSettings m_settings;
    TFirebirdDatabase *m_db = nullptr;
};

}

TEST_F(MasterCarriersFixture, EveryKernelIdentifierHasOneStandardCarrierInItsCategory)
{
    ASSERT_NE(open(FirebirdTestFolder::scriptFile()), nullptr);
    const auto carriers = carriersByKernelID(*m_db);
    EXPECT_EQ(carriers.size(), kKernelIDs.size());
    for (const QString &id : kKernelIDs)
        EXPECT_TRUE(carriers.contains(id)) << id.toStdString();
    EXPECT_FALSE(carriers.contains(QStringLiteral("id_Electricity")));

    struct Expected
    {
        const char *id;
        int category;
        const char *fp;
        const char *hsHi;
    };
    // The categories a generator filters by, and the ordinance's non-renewable factors.
    const Expected expected[] = {
        {"id_FuelOil", 5, "1,1", "1,06"},          {"id_NaturalGas", 6, "1,1", "1,11"},
        {"id_LiquidGas", 6, "1,1", "1,09"},        {"id_MineralCoal", 0, "1,1", "1,04"},
        {"id_BrownCoal", 0, "1,2", "1,07"},        {"id_Wood", 7, "0,2", "1,08"},
        {"id_CoGen_Fossil", 2, "0,7", "1"},        {"id_CoGen_Renewable", 2, "0", "1"},
        {"id_HeatPlant_Fossil", 1, "1,3", "1"},    {"id_HeatPlant_Renewable", 1, "0,1", "1"},
        {"id_Electrical", 3, "2,6", "1"},          {"id_Environmental", 4, "0", "1"},
    };
    for (const Expected &e : expected) {
        const NameValueList row = carriers.value(QString::fromLatin1(e.id));
        SCOPED_TRACE(e.id);
        EXPECT_EQ(row.value(QStringLiteral("EENERGYSOURCECATEGORY")).toInt(), e.category);
        EXPECT_EQ(row.value(QStringLiteral("ETYPEOFPRIMARYENERGYFACTOR")), QStringLiteral("0"));
        EXPECT_EQ(row.value(QStringLiteral("NF_P")), QString::fromLatin1(e.fp));
        EXPECT_EQ(row.value(QStringLiteral("NF_P_NOTRENEWABLE")), QString::fromLatin1(e.fp));
        EXPECT_EQ(row.value(QStringLiteral("NF_HS_HI")), QString::fromLatin1(e.hsHi));
        EXPECT_EQ(row.value(QStringLiteral("EENERGYSOURCECALCULATION")), QStringLiteral("2"));
        EXPECT_EQ(row.value(QStringLiteral("BREADONLY")), QStringLiteral("true"));
    }
}

// A database made by the previous script, with an own carrier under the next free number, is brought up to
// date: the seed is corrected, the new carriers come under numbers of their own, the own carrier stays.
TEST_F(MasterCarriersFixture, DatabaseOfThePreviousVersionIsBroughtUpToDate)
{
    ASSERT_NE(openVersionBefore(2), nullptr);
    NameValueList own{QStringLiteral("iID=-1"), QStringLiteral("aName=Eigenes Pellet"),
                      QStringLiteral("eEnergySourceCategory=7")};
    m_db->pWriteValues(QStringLiteral("SP_SetEnergySource"), own);
    const int ownID = own.value(QStringLiteral("iNewID")).toInt();
    ASSERT_GT(ownID, 3);
    EXPECT_TRUE(carriersByKernelID(*m_db).contains(QStringLiteral("id_Electricity")));

    const SchemaUpdateResult result = m_db->pRunUpdateScripts(FirebirdTestFolder::scriptFile());
    EXPECT_FALSE(result.bFailed()) << result.strError.toStdString();
    EXPECT_EQ(result.iStartVersion, 1);
    EXPECT_GE(result.iVersion, 2);

    const auto carriers = carriersByKernelID(*m_db);
    EXPECT_EQ(carriers.size(), kKernelIDs.size());
    EXPECT_EQ(carriers.value("id_Electrical").value("EENERGYSOURCECATEGORY"), "3");
    EXPECT_EQ(carriers.value("id_NaturalGas").value("EENERGYSOURCECATEGORY"), "6");
    EXPECT_EQ(carriers.value("id_FuelOil").value("EENERGYSOURCECATEGORY"), "5");
    // Prices of the first version are the user's to keep.
    EXPECT_EQ(carriers.value("id_NaturalGas").value("NBASICPRICE"), "120");
    NameValueList ownRow;
    m_db->pReadValues(QStringLiteral("SELECT aName FROM TKXEnergySource WHERE iID = ?"), ownRow, {ownID});
    EXPECT_EQ(ownRow.value(QStringLiteral("ANAME")), QStringLiteral("Eigenes Pellet"));
}

// The update that empties the own usage profiles takes only the two sample profiles of the first version:
// a profile the user made before stays.
TEST_F(MasterCarriersFixture, UpdateRemovesTheSampleProfilesAndKeepsTheUsersOwn)
{
    ASSERT_NE(openVersionBefore(7), nullptr);
    const QString count = QStringLiteral("SELECT COUNT(*) AS N FROM TQDProfiles");
    NameValueList before;
    m_db->pReadValues(count, before);
    ASSERT_EQ(before.value(QStringLiteral("N")), QStringLiteral("2"));
    m_db->pExecute(QStringLiteral("INSERT INTO TQDProfiles (iID, aGUID, strObjectID, strName, bCertificate, bDINProfile) "
                                  "VALUES (NEXT VALUE FOR G_PROFILES, '{0A0A0A0A-0000-0000-0000-000000000001}', "
                                  "'{0A0A0A0A-0000-0000-0000-000000000001}', 'Eigenes Labor', 'true', 'false')"));

    const SchemaUpdateResult result = m_db->pRunUpdateScripts(FirebirdTestFolder::scriptFile());
    EXPECT_FALSE(result.bFailed()) << result.strError.toStdString();
    EXPECT_GE(result.iVersion, 7);
    NameValueList rows;
    m_db->pReadRecords(QStringLiteral("SELECT strName FROM TQDProfiles"), rows);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.lines().at(0).list->value(QStringLiteral("STRNAME")), QStringLiteral("Eigenes Labor"));
}

// A fresh master database: an empty address book and the read-only standard renewal catalogue, whose
// packages hold their members and whose insulation measures carry a thickness with its price per cm.
TEST_F(MasterCarriersFixture, FreshDatabaseHasNoContactsAndTheStandardMeasures)
{
    ASSERT_NE(open(FirebirdTestFolder::scriptFile()), nullptr);
    NameValueList contacts;
    m_db->pReadRecords(QStringLiteral("SELECT * FROM TQDContacts"), contacts);
    EXPECT_EQ(contacts.count(), 0);

    NameValueList catalogue;
    m_db->pReadValues(QStringLiteral("SELECT aName, bReadOnly FROM vCatalogRenewals WHERE iID = 2"), catalogue);
    EXPECT_EQ(catalogue.value(QStringLiteral("ANAME")), QStringLiteral("Standardmaßnahmen"));
    EXPECT_EQ(catalogue.value(QStringLiteral("BREADONLY")), QStringLiteral("true"));

    NameValueList measures;
    m_db->pReadRecords(QStringLiteral("SELECT r.aName, r.eEEUpgradingArea, r.nCoverThickness, r.nPriceUnitThickness, "
                                      "r.iParentID, p.bGroup AS PARENTGROUP FROM vRenewals r LEFT JOIN vRenewals p "
                                      "ON p.iID = r.iParentID WHERE r.iCatalogID = 2 AND r.bGroup = 'false' "
                                      "AND r.bDeleted = 'false'"),
                       measures);
    EXPECT_GE(measures.count(), 15);
    QSet<int> areas;
    int thickness = 0;
    for (const NameValueList::Line &line : measures.lines()) {
        const NameValueList &row = *line.list;
        SCOPED_TRACE(row.value(QStringLiteral("ANAME")).toStdString());
        areas.insert(row.value(QStringLiteral("EEEUPGRADINGAREA")).toInt());
        const auto number = [&row](const char *column) {
            return row.value(QLatin1String(column)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        if (number("NCOVERTHICKNESS") > 0) {
            ++thickness;
            EXPECT_GT(number("NPRICEUNITTHICKNESS"), 0);
        }
        // A member lies in a package.
        if (!row.value(QStringLiteral("IPARENTID")).isEmpty())
            EXPECT_EQ(row.value(QStringLiteral("PARENTGROUP")), QStringLiteral("true"));
    }
    EXPECT_GE(thickness, 6);
    // Walls, ceilings, roof, windows, heating, ventilation and renewable energy are all covered.
    for (int area : {0, 1, 2, 50, 51, 53, 57})
        EXPECT_TRUE(areas.contains(area)) << area;
    NameValueList packages;
    m_db->pReadRecords(QStringLiteral("SELECT iID FROM vRenewals WHERE iCatalogID = 2 AND bGroup = 'true' AND iParentID IS NULL"),
                       packages);
    EXPECT_GE(packages.count(), 3);
}

// The update that brings the standard measures empties the address book of its two samples only: an own
// contact and an own measure of the older database stay, with their numbers.
TEST_F(MasterCarriersFixture, UpdateAddsTheStandardMeasuresAndRemovesOnlyTheSampleContacts)
{
    ASSERT_NE(openVersionBefore(8), nullptr);
    NameValueList before;
    m_db->pReadValues(QStringLiteral("SELECT COUNT(*) AS N FROM TQDContacts"), before);
    ASSERT_EQ(before.value(QStringLiteral("N")), QStringLiteral("2"));
    NameValueList contact{QStringLiteral("aName=Eigenes Büro"), QStringLiteral("aCity=Kiel")};
    m_db->pWriteValues(QStringLiteral("sp_SetContacts"), contact);
    NameValueList measure{QStringLiteral("aName=Eigene Dämmung"), QStringLiteral("iCatalogID=1"), QStringLiteral("nPrice=10")};
    m_db->pWriteValues(QStringLiteral("sp_SetRenewals"), measure);
    const int ownMeasure = measure.value(QStringLiteral("iID")).toInt();
    ASSERT_GT(ownMeasure, 4);

    const SchemaUpdateResult result = m_db->pRunUpdateScripts(FirebirdTestFolder::scriptFile());
    EXPECT_FALSE(result.bFailed()) << result.strError.toStdString();
    EXPECT_GE(result.iVersion, 8);

    NameValueList names;
    m_db->pReadRecords(QStringLiteral("SELECT aName FROM TQDContacts"), names);
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.lines().at(0).list->value(QStringLiteral("ANAME")), QStringLiteral("Eigenes Büro"));
    NameValueList own;
    m_db->pReadValues(QStringLiteral("SELECT aName, iCatalogID FROM vRenewals WHERE iID = ?"), own, {ownMeasure});
    EXPECT_EQ(own.value(QStringLiteral("ANAME")), QStringLiteral("Eigene Dämmung"));
    EXPECT_EQ(own.value(QStringLiteral("ICATALOGID")), QStringLiteral("1"));
    NameValueList standard;
    m_db->pReadValues(QStringLiteral("SELECT COUNT(*) AS N FROM vRenewals WHERE iCatalogID = 2 AND bGroup = 'false'"), standard);
    EXPECT_GE(standard.value(QStringLiteral("N")).toInt(), 15);
    // The members found their package although the numbers moved on.
    NameValueList members;
    m_db->pReadValues(QStringLiteral("SELECT COUNT(*) AS N FROM vRenewals r JOIN vRenewals p ON p.iID = r.iParentID "
                                     "WHERE p.aGUID = '{AF30B1A0-0002-4152-F637-000000000020}'"),
                      members);
    EXPECT_EQ(members.value(QStringLiteral("N")), QStringLiteral("3"));
}

// A database of an older program gets the indexes on the type columns of materials and constructions from the
// update, and its own materials are still read by type.
TEST_F(MasterCarriersFixture, UpdateIndexesTheTypeColumnsOfMaterialsAndConstructions)
{
    ASSERT_NE(openVersionBefore(9), nullptr);
    const QString indexed = QStringLiteral(
        "SELECT TRIM(s.RDB$FIELD_NAME) AS F FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = "
        "i.RDB$INDEX_NAME WHERE i.RDB$RELATION_NAME = ? AND i.RDB$FOREIGN_KEY IS NULL");
    auto indexedColumns = [&](const char *table) {
        NameValueList rows;
        m_db->pReadRecords(indexed, rows, {QString::fromLatin1(table)});
        QStringList columns;
        for (int i = 0; i < rows.count(); ++i)
            columns << rows.at(i).list->value(QStringLiteral("F"));
        return columns;
    };
    ASSERT_FALSE(indexedColumns("TKXBPMATERIALS").contains(QStringLiteral("IMATERIALTYPE_ID")));
    m_db->pExecute(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, iMaterialType_ID, iCatalog_ID) "
                                  "VALUES (9001, '{00000000-0000-0000-0009-000000009001}', 'Eigener Ziegel', 2, 2)"));

    const SchemaUpdateResult result = m_db->pRunUpdateScripts(FirebirdTestFolder::scriptFile());
    EXPECT_FALSE(result.bFailed()) << result.strError.toStdString();
    EXPECT_GE(result.iVersion, 9);
    EXPECT_TRUE(indexedColumns("TKXBPMATERIALS").contains(QStringLiteral("IMATERIALTYPE_ID")));
    EXPECT_TRUE(indexedColumns("TKXBPCONSTRUCTION").contains(QStringLiteral("ICONSTRUCTIONTYPE_ID")));
    NameValueList own;
    m_db->pReadValues(QStringLiteral("SELECT aName FROM TKXBPMaterials WHERE iMaterialType_ID = ? AND iID = ?"), own, {2, 9001});
    EXPECT_EQ(own.value(QStringLiteral("ANAME")), QStringLiteral("Eigener Ziegel"));
}

// The figures of the consumption survey's rows: "NAME=value" texts of each row, joined by "|".
static QStringList rowTexts(TFirebirdDatabase &db, const char *sql)
{
    NameValueList found;
    db.pReadRecords(QString::fromLatin1(sql), found);
    QStringList texts;
    for (const NameValueList::Line &line : found.lines())
        texts.append(line.list ? line.list->texts().join(QLatin1Char('|')) : line.text);
    return texts;
}

// The weather stations and building types of the first version carried figures no published source confirms:
// a fresh database has none of them, only the undetermined type that counts nowhere.
TEST_F(MasterCarriersFixture, FreshDatabaseHasNoUnsourcedClimateFactorsOrComparisonValues)
{
    ASSERT_NE(open(FirebirdTestFolder::scriptFile()), nullptr);
    EXPECT_TRUE(rowTexts(*m_db, "SELECT iID FROM TKXWeatherStation").isEmpty());
    EXPECT_TRUE(rowTexts(*m_db, "SELECT iID FROM TKXWeatherPeriod").isEmpty());
    EXPECT_EQ(rowTexts(*m_db, "SELECT aBuildingType, iBWZK_ID FROM vCOMPARATIveVALUE"),
              QStringList{QStringLiteral("ABUILDINGTYPE=unbestimmt|IBWZK_ID=0")});
}

// The update takes exactly the shipped rows from an older database and keeps a station, a period and a
// type the user added or changed.
TEST_F(MasterCarriersFixture, UpdateRemovesTheUnsourcedStationsAndTypesAndKeepsTheUsersOwn)
{
    ASSERT_NE(openVersionBefore(12), nullptr);
    ASSERT_EQ(rowTexts(*m_db, "SELECT iID FROM TKXWeatherStation").size(), 2);
    ASSERT_EQ(rowTexts(*m_db, "SELECT iID FROM TKXWeatherPeriod").size(), 48);
    m_db->pExecute(QStringLiteral("INSERT INTO TKXWeatherStation (iID, aName, aPLZFrom, aPLZTo) "
                                  "VALUES (3, 'Eigene Station', '80000', '80999')"));
    m_db->pExecute(QStringLiteral("INSERT INTO TKXWeatherPeriod (iID, iWeatherStation_ID, dDateFrom, dDateTo, "
                                  "nClimateFactor) VALUES (49, 3, '2008-01-01', '2008-12-31', 1.05)"));
    // A period the user added to a shipped station keeps that station.
    m_db->pExecute(QStringLiteral("INSERT INTO TKXWeatherPeriod (iID, iWeatherStation_ID, dDateFrom, dDateTo, "
                                  "nClimateFactor) VALUES (50, 2, '2009-01-01', '2009-12-31', 0.95)"));
    m_db->pExecute(QStringLiteral("UPDATE TQDComparativeValue SET nRefValueHeating = 120 WHERE iID = 3"));

    const SchemaUpdateResult result = m_db->pRunUpdateScripts(FirebirdTestFolder::scriptFile());
    EXPECT_FALSE(result.bFailed()) << result.strError.toStdString();
    EXPECT_GE(result.iVersion, 12);
    EXPECT_EQ(rowTexts(*m_db, "SELECT iID, aName FROM TKXWeatherStation ORDER BY iID"),
              (QStringList{QStringLiteral("IID=2|ANAME=Würzburg"), QStringLiteral("IID=3|ANAME=Eigene Station")}));
    EXPECT_EQ(rowTexts(*m_db, "SELECT iID FROM TKXWeatherPeriod ORDER BY iID"),
              (QStringList{QStringLiteral("IID=49"), QStringLiteral("IID=50")}));
    EXPECT_EQ(rowTexts(*m_db, "SELECT iID, aBuildingType FROM vCOMPARATIveVALUE ORDER BY iID"),
              (QStringList{QStringLiteral("IID=1|ABUILDINGTYPE=unbestimmt"),
                           QStringLiteral("IID=3|ABUILDINGTYPE=Bürogebäude, temperiert und belüftet")}));
}
