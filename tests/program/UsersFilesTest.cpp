// What the program writes beside a user's files, and what it leaves of them: the plain copy of
// "Speichern o. Crypt" is readable by no one who may not read the project, and a later start copies the
// shipped examples only where the user's example folder lacks them.
#include "AssembledProgram.h"
#include "TestFiles.h"

#include "TQDProjectContainer.h"

#include <QFile>

#include <sys/stat.h>

namespace {

int modeOf(const QString &file)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

class UsersFiles : public AssembledProgram
{
};

} // namespace

// The plain copy holds the whole project unenciphered: it takes the project file's permissions, whatever
// the umask would give a new file.
TEST_F(UsersFiles, ThePlainCopyHasTheProjectFilesMode)
{
    start();
    const QString file = path("Privat.halvek18599");
    ASSERT_NO_FATAL_FAILURE(saveNewProjectAs(file));
    auto *general = m_window->findChild<QToolButton *>(QStringLiteral("AdvToolBarMenuButton_General"));
    // The menu shows "Support" while Ctrl and Shift are held.
    m_window->SetKeyboardState([] { return Qt::ControlModifier | Qt::ShiftModifier; });
    for (const int mode : {0600, 0640, 0604}) {
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        QFile::remove(file + ".dec");
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(general, QStringLiteral("Support/Speichern o. Crypt")));
        ASSERT_TRUE(QFileInfo::exists(file + ".dec"));
        EXPECT_EQ(modeOf(file + ".dec"), mode) << std::oct << mode;
        EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
    }
}

// The tutorial changed by the user in the example folder stays the user's at the next start; an example the
// folder lacks is copied again.
TEST_F(UsersFiles, ALaterStartKeepsTheUsersChangedTutorial)
{
    ASSERT_NO_FATAL_FAILURE(openInstalledTutorial());
    const QString tutorial = m_folders.example + QStringLiteral("Tutorial/Tutorial.halvek18599");
    QWidget *page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(field(page, "AdvEdit_ObjectName1"), QStringLiteral("Mein Buero")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acProjectSave")));
    ASSERT_FALSE(command(QStringLiteral("acProjectSave"))->isEnabled());
    const QByteArray changed = readTestFile(tutorial);
    QFile::remove(m_folders.example + QStringLiteral("Validierung/BaseCase.halvek18599"));
    ASSERT_NO_FATAL_FAILURE(installBesideProgram(
        {{QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Validierung"), QStringLiteral("Validierung")}}));
    m_window->close();
    m_window.reset();

    start();
    EXPECT_TRUE(readTestFile(tutorial) == changed) << "the user's tutorial was replaced";
    EXPECT_TRUE(QFileInfo::exists(m_folders.example + QStringLiteral("Validierung/BaseCase.halvek18599")));
    reopen(tutorial);
    page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(field(page, "AdvEdit_ObjectName1")->text(), QStringLiteral("Mein Buero"));
}
