// The project document of a saved project file as another program reads it: the file deciphered by the
// project container, the archive unpacked by unzip, an object's values read with xmllint.
#pragma once

#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

namespace saved {

// The tool's standard output; empty when it did not run to a good end.
inline QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Unpacks the saved file's project document into the folder and answers its path (empty when that fails).
inline QString unpackedDocument(const QString &file, const QString &folder)
{
    // A copy of the file: the program that has it open keeps it locked against a second opening.
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("/saved.halvek18599");
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        return {};
    auto *container =
        kxCreate<TQDProjectContainer>(copy, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    const QByteArray archive = container->baArchiveImage();
    kxFree(container);
    QFile zip(folder + QStringLiteral("/archive.zip"));
    if (archive.isEmpty() || !zip.open(QIODevice::WriteOnly))
        return {};
    zip.write(archive);
    zip.close();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-o"), QStringLiteral("-d"), folder, zip.fileName()});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return folder + QLatin1Char('/') + TQDProjectContainer::kProjectEntry;
}

// The stored values (Name=Value) of the first node the XPath finds: its elements that hold a plain value,
// not those of the objects stored inside it.
inline QMap<QString, QString> values(const QString &document, const QString &xpath)
{
    const QByteArray found =
        toolOutput(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("(%1)[1]/*[not(*)]").arg(xpath), document});
    QMap<QString, QString> lines;
    QXmlStreamReader reader("<values>" + found + "</values>");
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        lines.insert(name, reader.readElementText());
    }
    return lines;
}

} // namespace saved
