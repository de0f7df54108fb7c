#include "TXMLTreeDom.h"

#include "DisplayFigures.h"

#include <QHash>
#include <QStringList>

namespace xmltree {

QString fromXml(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

bool isElement(const xmlNode *node) { return node && node->type == XML_ELEMENT_NODE; }
bool isText(const xmlNode *node)
{
    return node && (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE);
}

// The node's name as a DOM names it: the qualified name of elements and attributes, "#text" and the like
// for the rest.
QString nodeName(const xmlNode *node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
        const QString local = fromXml(node->name);
        if (node->ns && node->ns->prefix)
            return fromXml(node->ns->prefix) + QLatin1Char(':') + local;
        return local;
    }
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE: return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE: return QStringLiteral("#document");
    default: return fromXml(node->name);
    }
}

QString contentOf(const xmlNode *node)
{
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = fromXml(content);
    xmlFree(content);
    return text;
}

bool hasChildElement(const xmlNode *node)
{
    if (!node || node->type == XML_ATTRIBUTE_NODE)
        return false;
    for (const xmlNode *child = node->children; child; child = child->next)
        if (isElement(child))
            return true;
    return false;
}

bool isBlankText(const xmlNode *node)
{
    return isText(node) && contentOf(node).trimmed().isEmpty();
}

// Children as the presentation rules count them: white space between elements is layout, not a value.
std::vector<xmlNode *> significantChildren(const xmlNode *node)
{
    std::vector<xmlNode *> result;
    if (!node || node->type == XML_ATTRIBUTE_NODE)
        return result;
    for (xmlNode *child = node->children; child; child = child->next)
        if (!isBlankText(child))
            result.push_back(child);
    return result;
}

xmlNode *firstSignificantChild(const xmlNode *node)
{
    const auto children = significantChildren(node);
    return children.empty() ? nullptr : children.front();
}

QString attributeOf(const xmlNode *node, const QString &name)
{
    if (!isElement(node))
        return {};
    xmlChar *value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar *>(name.toUtf8().constData()));
    const QString text = fromXml(value);
    xmlFree(value);
    return text;
}

int kindOf(const xmlNode *node)
{
    switch (node->type) {
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
    case XML_PI_NODE: return TXMLTree::DocumentKind;
    case XML_COMMENT_NODE: return TXMLTree::CommentKind;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE: return TXMLTree::TextKind;
    case XML_ATTRIBUTE_NODE: return TXMLTree::AttributeKind;
    case XML_ELEMENT_NODE:
        if (node->parent && node->parent->type == XML_DOCUMENT_NODE)
            return TXMLTree::DocumentKind;
        return hasChildElement(node) ? TXMLTree::ParentElementKind : TXMLTree::LeafElementKind;
    default: return TXMLTree::OtherKind;
    }
}

// The attributes, then the child nodes of a DOM node with their paths. Repeated element names among the
// children (without regard to case) are numbered from the second one on: "a", "a[1]", "a[2]".
std::vector<Candidate> candidatesOf(xmlNode *parent, const QString &parentPath)
{
    std::vector<Candidate> result;
    const QString prefix = parentPath.isEmpty() ? QString() : parentPath + QLatin1Char('/');
    if (parent->type == XML_ELEMENT_NODE)
        for (xmlAttr *attribute = parent->properties; attribute; attribute = attribute->next) {
            auto *node = reinterpret_cast<xmlNode *>(attribute);
            result.push_back({node, parentPath.isEmpty() ? nodeName(node) : prefix + QLatin1Char('@') + nodeName(node)});
        }
    QHash<QString, int> seen;
    for (xmlNode *child = parent->children; child; child = child->next) {
        QString step;
        if (isElement(child)) {
            const QString name = nodeName(child);
            const int count = seen[name.toLower()]++;
            step = count == 0 ? name : QStringLiteral("%1[%2]").arg(name).arg(count);
        } else {
            step = parentPath.isEmpty() ? nodeName(child) : QStringLiteral("!");
        }
        result.push_back({child, prefix + step});
    }
    return result;
}

bool refusedByFilter(const xmlNode *node)
{
    const QString name = nodeName(node);
    if (name == kMonthly)
        return true;
    if (node->type == XML_ATTRIBUTE_NODE) {
        static const char *const prefixes[] = {"xmlns:", "unit", "caption", "elementtype", "color", "lookup", "symbol"};
        for (const char *start : prefixes)
            if (name.startsWith(QLatin1String(start)))
                return true;
        return name == QLatin1String("din_reference");
    }
    if (isElement(node) && !hasChildElement(node))
        return name == QLatin1String("Monat") || name == QLatin1String("MonthlyValue")
               || name == QLatin1String("Jahreswert");
    return false;
}

// Value column text of a DOM node; the annual value goes to annual.
QString valueText(const xmlNode *node, QString *annual)
{
    if (annual)
        annual->clear();
    if (!node || node->type == XML_COMMENT_NODE)
        return {};
    if (!node->children && !isText(node))
        return {};
    QString text;
    if (!hasChildElement(node)) {
        text = contentOf(node).trimmed();
    } else {
        QStringList pieces;
        for (const xmlNode *child = node->children; child; child = child->next)
            if (isText(child)) {
                const QString piece = contentOf(child).trimmed();
                if (!piece.isEmpty())
                    pieces.append(piece);
            }
        text = pieces.join(QLatin1Char(' '));
    }
    if (annual && isElement(node)) {
        const xmlNode *first = firstSignificantChild(node);
        if (isElement(first) && nodeName(first) == kMonthly) {
            const xmlNode *value = firstSignificantChild(first);
            *annual = value ? contentOf(value).trimmed() : QString();
        } else if (isElement(first) && nodeName(first) == QLatin1String("Jahreswert")) {
            *annual = contentOf(first).trimmed();
        }
    }
    return text;
}

// The monthly value of a column: child C-2 of the "Monthly" element that comes first, when it holds more
// than the annual value and is no structure of its own.
QString monthlyText(const xmlNode *node, int column)
{
    const xmlNode *first = firstSignificantChild(node);
    if (!isElement(node) || !isElement(first) || nodeName(first) != kMonthly)
        return {};
    const auto values = significantChildren(first);
    const int position = column - 2;
    if (values.size() <= 1 || position < 0 || position >= int(values.size()))
        return {};
    if (hasChildElement(values[size_t(position)]))
        return {};
    return contentOf(values[size_t(position)]).trimmed();
}

QString numberText(const QString &text)
{
    double value = 0;
    return TXMLTree::bReadNumber(text, value) ? DisplayFigures::strFigure(value, 2) : text;
}

QColor kindColor(int kind)
{
    switch (kind) {
    case TXMLTree::OtherKind: return QColor(238, 0, 0);
    case TXMLTree::DocumentKind: return QColor(Qt::white);
    case TXMLTree::CommentKind: return QColor(238, 238, 238);
    case TXMLTree::TextKind: return QColor(238, 255, 238);
    case TXMLTree::AttributeKind: return QColor(238, 238, 255);
    case TXMLTree::LeafElementKind: return QColor(238, 255, 238);
    case TXMLTree::ParentElementKind: return QColor(Qt::white);
    default: return QColor();
    }
}

QString csvCell(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace xmltree
