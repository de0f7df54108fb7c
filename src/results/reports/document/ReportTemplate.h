#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QString>

// Report templates: a plain XML file of paragraphs, runs, fields, tables and images (see
// docs/reports/template-format.md). Read without network access, DTDs or entity substitution.
namespace ReportTemplate {

// The format names templates are loaded and saved with; all of them mean this format.
bool bIsTemplateFormat(const QString &formatName);

// Reads a template into the document (replacing its content). False with a message when the bytes are no
// template; the document is then left empty.
bool bRead(const QByteArray &bytes, ReportDocument &document, QString *error = nullptr);
bool bReadFile(const QString &fileName, ReportDocument &document, QString *error = nullptr);

// The body paragraphs of a template file, for inserting it into another document.
bool bReadParagraphs(const QString &fileName, std::vector<std::unique_ptr<ReportParagraph>> &paragraphs,
                     QString *error = nullptr);

// The document as template text.
QByteArray write(const ReportDocument &document);

} // namespace ReportTemplate
