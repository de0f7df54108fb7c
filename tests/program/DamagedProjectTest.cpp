// Project files damaged outside the program, opened through "Öffnen" from the program's own start-up: each
// is refused at once with a message in the user's words, nothing of it stays open, and the file is left as
// it was (no lock, no backup, not a byte changed).
#include "AssembledProgram.h"
#include "TestFiles.h"

#include "NameValueList.h"
#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>
#include <QFile>

#include <functional>

namespace {

// The project file changed as an editor outside the program changes it: the archive opened, the document
// or the archive edited, the file written again.
void editProjectFile(const QString &file, const std::function<void(TQDProjectContainer &)> &edit)
{
    auto *container = kxCreate<TQDProjectContainer>(file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    edit(*container);
    container->pSaveProjectContainer(true);
    container->Free();
    QFile::remove(file + ".bak");
}

void editDocument(TQDProjectContainer &container, const std::function<void(TXMLProjectDB18599 &)> &edit)
{
    auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, container.oGetProjectStream());
    edit(*document);
    document->pSave();
    document->Free();
}

class DamagedProject : public AssembledProgram
{
protected:
    // A project as the program writes it: new, with a second zone, saved under the name.
    QString savedProject(const QString &name)
    {
        const QString file = path(name);
        saveNewProjectAs(file);
        runContextEntry(QStringLiteral("Zonen"), QStringLiteral("Neue Zone"));
        save();
        m_dialogs.answer(KXModalResult::No);
        command(QStringLiteral("acProjectClose"))->trigger();
        settle();
        EXPECT_EQ(project(), nullptr);
        return file;
    }

    // "Öffnen" on the ribbon with the file chosen in its dialog; the message it shows.
    DialogRequest openRefused(const QString &file)
    {
        const qsizetype before = m_dialogs.shown().size();
        m_dialogs.answerFile(file);
        press(QStringLiteral("acProjectLoad"));
        EXPECT_GT(m_dialogs.shown().size(), before);
        return m_dialogs.shown().size() > before ? m_dialogs.last() : DialogRequest();
    }

    // Nothing of the refused project stays: no project, the start page, the file as it was and free.
    void expectLeftAsItWas(const QString &file, const QByteArray &bytes)
    {
        EXPECT_EQ(project(), nullptr);
        EXPECT_TRUE(m_window->oGetWelcome()->isVisible());
        EXPECT_FALSE(command(QStringLiteral("acProjectSave"))->isEnabled());
        EXPECT_TRUE(readTestFile(file) == bytes) << "the file was changed";
        EXPECT_FALSE(QFileInfo::exists(file + ".lock"));
        EXPECT_FALSE(QFileInfo::exists(file + ".bak"));
    }

    // The words of a message: no class, function or place of the program (the file's own path aside).
    void expectUsersWords(const DialogRequest &message) const
    {
        static const QRegularExpression internal(
            QStringLiteral("\\bT(KX|QD|XML|Kernel|Form|Frame)[A-Za-z]*|\\w+\\.\\w+\\(|::|\\(\\?"));
        for (QString text : {message.instruction, message.content}) {
            text.remove(m_dir.path());
            EXPECT_FALSE(internal.match(text).hasMatch()) << text.toStdString();
        }
    }
};

} // namespace

// A zone that carries the building's GUID (one line of the document changed): the kernel could not give
// the zone an element of its own, and the program used to try again without end, deaf to everything.
TEST_F(DamagedProject, AZoneWithTheBuildingsGuidIsRefusedWithAMessage)
{
    start();
    const QString file = savedProject(QStringLiteral("Doppelt.halvek18599"));
    QString building, zone;
    editProjectFile(file, [&](TQDProjectContainer &container) {
        editDocument(container, [&](TXMLProjectDB18599 &document) {
            building = document.strReadValue(QStringLiteral("Variants,Variant1,Building,aGUID"));
            zone = document.strReadValue(QStringLiteral("Variants,Variant1,Building,Zones,Zone1,Condition,aName"));
            NameValueList lines;
            lines.appendNameValue(QStringLiteral("aGUID"), building);
            document.pWriteValues(QStringLiteral("Variants,Variant1,Building,Zones,Zone1,Condition"), lines);
        });
    });
    ASSERT_FALSE(building.isEmpty());
    ASSERT_FALSE(zone.isEmpty());
    const QByteArray bytes = readTestFile(file);

    const DialogRequest message = openRefused(file);
    EXPECT_EQ(message.instruction, QStringLiteral("Das Projekt kann nicht geöffnet werden"));
    EXPECT_TRUE(message.content.contains(QStringLiteral("Zone \"%1\"").arg(zone))) << message.content.toStdString();
    EXPECT_TRUE(message.content.contains(QStringLiteral("dieselbe Kennung"))) << message.content.toStdString();
    expectUsersWords(message);
    expectLeftAsItWas(file, bytes);

    // The program goes on: a sound project opens next.
    const QString sound = savedProject(QStringLiteral("Heil.halvek18599"));
    reopen(sound);
    EXPECT_NE(node(QStringLiteral("Zonen")), nullptr);
}

// An archive whose project document is empty or missing: it used to open as a blank project, which the
// next save put in the file's place.
TEST_F(DamagedProject, AnArchiveWithoutItsDocumentIsRefusedAndKept)
{
    start();
    const QString file = savedProject(QStringLiteral("Leer.halvek18599"));
    struct Case
    {
        const char *what;
        std::function<void(TQDProjectContainer &)> damage;
        const char *says;
    } const cases[] = {
        {"empty document", [](TQDProjectContainer &c) { c.oGetProjectStream()->buffer().clear(); }, "ist leer"},
        {"no document", [](TQDProjectContainer &c) { c.pDeleteEntry(TQDProjectContainer::kProjectEntry); }, "fehlt"},
    };
    const QByteArray sound = readTestFile(file);
    for (const Case &c : cases) {
        writeTestFile(file, sound);
        editProjectFile(file, c.damage);
        const QByteArray bytes = readTestFile(file);
        const DialogRequest message = openRefused(file);
        EXPECT_EQ(message.instruction, QStringLiteral("Das Projekt kann nicht geöffnet werden")) << c.what;
        EXPECT_TRUE(message.content.contains(QStringLiteral("enthält kein Projekt"))) << c.what << message.content.toStdString();
        EXPECT_TRUE(message.content.contains(QLatin1String(c.says))) << c.what << message.content.toStdString();
        expectUsersWords(message);
        expectLeftAsItWas(file, bytes);
    }
}

// A lock whose owner cannot be named: the message says so in words, without placeholders or the place in
// the program that raised it.
TEST_F(DamagedProject, ALockThatNamesNobodyIsDescribedInWords)
{
    start();
    const QString file = savedProject(QStringLiteral("Gesperrt.halvek18599"));
    {
        QFile lock(file + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));   // empty: names no program
    }
    m_dialogs.answer(KXModalResult::No);   // the lock is not taken over
    const DialogRequest refused = openRefused(file);
    ASSERT_GE(m_dialogs.shown().size(), 2);
    const DialogRequest question = m_dialogs.shown().at(m_dialogs.shown().size() - 2);
    EXPECT_EQ(question.instruction, QStringLiteral("Die Projektdatei ist gesperrt"));
    EXPECT_EQ(refused.instruction, QStringLiteral("Das Projekt kann nicht geöffnet werden"));
    EXPECT_TRUE(refused.content.contains(QStringLiteral("nennt kein Programm"))) << refused.content.toStdString();
    expectUsersWords(question);
    expectUsersWords(refused);
    EXPECT_EQ(project(), nullptr);
}
