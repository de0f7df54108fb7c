#include "ReportDocument.h"

bool ReportTextObject::bIsMergeField() const
{
    static const QStringList kOthers = {QStringLiteral("FORMCHECKBOX"), QStringLiteral("EDITFIELD"),
                                        QStringLiteral("page"), QStringLiteral("CHAPTER"), kPageNumber};
    return !name.isEmpty() && !kOthers.contains(name);
}

ReportParagraph *ReportParagraph::appendChild(std::unique_ptr<ReportParagraph> child)
{
    if (!child)
        child = std::make_unique<ReportParagraph>();
    child->m_parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

ReportParagraph *ReportParagraph::insertChild(size_t index, std::unique_ptr<ReportParagraph> child)
{
    child->m_parent = this;
    index = std::min(index, children.size());
    children.insert(children.begin() + qsizetype(index), std::move(child));
    return children[index].get();
}

void ReportParagraph::appendCell(std::vector<std::unique_ptr<ReportParagraph>> &row,
                                 std::unique_ptr<ReportParagraph> cell)
{
    cell->m_parent = this;
    row.push_back(std::move(cell));
}

ReportParagraph *ReportParagraph::next() const
{
    if (!m_parent)
        return nullptr;
    const auto &siblings = m_parent->children;
    for (size_t k = 0; k < siblings.size(); ++k)
        if (siblings[k].get() == this)
            return k + 1 < siblings.size() ? siblings[k + 1].get() : nullptr;
    return nullptr;   // a table cell has no siblings in the paragraph sense
}

bool ReportParagraph::removeChild(ReportParagraph *child)
{
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->get() == child) {
            children.erase(it);
            return true;
        }
    return false;
}

void ReportParagraph::clearContent()
{
    inlines.clear();
    children.clear();
    rows.clear();
    if (kind == Kind::Table)
        kind = Kind::Text;
}

QString ReportParagraph::plainText() const
{
    QString text;
    for (const ReportInline &piece : inlines) {
        if (piece.kind == ReportInline::Kind::Tab)
            text += QLatin1Char('\t');
        else
            text += piece.text;
    }
    return text;
}

std::unique_ptr<ReportParagraph> ReportParagraph::clone() const
{
    auto copy = std::make_unique<ReportParagraph>();
    copy->kind = kind;
    copy->name = name;
    copy->parName = parName;
    copy->parCommand = parCommand;
    copy->parFormat = parFormat;
    copy->parProtected = parProtected;
    copy->numberStyle = numberStyle;
    copy->numberLevel = numberLevel;
    copy->borderFlags = borderFlags;
    copy->background = background;
    copy->frameColour = frameColour;
    copy->newPageBefore = newPageBefore;
    copy->alignment = alignment;
    copy->rightTabs = rightTabs;
    copy->cellWidth = cellWidth;
    copy->inlines = inlines;
    for (const auto &row : rows) {
        copy->rows.emplace_back();
        for (const auto &cell : row)
            copy->appendCell(copy->rows.back(), cell->clone());
    }
    for (const auto &child : children)
        copy->appendChild(child->clone());
    return copy;
}

void ReportParagraph::adoptChildren(std::vector<std::unique_ptr<ReportParagraph>> paragraphs)
{
    for (auto &paragraph : paragraphs)
        appendChild(std::move(paragraph));
}

ReportDocument::ReportDocument()
{
    clear();
}

void ReportDocument::clear()
{
    m_body = std::make_unique<ReportParagraph>();
    m_header = std::make_unique<ReportParagraph>();
    m_footer = std::make_unique<ReportParagraph>();
    m_body->m_isRoot = m_header->m_isRoot = m_footer->m_isRoot = true;
    colourTable.clear();
    page = {};
}

ReportParagraph *ReportDocument::firstParagraph() const
{
    return m_body->children.empty() ? nullptr : m_body->children.front().get();
}

ReportParagraph *ReportDocument::findByName(const QString &name) const
{
    ReportParagraph *found = nullptr;
    m_body->walk([&](ReportParagraph &paragraph) {
        if (!found && !paragraph.isRoot() && !paragraph.name.isEmpty()
            && paragraph.name.compare(name, Qt::CaseInsensitive) == 0)
            found = &paragraph;
    });
    return found;
}

namespace {

void dump(const ReportParagraph &paragraph, int depth, QString &out)
{
    out += QString(depth * 2, QLatin1Char(' '));
    if (paragraph.kind == ReportParagraph::Kind::Table)
        out += QLatin1String("[table]");
    else if (paragraph.kind == ReportParagraph::Kind::PageBreak)
        out += QLatin1String("[page break]");
    else
        out += paragraph.name.isEmpty() ? QStringLiteral("-") : paragraph.name;
    if (!paragraph.parName.isEmpty())
        out += QStringLiteral(" name=") + paragraph.parName;
    if (!paragraph.parCommand.isEmpty())
        out += QStringLiteral(" command=") + paragraph.parCommand;
    if (paragraph.parFormat != 0)
        out += QStringLiteral(" format=%1").arg(paragraph.parFormat);
    if (paragraph.parProtected != 0)
        out += QStringLiteral(" protected");
    const QString text = paragraph.plainText();
    if (!text.isEmpty())
        out += QStringLiteral(" \"") + text + QLatin1Char('"');
    out += QLatin1Char('\n');
    for (const auto &row : paragraph.rows) {
        out += QString((depth + 1) * 2, QLatin1Char(' ')) + QStringLiteral("row:");
        for (const auto &cell : row)
            out += QStringLiteral(" |") + cell->plainText();
        out += QLatin1Char('\n');
    }
    for (const auto &child : paragraph.children)
        dump(*child, depth + 1, out);
}

} // namespace

QString ReportDocument::strDumpTree() const
{
    QString out;
    for (const auto &paragraph : m_body->children)
        dump(*paragraph, 0, out);
    return out;
}

QStringList ReportDocument::customColourLines() const
{
    QStringList lines;
    for (int n = kFirstCustomColour; n < colourTable.size(); ++n)
        lines.append(QStringLiteral("Color") + QChar(n + 50) + QLatin1Char('=')
                     + QStringLiteral("%1").arg(colourTable[n].rgb() & 0xFFFFFFu, 8, 16, QLatin1Char('0')).toUpper());
    return lines;
}

void ReportPageSetup::pSetLandscape(bool landscape)
{
    if (landscape != bLandscape())
        std::swap(widthMm, heightMm);
}

QString ReportPageSetup::strProblem() const
{
    for (double length : {widthMm, heightMm, leftMm, rightMm, topMm, bottomMm, headerMm, footerMm})
        if (length < 0)
            return QStringLiteral("Längen und Ränder dürfen nicht kleiner als 0 sein.");
    if (widthMm - leftMm - rightMm < kMinTextMm || heightMm - topMm - bottomMm < kMinTextMm)
        return QStringLiteral("Die Ränder lassen zu wenig Platz für den Text (mindestens %1 mm in jeder Richtung).")
            .arg(kMinTextMm);
    if (headerMm >= topMm)
        return QStringLiteral("Die Kopfzeile muss näher am Blattrand stehen als der obere Rand.");
    if (footerMm >= bottomMm)
        return QStringLiteral("Die Fußzeile muss näher am Blattrand stehen als der untere Rand.");
    return {};
}
