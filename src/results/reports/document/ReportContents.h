#pragma once

#include "ReportDocument.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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

// Outline numbering, the same in the editor, the PDF and the RTF: a paragraph of number level 1 to 9 shows
// its decimal number after those of the higher levels, each followed by "." ("1.2.3."), and is indented by
// its level times kNumberIndentTwips; other levels show none and leave the count alone. A level that no
// paragraph uses shows no number of its own: a level 3 right under a level 1 is numbered "1.1.".
constexpr int kMaxNumberLevel = 9;
constexpr int kNumberIndentTwips = 360;

// The numbers of paragraphs with these levels, in document order.
QStringList numberLabels(const QList<int> &levels);
// The numbers of the paragraphs under root (body, header or footer) in document order: table cells before
// the children, as the outputs show them; only numbered paragraphs are listed.
QHash<const ReportParagraph *, QString> numberLabels(const ReportParagraph &root);

} // namespace ReportContents
