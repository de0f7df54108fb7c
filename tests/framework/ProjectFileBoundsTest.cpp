// Project files from outside: bounded in what they may unpack to, checked entry by entry, and nothing kept
// from a failed open.

#include "EKXException.h"
#include "MemoryZip.h"
#include "ProgramSecrets.h"
#include "SurveyFile.h"
#include "TQDProjectContainer.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include "ScriptedDialogs.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <utime.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cstring>
#include <functional>
#include <new>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

// Content made while the archive library packs it, so the test never holds the unpacked size in memory.
struct RepeatedText
{
    QByteArray unit;
    zip_uint64_t size;
    zip_uint64_t offset = 0;
};

zip_int64_t repeatedSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *text = static_cast<RepeatedText *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        text->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(length, text->size - text->offset);
        auto *out = static_cast<char *>(data);
        for (zip_uint64_t i = 0; i < n; ++i)
            out[i] = text->unit.at(qsizetype((text->offset + i) % zip_uint64_t(text->unit.size())));
        text->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = text->size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

// A plain archive file with one entry: the unit repeated up to size bytes, packed or stored.
void writeArchive(const QString &path, const QString &entry, const QByteArray &unit, zip_uint64_t size,
                  zip_int32_t method = ZIP_CM_DEFLATE)
{
    RepeatedText text{unit, size};
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    zip_source_t *source = zip_source_function(archive, repeatedSource, &text);
    const zip_int64_t index = zip_file_add(archive, entry.toUtf8().constData(), source, 0);
    ASSERT_GE(index, 0);
    zip_set_file_compression(archive, zip_uint64_t(index), method, 9);
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

qint64 peakMemoryKiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Text as a project holds it: the same tags over and over, with values that differ. Longer than the packer's
// window, so repeating it does not pack tighter than the text itself.
QByteArray realText()
{
    QByteArray text;
    for (int i = 0; text.size() < 64 * 1024; ++i)
        text += "<Zone" + QByteArray::number(i) + "><nA_NGF>" + QByteArray::number((i * 7919) % 100003) + ","
                + QByteArray::number(i % 97) + "</nA_NGF><aName>Büro " + QByteArray::number(i * 31 % 1009)
                + "</aName><aGUID>" + QByteArray::number(quint64(i) * 2654435761u, 16) + "</aGUID></Zone" + QByteArray::number(i) + ">\n";
    return text;
}

class ProjectFileBounds : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    // The message the user gets when the project entry is read; empty when it loads.
    QString refusalOf(const QString &name)
    {
        const QByteArray before = readFile(path(name));
        QString message;
        TQDProjectContainer *c = nullptr;
        try {
            c = kxCreate<TQDProjectContainer>(path(name), QString(), false);
            c->oGetProjectStream();
        } catch (const EKXException &error) {
            message = error.message().section('\r', 0, 0);
        }
        if (c)
            c->Free();
        EXPECT_EQ(readFile(path(name)), before) << "the file stays untouched";
        EXPECT_FALSE(QFile::exists(path(name + ".bak")));
        return message;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ProjectFileBounds, ABombIsRefusedAtOnceWithoutTakingMemory)
{
    // About 150 KB on disk, 150 MB of empty elements unpacked.
    writeArchive(path("bomb.halvek18599"), TQDProjectContainer::kProjectEntry, "<a/>", zip_uint64_t(150) << 20);
    EXPECT_LT(QFileInfo(path("bomb.halvek18599")).size(), 400 * 1024);
    const qint64 peakBefore = peakMemoryKiB();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(refusalOf("bomb.halvek18599"), TKXBasicProjectContainer::kDamagedMessage);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_LT(peakMemoryKiB() - peakBefore, 100 * 1024);
}

TEST_F(ProjectFileBounds, EntriesAreBoundedByTheirPackingRatioAndTheDocumentCap)
{
    struct Case
    {
        const char *what;
        QByteArray unit;
        zip_uint64_t size;
        zip_int32_t method;
        bool loads;
    } cases[] = {
        // Below the cap, but packed far tighter than any real document.
        {"10 MB of zeros", QByteArray(1, '\0'), 10u << 20, ZIP_CM_DEFLATE, false},
        // Stored unpacked (ratio 1), but larger than any project.
        {"stored above the cap", "<Zone/>", zip_uint64_t(TKXBasicProjectContainer::kMaxEntrySize) + 1, ZIP_CM_STORE, false},
        // Small entries may pack as tight as they like.
        {"small blanks", " ", 200000, ZIP_CM_DEFLATE, true},
        // Real text packs far below the ratio.
        {"2 MB of real text", realText(), 2u << 20, ZIP_CM_DEFLATE, true},
    };
    for (const Case &c : cases) {
        writeArchive(path("p.halvek18599"), TQDProjectContainer::kProjectEntry, c.unit, c.size, c.method);
        const QString message = refusalOf("p.halvek18599");
        if (c.loads)
            EXPECT_EQ(message, QString()) << c.what;
        else
            EXPECT_EQ(message, TKXBasicProjectContainer::kDamagedMessage) << c.what;
    }
}

TEST_F(ProjectFileBounds, ATamperedEntryOrTwoEntriesOfOneNameAreDamage)
{
    // A stored entry carries its bytes in the clear: one changed byte must fail its checksum.
    writeArchive(path("p.halvek18599"), TQDProjectContainer::kProjectEntry, "<Travendix>original</Travendix>", 31,
                 ZIP_CM_STORE);
    QByteArray image = readFile(path("p.halvek18599"));
    const qsizetype at = image.indexOf("original");
    ASSERT_GE(at, 0);
    image.replace(at, 8, "forgery!");
    writeFile(path("tampered.halvek18599"), image);
    EXPECT_EQ(refusalOf("p.halvek18599"), QString());
    EXPECT_EQ(refusalOf("tampered.halvek18599"), TKXBasicProjectContainer::kDamagedMessage);

    // Two entries renamed to one name: which would be read is chance.
    MemoryZip zip;
    zip.open(MemoryZip::emptyArchive());
    zip.write(TQDProjectContainer::kProjectEntry, "<Travendix>eins</Travendix>");
    QString twin = TQDProjectContainer::kProjectEntry;
    twin.back() = 'X';
    zip.write(twin, "<Travendix>zwei</Travendix>");
    image = zip.close();
    image.replace(twin.toUtf8(), TQDProjectContainer::kProjectEntry.toUtf8());
    writeFile(path("twins.halvek18599"), image);
    EXPECT_EQ(refusalOf("twins.halvek18599"), TKXBasicProjectContainer::kDamagedMessage);
}

TEST(MemoryZipOpen, AFailedOpenKeepsNothingOfTheImage)
{
    // Starts as an archive, so the library goes as far as looking for the directory before it fails.
    QByteArray image(20 << 20, 'x');
    std::memcpy(image.data(), "PK\x03\x04", 4);
    const qint64 before = heapInUse();
    for (int i = 0; i < 10; ++i) {
        MemoryZip zip;
        EXPECT_THROW(zip.open(image), EKXException);
        EXPECT_FALSE(zip.isOpen());
    }
    EXPECT_LT(heapInUse() - before, qint64(20) << 20) << "each failed open used to keep a copy of the image";
}

TEST_F(ProjectFileBounds, TheBackupSurvivesAnEmptyFileAndTakesTheProjectsPermissions)
{
    const QString file = path("Haus.halvek18599");
    const auto privateOnly = QFile::ReadOwner | QFile::WriteOwner;
    auto *c = kxCreate<TQDProjectContainer>(file, QString(), true);
    QFile::setPermissions(file, privateOnly);
    c->oGetProjectStream()->buffer() = "<Travendix>eins</Travendix>";
    c->pSaveProjectContainer(true);
    c->oGetProjectStream()->buffer() = "<Travendix>zwei</Travendix>";
    c->pSaveProjectContainer(true);
    c->Free();
    const QByteArray backup = readFile(file + ".bak");
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_EQ(QFileInfo(file + ".bak").permissions() & 0x7077, privateOnly);
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7077, privateOnly);

    // Cut to nothing by an outside tool: refused with the way back named, and nothing is written.
    writeFile(file, QByteArray());
    try {
        kxCreate<TQDProjectContainer>(file, QString(), false)->Free();
        ADD_FAILURE() << "an empty project file must not open as a blank project";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().contains("ist leer")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(file + ".bak")) << error.message().toStdString();
    }
    EXPECT_EQ(readFile(file + ".bak"), backup);
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_FALSE(QFile::exists(file + ".lock"));

    // The file made for a new project is empty too; that one opens.
    c = kxCreate<TQDProjectContainer>(file, QString(), true);
    EXPECT_EQ(c->baArchiveImage(), MemoryZip::emptyArchive());
    // Temporary files a killed save left beside the project, its backup and plain copy go with this save;
    // names that only look alike stay.
    for (const char *left : {"Haus.halvek18599.a1B2c3", "Haus.halvek18599.bak.Zz9yX8", "Haus.halvek18599.dec.000000"})
        writeFile(path(left), "left");
    for (const char *kept : {"Haus.halvek18599.notes", "Haus.halvek18599.a1B2c3.txt", "Anderes.halvek18599.a1B2c3"})
        writeFile(path(kept), "kept");
    c->oGetProjectStream()->buffer() = "<Travendix>neu</Travendix>";
    c->pSaveProjectContainer(true);
    c->Free();
    EXPECT_EQ(readFile(file + ".bak"), backup);
    for (const char *left : {"Haus.halvek18599.a1B2c3", "Haus.halvek18599.bak.Zz9yX8", "Haus.halvek18599.dec.000000"})
        EXPECT_FALSE(QFile::exists(path(left))) << left;
    for (const char *kept : {"Haus.halvek18599.notes", "Haus.halvek18599.a1B2c3.txt", "Anderes.halvek18599.a1B2c3"})
        EXPECT_TRUE(QFile::exists(path(kept))) << kept;
}

TEST_F(ProjectFileBounds, APasswordOutsideLatin1IsRefusedWithAClearMessage)
{
    try {
        kxCreate<TQDProjectContainer>(path("Haus.halvek18599"), QStringLiteral("Kennwort\u20AC"), true)->Free();
        FAIL() << "the password would have lost its last character";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().startsWith("Das Kennwort enthält Zeichen außerhalb von Latin-1"));
    }
    EXPECT_FALSE(QFile::exists(path("Haus.halvek18599")));
}

TEST_F(ProjectFileBounds, ASecondProgramOpeningAnOpenProjectIsToldItIsInUse)
{
    const QString file = path("Haus.halvek18599");
    auto *c = kxCreate<TQDProjectContainer>(file, QString(), true);
    c->oGetProjectStream()->buffer() = "<Travendix>eins</Travendix>";
    c->pSaveProjectContainer(true);

    // Another process: answers 1 when it was refused as in use, 0 when it could open the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 0;
        try {
            kxCreate<TQDProjectContainer>(file, QString(), false)->Free();
        } catch (const EKXException &error) {
            code = error.message().contains("wird bereits von einem anderen Programm bearbeitet") ? 1 : 2;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the second program must be refused";

    // Within this program too, and after a "save as" the new name is held and the old one free.
    EXPECT_THROW(kxCreate<TQDProjectContainer>(file, QString(), false), EKXException);
    c->pSaveAs(path("Kopie.halvek18599"));
    EXPECT_THROW(kxCreate<TQDProjectContainer>(path("Kopie.halvek18599"), QString(), false), EKXException);
    auto *old = kxCreate<TQDProjectContainer>(file, QString(), false);
    old->Free();
    c->Free();
    // Closed: free for the next one, and no lock file is left behind.
    auto *again = kxCreate<TQDProjectContainer>(path("Kopie.halvek18599"), QString(), false);
    EXPECT_EQ(again->oGetProjectStream()->data(), "<Travendix>eins</Travendix>");
    again->Free();
    EXPECT_FALSE(QFile::exists(file + ".lock"));
    EXPECT_FALSE(QFile::exists(path("Kopie.halvek18599.lock")));
}

namespace {

mode_t modeOf(const QString &file)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(file).constData(), &info), 0) << file.toStdString();
    return info.st_mode;
}

} // namespace

// Links planted beside a project by anyone who can write into its folder: the backup, the plain copy and a
// new project's file. No save writes through them or changes their targets' permissions.
TEST_F(ProjectFileBounds, SavesReplacePlantedLinksAndNeverWriteThroughThem)
{
    const QString file = path("Haus.halvek18599");
    const QString victim = path("victim.txt");
    writeFile(victim, "geheim");
    ASSERT_TRUE(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
    auto *c = kxCreate<TQDProjectContainer>(file, QString(), true);
    c->oGetProjectStream()->buffer() = "<Travendix>eins</Travendix>";
    c->pSaveProjectContainer(true);
    const QByteArray first = readFile(file);
    ASSERT_TRUE(QFile::link(victim, file + ".bak"));
    ASSERT_TRUE(QFile::link(victim, file + ".dec"));
    c->oGetProjectStream()->buffer() = "<Travendix>zwei</Travendix>";
    c->pSaveProjectContainer(false);
    c->Free();

    EXPECT_EQ(readFile(victim), "geheim");
    EXPECT_EQ(modeOf(victim) & 0777, 0600u);
    // The links became files of their own: the backup of the first state, the plain copy of the second.
    for (const char *suffix : {".bak", ".dec"}) {
        EXPECT_TRUE(S_ISREG(modeOf(file + suffix))) << suffix;
        EXPECT_EQ(modeOf(file + suffix) & 0777, modeOf(file) & 0777) << suffix;
    }
    EXPECT_EQ(readFile(file + ".bak"), first);
    EXPECT_TRUE(readFile(file + ".dec").startsWith("PK\x03\x04"));
    EXPECT_NE(readFile(file + ".dec"), readFile(file + ".bak"));

    // A new project's file in the place of a link, also one pointing nowhere, is refused; nothing is made
    // where it points.
    const QString nowhere = path("nowhere.halvek18599");
    ASSERT_TRUE(QFile::link(path("made-by-link.halvek18599"), nowhere));
    EXPECT_THROW(kxCreate<TQDProjectContainer>(nowhere, QString(), true), EKXException);
    EXPECT_FALSE(QFile::exists(path("made-by-link.halvek18599")));
}

// A file too large for any project is refused from its size alone: nothing of it is read.
TEST_F(ProjectFileBounds, AFileAboveTheLimitIsRefusedBeforeItIsRead)
{
    const QString file = path("riesig.halvek18599");
    QFile big(file);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Sparse: it takes no disk space, but reading it would take its whole size in memory.
    ASSERT_TRUE(big.resize(TKXBasicProjectContainer::kMaxFileSize + 1));
    big.close();
    const qint64 before = peakMemoryKiB();
    try {
        kxCreate<TQDProjectContainer>(file, QString(), false)->Free();
        ADD_FAILURE() << "an oversized file must be refused";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().contains("zu groß")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("256 MB")) << error.message().toStdString();
    }
    EXPECT_LT(peakMemoryKiB() - before, 64 * 1024) << "the file was read";
    EXPECT_FALSE(QFile::exists(file + ".lock"));
}

// The address space of this process now, in bytes.
qint64 addressSpaceNow()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// The tutorial (9.5 KB) and a small survey file read by a process that may map 96 MB more than it has:
// reading takes memory by the size of the file. Both readers once reserved their whole limit (256 and
// 16 MB) for every file, so that a machine with little address space could not open the tutorial.
TEST_F(ProjectFileBounds, SmallFilesAreReadWithMemoryByTheirSize)
{
    const QString tutorial = path("Tutorial.halvek18599");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599"), tutorial));
    QFile::setPermissions(tutorial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writeFile(path("Erfassung.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><item name=\"a\" value=\"1\"/></root>");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const qint64 limit = addressSpaceNow() + (qint64(96) << 20);
        const rlimit bound = {rlim_t(limit), rlim_t(limit)};
        if (limit <= 0 || ::setrlimit(RLIMIT_AS, &bound) != 0)
            _exit(9);
        int code = 0;
        try {
            auto *container = kxCreate<TQDProjectContainer>(
                tutorial, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
            code = container->oGetProjectStream()->size() > 1000 ? 0 : 3;
            container->Free();
        } catch (const std::bad_alloc &) {
            _exit(1);
        } catch (const std::exception &) {
            _exit(2);
        }
        try {
            SurveyFile::read(path("Erfassung.xml"), SurveyFile::Encoding::Declared, QStringLiteral("test"));
        } catch (const std::bad_alloc &) {
            _exit(4);
        } catch (const std::exception &) {
            // Whatever it makes of the content: the file was read.
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the reading process died (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the project ran out of memory, 2: it could not be read, "
                                         "4: the survey ran out of memory, 9: no limit could be set";
}

// Locks a crash, a full disk or another person leave behind that can name no running program: offered for
// takeover with what they say, and taken only when the user agrees.
TEST_F(ProjectFileBounds, ALockThatCannotBeARunningProgramsIsOfferedForTakeover)
{
    const QString file = path("Haus.halvek18599");
    auto *c = kxCreate<TQDProjectContainer>(file, QString(), true);
    c->oGetProjectStream()->buffer() = "<Travendix>eins</Travendix>";
    c->pSaveProjectContainer(true);
    c->Free();
    // A lock as this program writes it, naming this process, but dated before the process started.
    QByteArray ownLock;
    {
        QLockFile real(file + ".lock");
        ASSERT_TRUE(real.tryLock(0));
        ownLock = readFile(file + ".lock");
        real.unlock();
    }
    const auto plantOld = [&] {
        writeFile(file + ".lock", ownLock);
        utimbuf old = {1577836800, 1577836800};   // 1 January 2020
        ASSERT_EQ(::utime(QFile::encodeName(file + ".lock").constData(), &old), 0);
    };
    struct Case { const char *what; std::function<void()> plant; const char *doubt; };
    const Case cases[] = {
        {"empty", [&] { writeFile(file + ".lock", QByteArray()); }, "leer oder beschädigt"},
        {"damaged", [&] { writeFile(file + ".lock", "\x01\x02 kein Eintrag"); }, "leer oder beschädigt"},
        {"older than its process", plantOld, "erst nach ihr gestartet"},
    };
    for (const Case &c : cases) {
        ScriptedDialogs dialogs;
        // No: the lock stays, and the file is refused as in use.
        c.plant();
        dialogs.answer(KXModalResult::No);
        try {
            kxCreate<TQDProjectContainer>(file, QString(), false)->Free();
            ADD_FAILURE() << c.what << ": a refused lock must keep the file closed";
        } catch (const EKXException &error) {
            // What the lock names, in words: nothing of an empty one, no "?" or process 0.
            EXPECT_FALSE(error.text().contains("Prozess 0")) << c.what << error.text().toStdString();
            EXPECT_FALSE(error.text().contains("?")) << c.what << error.text().toStdString();
            EXPECT_FALSE(error.text().contains("TKXBasicProjectContainer")) << c.what << error.text().toStdString();
        }
        ASSERT_EQ(dialogs.shown().size(), 1) << c.what;
        EXPECT_EQ(dialogs.last().instruction, "Die Projektdatei ist gesperrt") << c.what;
        EXPECT_TRUE(dialogs.last().content.contains(c.doubt)) << c.what << dialogs.last().content.toStdString();
        EXPECT_TRUE(dialogs.last().content.contains(file + ".lock")) << c.what;
        EXPECT_TRUE(dialogs.last().content.contains("Angelegt: ")) << c.what;
        EXPECT_TRUE(QFile::exists(file + ".lock")) << c.what;
        // Yes: taken over; the project opens and holds the lock as its own.
        dialogs.answer(KXModalResult::Yes);
        auto *opened = kxCreate<TQDProjectContainer>(file, QString(), false);
        EXPECT_EQ(opened->oGetProjectStream()->data(), "<Travendix>eins</Travendix>") << c.what;
        EXPECT_THROW(kxCreate<TQDProjectContainer>(file, QString(), false), EKXException) << c.what;
        opened->Free();
        EXPECT_FALSE(QFile::exists(file + ".lock")) << c.what;
    }

    // A lock of a live program, written after it started, is never offered: in use, without a question.
    ScriptedDialogs dialogs;
    auto *holder = kxCreate<TQDProjectContainer>(file, QString(), false);
    try {
        kxCreate<TQDProjectContainer>(file, QString(), false)->Free();
        ADD_FAILURE() << "a held project must be refused";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("Prozess %1 auf dem Rechner %2").arg(getpid()).arg(QSysInfo::machineHostName())))
            << error.text().toStdString();
        EXPECT_FALSE(error.text().contains("TKXBasicProjectContainer")) << error.text().toStdString();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    holder->Free();
}

// A packed entry whose data ends before its declared length: the library reports no error of its own, and
// the message says what is wrong instead of "No error".
TEST(MemoryZipRead, AnEntryShorterThanDeclaredIsNamedALengthFault)
{
    MemoryZip zip;
    zip.open(MemoryZip::emptyArchive());
    zip.write("a.xml", QByteArray(4000, 'a') + "<Ende/>");
    QByteArray image = zip.close();
    // The declared length in the local header (offset 22) and in the central directory (offset 24).
    const auto declare = [&image](qsizetype at) {
        quint32 size = 0;
        std::memcpy(&size, image.constData() + at, 4);
        size += 1000;
        std::memcpy(image.data() + at, &size, 4);
    };
    declare(22);
    declare(image.indexOf("PK\x01\x02") + 24);
    MemoryZip damaged;
    damaged.open(image);
    try {
        damaged.read("a.xml", qint64(1) << 20);
        ADD_FAILURE() << "a short entry must be refused";
    } catch (const EKXException &error) {
        EXPECT_FALSE(error.message().contains("No error")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("Länge falsch") || error.message().contains("CRC")) << error.message().toStdString();
    }
}
