// A later start of the program hands its project to the running window (through the window's own socket,
// as the second process does). While the user answers a dialog there, the project waits: it opens once the
// dialog is gone, and a second one waits behind the first.
#include "AssembledProgram.h"
#include "TestFiles.h"

#include "MessageBoxDialogs.h"
#include "SingleInstance.h"
#include "StartUp.h"
#include "TQDProjectContainer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QMessageBox>

#include <future>

namespace {

class HandOver : public AssembledProgram
{
protected:
    void TearDown() override
    {
        if (m_real)
            useScriptedDialogs();
        m_instance.reset();
        AssembledProgram::TearDown();
    }

    // The running window listens as the program's start-up makes it listen.
    void startListening()
    {
        QDir().mkpath(path("run"));
        QFile::setPermissions(path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_instance = std::make_unique<SingleInstance>(SingleInstance::strServerNameIn(path("run")));
        ASSERT_EQ(m_instance->pStart(), SingleInstance::Role::First);
        // Short, so that a connection kept waiting behind a dialog would be reported within the test.
        m_instance->pSetMessageTimeout(500);
        pConnectHandOver(*m_instance, *m_window);
        m_instance->pSetReady();
    }

    // A later start's hand-over of the file, as its process sends it; waits in the event loop that runs now
    // (a dialog's, when one is open) until the window has taken it.
    void handOver(const QString &file)
    {
        const QString server = SingleInstance::strServerNameIn(path("run"));
        std::future<bool> sent = std::async(std::launch::async, [server, file] {
            SingleInstance later(server);
            return later.bHandOver(file, 10000);
        });
        while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QTest::qWait(20);
        EXPECT_TRUE(sent.get()) << "the running window did not take " << file.toStdString();
        // What the window does with it has had its chance to run.
        QTest::qWait(300);
    }

    // A project saved under the name and closed again.
    QString savedProject(const QString &name, const QString &objectName)
    {
        const QString file = path(name);
        saveNewProjectAs(file);
        typeInto(field(pick(QStringLiteral("Projektdaten")), "AdvEdit_ObjectName1"), objectName);
        save();
        command(QStringLiteral("acProjectClose"))->trigger();
        settle();
        EXPECT_EQ(project(), nullptr);
        // The second save left a backup; without it a save from now on shows as a new one.
        QFile::remove(file + ".bak");
        return file;
    }

    QString openFile() const
    {
        return m_window->oGetContainer() ? m_window->oGetContainer()->strFileName() : QString();
    }

    void waitForProject(const QString &file)
    {
        for (int i = 0; i < 250 && openFile() != file; ++i)
            QTest::qWait(20);
        EXPECT_EQ(openFile(), file);
    }

    // From here on the message dialogs are real message boxes, answered with the mouse.
    void useRealDialogs()
    {
        m_real = std::make_unique<MessageBoxDialogs>(m_window.get());
        m_scripted = DialogService::install(m_real.get());
    }

    void useScriptedDialogs()
    {
        DialogService::install(m_scripted);
        m_real.reset();
    }

    // Each hand-over worked; none may be logged as a connection that failed to send.
    static void expectNoBrokenConnection()
    {
        for (const QString &problem : loggedProblems())
            EXPECT_FALSE(problem.contains(QStringLiteral("no complete message"))) << problem.toStdString();
    }

    static QList<QMessageBox *> shownBoxes()
    {
        QList<QMessageBox *> boxes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                boxes.append(box);
        return boxes;
    }

    static QAbstractButton *buttonOf(QMessageBox *box, const QString &caption)
    {
        for (QAbstractButton *button : box->buttons())
            if (button->text() == caption)
                return button;
        return nullptr;
    }

    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<MessageBoxDialogs> m_real;
    DialogService *m_scripted = nullptr;
};

} // namespace

// Behind the "Über..." box the project used to load and push the box aside; now it opens once the box is
// closed.
TEST_F(HandOver, AProjectHandedOverWhileADialogIsOpenOpensWhenTheDialogIsClosed)
{
    start();
    const QString file = savedProject(QStringLiteral("Rathaus.halvek18599"), QStringLiteral("Rathaus"));
    ASSERT_NO_FATAL_FAILURE(startListening());

    QToolButton *help = m_window->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Help"));
    bool waited = false;
    onscreen::whenShown([](QWidget *w) { return w->objectName() == QLatin1String("TFormQDGuiSplashDurvik"); },
                        [&](QWidget *about) {
                            handOver(file);
                            waited = project() == nullptr && about->isVisible()
                                     && QApplication::activeModalWidget() == about;
                            EXPECT_EQ(m_window->iWaitingRequests(), 1);
                            onscreen::click(about->findChild<QAbstractButton *>(QStringLiteral("AdvGlowButton_Close")));
                        },
                        [&] { onscreen::pickFromMenuOf(help, QStringLiteral("Über...")); }, "the about box");
    EXPECT_TRUE(waited) << "the project opened behind the open dialog";
    waitForProject(file);
    EXPECT_EQ(m_window->iWaitingRequests(), 0);
    // The window names what it had handed over.
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Durvik Kaltrex 18599 - Rathaus.halvek18599"));
    QTest::qWait(600);
    expectNoBrokenConnection();
}

// Two projects handed over while the open one has changes: the question about those changes stands alone,
// its "Ja" saves the project it asks about, and the second project waits until the first has opened. It
// used to stack a second question, whose answer opened the second project, so that "Ja" on the first saved
// that one (and replaced its backup) instead.
TEST_F(HandOver, TwoProjectsHandedOverBehindTheChangesQuestionOpenInTurn)
{
    start();
    const QString edited = savedProject(QStringLiteral("Bearbeitet.halvek18599"), QStringLiteral("Alt"));
    const QString first = savedProject(QStringLiteral("Erstes.halvek18599"), QStringLiteral("Erstes"));
    const QString second = savedProject(QStringLiteral("Zweites.halvek18599"), QStringLiteral("Zweites"));
    const QByteArray firstBytes = readTestFile(first);
    const QByteArray secondBytes = readTestFile(second);
    reopen(edited);
    typeInto(field(pick(QStringLiteral("Projektdaten")), "AdvEdit_ObjectName1"), QStringLiteral("Neu"));
    ASSERT_TRUE(command(QStringLiteral("acProjectSave"))->isEnabled());
    ASSERT_NO_FATAL_FAILURE(startListening());
    useRealDialogs();

    int questions = 0;
    onscreen::whenShown(
        [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
        [&](QWidget *question) {
            ++questions;
            EXPECT_TRUE(static_cast<QMessageBox *>(question)->text().startsWith(QStringLiteral("Es sind Änderungen vorhanden")));
            handOver(second);
            EXPECT_EQ(shownBoxes().size(), 1) << "a second question stands on the first";
            EXPECT_EQ(openFile(), edited);
            onscreen::click(buttonOf(static_cast<QMessageBox *>(question), QStringLiteral("Ja")));
        },
        [&] { handOver(first); }, "the question about the changes");
    EXPECT_EQ(questions, 1);
    waitForProject(second);
    EXPECT_TRUE(shownBoxes().isEmpty());
    expectNoBrokenConnection();
    useScriptedDialogs();
    // "Ja" wrote the project it asked about; the two handed over are as they were, without backups.
    reopen(edited);
    EXPECT_EQ(field(pick(QStringLiteral("Projektdaten")), "AdvEdit_ObjectName1")->text(), QStringLiteral("Neu"));
    EXPECT_EQ(readTestFile(first), firstBytes);
    EXPECT_EQ(readTestFile(second), secondBytes);
    EXPECT_FALSE(QFileInfo::exists(first + ".bak"));
    EXPECT_FALSE(QFileInfo::exists(second + ".bak"));
}
