#include "TQDProjectContainer.h"

#include "EKXException.h"

#include <QBuffer>
#include <QFileInfo>

// The backslash belongs to the names: it is how the archive has always spelt them.
const QString TQDProjectContainer::kProjectEntry = QStringLiteral("Project\\StandardProject.halvek");
const QString TQDProjectContainer::kReportFolder = QStringLiteral("Report\\");

QBuffer *TQDProjectContainer::oGetProjectStream()
{
    if (bIsNewArchive())
        return bHasEntry(kProjectEntry) ? oGetEntry(kProjectEntry) : oCreateEntry(kProjectEntry);
    // A project read from a file or a record always holds its document. Without one it would open as a
    // blank project, and the next save would put that in the file's place.
    QBuffer *stream = bHasEntry(kProjectEntry) ? oGetEntry(kProjectEntry) : nullptr;
    if (!stream || stream->size() == 0) {
        const QString backup = strFileName().isEmpty() ? QString() : strFileName() + QStringLiteral(".bak");
        QString message = QStringLiteral("Die Projektdatei enthält kein Projekt: Das Projektdokument im Archiv %1. "
                                         "Die Datei wurde nicht verändert.")
                              .arg(stream ? QStringLiteral("ist leer") : QStringLiteral("fehlt"));
        if (!backup.isEmpty() && QFileInfo(backup).isFile() && QFileInfo(backup).size() > 0)
            message += QStringLiteral(" Der zuletzt gesicherte Stand liegt in der Sicherungskopie %1; "
                                      "öffnen Sie eine Kopie davon ohne die Endung \".bak\".").arg(backup);
        throw EKXException(message, QStringLiteral("TQDProjectContainer.oGetProjectStream"));
    }
    return stream;
}

QBuffer *TQDProjectContainer::oGetReportStream(const QString &name, bool create)
{
    const QString entry = kReportFolder + name;
    if (bHasEntry(entry))
        return oGetEntry(entry);
    return create ? oCreateEntry(entry) : nullptr;
}

void TQDProjectContainer::pDeleteReport(const QString &name)
{
    pDeleteEntry(kReportFolder + name);
}

#include "moc_TQDProjectContainer.cpp"
