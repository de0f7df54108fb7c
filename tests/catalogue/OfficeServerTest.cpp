// An office of consultants sharing one master database on a Firebird server: two program instances, each
// with its own program and database folders, named the server in "Config.ini" and log on with their own
// account; the server is a real one, started by the tests on the loopback address.
#include "EUIBError.h"
#include "FirebirdClient.h"
#include "FirebirdSession.h"
#include "FirebirdTestSupport.h"
#include "MasterDatabaseStartup.h"
#include "ScriptedDialogs.h"
#include "TFirebirdDatabase.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kEnergySource = QStringLiteral("SELECT aName FROM TKXEnergySource WHERE iID = ?");

// Every message the program logs while alive.
struct LoggedMessages
{
    static inline QString *current = nullptr;
    QString text;
    QtMessageHandler previous;
    LoggedMessages()
    {
        current = &text;
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            *current += message + QLatin1Char('\n');
        });
    }
    ~LoggedMessages()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
};

// One consultant's installation: a program folder whose "Config.ini" names the server and the log-on, and a
// database folder of its own (which stays empty: the database is the server's).
struct Installation
{
    QTemporaryDir folder;
    MasterDatabaseSettings settings;

    Installation(const QString &server, const QString &user, const QString &password)
    {
        QDir(folder.path()).mkpath(QStringLiteral("program"));
        QFile config(folder.filePath(QStringLiteral("program/Config.ini")));
        if (config.open(QIODevice::WriteOnly))
            config.write(QStringLiteral("[Server]\nServername=%1\nUser=%2\nPassword=%3\n").arg(server, user, password).toUtf8());
        config.close();
        settings = MasterDatabaseSettings::read(folder.filePath(QStringLiteral("program")), folder.filePath(QStringLiteral("db")));
        settings.bForcedWrites = false;
    }
    TFirebirdDatabase *open() const
    {
        return oOpenMasterDatabase(nullptr, settings, FirebirdTestFolder::scriptFile());
    }
};

QString read(TFirebirdDatabase *db, const QString &sql, const QVariantList &parameters, const QString &column)
{
    NameValueList lines;
    db->pReadValues(sql, lines, parameters);
    return lines.value(column);
}

// A new energy source written through its procedure, as the catalogue's editor saves it; its number.
int saveEnergySource(TFirebirdDatabase *db, const QString &name, int id = -1)
{
    NameValueList lines{QStringLiteral("iID=%1").arg(id), QStringLiteral("aName=") + name, QStringLiteral("nUnitPrice=0,1")};
    db->pWriteValues(QStringLiteral("SP_SetEnergySource"), lines);
    return lines.value(QStringLiteral("iNewID")).toInt();
}

// A project stored in the master database the way "Speichern in DB" stores it.
void storeProject(TFirebirdDatabase *db, const QString &guid, const QString &name)
{
    NameValueList lines{QStringLiteral("aGUID=") + guid, QStringLiteral("aName=") + name, QStringLiteral("eProjectType=1")};
    db->pWriteValues(QStringLiteral("sp_SetProjects"), lines);
}

// The server's master database under the program's alias, made empty by the office's administrator and
// brought to the script's version by the first program start. The alias names one database per server, so
// each test has a server of its own rather than the one other test processes share.
class OfficeServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString failure;
        m_server = FirebirdTestServer::start(failure);
        KX_END_TEST_WITHOUT_SERVER(m_server, failure);
        server = m_server.get();
        prepare();
    }
    void prepare()
    {
        // The alias names one file; each test begins with a new one.
        const QString database = server->strOfficeDatabase();
        QFile::remove(database.mid(database.indexOf(QLatin1Char(':')) + 1));
        FirebirdClient::pCreateDatabase(database, server->strUser(), server->strPassword(), false);
        first = std::make_unique<Installation>(server->strServerName(), server->strUser(), server->strPassword());
        second = std::make_unique<Installation>(server->strServerName(), server->strSecondUser(), server->strSecondPassword());
        a = first->open();
        ASSERT_NE(a, nullptr) << lastDialog();
        server->pGrantSecondUser(a);
        b = second->open();
        ASSERT_NE(b, nullptr) << lastDialog();
    }
    void TearDown() override
    {
        kxFree(a);
        kxFree(b);
    }
    std::string lastDialog() const
    {
        return dialogs.shown().isEmpty() ? std::string()
                                         : (dialogs.last().instruction + '\n' + dialogs.last().content + '\n' + dialogs.last().details).toStdString();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<FirebirdTestServer> m_server;
    FirebirdTestServer *server = nullptr;
    std::unique_ptr<Installation> first;
    std::unique_ptr<Installation> second;
    TFirebirdDatabase *a = nullptr;
    TFirebirdDatabase *b = nullptr;
};

}

TEST_F(OfficeServer, ConfigIniLeadsBothInstancesToTheServerUnderTheirOwnLogOn)
{
    EXPECT_TRUE(first->settings.bIsServer());
    EXPECT_EQ(a->strFileName(), server->strServerName() + QStringLiteral(":Halvek18599DB"));
    EXPECT_EQ(read(a, QStringLiteral("SELECT TRIM(CURRENT_USER) AS U FROM RDB$DATABASE"), {}, QStringLiteral("U")), server->strUser());
    EXPECT_EQ(read(b, QStringLiteral("SELECT TRIM(CURRENT_USER) AS U FROM RDB$DATABASE"), {}, QStringLiteral("U")), server->strSecondUser());
    // Neither installation made a file of its own.
    EXPECT_FALSE(QFileInfo::exists(first->folder.filePath(QStringLiteral("db/Halvek18599.FDB"))));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << lastDialog();
}

TEST_F(OfficeServer, AnEditSavedByOneIsSeenByTheOtherAfterARefreshAndBothStoredProjectsAreThere)
{
    const int id = saveEnergySource(a, QStringLiteral("Fernwärme Stadtwerke"));
    ASSERT_GT(id, 0) << a->strLastWriteError().toStdString();
    EXPECT_EQ(read(b, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Fernwärme Stadtwerke"));

    // b has read; a saves a change; b's next read is a refresh and sees it.
    ASSERT_EQ(saveEnergySource(a, QStringLiteral("Fernwärme Stadtwerke 2025"), id), id) << a->strLastWriteError().toStdString();
    EXPECT_EQ(read(b, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Fernwärme Stadtwerke 2025"));

    storeProject(a, QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"), QStringLiteral("Schule Nord"));
    storeProject(b, QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}"), QStringLiteral("Rathaus Süd"));
    EXPECT_TRUE(a->strLastWriteError().isEmpty() && b->strLastWriteError().isEmpty())
        << a->strLastWriteError().toStdString() << b->strLastWriteError().toStdString();
    for (TFirebirdDatabase *db : {a, b}) {
        QList<NameValueList> projects;
        db->pReadRecordList(QStringLiteral("SELECT aName FROM TQDProjects WHERE aGUID IN (?, ?) ORDER BY aName"), projects,
                            {QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"), QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}")});
        ASSERT_EQ(projects.size(), 2);
        EXPECT_EQ(projects[0].value(QStringLiteral("aName")), QStringLiteral("Rathaus Süd"));
        EXPECT_EQ(projects[1].value(QStringLiteral("aName")), QStringLiteral("Schule Nord"));
    }
}

// Both consultants open the same energy source; a saves first. b's later save of what b read before is
// refused with a message, however long after a's save it comes, and goes in once b has read the row again.
TEST_F(OfficeServer, ASaveOfWhatWasReadBeforeTheOthersSaveIsRefusedUntilARefresh)
{
    const int id = saveEnergySource(a, QStringLiteral("Flüssiggas"));
    ASSERT_GT(id, 0) << a->strLastWriteError().toStdString();
    const auto opened = [id](TFirebirdDatabase *db) {
        return read(db, QStringLiteral("SELECT * FROM TKXEnergySource WHERE iID = ?"), {id}, QStringLiteral("iRowVersion")).toLongLong();
    };
    const auto save = [id](TFirebirdDatabase *db, const QString &name, qint64 version) {
        NameValueList lines{QStringLiteral("iID=%1").arg(id), QStringLiteral("aName=") + name};
        db->pWriteValuesIfUnchanged(QStringLiteral("SP_SetEnergySource"), lines,
                                    {QStringLiteral("TKXEnergySource"), QStringLiteral("iID"), id, version});
        return db->strLastWriteError();
    };
    const qint64 readByA = opened(a);
    const qint64 readByB = opened(b);
    EXPECT_EQ(save(a, QStringLiteral("Flüssiggas Propan"), readByA), QString());

    const QString refused = save(b, QStringLiteral("Flüssiggas Butan"), readByB);
    EXPECT_TRUE(refused.contains(QStringLiteral("anderer Benutzer")) && refused.contains(QStringLiteral("inzwischen")))
        << refused.toStdString();
    EXPECT_EQ(read(b, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Flüssiggas Propan"));

    EXPECT_EQ(save(b, QStringLiteral("Flüssiggas Butan"), opened(b)), QString());
    EXPECT_EQ(read(a, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Flüssiggas Butan"));
    // a's own earlier reading is now the stale one.
    EXPECT_FALSE(save(a, QStringLiteral("Flüssiggas"), readByA).isEmpty());
}

// b's save of the row is under way (its transaction holds the row) when a saves the same row: a waits for
// b, and since b's change came after a's save began, a's save is refused with a message instead of
// overwriting b's. b's save runs on a thread of its own, as it would in the other consultant's program.
TEST_F(OfficeServer, TwoSavesOfOneRowAtOnceKeepOneAndTellTheOther)
{
    const int id = saveEnergySource(a, QStringLiteral("Erdgas"));
    ASSERT_GT(id, 0);

    QSemaphore holding;
    QString otherFailure;
    std::thread other([&] {
        try {
            FirebirdSession session;
            session.pOpen(second->settings.strDatabaseName, second->settings.strUserName, second->settings.strPassword);
            session.pStartTransaction();
            session.execute(QStringLiteral("UPDATE TKXEnergySource SET aName = ? WHERE iID = ?"), {QStringLiteral("Erdgas H"), id});
            holding.release();
            // b commits once a's save waits for the row, seen in the server's monitoring tables under a's
            // log-on (which sees a's attachments), however slow the machine.
            FirebirdSession monitor;
            monitor.pOpen(first->settings.strDatabaseName, first->settings.strUserName, first->settings.strPassword);
            for (int poll = 0; poll < 500; ++poll) {
                monitor.pRestartTransaction();
                const QList<FirebirdRow> waiting = monitor.readRows(
                    QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                   "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING ?"),
                    {QStringLiteral("SP_SETENERGYSOURCE")});
                if (!waiting.isEmpty() && waiting.first().value(0).value.toInt() > 0)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            monitor.pClose();
            session.pCommit();
            session.pClose();
        } catch (const KXError &error) {
            otherFailure = error.message();
            holding.release();
        }
    });
    holding.acquire();
    const int saved = saveEnergySource(a, QStringLiteral("Erdgas L"), id);
    other.join();
    EXPECT_EQ(saved, 0);
    ASSERT_TRUE(otherFailure.isEmpty()) << otherFailure.toStdString();

    EXPECT_EQ(read(a, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Erdgas H"));
    EXPECT_EQ(read(b, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Erdgas H"));
    EXPECT_TRUE(a->strLastWriteError().contains(QStringLiteral("gleichzeitig"))) << a->strLastWriteError().toStdString();

    // Saved again after the refresh, a's change goes in.
    ASSERT_EQ(saveEnergySource(a, QStringLiteral("Erdgas L"), id), id);
    EXPECT_TRUE(a->strLastWriteError().isEmpty());
    EXPECT_EQ(read(b, kEnergySource, {id}, QStringLiteral("aName")), QStringLiteral("Erdgas L"));
}

// The server goes away while the program works (a crash, a restart by the administrator): the program
// says so, refuses nothing silently and loses no stored project; once the server is back the same program
// objects work again without a restart.
TEST(OfficeServerOutage, TheProgramSaysSoLosesNoProjectAndWorksAgainWhenTheServerIsBack)
{
    ScriptedDialogs dialogs;
    const LoggedMessages logged;
    QString failure;
    // A server of this test alone: the others' must not go away under them.
    const std::unique_ptr<FirebirdTestServer> server = FirebirdTestServer::start(failure);
    KX_END_TEST_WITHOUT_SERVER(server, failure);
    FirebirdClient::pCreateDatabase(server->strOfficeDatabase(), server->strUser(), server->strPassword(), false);
    const Installation installation(server->strServerName(), server->strUser(), server->strPassword());
    TFirebirdDatabase *db = installation.open();
    ASSERT_NE(db, nullptr);
    const QString before = QStringLiteral("{AAAAAAAA-0000-0000-0000-00000000000A}");
    const QString during = QStringLiteral("{AAAAAAAA-0000-0000-0000-00000000000B}");
    storeProject(db, before, QStringLiteral("Schule Nord"));
    ASSERT_TRUE(db->strLastWriteError().isEmpty()) << db->strLastWriteError().toStdString();

    server->pStop();
    const QString count = QStringLiteral("SELECT COUNT(*) AS N FROM TQDProjects WHERE aGUID IN (?, ?)");
    try {
        read(db, count, {before, during}, QStringLiteral("N"));
        ADD_FAILURE() << "a read without server raised nothing";
    } catch (const EUIBError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Verbindung"))) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains(server->strPassword()));
    }
    storeProject(db, during, QStringLiteral("Rathaus Süd"));
    EXPECT_TRUE(db->strLastWriteError().contains(QStringLiteral("Verbindung"))) << db->strLastWriteError().toStdString();

    ASSERT_TRUE(server->bRestart(failure)) << failure.toStdString();
    EXPECT_EQ(read(db, count, {before, during}, QStringLiteral("N")), QStringLiteral("1"));
    storeProject(db, during, QStringLiteral("Rathaus Süd"));
    EXPECT_TRUE(db->strLastWriteError().isEmpty()) << db->strLastWriteError().toStdString();
    EXPECT_EQ(read(db, count, {before, during}, QStringLiteral("N")), QStringLiteral("2"));
    kxFree(db);

    // A start while the server is away ends in the access error, which names the server, not the password.
    server->pStop();
    EXPECT_EQ(installation.open(), nullptr);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    const DialogRequest &shown = dialogs.last();
    EXPECT_EQ(shown.instruction, QStringLiteral("Zugriffsfehler auf die Datenbank!"));
    EXPECT_TRUE((shown.content + shown.details).contains(QStringLiteral("127.0.0.1"))) << (shown.content + shown.details).toStdString();
    EXPECT_FALSE(logged.text.isEmpty());
    for (const QString &said : QStringList{logged.text, shown.content, shown.details, shown.instruction})
        EXPECT_FALSE(said.contains(server->strPassword())) << said.toStdString();
}
