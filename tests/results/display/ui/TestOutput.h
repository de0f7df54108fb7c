#pragma once

#include <QDir>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

// Where the tests leave the files they write for a look: KX_TEST_OUTPUT_DIR when set, else a temporary
// folder that goes with the test program.
inline QString testOutputDir()
{
    const QString wanted = qEnvironmentVariable("KX_TEST_OUTPUT_DIR");
    if (!wanted.isEmpty()) {
        QDir().mkpath(wanted);
        return wanted;
    }
    static QTemporaryDir temporary;
    return temporary.path();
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
