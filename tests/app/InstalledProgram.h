// The program installed into a temporary folder for tests through the real main window: the language
// database, the update scripts and the shipped kernel data beside the program, per-user folders and HOME in
// the temporary folder, every dialog scripted.
#pragma once

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramObjects.h"
#include "ProjectPages.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "TQDObjectFactory.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

// The program's folders below a temporary folder: program files in "program", the user's in "config",
// "data", "documents" and "cache".
inline ProgramFolders temporaryProgramFolders(const QTemporaryDir &dir)
{
    FolderRoots roots;
    roots.program = dir.filePath("program");
    roots.userConfig = dir.filePath("config");
    roots.userData = dir.filePath("data");
    roots.documents = dir.filePath("documents");
    roots.cache = dir.filePath("cache");
    QDir().mkpath(roots.program);
    ProgramFolders folders = ProgramFolders::compute(roots);
    QDir().mkpath(folders.database);
    return folders;
}

class InstalledProgram : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        registerFrameworkClasses(ClassRegistry::instance());
        registerModelClasses(ClassRegistry::instance());
        registerDesktopPageAdapters(PageAdapterRegistry::program());
        registerProjectPageAdapters(PageAdapterRegistry::program());
    }

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(m_dir.isValid());
        m_home = qgetenv("HOME");
        qputenv("HOME", m_dir.filePath("home").toUtf8());
        m_folders = temporaryProgramFolders(m_dir);
        QDir().mkpath(m_folders.kernelDataFolder());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KX_BINARY_DIR "/app/Kaltrex18599.lng"), m_folders.languageFile()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/sql-scripts.xml"), m_folders.updateScriptFile()));
        const QDir shipped(QStringLiteral(KX_SOURCE_DATA_DIR "/din18599"));
        for (const QString &file : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), m_folders.kernelDataFolder() + file));
    }

    void TearDown() override
    {
        if (m_window) {
            // Unsaved changes are not kept at the end of a test.
            m_dialogs.answer(KXModalResult::No);
            m_window->close();
            m_window.reset();
        }
        qputenv("HOME", m_home);
    }

    // Makes the main window with these hooks; false (with the last dialog's texts as the test's message)
    // when it could not be created.
    ::testing::AssertionResult createWindow(MainWindowHooks hooks, const QStringList &arguments = {})
    {
        m_window = std::make_unique<TFormmZuzAre>(m_folders, std::move(hooks), arguments);
        if (m_window->bCreate())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (m_dialogs.shown().isEmpty()
                       ? std::string("no dialog shown")
                       : (m_dialogs.last().instruction + " / " + m_dialogs.last().content).toStdString());
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A command of the main window, by its name or its action's object name.
    QAction *command(const QString &name) const
    {
        QAction *action = m_window->command(name);
        if (!action)
            action = m_window->findChild<QAction *>(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }
    TQDObjectFactory *project() const { return m_window ? m_window->oGetObjectFactory() : nullptr; }
    TQDVariant *variant() const
    {
        TQDVariants *variants = project() ? project()->variants().oGetVariantsObject() : nullptr;
        return variants ? variants->oGetCurrentVariant() : nullptr;
    }

    QTemporaryDir m_dir;
    QByteArray m_home;
    ProgramFolders m_folders;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<TFormmZuzAre> m_window;
};
