#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

// The folder named by KX_TEST_OUTPUT_DIR, made; empty when it is not set. What the tests write there is kept
// for a look by eye after the run.
inline QString keptOutputDir()
{
    const QString wanted = qEnvironmentVariable("KX_TEST_OUTPUT_DIR");
    if (!wanted.isEmpty())
        QDir().mkpath(wanted);
    return wanted;
}

// Where the tests leave the files they write for a look: KX_TEST_OUTPUT_DIR when set, else a temporary
// folder that goes with the test program.
inline QString testOutputDir()
{
    if (const QString kept = keptOutputDir(); !kept.isEmpty())
        return kept;
    static QTemporaryDir temporary;
    return temporary.path();
}

// The path of a file kept for a look in KX_TEST_OUTPUT_DIR; empty when nothing is to be kept, as a test that
// only writes for a look then writes nothing.
inline QString keptFilePath(const QString &fileName)
{
    const QString dir = keptOutputDir();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(fileName);
}

// Keeps the bytes as a file of that name for a look.
inline void keepFile(const QString &fileName, const QByteArray &bytes)
{
    const QString path = keptFilePath(fileName);
    if (path.isEmpty())
        return;
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    out.write(bytes);
}

// Keeps a copy of a file the program wrote, under that name, in place of an older one.
inline void keepCopy(const QString &path, const QString &fileName)
{
    const QString kept = keptFilePath(fileName);
    if (kept.isEmpty())
        return;
    QFile::remove(kept);
    QFile::copy(path, kept);
}

// Keeps a picture (a QImage or QPixmap: anything that saves itself by the file name's suffix) for a look.
template <class Picture> void keepPicture(const Picture &picture, const QString &fileName)
{
    if (const QString path = keptFilePath(fileName); !path.isEmpty()) {
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }
}

// The output of an outside tool reading what a test wrote; nothing when it is not installed (the install
// script installs them). Runs in a scratch folder, as some tools leave files where they run.
inline std::optional<QString> toolOutput(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    static QTemporaryDir scratch;
    QProcess process;
    process.setWorkingDirectory(scratch.path());
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (from 1) of a PDF as pdftotext reads it; nothing without pdftotext.
inline std::optional<QString> pdfPageText(const QString &pdf, int page)
{
    return toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                    QString::number(page), pdf, QStringLiteral("-")});
}

// Whether each page (from 1) of the PDF holds its heading; the failures name page and heading.
inline ::testing::AssertionResult pagesBeginWith(const QString &pdf, const QList<QPair<int, const char *>> &headings)
{
    for (const auto &[page, heading] : headings) {
        const auto text = pdfPageText(pdf, page);
        if (!text)
            return ::testing::AssertionFailure() << "pdftotext is not installed";
        if (!text->contains(QString::fromUtf8(heading)))
            return ::testing::AssertionFailure() << "page " << page << " lacks \"" << heading << "\"";
    }
    return ::testing::AssertionSuccess();
}
