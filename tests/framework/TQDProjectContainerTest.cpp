#include "EKXException.h"
#include "MemoryZip.h"
#include "TEncryption.h"
#include "TQDProjectContainer.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

const QString kPassword = QStringLiteral("A7C3E1F0-5B2D-4E8A-9C6F-1D2E3F4A5B6C");

using testfiles::readFile;
using testfiles::runTool;
using testfiles::writeFile;

QByteArray plainImageOf(const QString &path)
{
    QByteArray plain;
    EXPECT_EQ(TEncryption::decipher(kPassword, readFile(path), plain), CipherFailure::None) << path.toStdString();
    return plain;
}

QByteArray randomBytes(int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->generate());
    return bytes;
}

void replaceContent(QBuffer *stream, const QByteArray &content)
{
    stream->buffer() = content;
    stream->seek(0);
}

QByteArray plainArchive(const QList<std::pair<QString, QByteArray>> &entries)
{
    MemoryZip zip;
    zip.open(MemoryZip::emptyArchive());
    for (const auto &[name, content] : entries)
        zip.write(name, content);
    return zip.close();
}

// A stored project record as the master database keeps it.
class StoredProject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mProject MEMBER mProject)
public:
    QString mProject;
};

class ProjectContainer : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    TQDProjectContainer *open(const QString &name, bool create = false, const QString &password = kPassword)
    {
        return kxCreate<TQDProjectContainer>(path(name), password, create);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ProjectContainer, NewProjectIsSavedEncipheredAsAnArchiveThatUnzipAccepts)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    EXPECT_TRUE(QFile::exists(path("Haus.qve")));
    EXPECT_EQ(c->baArchiveImage(), MemoryZip::emptyArchive());
    replaceContent(c->oGetProjectStream(), "<Travendix/>");
    replaceContent(c->oGetReportStream("Bericht 1", true), "report");
    c->pSaveProjectContainer(true);
    EXPECT_EQ(readFile(path("Haus.qve.bak")), QByteArray()) << "the backup of the file as created";
    EXPECT_FALSE(QFile::exists(path("Haus.qve.dec")));
    c->Free();

    const QByteArray file = readFile(path("Haus.qve"));
    const QByteArray image = plainImageOf(path("Haus.qve"));
    EXPECT_EQ(file.size(), image.size() + 24);
    writeFile(path("image.zip"), image);
    QString out;
    EXPECT_EQ(runTool("unzip", {"-t", path("image.zip")}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("Project\\StandardProject.halvek")) << out.toStdString();
    EXPECT_TRUE(out.contains("Report\\Bericht 1")) << out.toStdString();

    c = open("Haus.qve");
    EXPECT_EQ(c->oGetProjectStream()->data(), "<Travendix/>");
    EXPECT_EQ(c->oGetReportStream("Bericht 1", false)->data(), "report");
    c->Free();
}

TEST_F(ProjectContainer, SavingTwiceKeepsTheFirstStateInTheBackupAndShrinkingCutsTheFile)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    const QByteArray large = randomBytes(200000);   // does not compress
    replaceContent(c->oGetProjectStream(), large);
    c->pSaveProjectContainer(true);
    const QByteArray firstFile = readFile(path("Haus.qve"));

    replaceContent(c->oGetProjectStream(), "small");
    c->pSaveProjectContainer(true);
    EXPECT_EQ(readFile(path("Haus.qve.bak")), firstFile);
    const QByteArray second = readFile(path("Haus.qve"));
    EXPECT_EQ(second.size(), c->baArchiveImage().size() + 24);
    EXPECT_LT(second.size(), 1000);
    EXPECT_EQ(c->oGetProjectStream()->data(), "small") << "the handed-out stream stays usable";
    c->Free();

    c = open("Haus.qve");
    EXPECT_EQ(c->oGetProjectStream()->data(), "small");
    c->Free();
    TQDProjectContainer *backup = open("Haus.qve.bak");
    EXPECT_EQ(backup->oGetProjectStream()->data(), large);
    backup->Free();
}

TEST_F(ProjectContainer, SaveWithoutEncryptionAlsoWritesThePlainArchive)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    replaceContent(c->oGetProjectStream(), "<Travendix/>");
    c->pSaveProjectContainer(false);
    EXPECT_EQ(readFile(path("Haus.qve.dec")), plainImageOf(path("Haus.qve")));
    EXPECT_EQ(readFile(path("Haus.qve.dec")), c->baArchiveImage());
    c->Free();
}

TEST_F(ProjectContainer, PlainZipWithTheProjectEntryOpensAsAProject)
{
    writeFile(path("alt.qve"), plainArchive({{TQDProjectContainer::kProjectEntry, "<Travendix>alt</Travendix>"}}));
    TQDProjectContainer *c = open("alt.qve");
    EXPECT_EQ(c->oGetProjectStream()->data(), "<Travendix>alt</Travendix>");
    c->pSaveProjectContainer(true);
    c->Free();
    QByteArray plain;
    EXPECT_EQ(TEncryption::decipher(kPassword, readFile(path("alt.qve")), plain), CipherFailure::None)
        << "saved enciphered from then on";
}

TEST_F(ProjectContainer, WrongPasswordDamageAndForeignFilesGiveClearErrors)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    replaceContent(c->oGetProjectStream(), randomBytes(5000));
    c->pSaveProjectContainer(true);
    c->Free();

    auto failureOf = [&](const QString &name, const QString &password) {
        try {
            open(name, false, password)->Free();
        } catch (const EKXDecipherError &error) {
            return error.failure();
        }
        return CipherFailure::None;
    };
    EXPECT_EQ(failureOf("Haus.qve", "11111111-2222-3333-4444-555555555555"), CipherFailure::Header);

    QByteArray damaged = readFile(path("Haus.qve"));
    damaged[100] = char(damaged[100] ^ 1);
    writeFile(path("damaged.qve"), damaged);
    EXPECT_EQ(failureOf("damaged.qve", kPassword), CipherFailure::Code);

    writeFile(path("text.qve"), "this is no project at all");
    EXPECT_EQ(failureOf("text.qve", kPassword), CipherFailure::Header);
    EXPECT_EQ(failureOf("text.qve", QString()), CipherFailure::Header);

    try {
        open("missing.qve");
        FAIL() << "a missing file without the create flag is an error";
    } catch (const EKXFileNotFound &error) {
        EXPECT_TRUE(error.message().startsWith("Datei nicht gefunden!"));
        EXPECT_EQ(error.place(), "TKXBasicProjectContainer.create(AaProjectFile: String;AbCreateFile: Boolean)");
    }
    EXPECT_FALSE(QFile::exists(path("missing.qve")));

    // Left empty by a first save that never happened or a full disk: the user is told, not shown a blank
    // project that a save would make permanent.
    writeFile(path("empty.qve"), QByteArray());
    try {
        open("empty.qve")->Free();
        ADD_FAILURE() << "an empty file must be reported";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().startsWith("Die Projektdatei " + path("empty.qve") + " ist leer."));
    }
}

TEST_F(ProjectContainer, ReportsAreCreatedOnlyOnRequestAndNeverTwice)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    EXPECT_EQ(c->oGetReportStream("Energieausweis", false), nullptr);
    QBuffer *report = c->oGetReportStream("Energieausweis", true);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->size(), 0);
    EXPECT_EQ(c->oGetReportStream("Energieausweis", false), report);
    try {
        c->oCreateEntry("Report\\Energieausweis");
        FAIL() << "an existing entry cannot be created again";
    } catch (const EKXFileAlreadyExist &error) {
        EXPECT_TRUE(error.message().startsWith("Die angegebene Datei (Report\\Energieausweis) existiert bereits!"));
        EXPECT_EQ(error.place(), "oCreateEntry");
    }

    replaceContent(c->oGetReportStream("Prüfbericht Süd", true), "ä");
    c->pSaveProjectContainer(true);
    c->Free();
    c = open("Haus.qve");
    ASSERT_NE(c->oGetReportStream("Prüfbericht Süd", false), nullptr);
    EXPECT_EQ(c->oGetReportStream("Prüfbericht Süd", false)->data(), "ä");
    c->pDeleteReport("Prüfbericht Süd");

    c->pDeleteReport("Energieausweis");
    EXPECT_FALSE(c->bHasEntry("Report\\Energieausweis"));
    // An archive whose last entry is gone is still written as an archive.
    c->pSaveProjectContainer(true);
    EXPECT_EQ(c->baArchiveImage(), MemoryZip::emptyArchive());
    c->Free();
    c = open("Haus.qve");
    EXPECT_EQ(c->oGetReportStream("Energieausweis", false), nullptr);
    c->Free();
}

TEST_F(ProjectContainer, EntriesThatCouldLeaveAFolderOrFillMemoryAreRefused)
{
    writeFile(path("forged.qve"), plainArchive({{"..\\..\\etc\\evil", "x"},
                                                {"/abs/path", "x"},
                                                {"C:\\Windows\\evil", "x"},
                                                {"Report\\ok..name", "fine"}}));
    TQDProjectContainer *c = open("forged.qve");
    for (const char *name : {"..\\..\\etc\\evil", "/abs/path", "C:\\Windows\\evil"}) {
        EXPECT_FALSE(c->bHasEntry(name)) << name;
        EXPECT_EQ(c->oGetEntry(name), nullptr) << name;
        EXPECT_THROW(c->oCreateEntry(QString(name) + "2"), EKXObjectException) << name;
    }
    EXPECT_EQ(c->oGetEntry("Report\\ok..name")->data(), "fine");
    c->Free();

    // An entry that claims to unpack to 4 GB is refused before anything is allocated.
    QByteArray image = plainArchive({{TQDProjectContainer::kProjectEntry, "<Travendix/>"}});
    for (const char *header : {"PK\x03\x04", "PK\x01\x02"}) {
        const qsizetype at = image.indexOf(header);
        ASSERT_GE(at, 0);
        const qsizetype sizeField = at + (header[2] == 3 ? 22 : 24);
        for (int i = 0; i < 4; ++i)
            image[sizeField + i] = char(i == 3 ? 0xF0 : 0);
    }
    writeFile(path("bomb.qve"), image);
    c = open("bomb.qve");
    EXPECT_THROW(c->oGetProjectStream(), EKXException);
    c->Free();
}

TEST_F(ProjectContainer, FailedSaveReportsAndLeavesTheContainerUsable)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    replaceContent(c->oGetProjectStream(), "<Travendix/>");
    try {
        c->pSaveAs(path("no/such/folder/Haus.qve"));
        FAIL() << "writing into a missing folder must fail";
    } catch (const KXProjectWriteError &error) {
        EXPECT_TRUE(error.message().startsWith("Die Projektdatei konnte nicht geschrieben werden! \r"));
        EXPECT_EQ(error.place(), "pSaveProjectContainer");
    }
    EXPECT_EQ(c->oGetProjectStream()->data(), "<Travendix/>");
    c->pSaveAs(path("Haus2.qve"));
    c->Free();
    c = open("Haus2.qve");
    EXPECT_EQ(c->oGetProjectStream()->data(), "<Travendix/>");
    c->Free();
}

TEST_F(ProjectContainer, StoredProjectRecordHoldsTheLatestEntries)
{
    TQDProjectContainer *c = open("Haus.qve", true);
    replaceContent(c->oGetProjectStream(), "<Travendix>gespeichert</Travendix>");
    StoredProject record;
    c->pSaveToProject(&record);
    EXPECT_EQ(c->oGetProjectStream()->data(), "<Travendix>gespeichert</Travendix>");
    c->Free();
    ASSERT_FALSE(record.mProject.isEmpty());
    EXPECT_FALSE(MemoryZip::bIsArchive(QByteArray::fromBase64(record.mProject.toLatin1()))) << "enciphered";

    auto *restored = kxCreate<TQDProjectContainer>(&record, kPassword);
    EXPECT_EQ(restored->oGetProjectStream()->data(), "<Travendix>gespeichert</Travendix>");
    EXPECT_TRUE(restored->strFileName().isEmpty());
    restored->Free();
}

TEST_F(ProjectContainer, WithoutPasswordTheFileIsThePlainArchive)
{
    auto *c = kxCreate<TKXBasicProjectContainer>(path("Fehlerbericht.zip"), QString(), true);
    replaceContent(c->oCreateEntry("Fehler.txt"), "Stapel");
    c->pSaveProjectContainer(true);
    c->Free();
    EXPECT_TRUE(MemoryZip::bIsArchive(readFile(path("Fehlerbericht.zip"))));
    EXPECT_EQ(runTool("unzip", {"-t", path("Fehlerbericht.zip")}), 0);
}

#include "TQDProjectContainerTest.moc"
