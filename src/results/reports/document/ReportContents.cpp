#include "ReportContents.h"

#include <algorithm>
#include <array>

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

QStringList numberLabels(const QList<int> &levels)
{
    // A paragraph counts one step below the nearest paragraph before it of a higher level, not at its own
    // level: the rows of a generated "_detail" section lie two levels below their chapter, and counting the
    // unused level between would number them "2.0.1.".
    std::array<int, kMaxNumberLevel + 1> counters{};   // by depth in the outline
    QList<int> open;                                    // levels of the paragraphs the next one may lie under
    QStringList labels;
    labels.reserve(levels.size());
    for (const int level : levels) {
        if (level < 1 || level > kMaxNumberLevel) {
            labels.append(QString());
            continue;
        }
        while (!open.isEmpty() && open.last() >= level)
            open.removeLast();
        open.append(level);
        const auto depth = open.size();
        ++counters[depth];
        std::fill(counters.begin() + depth + 1, counters.end(), 0);
        QString label;
        for (qsizetype k = 1; k <= depth; ++k)
            label += QString::number(counters[k]) + QLatin1Char('.');
        labels.append(label);
    }
    return labels;
}

QHash<const ReportParagraph *, QString> numberLabels(const ReportParagraph &root)
{
    QList<const ReportParagraph *> paragraphs;
    QList<int> levels;
    for (const auto &child : root.children)
        std::as_const(*child).walk([&](const ReportParagraph &paragraph) {
            if (paragraph.kind != ReportParagraph::Kind::Text || paragraph.numberLevel == 0)
                return;
            paragraphs.append(&paragraph);
            levels.append(paragraph.numberLevel);
        });
    const QStringList labels = numberLabels(levels);
    QHash<const ReportParagraph *, QString> byParagraph;
    for (qsizetype k = 0; k < paragraphs.size(); ++k)
        if (!labels[k].isEmpty())
            byParagraph.insert(paragraphs[k], labels[k]);
    return byParagraph;
}

} // namespace ReportContents
