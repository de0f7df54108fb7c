#pragma once

// What the files of the report window share: its log category and the look-ups of chapters.

#include "ReportDocument.h"

#include <QLoggingCategory>

#include <cstddef>

Q_DECLARE_LOGGING_CATEGORY(lcReportWindow)

namespace reportpreview {

// The top-level named paragraph of that name; nil when there is none.
ReportParagraph *chapter(ReportDocument &document, const QString &name);
// The child's position in the container; the number of children when it is none of them.
size_t indexOf(const ReportParagraph &container, const ReportParagraph *child);

} // namespace reportpreview
