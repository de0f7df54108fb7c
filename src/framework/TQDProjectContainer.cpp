#include "TQDProjectContainer.h"

// The backslash belongs to the names: it is how the archive has always spelt them.
const QString TQDProjectContainer::kProjectEntry = QStringLiteral("Project\\StandardProject.halvek");
const QString TQDProjectContainer::kReportFolder = QStringLiteral("Report\\");

QBuffer *TQDProjectContainer::oGetProjectStream()
{
    if (bHasEntry(kProjectEntry))
        return oGetEntry(kProjectEntry);
    return oCreateEntry(kProjectEntry);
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
