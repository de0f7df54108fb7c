/*
 * Tests the built language file and the start-up that opens it. ProgramFolders gives a test its
 * own program folder with a copy of that file and the path of a user folder; bOpenProgramLanguage
 * then opens both into a LanguageDatabase, whose language object serves the texts. Edits are
 * expected in the user folder, while the program file must keep its bytes. A program file that
 * cannot be used ends in an error dialog, whereas a damaged user copy is put aside silently.
 * ScriptedDialogs records what would be shown, so tests can also demand that nothing was.
 */
#include "ClassRegistry.h"
#include "LanguageDatabase.h"
#include "LanguageTestSupport.h"
#include "ProgramSecrets.h"
#include "ScriptedDialogs.h"
#include "TQDInfos.h"
#include "TXMLSecureDatabase.h"
#include "enums/TKXEnumObject.h"

#include <gtest/gtest.h>

namespace {

// The result groups that the built file must provide; oGetResultTranslations returns null for a
// group it does not have.
const QStringList kKernelResultGroups = {"fQ_w", "fQ_w_aux", "P8ResultsDHW", "P5Results", "GenerationUnit",
                                         "P4Results", "BuildingResults"};

// The built language database copied into a temporary program folder, with a user folder beside it.
struct ProgramFolders
{
    // Has to stay the first member: the paths below are initialised from it in declaration order,
    // and as it is destroyed last, the folder is removed after them.
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("program"));
    QString user = dir.filePath(QStringLiteral("user"));
    QString programFile = program + QStringLiteral("/Kaltrex18599.lng");
    QString userFile = user + QStringLiteral("/Kaltrex18599.lng");

    // Creates just the program folder. The user folder is left as a path, so a test that needs a
    // file in it beforehand has to make the folder first.
    ProgramFolders()
    {
        QDir().mkpath(program);
        QFile::copy(builtLanguageFile(), programFile);
    }
};

} // namespace

TEST(LanguageDatabase, BuiltFileOpensThroughTheSecureDatabase)
{
    ASSERT_TRUE(QFile::exists(builtLanguageFile()));
    // Builds the chain by hand, without LanguageDatabase: the database, the interface on it and
    // the language object on that interface. Each uses the one before, so they are freed in
    // reverse order at the end.
    auto *database = kxCreate<TXMLSecureDatabase>(
        nullptr, ProgramSecrets::defaultPassword(ProgramSecrets::Secret::LanguageDatabase),
        QStringLiteral("Travendix"), builtLanguageFile());
    auto *dbInterface = kxCreate<TKXLngDBInterface>(database);
    auto *language = kxCreate<TQDLanguage>(dbInterface);

    EXPECT_EQ(language->languageLines(), (QStringList{"DEU=Deutsch", "ENG=English"}));
    for (const QString &group : kKernelResultGroups)
        EXPECT_NE(language->oGetResultTranslations(group), nullptr) << group.toStdString();

    // Every constant in both languages: a missing text would show an empty default name.
    const QStringList german = language->constants();
    // 1 is the number of English and 0 that of German, in the order of the language lines above.
    language->SetiLanguage(1);
    const QStringList english = language->constants();
    // constants() leaves out a constant that has no text in the current language, so a translation
    // missing on one side makes the two counts differ.
    EXPECT_EQ(german.size(), english.size());
    EXPECT_GT(german.size(), 30);
    for (const char *name : {"StandardVariantName", "ZoneName", "Processor", "TQDProjectData", "TQDBuilding",
                             "TQDGUsACS", "TQDCircuitsHeatWaterChiller", "TQDLighteningArtificialLight"}) {
        EXPECT_FALSE(language->strGetConstant(name).isEmpty()) << name;
    }
    EXPECT_EQ(language->strGetConstant("StandardVariantName"), "Base variant");
    language->SetiLanguage(0);
    EXPECT_EQ(language->strGetConstant("StandardVariantName"), "Ausgangsvariante");

    kxFree(language);
    kxFree(dbInterface);
    kxFree(database);
}

TEST(LanguageDatabase, StartUpMakesTheConfiguredLanguageCurrent)
{
    ScriptedDialogs dialogs;
    // The code is matched without regard to letter case, and an empty one gives German, index 0.
    for (const auto &[code, index] : {std::pair{"DE", 0}, std::pair{"EN", 1}, std::pair{"en", 1}, std::pair{"", 0}}) {
        // New folders for each code, so that a user copy from one round cannot influence the next.
        ProgramFolders folders;
        LanguageDatabase database;
        ASSERT_TRUE(bOpenProgramLanguage(database, folders.program, code, folders.user)) << code;
        EXPECT_EQ(database.oLanguage()->GetiLanguage(), index) << code;
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(LanguageDatabase, MissingOrUnreadableFileEndsStartUpWithTheErrorDialog)
{
    // create tells whether a file is put in place at all: a missing file and an unreadable one
    // have different instructions.
    struct Case { const char *name; QByteArray content; bool create; const char *instruction; };
    const QList<Case> cases = {
        {"missing", {}, false, "Die Sprachdatei wurde nicht gefunden"},
        {"empty", {}, true, "Die Sprachdatei konnte nicht gelesen werden"},
        {"garbage", QByteArray(300, 'x'), true, "Die Sprachdatei konnte nicht gelesen werden"},
        {"plain XML", "<?xml version=\"1.0\"?><Travendix><Languages/></Travendix>", true,
         "Die Sprachdatei konnte nicht gelesen werden"},
    };
    for (const Case &c : cases) {
        // One recorder per case, so that the count of one dialog below refers to this case alone.
        ScriptedDialogs dialogs;
        ProgramFolders folders;
        QFile::remove(folders.programFile);
        if (c.create) {
            // The file object lives in this block so that it is closed, and its content on disk,
            // before the database is opened.
            QFile file(folders.programFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        LanguageDatabase database;
        EXPECT_FALSE(bOpenProgramLanguage(database, folders.program, "DE", folders.user)) << c.name;
        // After a failed start there is no language object, so callers have to look at the return
        // value before they use it.
        EXPECT_EQ(database.oLanguage(), nullptr) << c.name;
        ASSERT_EQ(dialogs.shown().size(), 1) << c.name;
        EXPECT_EQ(dialogs.last().kind, DialogKind::Error) << c.name;
        EXPECT_EQ(dialogs.last().title, "Kaltrex18599") << c.name;
        EXPECT_EQ(dialogs.last().instruction, c.instruction) << c.name;
        EXPECT_TRUE(dialogs.last().content.startsWith("Bitte setzen Sie sich mit dem Support in Verbindung "))
            << c.name;
    }
}

TEST(LanguageDatabase, EditedInfoTextsSurviveARestartWithoutTouchingTheProgramFolder)
{
    ScriptedDialogs dialogs;
    ProgramFolders folders;
    const QByteArray programBefore = fileBytes(folders.programFile);
    FakeAdapter adapter(QStringLiteral("FrameProjectData"));
    {
        // The block ends the first run: this database is gone before the second one opens the same
        // folders.
        LanguageDatabase database;
        ASSERT_TRUE(bOpenProgramLanguage(database, folders.program, "DE", folders.user));
        auto *infos = makeInfos(database.oLanguage(), &adapter);
        database.SetbInfoEditing(true);
        TQDInfo *info = infos->oInfoFor("Edit_Name");
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->bApplyEdit("dGV4dA==", QDateTime::currentDateTime()));
        // Whatever saves the database as a whole, it cannot reach the program folder.
        database.oDatabase()->pSave();
        // The info list works on the database's language object and interface, so it is freed
        // while the database still exists.
        kxFree(infos);
    }
    EXPECT_EQ(fileBytes(folders.programFile), programBefore);
    ASSERT_TRUE(QFile::exists(folders.userFile));

    // Stands for the next program start. The program file is unchanged by now, so the edited text
    // can come from nowhere but the user copy.
    LanguageDatabase reopened;
    ASSERT_TRUE(bOpenProgramLanguage(reopened, folders.program, "DE", folders.user));
    auto *infos = makeInfos(reopened.oLanguage(), &adapter);
    ASSERT_NE(infos->oGetInfo("Edit_Name"), nullptr);
    EXPECT_EQ(infos->oGetInfo("Edit_Name")->GetaInfo(), "dGV4dA==");
    kxFree(infos);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(LanguageDatabase, DamagedUserCopyIsSetAsideNotFatal)
{
    ScriptedDialogs dialogs;
    ProgramFolders folders;
    // The fixture has not created this folder, and QFile does not create missing folders when it
    // opens a file for writing.
    QDir().mkpath(folders.user);
    {
        QFile file(folders.userFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'y'));
    }
    LanguageDatabase database;
    ASSERT_TRUE(bOpenProgramLanguage(database, folders.program, "DE", folders.user));
    // The unreadable file is kept under a new name instead of being overwritten, and start-up goes
    // on with a usable copy.
    EXPECT_TRUE(QFile::exists(folders.userFile + ".damaged"));
    EXPECT_NE(database.oUserCopy(), nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(LanguageDatabase, EnumerationObjectsFollowTheLanguage)
{
    ScriptedDialogs dialogs;
    ProgramFolders folders;
    LanguageDatabase database;
    ASSERT_TRUE(bOpenProgramLanguage(database, folders.program, "DE", folders.user));
    // The registry creates the object by its class name; the cast gives null if the class is not
    // an enumeration object.
    auto *type = qobject_cast<TKXEnumObject *>(ClassRegistry::instance().create("TQDConstructionType"));
    ASSERT_NE(type, nullptr);
    type->SeteValue(0);
    // From here on the object observes the language, which is the "Add" line in the log checked at
    // the end.
    type->pSetLanguage(database.oLanguage());
    EXPECT_EQ(type->GetaValue(), "Außenwand");
    EXPECT_GT(type->iGetCount(), 5);

    // No second pSetLanguage is needed: the value stays 0 and its text changes from "Außenwand" to
    // "external wall".
    database.oLanguage()->SetiLanguage(1);
    EXPECT_EQ(type->GetaValue(), "external wall");
    // Looking up a text ignores letter case: "External Wall" finds "external wall" and gives its
    // value 0.
    EXPECT_EQ(type->iGetValue("External Wall"), 0);
    // Freed before the log is read, because the "Del" line is written when the object leaves the
    // language.
    type->Free();
    EXPECT_EQ(database.oLanguage()->observerLog(), (QStringList{"Add: TQDConstructionType", "Del: TQDConstructionType"}));
}
