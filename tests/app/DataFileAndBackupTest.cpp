// A project built from a data file named on the command line, and the backup and restore of the master
// database, through the real main window with the program's objects (language database, master database,
// kernel on the shipped data); every dialog is scripted.
#include "InstalledProgram.h"
#include "ClassRegistry.h"
#include "DesktopServices.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramObjects.h"
#include "ProgramSecrets.h"
#include "ProjectPages.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFirebirdDatabase.h"
#include "TFormmZuzAre.h"
#include "TQDContact.h"
#include "TQDObjectFactory.h"
#include "TQDProjectContainer.h"
#include "TQDBuilding.h"
#include "TQDProjectData.h"
#include "TQDProjects.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGUHeatingDHW.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

const QString kNotSaved = QStringLiteral("Das Projekt wurde nicht gespeichert");
const QString kNotCreated = QStringLiteral("Das Projekt wurde nicht angelegt");

QByteArray dataFile(const QByteArray &projectFile, bool withOwner = true)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Solvana_AT>\n";
    if (!projectFile.isNull())
        xml += "  <ProjectFile>" + projectFile + "</ProjectFile>\n";
    xml += "  <ProjectName>Sanierung Schulstraße</ProjectName>\n";
    if (withOwner)
        xml += "  <Owner><Name1>Erika Mustermann</Name1><Name2>Hausverwaltung</Name2><Name3>z. Hd. Frau M.</Name3>"
               "<Street>Lindenweg 3</Street><City>Kassel</City><ZIP>34117</ZIP><TelOffice>0561 1</TelOffice>"
               "<TelPrivate>0561 2</TelPrivate><FaxOffice>0561 3</FaxOffice><FaxPrivate>0561 4</FaxPrivate>"
               "<EMail>e.m@example.org</EMail></Owner>\n";
    xml += "  <ObjectData><Name1>Grundschule</Name1><Name2>Altbau</Name2><Name3>Flügel B</Name3>"
           "<Street>Schulstraße 12</Street><City>Göttingen</City><ZIP>37073</ZIP></ObjectData>\n"
           "  <Generators><Generator><TechnicType>1</TechnicType><EnergySource>Erdgas</EnergySource></Generator>"
           "<Generator><TechnicType>2</TechnicType><StorageVolume>200</StorageVolume></Generator>"
           "</Generators>\n</Solvana_AT>\n";
    return xml;
}

bool bWrite(const QString &file, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class DataFileAndBackup : public InstalledProgram
{
protected:
    void SetUp() override
    {
        InstalledProgram::SetUp();
        m_previousOpener = DesktopServices::installOpener([this](const QString &target) {
            m_opened.append(target);
            return true;
        });
    }

    void TearDown() override
    {
        InstalledProgram::TearDown();
        DesktopServices::installOpener(m_previousOpener);
    }

    void start()
    {
        MainWindowHooks hooks = makeProgramHooks();
        m_services = hooks.projectServices;
        ASSERT_TRUE(createWindow(std::move(hooks)));
        m_window->show();
        QApplication::processEvents();
    }

    TFirebirdDatabase *masterDatabase() const
    {
        ProjectContextOptions options;
        m_services(options);
        return qobject_cast<TFirebirdDatabase *>(options.masterDatabase);
    }
    TQDProjectData *projectData() const { return qobject_cast<TQDProjectData *>(project()->oGetProjectData()); }

    // Writes the data file and hands its name to the window as a command line would.
    void create(const QString &file, const QByteArray &xml, const QString &prefix = QStringLiteral("-CREATE:"))
    {
        ASSERT_TRUE(bWrite(file, xml));
        m_window->ProcessCommandLine(prefix + file);
    }

    std::function<void(ProjectContextOptions &)> m_services;
    DesktopServices::Opener m_previousOpener;
    QStringList m_opened;
};

// ---- project from a data file ----------------------------------------------------------------------------

TEST_F(DataFileAndBackup, ADataFileBecomesAProjectSavedBesideItThatReopensWithItsNamesAndAddress)
{
    start();
    const QString data = path("import/auftrag.xml");
    // Relative to the data file; the prefix need not come first.
    create(data, dataFile("Neu.halvek18599"), QStringLiteral("x-create:"));
    const QString target = path("import/Neu.halvek18599");
    ASSERT_TRUE(QFileInfo::exists(target));
    // A file the command made new has no backup of itself beside it.
    EXPECT_FALSE(QFileInfo::exists(target + ".bak"));
    EXPECT_EQ(m_dialogs.shown().size(), 0) << m_dialogs.last().instruction.toStdString();
    EXPECT_FALSE(command("acProjectSave")->isEnabled());
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - Neu.halvek18599");
    EXPECT_EQ(project()->oGetProjectGeneral()->property("eAssistentType").toInt(), 2);
    ASSERT_TRUE(m_window->pCloseProject());

    // The container's own reading deciphers the file into an archive that zip tools accept.
    auto *container = kxCreate<TQDProjectContainer>(target, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    const QByteArray archive = container->baArchiveImage();
    kxFree(container);
    ASSERT_TRUE(bWrite(path("archive.zip"), archive));
    QProcess unzip;
    unzip.start("unzip", {"-t", path("archive.zip")});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();

    m_window->pLoadProjectFile(target);
    ASSERT_NE(project(), nullptr);
    TQDProjectData *data1 = projectData();
    ASSERT_NE(data1, nullptr);
    EXPECT_EQ(data1->GetaProjectName(), "Sanierung Schulstraße");
    EXPECT_EQ(data1->GetaObjectName1(), "Grundschule");
    EXPECT_EQ(data1->GetaObjectName3(), "Flügel B");
    EXPECT_EQ(data1->GetaObjectStreet(), "Schulstraße 12");
    EXPECT_EQ(data1->GetaObjectCity(), "Göttingen");
    EXPECT_EQ(data1->GetaObjectPostCode(), "37073");
    TQDOwner *owner = data1->oGetOwner();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->GetaName1(), "Erika Mustermann");
    EXPECT_EQ(owner->GetaName3(), "z. Hd. Frau M.");
    EXPECT_EQ(owner->GetaStreet(), "Lindenweg 3");
    EXPECT_EQ(owner->GetaCity(), "Kassel");
    EXPECT_EQ(owner->GetaPostCode(), "34117");
    EXPECT_EQ(owner->GetaTelPrivate(), "0561 2");
    EXPECT_EQ(owner->GetaFaxOffice(), "0561 3");
    EXPECT_EQ(owner->GetaEmail(), "e.m@example.org");
    // The two generator records became two installations sharing the demand.
    TQDBuilding *building = project()->oGetCurrentBuilding();
    ASSERT_NE(building, nullptr);
    auto *helper = building->oGetChildOfClass<TQDTechnicHelper>(true);
    ASSERT_NE(helper, nullptr);
    auto *installations = helper->oGetChildOfClass<TQDTechnicHelperGUsHeatingDHW>(true);
    ASSERT_NE(installations, nullptr);
    ASSERT_EQ(installations->iChildCount(), 2);
    for (TKXDBObject *child : installations->children()) {
        auto *installation = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(child);
        ASSERT_NE(installation, nullptr);
        EXPECT_EQ(installation->GetnEmissionFactorHeating(), TKXCurrency(50.0));
        EXPECT_EQ(installation->GetnEmissionFactorDHW(), TKXCurrency(50.0));
    }
    EXPECT_EQ(qobject_cast<TQDTechnicHelperGUHeatingDHW *>(installations->oGetChild(1))->GetnSorageVolume(),
              TKXCurrency(200.0));

    // A second data file for the same target: the project there is replaced only when the user agrees, and
    // then its last state is what the backup holds, byte for byte (one write, not a first empty one).
    const QByteArray firstState = readAll(target);
    ASSERT_FALSE(firstState.isEmpty());
    QByteArray other = dataFile("Neu.halvek18599", false);
    other.replace("Sanierung Schulstraße", "Zweiter Auftrag");
    const int before = m_dialogs.shown().size();
    m_dialogs.answer(KXModalResult::No);
    create(path("import/zweiter.xml"), other);
    ASSERT_EQ(m_dialogs.shown().size(), before + 2);
    EXPECT_EQ(m_dialogs.shown().at(before).instruction, "Die Projektdatei ist bereits vorhanden");
    EXPECT_TRUE(m_dialogs.shown().at(before).content.contains(target + ".bak"));
    EXPECT_EQ(m_dialogs.last().instruction, kNotCreated);
    EXPECT_EQ(readAll(target), firstState);
    EXPECT_FALSE(QFileInfo::exists(target + ".bak"));
    EXPECT_EQ(projectData()->GetaProjectName(), "Sanierung Schulstraße");

    m_dialogs.answer(KXModalResult::Yes);
    create(path("import/zweiter.xml"), other);
    EXPECT_EQ(readAll(target + ".bak"), firstState);
    ASSERT_TRUE(m_window->pCloseProject());
    ASSERT_TRUE(QFile::copy(target + ".bak", path("import/erster.halvek18599")));
    m_window->pLoadProjectFile(path("import/erster.halvek18599"));
    EXPECT_EQ(projectData()->GetaProjectName(), "Sanierung Schulstraße");
    m_window->pLoadProjectFile(target);
    EXPECT_EQ(projectData()->GetaProjectName(), "Zweiter Auftrag");
    // Without "Owner" the owner's fields are empty.
    EXPECT_EQ(projectData()->oGetOwner()->GetaName1(), "");
    EXPECT_EQ(projectData()->oGetOwner()->GetaStreet(), "");
    EXPECT_EQ(projectData()->oGetOwner()->GetaCity(), "");
    EXPECT_EQ(projectData()->oGetOwner()->GetaPostCode(), "");
}

TEST_F(DataFileAndBackup, TargetsThatAreNoProjectFilesAreRefusedAndLeftByteForByte)
{
    start();
    const QByteArray text = "Notizen, die bleiben sollen\n";
    ASSERT_TRUE(bWrite(path("work/notes.halvek18599"), text));
    ASSERT_TRUE(bWrite(path("work/notes.txt"), text));
    const struct
    {
        QByteArray projectFile;
        QString file;
    } cases[] = {
        {"../work/notes.halvek18599", path("work/notes.halvek18599")},   // exists, but no project file
        {"../work/notes.txt", path("work/notes.txt")},                   // not a project file's name
        {"../work/fremd.sh", path("work/fremd.sh")},
        {"../work/verweis.halvek18599", path("work/verweis.halvek18599")},   // a link pointing nowhere
    };
    // Planted by someone else: a save through it would create the file where it points.
    ASSERT_TRUE(QFile::link(path("work/ziel.halvek18599"), path("work/verweis.halvek18599")));
    for (const auto &c : cases) {
        const int before = m_dialogs.shown().size();
        create(path("data/auftrag.xml"), dataFile(c.projectFile));
        ASSERT_EQ(m_dialogs.shown().size(), before + 1) << c.projectFile.constData();
        EXPECT_EQ(m_dialogs.last().instruction, kNotCreated);
        EXPECT_TRUE(m_dialogs.last().content.contains(QFileInfo(c.file).fileName()));
        EXPECT_EQ(project(), nullptr);
        if (QFileInfo::exists(c.file))
            EXPECT_EQ(readAll(c.file), text);
    }
    EXPECT_FALSE(QFileInfo::exists(path("work/ziel.halvek18599")));
    EXPECT_EQ(QDir(path("work")).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << QDir(path("work")).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

TEST_F(DataFileAndBackup, AMissingDataFileIsReportedAndOneWithoutTargetIsStoredInTheMasterDatabase)
{
    start();
    m_window->ProcessCommandLine("-CREATE:" + path("fehlt.xml"));
    EXPECT_EQ(project(), nullptr);
    ASSERT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_EQ(m_dialogs.last().instruction, kNotCreated);
    EXPECT_TRUE(m_dialogs.last().content.contains(path("fehlt.xml")));

    // Without a target file the project goes into the master database's list of stored projects.
    TQDProjects *stored = m_window->oGetProjectList();
    ASSERT_NE(stored, nullptr);
    stored->pLoad();
    const int storedBefore = stored->iChildCount();
    create(path("data/ohneziel.xml"), dataFile(QByteArray()));
    ASSERT_NE(project(), nullptr);
    // Nothing said beyond the missing file's message.
    EXPECT_EQ(m_dialogs.shown().size(), 1) << m_dialogs.last().instruction.toStdString();
    EXPECT_FALSE(m_dialogs.bShown(kNotSaved));
    EXPECT_EQ(projectData()->GetaProjectName(), "Sanierung Schulstraße");
    EXPECT_FALSE(command("acProjectSave")->isEnabled());
    EXPECT_EQ(QDir(path("data")).entryList(QDir::Files), QStringList{"ohneziel.xml"});
    EXPECT_EQ(projectData()->oGetOwner()->GetaCity(), "Kassel");
    stored->pLoad();
    ASSERT_EQ(stored->iChildCount(), storedBefore + 1);
    QStringList names;
    for (TKXDBObject *record : stored->children())
        names.append(record->property("aName").toString());
    EXPECT_TRUE(names.contains("Sanierung Schulstraße")) << names.join('|').toStdString();
    // Changed again after it was stored.
    projectData()->SetaProjectName(QStringLiteral("Sanierung Schulstraße, geändert"));
    m_window->pEnableSave();

    // The changed project is not dropped unasked: Cancel keeps it and writes nothing.
    m_dialogs.answer(KXModalResult::Cancel);
    QByteArray next = dataFile("y.halvek18599");
    next.replace("Sanierung Schulstraße", "Nächster Auftrag");
    create(path("data/next.xml"), next);
    EXPECT_TRUE(m_dialogs.bShown("Es sind Änderungen vorhanden. Wollen Sie diese vor dem schließen speichern?"));
    EXPECT_EQ(projectData()->GetaProjectName(), "Sanierung Schulstraße, geändert");
    EXPECT_FALSE(QFileInfo::exists(path("data/y.halvek18599")));

    // A data file of another kind or no XML at all is reported, and nothing else happens.
    const int before = m_dialogs.shown().size();
    create(path("data/anders.xml"), "<Other><ProjectFile>x.halvek18599</ProjectFile></Other>");
    EXPECT_EQ(m_dialogs.shown().size(), before + 1);
    EXPECT_EQ(m_dialogs.last().instruction, "Die Projektdaten konnten nicht gelesen werden");
    EXPECT_FALSE(QFileInfo::exists(path("data/x.halvek18599")));
}

// A data file written by hand with a fault: the message says what and where in the user's language, without
// the program's inner names or the parser's English.
TEST_F(DataFileAndBackup, ABrokenDataFileIsRefusedWithWhatAndWhereInWords)
{
    start();
    struct Case
    {
        QByteArray xml;
        const char *says;
    } const cases[] = {
        {"<Solvana_AT>\n  <ProjectName>Schule</Owner>\n</Solvana_AT>\n", "mit einem anderen Namen geschlossen"},
        {"<Solvana_AT>\n  <ProjectName>Meier & Sohn</ProjectName>\n</Solvana_AT>\n", "\"&\""},
        {"<Solvana_AT>\n  <ProjectName>Schule</ProjectName>\n", "nicht geschlossen"},
        {"", "leer"},
    };
    for (const Case &c : cases) {
        const qsizetype before = m_dialogs.shown().size();
        create(path("data/kaputt.xml"), c.xml);
        ASSERT_EQ(m_dialogs.shown().size(), before + 1) << c.says;
        EXPECT_EQ(m_dialogs.last().instruction, "Die Projektdaten konnten nicht gelesen werden");
        const QString content = m_dialogs.last().content;
        EXPECT_TRUE(content.contains(QString::fromUtf8(c.says))) << content.toStdString();
        if (!c.xml.isEmpty())
            EXPECT_TRUE(content.contains(QStringLiteral("Zeile "))) << content.toStdString();
        for (const char *inner : {"TKXXMLDataBase", "pLoad", "mismatch", "Opening", "expected", "EntityRef"})
            EXPECT_FALSE(content.contains(QLatin1String(inner))) << inner << ": " << content.toStdString();
        EXPECT_EQ(project(), nullptr);
    }
}

TEST_F(DataFileAndBackup, ADataFileWithEntitiesAndADoctypeIsReadWithoutFetchingAnything)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(server.serverPort());
    ASSERT_TRUE(bWrite(path("secret.txt"), "GEHEIM"));
    start();
    QByteArray xml = dataFile("Neu.halvek18599");
    xml.replace("<Solvana_AT>", "<!DOCTYPE Solvana_AT SYSTEM \"" + url + "/a.dtd\" [\n<!ENTITY secret SYSTEM \"file://"
                                    + path("secret.txt").toUtf8() + "\">\n<!ENTITY remote SYSTEM \"" + url
                                    + "/b.xml\">\n]>\n<Solvana_AT>");
    xml.replace("<Name2>Altbau</Name2>", "<Name2>&secret;&remote;</Name2>");
    create(path("data/dtd.xml"), xml);
    QApplication::processEvents();
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(server.waitForNewConnection(200));
    ASSERT_TRUE(QFileInfo::exists(path("data/Neu.halvek18599")));
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(projectData()->GetaProjectName(), "Sanierung Schulstraße");
    EXPECT_FALSE(projectData()->GetaObjectName2().contains("GEHEIM"));
}

// ---- backup and restore of the master database ------------------------------------------------------------

int contactsNamed(TFirebirdDatabase *db, const QString &name)
{
    QList<NameValueList> rows;
    db->pReadRecordList(QStringLiteral("SELECT * FROM TQDContacts WHERE aName=?"), rows, {name});
    return int(rows.size());
}

TEST_F(DataFileAndBackup, BackupAndRestoreBringBackTheSavedStateAndADamagedBackupChangesNothing)
{
    start();
    TFirebirdDatabase *db = masterDatabase();
    ASSERT_NE(db, nullptr);
    NameValueList before{QStringLiteral("aGUID={CCCCCCCC-0000-0000-0000-000000000001}"), QStringLiteral("aName=Vorher")};
    db->pWriteValues(QStringLiteral("sp_SetContacts"), before);
    ASSERT_EQ(contactsNamed(db, "Vorher"), 1);

    // Backup: the dialog of backup files, the log in the default project folder, the backup's folder opened.
    const QString backup = path("sicherung/stamm.fbk");
    QDir().mkpath(path("sicherung"));
    m_dialogs.answerFile(path("sicherung/stamm"));
    command("mnItemBackup")->trigger();
    ASSERT_EQ(m_dialogs.fileDialogs().size(), 1);
    EXPECT_EQ(m_dialogs.fileDialogs().last().mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(m_dialogs.fileDialogs().last().filter, "Datenbankbackup (*.fbk)|*.fbk");
    ASSERT_GT(QFileInfo(backup).size(), 0);
    const QString log = QDir(m_folders.defaultProject).filePath("Datenbanksicherung.log");
    EXPECT_GT(readAll(log).count('\n'), 5);
    ASSERT_TRUE(m_dialogs.bShown("Die Sicherung der Datenbank ist abgeschlossen. Bitte kopieren Sie die Backupdatei an einen sicheren Ort!"));
    EXPECT_EQ(m_dialogs.last().title, "Sicherung abgeschlossen");
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(QUrl(m_opened.value(0)).toLocalFile(), path("sicherung"));
    EXPECT_TRUE(db->bGetConnected());

    // A record changed after the backup is back as it was after the restore.
    NameValueList after{QStringLiteral("aGUID={CCCCCCCC-0000-0000-0000-000000000001}"), QStringLiteral("aName=Nachher")};
    db->pWriteValues(QStringLiteral("sp_SetContacts"), after);
    ASSERT_EQ(contactsNamed(db, "Nachher"), 1);
    m_dialogs.answerFile(backup);
    command("mnItemRestore")->trigger();
    EXPECT_EQ(m_dialogs.fileDialogs().last().mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(m_dialogs.last().title, "Wiederherstellung abgeschlossen");
    EXPECT_EQ(m_dialogs.last().instruction, "Die Datenbank wurde wieder hergestellt");
    EXPECT_TRUE(db->bGetConnected());
    EXPECT_EQ(contactsNamed(db, "Vorher"), 1);
    EXPECT_EQ(contactsNamed(db, "Nachher"), 0);
    EXPECT_GT(readAll(backup + ".log").count('\n'), 5);

    // A damaged backup: the error, no completion, the database as it was and connected, the log written.
    const QString broken = path("sicherung/kaputt.fbk");
    ASSERT_TRUE(bWrite(broken, QByteArray(4096, 'x')));
    const int shown = m_dialogs.shown().size();
    m_dialogs.answerFile(broken);
    command("mnItemRestore")->trigger();
    ASSERT_EQ(m_dialogs.shown().size(), shown + 1);
    EXPECT_EQ(m_dialogs.last().title, "Fehler bei der Wiederherstellung");
    EXPECT_EQ(m_dialogs.last().instruction, "Bei der Wiederherstellung der Datenbank ist ein Fehler aufgetreten:");
    EXPECT_FALSE(m_dialogs.last().content.isEmpty());
    EXPECT_TRUE(db->bGetConnected());
    EXPECT_EQ(contactsNamed(db, "Vorher"), 1);
    EXPECT_TRUE(QFileInfo::exists(broken + ".log"));

    // A backup that fails (its folder is missing) is reported, logged, and not called complete.
    m_dialogs.answerFile(path("fehlt/stamm.fbk"));
    command("mnItemBackup")->trigger();
    EXPECT_EQ(m_dialogs.last().title, "Fehler bei der Sicherung");
    EXPECT_FALSE(readAll(log).isEmpty());
    EXPECT_TRUE(db->bGetConnected());
    EXPECT_EQ(m_opened.size(), 1);

    // Both commands only without an open project.
    EXPECT_TRUE(command("mnItemBackup")->isEnabled());
    EXPECT_TRUE(command("mnItemRestore")->isEnabled());
    m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
    ASSERT_NE(project(), nullptr);
    EXPECT_FALSE(command("mnItemBackup")->isEnabled());
    EXPECT_FALSE(command("mnItemRestore")->isEnabled());
}

} // namespace
