#include "TXMLTree.h"

#include "RtfText.h"
#include "TXMLTreeDom.h"

#include <QFont>

using namespace xmltree;

// ---- cells -------------------------------------------------------------------------------------------

bool TXMLTree::bReadNumber(const QString &text, double &value)
{
    bool ok = false;
    // QString::toDouble reads the C notation (decimal point, no digit grouping) whatever the locale.
    const double read = text.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(read))
        return false;
    value = read;
    return true;
}

QColor TXMLTree::colorFromText(const QString &source)
{
    const QString text = source.trimmed();
    if (text.isEmpty())
        return {};
    static const QHash<QString, QRgb> named = {
        {QStringLiteral("clblack"), qRgb(0, 0, 0)},         {QStringLiteral("clmaroon"), qRgb(128, 0, 0)},
        {QStringLiteral("clgreen"), qRgb(0, 128, 0)},       {QStringLiteral("clolive"), qRgb(128, 128, 0)},
        {QStringLiteral("clnavy"), qRgb(0, 0, 128)},        {QStringLiteral("clpurple"), qRgb(128, 0, 128)},
        {QStringLiteral("clteal"), qRgb(0, 128, 128)},      {QStringLiteral("clgray"), qRgb(128, 128, 128)},
        {QStringLiteral("clsilver"), qRgb(192, 192, 192)},  {QStringLiteral("clred"), qRgb(255, 0, 0)},
        {QStringLiteral("cllime"), qRgb(0, 255, 0)},        {QStringLiteral("clyellow"), qRgb(255, 255, 0)},
        {QStringLiteral("clblue"), qRgb(0, 0, 255)},        {QStringLiteral("clfuchsia"), qRgb(255, 0, 255)},
        {QStringLiteral("claqua"), qRgb(0, 255, 255)},      {QStringLiteral("clwhite"), qRgb(255, 255, 255)},
        {QStringLiteral("clmoneygreen"), qRgb(192, 220, 192)}, {QStringLiteral("clskyblue"), qRgb(166, 202, 240)},
        {QStringLiteral("clcream"), qRgb(255, 251, 240)},   {QStringLiteral("clmedgray"), qRgb(160, 160, 164)},
    };
    const auto found = named.constFind(text.toLower());
    if (found != named.constEnd())
        return QColor(*found);
    if (text.startsWith(QLatin1Char('#')))
        return QColor::fromString(text);
    bool ok = false;
    qint64 number = 0;
    if (text.startsWith(QLatin1Char('$')))
        number = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = text.mid(2).toLongLong(&ok, 16);
    else
        number = text.toLongLong(&ok, 10);
    if (ok)
        return number < 0 ? QColor() : QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
    return QColor::fromString(text);
}

QString TXMLTree::strCellText(const QModelIndex &index, int column) const
{
    if (!index.isValid())
        return {};
    return strPresentationText(nodeOf(index), column);
}

QString TXMLTree::strNodeAttribute(const _xmlNode *node, const QString &name)
{
    return node ? attributeOf(node, name) : QString();
}

QString TXMLTree::strPresentationText(const Node *node, int column) const
{
    QString text = strOwnText(node, column);
    if (m_onGetCellText)
        m_onGetCellText(node->dom, column, text);
    return text;
}

QString TXMLTree::strOwnText(const Node *node, int column) const
{
    xmlNode *dom = node->dom;
    const bool valueColumn = m_ValueColumn > 0 && column == m_ValueColumn;
    const bool compareColumn = m_ValueColumn > 0 && column == m_ValueColumn + 1;
    QString text;
    QString annual;
    xmlNode *source = dom;
    if (column <= 0) {
        if (dom->type == XML_COMMENT_NODE) {
            text = contentOf(dom).trimmed();
        } else {
            text = nodeName(dom);
            const bool withAttributes = isElement(dom) || dom->type == XML_PI_NODE || dom->type == XML_DOCUMENT_NODE;
            if (withAttributes && !node->expanded) {
                ensureChildren(const_cast<Node *>(node));
                for (const auto &child : node->children) {
                    if (child->dom->type != XML_ATTRIBUTE_NODE)
                        break;
                    text += QStringLiteral(" %1=\"%2\"").arg(nodeName(child->dom), contentOf(child->dom));
                }
            }
        }
    } else if (valueColumn) {
        text = valueText(dom, &annual);
    } else if (compareColumn) {
        source = compareNode(node->path);
        text = source ? valueText(source, &annual) : QString();
    } else {
        text = monthlyText(dom, column);
    }
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (text == QLatin1String("Feld"))
        text.clear();
    if (!isElement(dom))
        return text;

    const QString type = attributeOf(dom, kElementType);
    if (type.isEmpty() || type == QLatin1String("SingleValue")) {
        if (column <= 0) {
            const QString caption = attributeOf(dom, QStringLiteral("caption"));
            return caption.isEmpty() ? text : caption;
        }
        if (column == m_iUnitColumn)
            return attributeOf(dom, QStringLiteral("unit"));
        if (column == m_iSymbolColumn)
            return attributeOf(dom, QStringLiteral("symbol"));
        if (valueColumn || (compareColumn && source)) {
            if (text == QLatin1String("lookup")) {
                text.clear();
                if (m_onGetLookupText)
                    m_onGetLookupText(const_cast<TXMLTree *>(this), indexOf(node),
                                      text, attributeOf(source, QStringLiteral("lookup")));
            }
            if (!attributeOf(dom, QStringLiteral("unit")).isEmpty() && !text.isEmpty())
                text = numberText(text);
        }
        return text;
    }
    if (type == QLatin1String("Monthly") || type == QLatin1String("AnnualAndMonthly")) {
        if (valueColumn || (compareColumn && (column < 2 || column > 14))) {
            if (!annual.isEmpty() && annual != QLatin1String("-"))
                text = numberText(annual);
        } else if (column == 2) {
            text = attributeOf(dom, QStringLiteral("unit_annual"));
        } else if (column >= 3 && column <= 14) {
            const QString month = monthlyText(dom, column);
            text = month.isEmpty() ? attributeOf(dom, QStringLiteral("unit_monthly")) : numberText(month);
        }
        if (column > 0 && column == m_iMonthlyUnitColumn && !valueColumn)
            text = attributeOf(dom, QStringLiteral("unit_monthly"));
        return text;
    }
    if (type == QLatin1String("Monthly_header") || type == QLatin1String("AnnualAndMonthly_header")) {
        if (column == 1)
            return attributeOf(dom, QStringLiteral("unit_annual"));
        if (column >= 3 && column <= 14)
            return attributeOf(dom, QStringLiteral("unit_monthly"));
    }
    return text;
}

QColor TXMLTree::backColor(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const Node *node = nodeOf(index);
    QColor color = kindColor(node->kind);
    if (m_onGetBackColor)
        m_onGetBackColor(index.siblingAtColumn(0), color, node->kind, node->dom);
    if (color.isValid() && node->row % 2 == 0) {
        // Every other row a shade lighter: 20 % of the full range on each channel.
        color = QColor(qMin(255, color.red() + 51), qMin(255, color.green() + 51), qMin(255, color.blue() + 51));
    }
    const QColor own = colorFromText(attributeOf(node->dom, QStringLiteral("color")));
    if (own.isValid())
        color = own;
    return color;
}

QVariant TXMLTree::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return strPresentationText(node, index.column());
    case Qt::BackgroundRole: {
        const QColor color = backColor(index);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole:
        if (node->kind == CommentKind) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant(node->path) : QVariant();
    default:
        return {};
    }
}

bool TXMLTree::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_captions.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant TXMLTree::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions.at(section);
    return {};
}

Qt::ItemFlags TXMLTree::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_editable)
        return result;
    const xmlNode *dom = nodeOf(index)->dom;
    if (index.column() == 0 && dom->type == XML_COMMENT_NODE)
        result |= Qt::ItemIsEditable;
    else if (index.column() == m_ValueColumn
             && (isText(dom) || dom->type == XML_ATTRIBUTE_NODE || (isElement(dom) && !hasChildElement(dom))))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TXMLTree::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    Node *node = nodeOf(index);
    xmlNode *dom = node->dom;
    const QByteArray text = value.toString().toUtf8();
    const auto *raw = reinterpret_cast<const xmlChar *>(text.constData());
    if (dom->type == XML_ATTRIBUTE_NODE) {
        // Through the owning element, so the value is stored as it was typed (no entity parsing).
        xmlSetNsProp(dom->parent, dom->ns, dom->name, raw);
    } else if (isElement(dom)) {
        xmlNodeSetContent(dom, nullptr);
        if (!text.isEmpty())
            xmlAddChild(dom, xmlNewDocText(dom->doc, raw));
    } else {
        xmlNodeSetContent(dom, raw);
    }
    if (!node->children.empty()) {
        beginRemoveRows(index.siblingAtColumn(0), 0, int(node->children.size()) - 1);
        node->children.clear();
        endRemoveRows();
    }
    node->childrenMade = false;
    node->kind = kindOf(dom) == DocumentKind || node->kind == DocumentKind ? node->kind : kindOf(dom);
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
}

void TXMLTree::refreshAll()
{
    const int rows = int(m_root->children.size());
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    emit layoutChanged();
}

// ---- content export ----------------------------------------------------------------------------------

QString TXMLTree::strContentToText(QChar separator)
{
    QStringList lines;
    const int columns = columnCount();
    bool captions = false;
    for (const QString &caption : m_captions)
        captions = captions || !caption.isEmpty();
    if (captions) {
        QStringList cells;
        for (const QString &caption : m_captions)
            cells.append(csvCell(caption, separator));
        lines.append(cells.join(separator));
    }
    if (m_doc)
        walk(m_root.get(), [&](Node *node) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells.append(csvCell(strPresentationText(node, column), separator));
            lines.append(cells.join(separator));
        });
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TXMLTree::strContentToHtml()
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\">");
    const int columns = columnCount();
    html += QStringLiteral("<tr>");
    for (const QString &caption : std::as_const(m_captions))
        html += QStringLiteral("<th>%1</th>").arg(caption.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    if (m_doc)
        walk(m_root.get(), [&](Node *node) {
            const QColor color = backColor(indexOf(node));
            html += color.isValid() ? QStringLiteral("<tr style=\"background-color:%1\">").arg(color.name())
                                    : QStringLiteral("<tr>");
            for (int column = 0; column < columns; ++column)
                html += QStringLiteral("<td>%1</td>").arg(strPresentationText(node, column).toHtmlEscaped());
            html += QStringLiteral("</tr>");
        });
    html += QStringLiteral("</table></body></html>");
    return html;
}

QByteArray TXMLTree::baContentToRtf()
{
    const int columns = columnCount();
    QByteArray rows;
    auto row = [&](const QStringList &cells) {
        rows += "\\trowd\\trgaph70";
        for (int column = 1; column <= columns; ++column)
            rows += "\\cellx" + QByteArray::number(column * 1800);
        rows += "\n\\pard\\intbl ";
        for (const QString &cell : cells)
            rows += rtfEscapedText(cell) + "\\cell ";
        rows += "\\row\n";
    };
    row(m_captions);
    if (m_doc)
        walk(m_root.get(), [&](Node *node) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells.append(strPresentationText(node, column));
            row(cells);
        });
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs18\n" + rows + "}";
}

