// The program binary started with "-CREATE:" and a data file: it writes the project the file names, also
// when a second start hands the data file over to the running program.
#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

const QByteArray kDataFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Solvana_AT>\n"
                             "  <ProjectFile>Auftrag.halvek18599</ProjectFile>\n"
                             "  <ProjectName>Kita Sonnenblume</ProjectName>\n"
                             "  <Owner><Name1>Stadtwerke Nord</Name1><Street>Hafenstr. 1</Street><City>Kiel</City>"
                             "<ZIP>24103</ZIP></Owner>\n"
                             "  <ObjectData><Street>Blumenweg 7</Street><City>Eckernförde</City><ZIP>24340</ZIP></ObjectData>\n"
                             "</Solvana_AT>\n";

class ProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "FIREBIRD_LOCK"})
            m_env.remove(name);
        m_env.insert("HOME", m_dir.path());
        m_env.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(m_dir.filePath("auftrag"));
        QFile data(m_dir.filePath("auftrag/daten.xml"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(kDataFile);
    }
    void TearDown() override
    {
        for (QProcess *process : {&m_first, &m_second})
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
    }

    void startProgram(QProcess &process, const QStringList &arguments, const QString &folder)
    {
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral(KX_PROGRAM_FILE), arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    // The project is complete once the program has logged it (it is written once); the program is then
    // ended as the desktop ends it.
    void waitForProjectAndEnd(QProcess &program)
    {
        QByteArray output;
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired() && program.state() == QProcess::Running && !output.contains("Project created from")) {
            program.waitForReadyRead(100);
            output += program.readAll();
        }
        ASSERT_TRUE(output.contains("Project created from")) << output.toStdString();
        // A new file has nothing to keep: no backup, so no second write happened.
        EXPECT_FALSE(QFileInfo::exists(target() + ".bak"));
        bool ended = false;
        for (int i = 0; i < 60 && !ended; ++i) {
            ::kill(pid_t(program.processId()), SIGTERM);
            ended = program.waitForFinished(1000);
        }
        ASSERT_TRUE(ended);
    }
    QString target() const { return m_dir.filePath("auftrag/Auftrag.halvek18599"); }
    // The project document of the written file, as the container deciphers it.
    QByteArray projectDocument() const
    {
        auto *container = kxCreate<TQDProjectContainer>(target(), ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
        QBuffer *entry = container->oGetProjectStream();
        const QByteArray document = entry ? entry->data() : QByteArray();
        kxFree(container);
        return document;
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QProcess m_first;
    QProcess m_second;
};

TEST_F(ProgramRun, CreateWritesTheNamedProjectBesideTheDataFile)
{
    startProgram(m_first, {"-CREATE:" + m_dir.filePath("auftrag/daten.xml")}, m_dir.path());
    waitForProjectAndEnd(m_first);
    const QByteArray document = projectDocument();
    for (const char *text : {"Kita Sonnenblume", "Stadtwerke Nord", "Hafenstr. 1", "Kiel", "24103", "Blumenweg 7",
                             "Eckernförde", "24340"})
        EXPECT_TRUE(document.contains(text)) << text;
}

TEST_F(ProgramRun, ASecondStartHandsItsRelativeDataFileToTheRunningProgram)
{
    startProgram(m_first, {}, m_dir.path());
    // The running program is ready once it has attached its master database.
    const QDir locks(m_dir.filePath(".cache/Kaltrex18599/runtime/kaltrex18599-firebird"));
    QDeadlineTimer up(60000);
    while (!up.hasExpired() && locks.entryList({"fb_lock_*"}, QDir::Files).isEmpty())
        QThread::msleep(100);
    ASSERT_FALSE(locks.entryList({"fb_lock_*"}, QDir::Files).isEmpty()) << m_first.readAll().toStdString();

    // The first start listens before it attaches; what arrives early waits until its window is shown.
    startProgram(m_second, {"-CREATE:daten.xml"}, m_dir.filePath("auftrag"));
    ASSERT_TRUE(m_second.waitForFinished(30000));
    EXPECT_EQ(m_second.exitCode(), 0) << m_second.readAll().toStdString();
    waitForProjectAndEnd(m_first);
    EXPECT_TRUE(projectDocument().contains("Kita Sonnenblume"));
}

} // namespace
