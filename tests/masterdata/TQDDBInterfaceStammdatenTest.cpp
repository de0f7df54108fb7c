/*
 * Checks how the master data interface reads, writes and deletes objects of different kinds
 * against a real database. Each test makes an object, sets the field that serves as its key, hands
 * it to masterData and then looks at what the object received or what the tables hold. The cases
 * concentrate on the edges: a missing key, a refused write, keys that contain quotes, and the
 * order in which rows arrive.
 */
#include "MasterDataFixture.h"

#include "TKXConsistences.h"

TEST_F(MasterDataFixture, ClimaticZoneWithoutKeyRunsNoQuery)
{
    // The key stays unset here, and an unset key has to end the read before a statement is built.
    auto *zone = make<later::TQDKernelClimaticZone>();
    // Any statement on a closed connection would raise.
    db->SetbConnected(false);
    EXPECT_NO_THROW(masterData->pReadObject(zone));
    EXPECT_EQ(zone->loads, 0);
    db->SetbConnected(true);
}

TEST_F(MasterDataFixture, ClimaticZoneGetsItsThreeNamedRowListsRadiationByOrientationAndInclination)
{
    // A row added last with the smallest orientation must still come first.
    db->pExecute(QStringLiteral("INSERT INTO TQDKernelSolarRadiation (iID, aQDClimaticZones_ID, eOrientation, EINCLINES) "
                                "VALUES (900, 'c_RefClimate_Dtl', 0, 2)"));
    auto *zone = make<later::TQDKernelClimaticZone>();
    zone->key = QStringLiteral("c_RefClimate_Dtl");
    masterData->pReadObject(zone);
    // One load is expected although three row lists are delivered: they arrive together, nested in
    // a single NameValueList.
    ASSERT_EQ(zone->loads, 1);
    const NameValueList &named = zone->received;
    ASSERT_EQ(named.count(), 3);
    EXPECT_EQ(named.at(0).text, QStringLiteral("QDKernelSolarRadiation"));
    EXPECT_EQ(named.at(1).text, QStringLiteral("QDKernelMaxSolarRadiation"));
    EXPECT_EQ(named.at(2).text, QStringLiteral("QDClimaticZones"));
    // Each outer line carries its name in text and its rows in list. The pointers are checked
    // before the counts below follow them.
    ASSERT_TRUE(named.at(0).list && named.at(1).list && named.at(2).list);
    EXPECT_EQ(named.at(1).list->count(), 3);
    // Two levels down: the line named QDClimaticZones holds a list of rows, and each row again
    // holds a list of column values.
    ASSERT_EQ(named.at(2).list->count(), 1);
    EXPECT_EQ(named.at(2).list->at(0).list->value(QStringLiteral("ANAME")), QStringLiteral("Referenzklima Deutschland (Potsdam)"));

    QList<std::pair<int, int>> order;
    for (const NameValueList::Line &row : named.at(0).list->lines())
        order.append({row.list->value(QStringLiteral("EORIENTATION")).toInt(), row.list->value(QStringLiteral("EINCLINES")).toInt()});
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.first(), std::make_pair(0, 2));
    // Pairs compare by their first member and then by the second, so this demands orientation
    // order with inclination deciding ties. The added row (0, 2) must therefore lead although it
    // was inserted last.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(MasterDataFixture, ProfileIsFoundByItsIdentifierOnlyAsABoundValue)
{
    insertSampleProfiles(db);
    auto *profile = make<later::TQDKernelProfile>();
    profile->m_strObjectID = QStringLiteral("{6F1A2B3C-0001-4A5B-8C9D-000000000001}");
    masterData->pReadObject(profile);
    EXPECT_EQ(profile->m_strName, QStringLiteral("Büro mit verlängerter Nutzungszeit"));

    auto *forged = make<later::TQDKernelProfile>();
    // Pasted into the statement, this text would make the condition true for each row and a name
    // would be loaded. Bound as a value it is just an identifier that no profile has.
    forged->m_strObjectID = QStringLiteral("x' OR '1'='1");
    masterData->pReadObject(forged);
    EXPECT_TRUE(forged->m_strName.isEmpty());
}

TEST_F(MasterDataFixture, ProfileWhoseProcedureReturnsNoRowKeepsItsValues)
{
    auto *profile = make<later::TQDKernelProfile>();
    profile->SetaGUID(QStringLiteral("{6F1A2B3C-0001-4A5B-8C9D-0000000000AA}"));
    profile->m_strName = QStringLiteral("Mein Profil");
    profile->m_bCertificate = QStringLiteral("vielleicht");   // refused by the table: no row comes back
    // A recognisable id set beforehand, so that an answer without a row can be seen to leave it
    // alone.
    profile->SetiID(77);
    masterData->pWriteObject(profile);
    // Nothing raised, but the object learns that its values were refused.
    EXPECT_FALSE(profile->strWriteError().isEmpty());
    EXPECT_EQ(profile->GetiID(), 77);
    EXPECT_EQ(profile->m_strName, QStringLiteral("Mein Profil"));
    // The refusal must also leave the table without a row for this GUID.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) AS N FROM TQDProfiles WHERE aGUID = ?"), {profile->GetaGUID()},
                    QStringLiteral("N")),
              QStringLiteral("0"));
}

TEST_F(MasterDataFixture, ProfileDeleteByGUIDTouchesOnlyThatProfile)
{
    insertSampleProfiles(db);
    const QString count = QStringLiteral("SELECT COUNT(*) AS N FROM TQDProfiles");
    auto *forged = make<later::TQDKernelProfile>();
    forged->SetaGUID(QStringLiteral("x' OR '1'='1"));
    masterData->pDeleteObject(forged);
    // The two sample profiles are both still there, so the quoted text matched nothing. The real
    // GUID below then takes the count from 2 to 1.
    EXPECT_EQ(value(count, {}, QStringLiteral("N")), QStringLiteral("2"));

    auto *profile = make<later::TQDKernelProfile>();
    profile->SetaGUID(QStringLiteral("{6F1A2B3C-0001-4A5B-8C9D-000000000002}"));
    masterData->pDeleteObject(profile);
    EXPECT_EQ(value(count, {}, QStringLiteral("N")), QStringLiteral("1"));
}

TEST_F(MasterDataFixture, WeatherStationOfAPostCodeComparedAsText)
{
    // Emptied first so that only the two stations inserted here can answer a post code.
    db->pExecute(QStringLiteral("DELETE FROM TKXWeatherStation"));
    db->pExecute(QStringLiteral("INSERT INTO TKXWeatherStation (iID, aName, aPLZFrom, aPLZTo) VALUES (11, 'Erste', '14000', '16999')"));
    db->pExecute(QStringLiteral("INSERT INTO TKXWeatherStation (iID, aName, aPLZFrom, aPLZTo) VALUES (12, 'Zweite', '97000', '97999')"));
    db->pExecute(QStringLiteral("INSERT INTO TKXWeatherPeriod (iID, iWeatherStation_ID, dDateFrom, dDateTo, nClimateFactor) VALUES (101, 11, '2008-01-01', '2008-01-31', 1.1)"));
    db->pExecute(QStringLiteral("INSERT INTO TKXWeatherPeriod (iID, iWeatherStation_ID, dDateFrom, dDateTo, nClimateFactor) VALUES (102, 11, '2008-02-01', '2008-02-29', 1.2)"));
    db->pExecute(QStringLiteral("INSERT INTO TKXWeatherPeriod (iID, iWeatherStation_ID, dDateFrom, dDateTo, nClimateFactor) VALUES (103, 12, '2008-01-01', '2008-01-31', 0.9)"));

    struct Case
    {
        const char *postCode;
        QStringList stations;
    };
    // A station is listed once per weather period: 14467 lies between 14000 and 16999, and station
    // 11 has the periods 101 and 102, hence "Erste" twice. Station 12 has one period and appears
    // once. The code with an apostrophe must neither raise an error nor find a station.
    const Case cases[] = {
        {"14467", {"Erste", "Erste"}},
        {"97080", {"Zweite"}},
        {"14'67", {}},
        {"9", {}},   // fewer digits compare differently: "9" lies below "97000"
    };
    for (const Case &c : cases) {
        auto *station = make<later::TKXWeatherstation>();
        station->m_aPLZ = QString::fromUtf8(c.postCode);
        EXPECT_NO_THROW(masterData->pReadObject(station));
        EXPECT_EQ(station->stations, c.stations) << c.postCode;
    }
}

TEST_F(MasterDataFixture, ConsistencyRulesComeAsTheRuleTableRows)
{
    auto *rules = make<TKXConsistences>();
    masterData->pReadObject(rules);
    // The rules are looked up by class name after the read, so this also shows that the rows were
    // sorted into their classes.
    EXPECT_EQ(rules->rules().rulesOf(QStringLiteral("TQDZone")).size(), 3);
}

TEST_F(MasterDataFixture, EveryPathIsTheDotAndNothingIsReadByGUID)
{
    insertSampleProfiles(db);
    auto *profile = make<later::TQDKernelProfile>();
    // The sample profile with this GUID does exist, so the empty name below shows that pReadByGUID
    // leaves the object unread. Loading a profile goes through m_strObjectID and pReadObject.
    masterData->pReadByGUID(profile, QStringLiteral("{6F1A2B3C-0001-4A5B-8C9D-000000000001}"));
    EXPECT_EQ(profile->strDBPath(), QStringLiteral("."));
    EXPECT_TRUE(profile->m_strName.isEmpty());
}
