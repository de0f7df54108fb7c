#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <optional>
#include <stdexcept>

// The text an RTF table shows, as unrtf reads it; nothing when unrtf is not installed (the install script
// installs it). Every character is written as a Unicode escape: unrtf's plain-text output shows only the
// escapes' fallbacks, its HTML output the characters themselves, so the HTML is read back as text.
inline std::optional<QString> rtfAsText(const QString &rtf)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the RTF file for unrtf");
    file.write(rtf.toLatin1());
    file.close();
    QProcess reader;
    // unrtf writes the pictures it meets where it runs.
    reader.setWorkingDirectory(dir.path());
    reader.start(unrtf, {QStringLiteral("--html"), path});
    if (!reader.waitForFinished(20000))
        throw std::runtime_error("unrtf did not finish");
    QTextDocument html;
    html.setHtml(QString::fromUtf8(reader.readAllStandardOutput()));
    return html.toPlainText();
}
