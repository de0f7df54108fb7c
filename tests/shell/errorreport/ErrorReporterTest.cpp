// The error reporter under the program's application object: a slot that raises is reported through the
// question dialog, Yes keeps the report as a plain zip archive in the user folder and opens that folder,
// and the message loop goes on in every case.
#include "DesktopServices.h"
#include "EKXException.h"
#include "ScriptedDialogs.h"
#include "TKXExceptionHandling.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace {

// The outside tool's word on an archive: its exit code and what it printed.
struct ToolAnswer
{
    int code = -1;
    QString output;
};

ToolAnswer unzip(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("unzip"), arguments);
    ToolAnswer answer;
    if (!process.waitForFinished(30000))
        return answer;
    answer.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    answer.output = QString::fromUtf8(process.readAllStandardOutput());
    return answer;
}

class ErrorReporter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_previousOpener = DesktopServices::installOpener([this](const QString &target) {
            m_opened.append(target);
            return true;
        });
        m_reporter = kxCreate<TKXExceptionHandling>(nullptr, m_home.filePath(QStringLiteral("user")));
    }
    void TearDown() override
    {
        kxFree(m_reporter);
        DesktopServices::installOpener(m_previousOpener);
    }

    QString archive() const { return m_home.filePath(QStringLiteral("user/Fehlerbericht/Fehlerbericht.zip")); }

    // Raises the exception in a slot run by the message loop; answers whether the loop went on to run the
    // next queued slot.
    template <class Raise> bool raiseInSlot(Raise raise)
    {
        QEventLoop loop;
        bool after = false;
        QTimer::singleShot(0, qApp, raise);
        QTimer::singleShot(0, qApp, [&] {
            after = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        return after;
    }

    QTemporaryDir m_home;
    ScriptedDialogs m_dialogs;
    QStringList m_opened;
    DesktopServices::Opener m_previousOpener;
    TKXExceptionHandling *m_reporter = nullptr;
};

TEST_F(ErrorReporter, YesKeepsTheReportAsTheArchivesOneEntryAndOpensItsFolder)
{
    m_dialogs.answer(KXModalResult::Yes);
    EXPECT_TRUE(raiseInSlot([] { throw EKXException(QStringLiteral("Zone ohne Fläche"), QStringLiteral("TQDZone.pCheck")); }));

    ASSERT_EQ(m_dialogs.shown().size(), 1);
    const DialogRequest &question = m_dialogs.last();
    EXPECT_EQ(question.kind, DialogKind::Question);
    EXPECT_EQ(question.title, "Es ist ein Fehler aufgetreten");
    EXPECT_TRUE(question.instruction.startsWith("Es ist ein Fehler aufgetreten. Bitte versuchen Sie die Projektdatei"));
    EXPECT_TRUE(question.content.endsWith("Wollen Sie uns den Bericht zur Verfügung stellen?"));
    EXPECT_EQ(question.buttons, KXButtons::YesNo);

    ASSERT_TRUE(QFileInfo::exists(archive()));
    // A plain zip archive with exactly one entry, read by the outside tool.
    const ToolAnswer entries = unzip({QStringLiteral("-Z1"), archive()});
    ASSERT_EQ(entries.code, 0);
    EXPECT_EQ(entries.output.split('\n', Qt::SkipEmptyParts), QStringList{"Fehlerbericht.txt"});
    const ToolAnswer text = unzip({QStringLiteral("-p"), archive(), QStringLiteral("Fehlerbericht.txt")});
    ASSERT_EQ(text.code, 0);
    for (const char *part : {"EKXException", "Zone ohne Fläche", "TQDZone.pCheck", "Programmversion:", "Qt-Version:",
                             "System:", "Aufrufstapel:"})
        EXPECT_TRUE(text.output.contains(QString::fromUtf8(part))) << part << "\n" << text.output.toStdString();
    // Nothing else is left beside the archive.
    EXPECT_EQ(QDir(QFileInfo(archive()).absolutePath()).entryList(QDir::Files), QStringList{"Fehlerbericht.zip"});

    EXPECT_EQ(m_opened.size(), 1);
    const QUrl opened(m_opened.value(0));
    const QString folder = opened.isLocalFile() ? opened.toLocalFile() : m_opened.value(0);
    EXPECT_EQ(QDir::cleanPath(folder).toStdString(), QDir::cleanPath(QFileInfo(archive()).absolutePath()).toStdString());
}

TEST_F(ErrorReporter, ASecondErrorReplacesTheReport)
{
    m_dialogs.answer(KXModalResult::Yes);
    m_dialogs.answer(KXModalResult::Yes);
    EXPECT_TRUE(raiseInSlot([] { throw std::runtime_error("erster Fehler"); }));
    EXPECT_TRUE(raiseInSlot([] { throw std::logic_error("zweiter Fehler"); }));

    const ToolAnswer entries = unzip({QStringLiteral("-Z1"), archive()});
    EXPECT_EQ(entries.output.split('\n', Qt::SkipEmptyParts), QStringList{"Fehlerbericht.txt"});
    const QString text = unzip({QStringLiteral("-p"), archive(), QStringLiteral("Fehlerbericht.txt")}).output;
    EXPECT_TRUE(text.contains("std::logic_error")) << text.toStdString();
    EXPECT_TRUE(text.contains("zweiter Fehler"));
    EXPECT_FALSE(text.contains("erster Fehler"));
}

TEST_F(ErrorReporter, NoWritesNothingAndTheProgramGoesOn)
{
    m_dialogs.answer(KXModalResult::No);
    EXPECT_TRUE(raiseInSlot([] { throw std::runtime_error("abgelehnt"); }));
    EXPECT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(archive()));
    EXPECT_TRUE(m_opened.isEmpty());
    // A value that is no exception class is reported as well.
    m_dialogs.answer(KXModalResult::No);
    EXPECT_TRUE(raiseInSlot([] { throw 42; }));
    EXPECT_EQ(m_dialogs.shown().size(), 2);
}

TEST_F(ErrorReporter, AReportThatCannotBeWrittenIsNotReportedAgain)
{
    // The report folder is taken by a file: the archive cannot be written.
    QFile blocker(m_home.filePath(QStringLiteral("user/Fehlerbericht")));
    QDir().mkpath(m_home.filePath(QStringLiteral("user")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_dialogs.answer(KXModalResult::Yes);
    EXPECT_TRUE(raiseInSlot([] { throw std::runtime_error("kein Platz"); }));
    EXPECT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(ErrorReporter, WithoutAReporterTheErrorIsOnlyLogged)
{
    kxFree(m_reporter);
    m_reporter = nullptr;
    EXPECT_EQ(TKXExceptionHandling::current(), nullptr);
    EXPECT_TRUE(raiseInSlot([] { throw std::runtime_error("niemand fragt"); }));
    EXPECT_TRUE(m_dialogs.shown().isEmpty());
}

} // namespace
