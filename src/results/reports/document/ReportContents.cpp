#include "ReportContents.h"

namespace ReportContents {

namespace {

constexpr int kContentsTab = 10205;   // 18 cm in twips

void pCollect(const ReportParagraph &paragraph, int level, QList<Entry> &entries)
{
    for (const auto &child : paragraph.children) {
        if (child->name.isEmpty() || child->kind != ReportParagraph::Kind::Text) {
            pCollect(*child, level, entries);
            continue;
        }
        if (!bIsStructureName(child->name) && level <= kMaxLevel)
            entries.append({level, child->name});
        pCollect(*child, level + 1, entries);
    }
}

} // namespace

bool bIsStructureName(const QString &name)
{
    return name.endsWith(QLatin1String("_sum")) || name.endsWith(QLatin1String("_detail"))
        || name.endsWith(QLatin1String("_header"));
}

QList<Entry> outline(const ReportDocument &document)
{
    QList<Entry> entries;
    pCollect(document.body(), 1, entries);
    return entries;
}

void pFill(ReportParagraph &contents, const QList<Entry> &entries, const ReportRunFormat &format)
{
    contents.clearContent();
    contents.inlines.append({ReportInline::Kind::Text, QStringLiteral("Inhaltsverzeichnis"), format, {}, {}, {}, {}});
    contents.appendChild();
    ReportRunFormat lineFormat = format;
    lineFormat.bold = false;
    lineFormat.pointSize = ReportRunFormat().pointSize;
    for (const Entry &entry : entries) {
        if (entry.level < 1 || entry.level > kMaxLevel)
            continue;
        ReportParagraph *line = contents.appendChild();
        line->numberStyle = 1;
        line->numberLevel = entry.level;
        line->rightTabs = {kContentsTab};
        line->inlines.append({ReportInline::Kind::Text, entry.name, lineFormat, {}, {}, {}, {}});
        line->inlines.append({ReportInline::Kind::Tab, {}, lineFormat, {}, {}, {}, {}});
        ReportInline page{ReportInline::Kind::Field, {}, lineFormat, {}, {}, {}, {}};
        page.object = {QStringLiteral("page"), entry.name, QStringLiteral("page"), 0};
        line->inlines.append(page);
    }
}

} // namespace ReportContents
