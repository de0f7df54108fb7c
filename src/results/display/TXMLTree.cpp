#include "TXMLTree.h"

#include "TXMLTreeDom.h"

#include <QRegularExpression>

#include <libxml/parser.h>

#include <limits>

using namespace xmltree;

TXMLTree::TXMLTree(QObject *parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<Node>())
{
    m_captions = {QString()};
}

TXMLTree::~TXMLTree()
{
    m_root.reset();
    if (m_doc)
        xmlFreeDoc(m_doc);
    if (m_compareDoc)
        xmlFreeDoc(m_compareDoc);
}

// ---- settings ----------------------------------------------------------------------------------------

void TXMLTree::SetXmlNamespaces(const QStringList &value)
{
    m_XmlNamespaces.clear();
    for (const QString &prefix : value)
        if (!prefix.trimmed().isEmpty())
            m_XmlNamespaces.append(prefix.trimmed());
}

void TXMLTree::SetValueColumn(const qint32 &value)
{
    // The tree column shows the names; it never doubles as the value column.
    if (value == 0)
        return;
    const qint32 column = value < 0 ? -2 : value;
    if (column == m_ValueColumn)
        return;
    m_ValueColumn = column;
    refreshAll();
}

void TXMLTree::SetAutoExpand(const TAutoExpand &value)
{
    const TAutoExpand before = m_AutoExpand;
    m_AutoExpand = value;
    if (before == aeFullExpand && value == aeDisabled)
        pFullCollapse();
    else if (value == aeFullExpand && before != aeFullExpand)
        pFullExpand();
}

void TXMLTree::SetGridMode(const TGridMode &value)
{
    if (m_GridMode == value)
        return;
    m_GridMode = value;
    refreshAll();
}

void TXMLTree::SetHideDocumentElement(const bool &value)
{
    if (m_HideDocumentElement == value)
        return;
    m_HideDocumentElement = value;
    // Paths start one level lower or higher now, in both documents.
    indexComparison();
    if (m_doc)
        pLoadDocument(m_doc);
}

void TXMLTree::SetColumns(const QStringList &captions)
{
    beginResetModel();
    m_captions = captions.isEmpty() ? QStringList{QString()} : captions;
    endResetModel();
    emit treeLoaded();
}

// ---- documents ---------------------------------------------------------------------------------------

_xmlDoc *TXMLTree::parseText(const QString &source) const
{
    QString text = source;
    if (!m_XmlNamespaces.isEmpty()) {
        const qsizetype close = text.indexOf(QLatin1Char('>'));
        if (close > 0 && text.at(close - 1) == QLatin1Char('?')) {
            qsizetype start = close + 1;
            while (start < text.size() && text.at(start).unicode() <= 32)
                ++start;
            text.remove(0, start);
        }
        static const QRegularExpression earlier(QStringLiteral("\\s+xmlns:[^\\s=/>]+\\s*=\\s*([\"'])dummy\\1"));
        text.remove(earlier);
        // The start tag of the document element: the first tag that is no declaration, comment or
        // processing instruction.
        static const QRegularExpression startTag(QStringLiteral("<([A-Za-z_:][^\\s/>]*)"));
        qsizetype from = 0;
        QRegularExpressionMatch match;
        while ((match = startTag.match(text, from)).hasMatch()) {
            const qsizetype at = match.capturedStart();
            const qsizetype commentStart = text.lastIndexOf(QLatin1String("<!--"), at);
            if (commentStart >= 0 && text.indexOf(QLatin1String("-->"), commentStart) > at) {
                from = text.indexOf(QLatin1String("-->"), commentStart) + 3;
                continue;
            }
            QString declarations;
            for (const QString &prefix : m_XmlNamespaces)
                declarations += QStringLiteral(" xmlns:%1=\"dummy\"").arg(prefix);
            text.insert(match.capturedEnd(), declarations);
            break;
        }
        text.prepend(QStringLiteral("<?xml version=\"1.0\"?>\r\n"));
    }

    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > std::numeric_limits<int>::max())
        throw EXMLTreeParseError(QStringLiteral("Parse Error: %1(Line: %2, Pos: %3)").arg(QStringLiteral("too large")).arg(0).arg(0));
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        throw EXMLTreeParseError(QStringLiteral("Parse Error: %1(Line: %2, Pos: %3)").arg(QStringLiteral("out of memory")).arg(0).arg(0));
    // The text is Unicode already: the bytes are UTF-8 whatever its declaration says.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc *doc = xmlCtxtReadMemory(context, bytes.constData(), int(bytes.size()), nullptr, "UTF-8", options);
    if (!doc) {
        const xmlError *error = xmlCtxtGetLastError(context);
        const QString reason = error && error->message ? fromXml(reinterpret_cast<const xmlChar *>(error->message)).trimmed()
                                                       : QStringLiteral("Document is empty");
        const int line = error ? error->line : 1;
        const int column = error ? error->int2 : 1;
        xmlFreeParserCtxt(context);
        throw EXMLTreeParseError(QStringLiteral("Parse Error: %1(Line: %2, Pos: %3)").arg(reason).arg(line).arg(column));
    }
    xmlFreeParserCtxt(context);
    return doc;
}

void TXMLTree::SetXml(const QString &text)
{
    if (text.isEmpty()) {
        pClear();
        return;
    }
    pLoadDocument(parseText(text));
}

QString TXMLTree::GetXml() const
{
    if (!m_doc)
        return {};
    xmlChar *memory = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(m_doc, &memory, &size, "UTF-8");
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(memory), size);
    xmlFree(memory);
    for (const QString &prefix : m_XmlNamespaces)
        text.remove(QStringLiteral(" xmlns:%1=\"dummy\"").arg(prefix));
    return text;
}

void TXMLTree::SetXml_Compare1(const QString &text)
{
    _xmlDoc *doc = text.isEmpty() ? nullptr : parseText(text);
    if (m_compareDoc)
        xmlFreeDoc(m_compareDoc);
    m_compareDoc = doc;
    indexComparison();
    refreshAll();
}

void TXMLTree::indexComparison()
{
    m_comparePaths.clear();
    if (!m_compareDoc)
        return;
    xmlNode *top = reinterpret_cast<xmlNode *>(m_compareDoc);
    if (m_HideDocumentElement && xmlDocGetRootElement(m_compareDoc))
        top = xmlDocGetRootElement(m_compareDoc);
    std::function<void(xmlNode *, const QString &)> visit = [&](xmlNode *node, const QString &path) {
        for (const Candidate &candidate : candidatesOf(node, path)) {
            // Names are compared without regard to case, as when they are numbered.
            const QString key = candidate.path.toLower();
            if (!m_comparePaths.contains(key))
                m_comparePaths.insert(key, candidate.dom);
            if (candidate.dom->type != XML_ATTRIBUTE_NODE)
                visit(candidate.dom, candidate.path);
        }
    };
    visit(top, QString());
}

_xmlNode *TXMLTree::compareNode(const QString &path) const
{
    return m_comparePaths.value(path.toLower(), nullptr);
}

void TXMLTree::pClear()
{
    beginResetModel();
    m_root = std::make_unique<Node>();
    if (m_doc)
        xmlFreeDoc(m_doc);
    m_doc = nullptr;
    endResetModel();
    emit treeLoaded();
}

void TXMLTree::pLoadDocument(_xmlDoc *doc)
{
    const bool hadDocument = m_doc != nullptr && m_root->childrenMade;
    QSet<QString> collapsed;
    QString focused = m_focusedPath;
    QString top = m_topPath;
    if (hadDocument) {
        // Collapsed rows the user can see: their paths stay collapsed in the new document.
        std::function<void(Node *)> remember = [&](Node *node) {
            for (auto &child : node->children) {
                ensureChildren(child.get());
                if (!child->children.empty() && !child->expanded)
                    collapsed.insert(child->path);
                else if (child->expanded)
                    remember(child.get());
            }
        };
        remember(m_root.get());
    }

    beginResetModel();
    m_root = std::make_unique<Node>();
    if (m_doc && m_doc != doc)
        xmlFreeDoc(m_doc);
    m_doc = doc;
    xmlNode *rootDom = reinterpret_cast<xmlNode *>(doc);
    if (m_HideDocumentElement && xmlDocGetRootElement(doc))
        rootDom = xmlDocGetRootElement(doc);
    m_root->dom = rootDom;
    m_root->kind = kindOf(rootDom);
    ensureChildren(m_root.get());

    if (hadDocument) {
        std::function<void(Node *)> restore = [&](Node *node) {
            for (auto &child : node->children) {
                ensureChildren(child.get());
                if (!child->children.empty())
                    child->expanded = !collapsed.contains(child->path);
                restore(child.get());
            }
        };
        restore(m_root.get());
    } else if (m_AutoExpand == aeFullExpand) {
        std::function<void(Node *)> expand = [&](Node *node) {
            for (auto &child : node->children) {
                ensureChildren(child.get());
                child->expanded = !child->children.empty();
                expand(child.get());
            }
        };
        expand(m_root.get());
    }
    endResetModel();
    m_focusedPath = focused;
    m_topPath = top;
    emit treeLoaded();
}

// ---- rows --------------------------------------------------------------------------------------------

TXMLTree::Node *TXMLTree::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex TXMLTree::indexOf(const Node *node, int column) const
{
    if (!node || node == m_root.get())
        return {};
    return createIndex(node->row, column, const_cast<Node *>(node));
}

void TXMLTree::ensureChildren(Node *node) const
{
    if (node->childrenMade)
        return;
    node->childrenMade = true;
    xmlNode *dom = node->dom;
    if (!dom || dom->type == XML_ATTRIBUTE_NODE || isText(dom) || dom->type == XML_COMMENT_NODE)
        return;
    const bool topLevel = node == m_root.get();
    const QModelIndex parentIndex = indexOf(node);
    for (const Candidate &candidate : candidatesOf(dom, node->path)) {
        xmlNode *child = candidate.dom;
        if (!m_UseTextNodes && isText(child))
            continue;
        int kind = kindOf(child);
        bool accept = isElement(child) || child->type == XML_ATTRIBUTE_NODE || child->type == XML_COMMENT_NODE;
        if (m_onCheckNode)
            m_onCheckNode(parentIndex, child, accept, kind);
        if (!child || !accept || refusedByFilter(child))
            continue;
        auto made = std::make_unique<Node>();
        made->dom = child;
        made->path = candidate.path;
        made->kind = kind;
        made->parent = node;
        made->row = int(node->children.size());
        made->expanded = topLevel && m_AutoExpand != aeDisabled;
        node->children.push_back(std::move(made));
    }
}

QModelIndex TXMLTree::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    Node *node = nodeOf(parent);
    if (!m_doc)
        return {};
    ensureChildren(node);
    if (row >= int(node->children.size()))
        return {};
    return createIndex(row, column, node->children[size_t(row)].get());
}

QModelIndex TXMLTree::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOf(nodeOf(child)->parent);
}

int TXMLTree::rowCount(const QModelIndex &parent) const
{
    if (!m_doc || (parent.isValid() && parent.column() > 0))
        return 0;
    Node *node = nodeOf(parent);
    ensureChildren(node);
    return int(node->children.size());
}

int TXMLTree::columnCount(const QModelIndex &) const
{
    return int(m_captions.size());
}

bool TXMLTree::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QString TXMLTree::strPath(const QModelIndex &index) const
{
    return index.isValid() ? nodeOf(index)->path : QString();
}

int TXMLTree::iKind(const QModelIndex &index) const
{
    return nodeOf(index)->kind;
}

_xmlNode *TXMLTree::oDomNode(const QModelIndex &index) const
{
    return index.isValid() ? nodeOf(index)->dom : nullptr;
}

void TXMLTree::walk(Node *node, const std::function<void(Node *)> &visit)
{
    ensureChildren(node);
    for (auto &child : node->children) {
        visit(child.get());
        walk(child.get(), visit);
    }
}

QModelIndex TXMLTree::indexOfPath(const QString &path)
{
    if (path.isEmpty() || !m_doc)
        return {};
    std::function<Node *(Node *)> find = [&](Node *node) -> Node * {
        for (auto &child : node->children) {
            if (child->path == path)
                return child.get();
            if (path.startsWith(child->path + QLatin1Char('/')) && child->childrenMade)
                if (Node *found = find(child.get()))
                    return found;
        }
        return nullptr;
    };
    return indexOf(find(m_root.get()));
}

int TXMLTree::iMadeRows() const
{
    std::function<int(const Node *)> count = [&](const Node *node) {
        int total = int(node->children.size());
        for (const auto &child : node->children)
            total += count(child.get());
        return total;
    };
    return count(m_root.get());
}

// ---- expansion ---------------------------------------------------------------------------------------

bool TXMLTree::bExpanded(const QModelIndex &index) const
{
    return index.isValid() && nodeOf(index)->expanded;
}

void TXMLTree::setExpandedNode(Node *node, bool expanded)
{
    if (node == m_root.get() || node->expanded == expanded)
        return;
    if (expanded) {
        ensureChildren(node);
        if (node->children.empty())
            return;
    }
    node->expanded = expanded;
    emit expansionChanged(indexOf(node), expanded);
}

void TXMLTree::SetExpanded(const QModelIndex &index, bool expanded)
{
    if (index.isValid())
        setExpandedNode(nodeOf(index), expanded);
}

void TXMLTree::pFullExpand()
{
    if (m_doc)
        walk(m_root.get(), [this](Node *node) { setExpandedNode(node, true); });
}

void TXMLTree::pFullCollapse()
{
    std::function<void(Node *)> collapse = [&](Node *node) {
        for (auto &child : node->children) {
            collapse(child.get());
            setExpandedNode(child.get(), false);
        }
    };
    collapse(m_root.get());
}

#include "moc_TXMLTree.cpp"
