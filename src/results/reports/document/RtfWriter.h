#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QString>

class ReportLayout;

// The report as RTF: page set-up, header and footer, paragraphs with their runs, bordered tables, images
// (as PNG) and page breaks. "page" objects show the page numbers of the given layout.
namespace RtfWriter {

QByteArray write(const ReportDocument &document, const ReportLayout &layout);
bool bWriteFile(const ReportDocument &document, const ReportLayout &layout, const QString &fileName,
                QString *error = nullptr);

} // namespace RtfWriter
