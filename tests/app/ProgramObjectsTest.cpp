#include "InstalledProgram.h"
#include "EUIBError.h"
#include "FirebirdClient.h"
#include "ProgramObjects.h"
#include "ScriptedDialogs.h"
#include "TFormmZuzAre.h"
#include "TQDProjectGeneral.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A program folder as an installation has it (language database and update scripts) and per-user folders,
// all in a temporary folder.
class ProgramStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(m_dir.isValid());
        m_context.folders = temporaryProgramFolders(m_dir);
        m_context.languageCode = QStringLiteral("EN");
    }

    void install(bool withLanguage)
    {
        if (withLanguage)
            ASSERT_TRUE(QFile::copy(QStringLiteral(KX_BINARY_DIR "/app/Kaltrex18599.lng"),
                                    m_context.folders.languageFile()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/sql-scripts.xml"),
                                m_context.folders.updateScriptFile()));
    }

    QTemporaryDir m_dir;
    ProgramContext m_context;
    ScriptedDialogs m_dialogs;
};

TEST_F(ProgramStart, OpensLanguageUndoAndAFreshMasterDatabase)
{
    install(true);
    MainWindowHooks hooks = makeProgramHooks();
    ASSERT_TRUE(hooks.language && hooks.undoStacks && hooks.masterDatabase);

    hooks.language.create(m_context);
    EXPECT_EQ(m_context.languageIndex, 1);
    hooks.undoStacks.create(m_context);
    hooks.masterDatabase.create(m_context);
    EXPECT_TRUE(QFileInfo::exists(m_context.folders.database + "Halvek18599.FDB"));
    EXPECT_TRUE(m_dialogs.shown().isEmpty());

    hooks.masterDatabase.free();
    hooks.undoStacks.free();
    hooks.language.free();
}

TEST_F(ProgramStart, AMissingLanguageFileIsReportedOnce)
{
    install(false);
    MainWindowHooks hooks = makeProgramHooks();
    EXPECT_THROW(hooks.language.create(m_context), StartUpStepReported);
    EXPECT_EQ(m_dialogs.shown().size(), 1);
}

// The main window tells a database file it cannot open from other failures by the error the catalogue
// really raises: a hook that attaches to a file the engine cannot open ends the start-up with the
// "file in use" advice.
TEST_F(ProgramStart, DatabaseFileTheEngineCannotOpenEndsStartUpWithTheFileInUseAdvice)
{
    const QString missing = m_dir.filePath("no-such-folder/Halvek18599.FDB");
    try {
        FirebirdClient::pProbeAttach(missing, "sysdba", "plumbrick");
        FAIL() << "attached to a missing file";
    } catch (const EUIBError &error) {
        EXPECT_TRUE(error.bIsFileInUse()) << error.iSQLCode() << " " << error.iErrorCode();
    }

    MainWindowHooks hooks;
    hooks.masterDatabase = {[&](ProgramContext &) { FirebirdClient::pProbeAttach(missing, "sysdba", "plumbrick"); }, {}};
    TFormmZuzAre window(m_context.folders, std::move(hooks));
    EXPECT_FALSE(window.bCreate());
    ASSERT_FALSE(m_dialogs.shown().isEmpty());
    EXPECT_EQ(m_dialogs.last().instruction, "Zugriffsfehler auf die Datenbank!");
    EXPECT_TRUE(m_dialogs.last().content.startsWith("Bitte stellen Sie sicher, dass niemand anderes"));
}

} // namespace

// The kernel step starts the kernel on the data beside the program, offers it to projects and frees it last.
TEST_F(ProgramStart, TheKernelStepStartsTheKernelOnTheShippedDataAndFreesIt)
{
    MainWindowHooks hooks = makeProgramHooks();
    ASSERT_TRUE(hooks.kernelFactory);
    EXPECT_TRUE(QDir().mkpath(m_context.folders.kernelDataFolder()));
    const QDir shipped(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599"));
    for (const QString &file : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), m_context.folders.kernelDataFolder() + file));

    hooks.kernelFactory.create(m_context);
    ASSERT_NE(programKernelFactory(), nullptr);
    EXPECT_TRUE(hooks.kernelVersion().contains("2.1.11"));
    hooks.kernelFactory.free();
    EXPECT_EQ(programKernelFactory(), nullptr);
    EXPECT_TRUE(hooks.kernelVersion().isEmpty());
}

TEST_F(ProgramStart, AKernelWithoutDataIsReportedByItsText)
{
    MainWindowHooks hooks = makeProgramHooks();
    try {
        hooks.kernelFactory.create(m_context);
        ADD_FAILURE() << "the kernel started without data";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "Kern konnte nicht initialisiert werden!");
    }
    EXPECT_EQ(programKernelFactory(), nullptr);
}

// A build below 216 would let the projects this program writes be upgraded again on the next opening, and
// their shares would be multiplied by 100 a second time.
TEST(ProgramVersion, HandsProjectsAFourPartVersionWithABuildOfAtLeast216)
{
    const ProjectContextOptions options = programProjectOptions();
    EXPECT_EQ(options.programVersion, TFormmZuzAre::GetProgramVersion());
    EXPECT_EQ(options.programVersion.split(QLatin1Char('.')).size(), 4);
    EXPECT_GE(TQDProjectGeneral::iGetBuildNumber(options.programVersion), 216);
}
