#include "ProgramObjects.h"
#include "ScriptedDialogs.h"
#include "TQDXSLTContainer.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The main window's template step makes the program's container on the folder "Tree" beside the program
// folder, and its close frees it again.
TEST(ResultTemplatesHook, MakesTheProgramContainerOnTheTreeFolder)
{
    QTemporaryDir dir;
    FolderRoots roots;
    roots.program = dir.filePath(QStringLiteral("install/bin"));
    roots.userConfig = dir.filePath(QStringLiteral("config"));
    roots.userData = dir.filePath(QStringLiteral("data"));
    roots.documents = dir.filePath(QStringLiteral("documents"));
    roots.cache = dir.filePath(QStringLiteral("cache"));
    ProgramContext context;
    context.folders = ProgramFolders::compute(roots);
    const QString treeFolder = dir.filePath(QStringLiteral("install/Tree"));
    ASSERT_TRUE(QDir().mkpath(treeFolder));
    ASSERT_TRUE(QDir().mkpath(roots.program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KX_BINARY_DIR "/Tree/Onlineerfassung.tree"),
                            treeFolder + QStringLiteral("/Onlineerfassung.tree")));
    ScriptedDialogs dialogs;

    MainWindowHooks hooks = makeProgramHooks();
    ASSERT_TRUE(hooks.resultTemplates);
    hooks.resultTemplates.create(context);
    TQDXSLTContainer *templates = TQDXSLTContainer::oProgramTemplates();
    ASSERT_TRUE(templates);
    EXPECT_TRUE(templates->oGetTemplate(QStringLiteral("Onlineerfassung")));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    hooks.resultTemplates.free();
    EXPECT_FALSE(TQDXSLTContainer::oProgramTemplates());
}

} // namespace
