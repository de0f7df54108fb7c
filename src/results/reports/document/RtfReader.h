#pragma once

#include "ReportDocument.h"

#include <QString>

#include <memory>
#include <vector>

// Reads the RTF that the report data layer writes for table texts (several joined documents included)
// into document paragraphs: tables with their cell widths, borders, shading, frame colours and alignment, and
// plain paragraphs with their shading and borders.
// Runs keep their font, size, colour, bold, italic and underline; what the text does not set comes from
// the base format (the merge field's).
namespace RtfReader {

std::vector<std::unique_ptr<ReportParagraph>> read(const QString &rtf, const ReportRunFormat &base);

} // namespace RtfReader
