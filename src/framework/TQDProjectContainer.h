#pragma once

#include "TKXBasicProjectContainer.h"

// The project file: the project document and the stored reports, by their entry names in the archive.
class TQDProjectContainer : public TKXBasicProjectContainer
{
    Q_OBJECT
public:
    static const QString kProjectEntry;
    static const QString kReportFolder;

    using TKXBasicProjectContainer::TKXBasicProjectContainer;

    // The project document's entry, created empty in a new archive. An archive that was read must hold a
    // document that is not empty: EKXException otherwise.
    QBuffer *oGetProjectStream();
    // A stored report; a missing one is created when create is set, else nil.
    QBuffer *oGetReportStream(const QString &name, bool create);
    void pDeleteReport(const QString &name);
};
