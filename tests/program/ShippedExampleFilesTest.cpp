// A project file stays what the program writes: the tutorial entered afresh and saved gives, entry by
// entry, the same archive content as the project file kept in the test data (written by this test with
// KX_WRITE_SAVED_PROJECT naming a folder; with KX_WRITE_EXAMPLES naming one, it writes the shipped examples
// "Tutorial" and "Validierung" there too, which is how they are made). The file itself is enciphered with a fresh salt on every save, so
// the deciphered archive is compared; inside it only what a save cannot repeat is made even: the GUIDs each
// new object draws (renumbered in their order of appearance), the moments of creation and change, and the
// building and generator ages a new object takes from the year it is made in.
#include "AssembledProgram.h"
#include "NumberedGuids.h"
#include "TutorialProject.h"

#include "MemoryZip.h"
#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

const QString kSavedTutorial = QStringLiteral(KX_TEST_DATA_DIR "/projects/Tutorial.halvek18599");

// Entry name -> content of a plain project archive.
QMap<QString, QByteArray> entriesOf(const QByteArray &image)
{
    MemoryZip zip;
    zip.open(image);
    QMap<QString, QByteArray> entries;
    for (const QString &name : zip.names())
        entries.insert(name, zip.read(name, TKXBasicProjectContainer::kMaxEntrySize));
    zip.discard();
    return entries;
}

// The same of a project file, deciphered.
QMap<QString, QByteArray> entriesOf(const QString &file)
{
    auto *container = kxCreate<TQDProjectContainer>(file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    const QByteArray image = container->baArchiveImage();
    kxFree(container);
    return entriesOf(image);
}

// The year of the document's creation (its day number counts from 30 December 1899); 0 without one.
int yearWritten(const QString &text)
{
    static const QRegularExpression created(QStringLiteral("<dDateCreated>(-?\\d+)"));
    const QRegularExpressionMatch match = created.match(text);
    return match.hasMatch() ? QDate(1899, 12, 30).addDays(match.captured(1).toLongLong()).year() : 0;
}

// GUIDs by their order of appearance, moments and the ages of the year written to one mark each; every
// other byte stays.
QByteArray evened(const QByteArray &content)
{
    static const QRegularExpression moment(QStringLiteral("<(dDate\\w*)>[^<]*</\\1>"));
    const QString text = QString::fromUtf8(content);
    const int year = yearWritten(text);
    QString out = numberedGuids(text);
    out.replace(moment, QStringLiteral("<\\1><moment></\\1>"));
    if (year > 0)
        out.replace(QRegularExpression(QStringLiteral("<(iBuildingAge|iGeneratorAge|iGUAge)>%1</\\1>").arg(year)),
                    QStringLiteral("<\\1><year written></\\1>"));
    return out.toUtf8();
}

// With every class the program registers, as the program writes it.
class ShippedExampleFiles : public AssembledProgram
{
};

} // namespace

TEST_F(ShippedExampleFiles, TheTutorialSavedAfreshHasTheContentOfTheKeptProjectFile)
{
    ASSERT_TRUE(createWindow(makeProgramHooks()));
    m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
    ASSERT_NE(project(), nullptr);
    TutorialProject::pBuild(project());
    const QString fresh = path("Tutorial.halvek18599");
    m_dialogs.answerFile(fresh);
    ASSERT_TRUE(m_window->pSaveProjectAs());
    // The open project holds its file; its container keeps the archive as it was written.
    ASSERT_NE(m_window->oGetContainer(), nullptr);
    EXPECT_EQ(m_window->oGetContainer()->strFileName(), fresh);
    const QMap<QString, QByteArray> written = entriesOf(m_window->oGetContainer()->baArchiveImage());
    ASSERT_TRUE(written.contains(TQDProjectContainer::kProjectEntry));
    // The document is read with a time of its own: the ages it holds are those of the year it was made in.
    EXPECT_EQ(yearWritten(QString::fromUtf8(written.value(TQDProjectContainer::kProjectEntry))), QDate::currentDate().year());

    const QString target = qEnvironmentVariable("KX_WRITE_SAVED_PROJECT");
    if (!target.isEmpty()) {
        QFile::remove(target + "/Tutorial.halvek18599");
        ASSERT_TRUE(QFile::copy(fresh, target + "/Tutorial.halvek18599"));
    }
    // The shipped examples are this project saved under their names.
    const QString examples = qEnvironmentVariable("KX_WRITE_EXAMPLES");
    if (!examples.isEmpty())
        for (const QString &file : {examples + "/Tutorial/Tutorial.halvek18599", examples + "/Validierung/BaseCase.halvek18599"}) {
            QDir().mkpath(QFileInfo(file).path());
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(fresh, file)) << file.toStdString();
        }

    const QMap<QString, QByteArray> kept = entriesOf(kSavedTutorial);
    EXPECT_EQ(kept.keys(), written.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const QByteArray mine = evened(it.value());
        const QByteArray theirs = evened(kept.value(it.key()));
        if (mine == theirs)
            continue;
        // The first line that differs, with the lines around it.
        const QList<QByteArray> mineLines = mine.split('\n'), theirLines = theirs.split('\n');
        qsizetype at = 0;
        while (at < mineLines.size() && at < theirLines.size() && mineLines[at] == theirLines[at])
            ++at;
        const auto around = [at](const QList<QByteArray> &lines) {
            return lines.mid(qMax<qsizetype>(0, at - 3), 8).join('\n').toStdString();
        };
        ADD_FAILURE() << "entry " << it.key().toStdString() << " differs at line " << at + 1 << "; written:\n"
                      << around(mineLines) << "\nkept:\n" << around(theirLines);
    }
}

// Opened and saved again, each project the program ships and each one the tests keep holds what it held:
// a change inside the program that reads or writes a project moves no byte of it (but for what a save
// cannot repeat, as above).
TEST_F(ShippedExampleFiles, EachShippedAndKeptProjectOpenedAndSavedAgainKeepsItsContent)
{
    ASSERT_TRUE(createWindow(makeProgramHooks()));
    const QString examples = QStringLiteral(KX_SOURCE_DATA_DIR "/examples/");
    const QStringList projects = {examples + "Tutorial/Tutorial.halvek18599", examples + "Validierung/BaseCase.halvek18599",
                                  kSavedTutorial};
    for (int i = 0; i < projects.size(); ++i) {
        // The program opens a copy: an open project holds its file, and the kept ones stay untouched.
        const QString kept = path(QStringLiteral("Kept%1.halvek18599").arg(i));
        ASSERT_TRUE(QFile::copy(projects[i], kept)) << projects[i].toStdString();
        const QMap<QString, QByteArray> before = entriesOf(kept);
        ASSERT_TRUE(before.contains(TQDProjectContainer::kProjectEntry)) << projects[i].toStdString();
        m_dialogs.answer(KXModalResult::No);
        m_window->pOpenProject(kept, 0, nullptr, 0, 0);
        ASSERT_NE(project(), nullptr) << projects[i].toStdString();
        const QString saved = path(QStringLiteral("Saved%1.halvek18599").arg(i));
        m_dialogs.answerFile(saved);
        ASSERT_TRUE(m_window->pSaveProjectAs()) << projects[i].toStdString();
        ASSERT_NE(m_window->oGetContainer(), nullptr);
        EXPECT_EQ(m_window->oGetContainer()->strFileName(), saved);
        const QMap<QString, QByteArray> after = entriesOf(m_window->oGetContainer()->baArchiveImage());
        EXPECT_EQ(after.keys(), before.keys()) << projects[i].toStdString();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_TRUE(evened(after.value(it.key())) == evened(it.value()))
                << projects[i].toStdString() << ": entry " << it.key().toStdString() << " changed";
    }
}
