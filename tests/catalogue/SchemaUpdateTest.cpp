/*
 * Checks how a versioned XML script is cut into batches and statements and how its elements raise
 * a database's version. The script tests work on text alone. The update tests write a small XML
 * file, run it over one open session on a database of their own, and compare the returned result
 * with the version the database has stored. The tables made on the way show how far a run got.
 */
#include "EUIBError.h"
#include "FirebirdClient.h"
#include "FirebirdScript.h"
#include "FirebirdSession.h"
#include "FirebirdTestSupport.h"
#include "SchemaUpdate.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // A failed ASSERT returns from this helper only, so the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// A small script file: Version0 makes the property table, every later element a table of its own.
QString versionsFile(int count, int failing = -1)
{
    // The COMMIT stands before the INSERT because Firebird does not let a transaction write to a
    // table it has only just created.
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<Scripts>\n<Version0><![CDATA[\n"
                                 "CREATE TABLE TQDProperty (aVariable VARCHAR(31) NOT NULL PRIMARY KEY, aValue VARCHAR(255));\n"
                                 "COMMIT;\n"
                                 "INSERT INTO TQDProperty VALUES ('Version', '0');\n]]></Version0>\n");
    for (int v = 1; v <= count; ++v) {
        xml += QStringLiteral("<Version%1><![CDATA[\nCREATE TABLE T%1 (A INTEGER);\nCOMMIT;\n").arg(v);
        // The bad INSERT sits between the COMMIT and the UPDATE: with failing = 3, T3 is already
        // committed while the stored version is still 2. The default -1 matches no v.
        if (v == failing)
            xml += QStringLiteral("INSERT INTO NO_SUCH_TABLE VALUES (1);\n");
        xml += QStringLiteral("UPDATE TQDProperty SET aValue = '%1' WHERE aVariable = 'Version';\n]]></Version%1>\n").arg(v);
    }
    return xml + QStringLiteral("</Scripts>\n");
}

bool hasTable(FirebirdSession &session, const QString &name)
{
    session.pRestartTransaction();
    // Firebird keeps unquoted names in upper case, so the name is raised to match before it is
    // looked up.
    const auto rows = session.readRows(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                                       {name.toUpper()});
    session.pCommit();
    return !rows.isEmpty();
}

class SchemaUpdateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = m_folder.path(QStringLiteral("update.fdb"));
        FirebirdClient::pCreateDatabase(m_db, kTestUser, kTestPassword, false);
        m_session.pOpen(m_db, kTestUser, kTestPassword);
    }
    // Members are destroyed in reverse order, so the session goes before the folder that holds its
    // database file.
    FirebirdTestFolder m_folder;
    QString m_db;
    FirebirdSession m_session;
};

}

TEST(FirebirdScriptTest, SplitsAtTerminatorsOutsideQuotesCommentsAndSetTerm)
{
    const QString script = QStringLiteral(
        "SET SQL DIALECT 3;\n"
        "INSERT INTO T VALUES ('a;b', \"x;y\"); -- note; here\n"
        "/* block; comment */ SELECT 1 FROM RDB$DATABASE;\n"
        "-- procedures follow\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
        "SET TERM ; ^\n"
        "commit work;\n"
        "DELETE FROM T");
    const auto statements = FirebirdScript::splitStatements(script);
    // The SET lines and the comments yield no entry, and the last statement counts although no
    // terminator follows it.
    ASSERT_EQ(statements.size(), 5);
    EXPECT_EQ(statements[0].text, QStringLiteral("INSERT INTO T VALUES ('a;b', \"x;y\")"));
    EXPECT_EQ(statements[1].text, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_EQ(statements[2].text, QStringLiteral("CREATE PROCEDURE P AS BEGIN EXIT; END"));
    EXPECT_TRUE(statements[3].commit);
    EXPECT_EQ(statements[4].text, QStringLiteral("DELETE FROM T"));
}

TEST(FirebirdScriptTest, OnlyAnExactCommitLineEndsABatch)
{
    // Spaces around COMMIT; do not matter, but lower case or a missing semicolon leaves the line
    // as ordinary text. Blank lines are dropped, and the last batch needs no closing COMMIT.
    const auto batches = FirebirdScript::splitBatches(
        QStringLiteral("A;\n   COMMIT;   \nB;\ncommit;\nC\nCOMMIT\n\n  \nD;"));
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[0], QStringLiteral("A;"));
    EXPECT_EQ(batches[1], QStringLiteral("B;\ncommit;\nC\nCOMMIT\nD;"));
}

TEST_F(SchemaUpdateFixture, NewDatabaseStartsWithVersion0AndRunsEveryElementInOrder)
{
    const QString file = m_folder.path(QStringLiteral("s.xml"));
    writeFile(file, versionsFile(3));
    const SchemaUpdateResult result = SchemaUpdate::run(m_session, file);
    EXPECT_FALSE(result.bFailed()) << result.strError.toStdString();
    // -1 stands for a database with no stored version, so the element wanted next is -1 + 1 = 0.
    EXPECT_EQ(result.iStartVersion, -1);
    EXPECT_EQ(result.iVersion, 3);
    EXPECT_EQ(result.applied, QStringList({"Version0", "Version1", "Version2", "Version3"}));
    EXPECT_EQ(SchemaUpdate::iStoredVersion(m_session), 3);

    // Run again: nothing is newer than the stored version.
    const SchemaUpdateResult again = SchemaUpdate::run(m_session, file);
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(again.iVersion, 3);
}

TEST_F(SchemaUpdateFixture, StoredVersionTwoRunsOnlyThreeAndFour)
{
    const QString file = m_folder.path(QStringLiteral("s.xml"));
    writeFile(file, versionsFile(2));
    SchemaUpdate::run(m_session, file);
    // The new file still contains Version0 to Version2; running them again would fail, since their
    // tables exist.
    writeFile(file, versionsFile(4));
    const SchemaUpdateResult result = SchemaUpdate::run(m_session, file);
    EXPECT_EQ(result.applied, QStringList({"Version3", "Version4"}));
    EXPECT_EQ(result.iVersion, 4);
}

TEST_F(SchemaUpdateFixture, FailingThirdVersionStopsThereAndIsReported)
{
    const QString file = m_folder.path(QStringLiteral("s.xml"));
    writeFile(file, versionsFile(4, 3));
    const SchemaUpdateResult result = SchemaUpdate::run(m_session, file);
    EXPECT_TRUE(result.bFailed());
    EXPECT_EQ(result.iFailedVersion, 3);
    EXPECT_FALSE(result.strError.isEmpty());
    EXPECT_EQ(result.iVersion, 2);
    EXPECT_EQ(SchemaUpdate::iStoredVersion(m_session), 2);
    // The batch before the failure stays committed; the element after it never ran.
    EXPECT_TRUE(hasTable(m_session, QStringLiteral("T3")));
    EXPECT_FALSE(hasTable(m_session, QStringLiteral("T4")));
}

TEST_F(SchemaUpdateFixture, GapsAndMissingStartElementApplyNothingFurther)
{
    const QString file = m_folder.path(QStringLiteral("s.xml"));
    // An empty database needs Version0 first. The file offers only Version1, so the run ends
    // without applying it and without reporting a failure.
    writeFile(file, QStringLiteral("<R><Version1>SELECT 1 FROM RDB$DATABASE;</Version1></R>"));
    const SchemaUpdateResult result = SchemaUpdate::run(m_session, file);
    EXPECT_TRUE(result.applied.isEmpty());
    EXPECT_FALSE(result.bFailed());
    EXPECT_EQ(SchemaUpdate::iStoredVersion(m_session), -1);
}

TEST_F(SchemaUpdateFixture, MissingFileChangesNothingAndBrokenFileRaises)
{
    const SchemaUpdateResult result = SchemaUpdate::run(m_session, m_folder.path(QStringLiteral("none.xml")));
    EXPECT_TRUE(result.applied.isEmpty());
    const QString broken = m_folder.path(QStringLiteral("broken.xml"));
    writeFile(broken, QStringLiteral("<R><Version0>"));
    // The unclosed elements make the XML unreadable, which raises an exception instead of
    // returning a result.
    EXPECT_THROW(SchemaUpdate::run(m_session, broken), EKXException);
}

TEST_F(SchemaUpdateFixture, ElementThatDoesNotRecordItsVersionCountsAsFailed)
{
    const QString file = m_folder.path(QStringLiteral("s.xml"));
    // Both elements go in before the closing tag. Version1 makes its table but leaves the stored
    // version at 0, so the run reports 1 as failed and does not go on to Version2.
    writeFile(file, versionsFile(0) .replace(QStringLiteral("</Scripts>"),
                                            QStringLiteral("<Version1>CREATE TABLE T1 (A INTEGER);</Version1>"
                                                           "<Version2>CREATE TABLE T2 (A INTEGER);</Version2></Scripts>")));
    const SchemaUpdateResult result = SchemaUpdate::run(m_session, file);
    EXPECT_EQ(result.iFailedVersion, 1);
    EXPECT_EQ(result.iVersion, 0);
    EXPECT_FALSE(hasTable(m_session, QStringLiteral("T2")));
}
