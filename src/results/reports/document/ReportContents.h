#pragma once

#include "ReportDocument.h"

#include <QList>
#include <QString>

// The table of contents: one line per chapter with its number, its name, a right tab at 18 cm and a "page"
// object that shows the page the chapter begins on once the document is laid out.
namespace ReportContents {

struct Entry
{
    int level = 1;   // 1 for a top-level chapter
    QString name;    // the chapter's paragraph name
};

// Lines deeper than this are left out of the contents.
constexpr int kMaxLevel = 5;

// The generated parts of a chapter ("_sum", "_detail", "_header") carry the structure, not a heading.
bool bIsStructureName(const QString &name);

// The chapters of the document in order: its named paragraphs at every depth but the generated parts, down
// to kMaxLevel.
QList<Entry> outline(const ReportDocument &document);

// Makes the paragraph the contents: the caption "Inhaltsverzeichnis" in the given format, an empty line,
// then one child paragraph per entry (entries below kMaxLevel are left out); its children go first.
void pFill(ReportParagraph &contents, const QList<Entry> &entries, const ReportRunFormat &format);

} // namespace ReportContents
