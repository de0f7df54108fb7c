#include "TKXXMLDataBase.h"

#include "EKXException.h"
#include "NameTable.h"
#include "SystemUtils.h"
#include "TKXDBObject.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <limits>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

const xmlChar *xml(const QByteArray &utf8)
{
    return reinterpret_cast<const xmlChar *>(utf8.constData());
}

QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

QString nodeName(const xmlNode *node)
{
    return fromXml(node->name);
}

bool isElement(const xmlNode *node)
{
    return node && node->type == XML_ELEMENT_NODE;
}

// An element whose only child node is a text node: the form every stored value has.
bool isTextElement(const xmlNode *node)
{
    return isElement(node) && node->children && node->children == node->last
           && node->children->type == XML_TEXT_NODE;
}

void collectText(const xmlNode *node, QByteArray &text)
{
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += reinterpret_cast<const char *>(child->content);
        else if (child->type == XML_ELEMENT_NODE)
            collectText(child, text);
        // Entity references are never expanded: a document could make them grow without limit.
    }
}

// The text of an element and its descendants.
QString textOf(const xmlNode *node)
{
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
        return fromXml(node->content);
    QByteArray text;
    collectText(node, text);
    return QString::fromUtf8(text);
}

// Below this many element children a parent is searched one by one.
constexpr int kIndexedFrom = 16;

// The elements below one parent by name. The names are the nodes' own, viewed in place: the index is
// dropped whenever elements leave the document.
using ChildNames = NameTable<char, xmlNode *>;

// Of several elements of one name the first in document order is the one found.
void keepFirst(ChildNames &names, xmlNode *node)
{
    const char *name = reinterpret_cast<const char *>(node->name);
    names.insertFirst(name, std::strlen(name), node);
}

bool hasElementChildren(const xmlNode *node)
{
    for (const xmlNode *child = node->children; child; child = child->next)
        if (isElement(child))
            return true;
    return false;
}

// Characters that XML 1.0 does not allow in a document are left out, so that whatever was typed (a pasted
// control character, a broken surrogate) can never make a saved project unreadable.
bool isXmlChar(char16_t c)
{
    return (c >= 0x20 && c < 0xD800) || c == 0x9 || c == 0xA || c == 0xD || (c >= 0xE000 && c < 0xFFFE);
}

QString xmlSafe(const QString &text)
{
    // Nearly every text is clean: hand it on without a copy.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return isXmlChar(c.unicode()); }))
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                result += text.at(i);
                result += text.at(++i);
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
            continue;
        if (c == 0xFFFE || c == 0xFFFF)
            continue;
        result += text.at(i);
    }
    return result;
}

[[noreturn]] void raise(const QString &message, const QString &place);

// What the parser found, in the words of someone who writes such a file by hand; the parser's own English
// text goes to the log.
QString strParserFault(const xmlError *error, const QByteArray &bytes)
{
    // The parser says "empty" also for content that does not begin with an element: what it is instead.
    if (!error || error->code == XML_ERR_DOCUMENT_EMPTY) {
        const QString kind = strContentKind(bytes);
        if (kind == QLatin1String("leer"))
            return QStringLiteral("das Dokument ist leer");
        if (kind == QLatin1String("ein XML-Dokument") || kind == QLatin1String("Text"))
            return QStringLiteral("das Dokument beginnt nicht mit einem Element");
        return QStringLiteral("das Dokument ist kein XML-Text, sondern %1").arg(kind);
    }
    QString fault;
    switch (error->code) {
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT: fault = QStringLiteral("nach dem Wurzelelement folgt weiterer Inhalt"); break;
    case XML_ERR_TAG_NAME_MISMATCH: fault = QStringLiteral("ein Element wird mit einem anderen Namen geschlossen, als es geöffnet wurde"); break;
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_NOT_WELL_BALANCED: fault = QStringLiteral("ein Element wird nicht geschlossen"); break;
    case XML_ERR_LT_REQUIRED:
    case XML_ERR_GT_REQUIRED: fault = QStringLiteral("ein Element ist nicht vollständig (\"<\" oder \">\" fehlt)"); break;
    case XML_ERR_NAME_REQUIRED:
        // The parser wanted the name of an entity behind an "&" that stands alone in the text.
        fault = error->message && QByteArray(error->message).contains("EntityRef")
                    ? QStringLiteral("ein \"&\" steht ohne Namen im Text (schreiben Sie \"&amp;\")")
                    : QStringLiteral("ein Name fehlt oder beginnt mit einem unzulässigen Zeichen");
        break;
    case XML_ERR_UNDECLARED_ENTITY: fault = QStringLiteral("ein \"&\" steht ohne bekannten Namen im Text (schreiben Sie \"&amp;\")"); break;
    case XML_ERR_LT_IN_ATTRIBUTE: fault = QStringLiteral("ein \"<\" steht in einem Attributwert (schreiben Sie \"&lt;\")"); break;
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE: fault = QStringLiteral("ein Attributwert steht nicht in Anführungszeichen"); break;
    case XML_ERR_ATTRIBUTE_REDEFINED: fault = QStringLiteral("ein Attribut steht zweimal im selben Element"); break;
    case XML_ERR_COMMENT_NOT_FINISHED: fault = QStringLiteral("ein Kommentar wird nicht geschlossen"); break;
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_DEC_CHARREF: fault = QStringLiteral("der Text enthält ein in XML unzulässiges Zeichen"); break;
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING: fault = QStringLiteral("der Text passt nicht zu seiner Zeichenkodierung"); break;
    default: fault = QStringLiteral("der Text folgt nicht den Regeln von XML"); break;
    }
    if (error->line > 0)
        fault += error->int2 > 0 ? QStringLiteral(" (Zeile %1, Spalte %2)").arg(error->line).arg(error->int2)
                                 : QStringLiteral(" (Zeile %1)").arg(error->line);
    return fault;
}

// Whether the element holds this text already, and nothing else: one text node with it, or none for "".
bool holdsText(const xmlNode *node, const QByteArray &utf8)
{
    const xmlNode *child = node->children;
    if (!child)
        return utf8.isEmpty();
    return !child->next && child->type == XML_TEXT_NODE && child->content && !utf8.isEmpty()
           && qstrcmp(reinterpret_cast<const char *>(child->content), utf8.constData()) == 0;
}

// What replacing an element's content did: changed it, and removed elements with the old content.
struct TextSet
{
    bool changed = false;
    bool elementsRemoved = false;
};

TextSet setText(xmlDoc *doc, xmlNode *node, const QString &text)
{
    // Other characters XML forbids are left out, but a NUL marks where C code takes a text to end: what
    // follows it would be lost somewhere along the way, so the value is refused whole and the old one stays.
    if (text.contains(QChar(0)))
        raise(QStringLiteral("Der Wert \"%1\" enthält ein Nullzeichen und wird nicht gespeichert.")
                  .arg(QString(text.left(80)).replace(QChar(0), QStringLiteral("\\0"))),
              QStringLiteral("TKXXMLDataBase.setText"));
    const QByteArray utf8 = xmlSafe(text).toUtf8();
    if (holdsText(node, utf8))
        return {};
    // The old content goes completely (also sub-elements), as when a value is assigned to an element.
    const bool elementsRemoved = hasElementChildren(node);
    xmlNode *child = node->children;
    while (child) {
        xmlNode *next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
    // An empty value leaves an element without a text node, which reading passes over.
    if (!utf8.isEmpty())
        xmlAddChild(node, xmlNewDocTextLen(doc, xml(utf8), int(utf8.size())));
    return {true, elementsRemoved};
}

[[noreturn]] void raise(const QString &message, const QString &place)
{
    throw EKXException(message, place);
}

} // namespace

// Per parent with many element children, the first child element of each name. Built on the first look-up
// that passes the linear limit, kept up to date when children are added, dropped whenever elements leave
// the document (their nodes may be freed and their addresses reused).
//
// Beside it, the last path looked up with the node found after each of its names: a project reads its
// objects path by path, and a path mostly repeats the leading names of the one before (the object's own,
// its list's), so only the names after the part they share are looked up. Only found nodes are kept, so
// a new element never hides behind an earlier miss; new elements join at the end of their parent, so a
// path keeps naming the same first element until elements leave the document, which empties all of it.
struct TKXXMLDataBase::ChildIndex
{
    struct Step
    {
        qsizetype end; // where the name ends in the path (at a comma or at the end)
        xmlNode *node;
    };

    QHash<const xmlNode *, ChildNames> byParent;
    QString lastPath;
    QList<Step> lastSteps;
    xmlNode *root = nullptr;

    void clear()
    {
        byParent.clear();
        lastPath.clear();
        lastSteps.clear();
        root = nullptr;
    }
};

TKXXMLDataBase::TKXXMLDataBase(QObject *owner, const QString &rootName, const QString &fileName)
    : TKXDatabase(owner, fileName), m_rootName(rootName), m_index(std::make_unique<ChildIndex>())
{
    SetiKind(KXDatabaseKind::XML);
}

TKXXMLDataBase::TKXXMLDataBase(QObject *owner, const QString &rootName, QIODevice *stream)
    : TKXDatabase(owner, stream), m_rootName(rootName), m_index(std::make_unique<ChildIndex>())
{
    SetiKind(KXDatabaseKind::XML);
}

TKXXMLDataBase::~TKXXMLDataBase()
{
    freeDocument();
}

void TKXXMLDataBase::pInit()
{
    TKXDatabase::pInit();
    if (QIODevice *stream = oStream()) {
        if (stream->size() > 0)
            pLoad();
        else
            pNew();
    } else if (!strFileName().isEmpty() && QFileInfo::exists(strFileName())) {
        pLoad();
    } else {
        pNew();
    }
}

void TKXXMLDataBase::pDone()
{
    try {
        freeDocument();
    } catch (...) {
        logSwallowedError("TKXXMLDataBase::pDone");
    }
    TKXDatabase::pDone();
}

void TKXXMLDataBase::freeDocument()
{
    pElementsRemoved();
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
}

void TKXXMLDataBase::SetbConnected(bool value)
{
    if (value == bActive())
        return;
    if (!value) {
        freeDocument();
        return;
    }
    pNew();
}

void TKXXMLDataBase::pNew()
{
    freeDocument();
    m_doc = xmlNewDoc(BAD_CAST "1.0");
    const QByteArray root = m_rootName.toUtf8();
    // Without a usable root name the document stays empty and takes no values, rather than being saved
    // in a form no parser reads.
    if (xmlValidateName(xml(root), 0) == 0)
        xmlDocSetRootElement(m_doc, xmlNewDocNode(m_doc, nullptr, xml(root), nullptr));
}

void TKXXMLDataBase::pLoad() {}

void TKXXMLDataBase::pLoadFromBytes(const QByteArray &bytes)
{
    // No network, no external entities, no DTD loading; entity references stay references (no
    // substitution), so a document cannot pull in files or blow up in memory. Parser messages go into
    // the exception, not onto the console.
    // XML_PARSE_HUGE stays off on purpose: it would lift the parser's bounds on text length and depth.
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    static_assert(kMaxDocumentBytes <= std::numeric_limits<int>::max());
    if (bytes.size() > kMaxDocumentBytes)
        raise(QStringLiteral("Das XML-Dokument ist mit %1 Bytes zu groß (höchstens %2).").arg(bytes.size()).arg(kMaxDocumentBytes),
              QStringLiteral("TKXXMLDataBase.pLoad"));
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        raise(QStringLiteral("Der XML-Parser kann nicht angelegt werden."), QStringLiteral("TKXXMLDataBase.pLoad"));
    xmlDoc *doc = xmlCtxtReadMemory(context, bytes.constData(), int(bytes.size()), nullptr, nullptr, options);
    QString problem;
    if (!doc) {
        const xmlError *error = xmlCtxtGetLastError(context);
        problem = strParserFault(error, bytes);
        if (error && error->message)
            qWarning("XML parser: %s (line %d, column %d)", qPrintable(QString::fromUtf8(error->message).trimmed()),
                     error->line, error->int2);
    }
    xmlFreeParserCtxt(context);
    if (!doc)
        raise(QStringLiteral("Das XML-Dokument ist fehlerhaft: %1").arg(problem),
              QStringLiteral("TKXXMLDataBase.pLoad"));
    // A document of another kind would load as empty and, once saved, replace the file with nothing.
    const xmlNode *root = xmlDocGetRootElement(doc);
    if (!m_rootName.isEmpty() && (!root || !xmlStrEqual(root->name, xml(m_rootName.toUtf8())))) {
        const QString found = root ? nodeName(root) : QString();
        xmlFreeDoc(doc);
        raise(QStringLiteral("Das XML-Dokument hat das Wurzelelement \"%1\" statt \"%2\".").arg(found, m_rootName),
              QStringLiteral("TKXXMLDataBase.pLoad"));
    }
    freeDocument();
    m_doc = doc;
}

QByteArray TKXXMLDataBase::baSaveToBytes() const
{
    if (!m_doc)
        return {};
    xmlChar *memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(m_doc, &memory, &size, "UTF-8", 1);
    const QByteArray bytes(reinterpret_cast<const char *>(memory), size);
    xmlFree(memory);
    return bytes;
}

QStringList TKXXMLDataBase::splitPath(const QString &path)
{
    QStringList names;
    for (const QString &part : path.split(QLatin1Char(','))) {
        qsizetype start = 0;
        while (start < part.size()
               && (part[start] == QLatin1Char(' ') || part[start] == QLatin1Char('\r')
                   || part[start] == QLatin1Char('\n') || part[start] == QLatin1Char('\t')))
            ++start;
        if (start < part.size())
            names.append(part.mid(start));
    }
    return names;
}

xmlNode *TKXXMLDataBase::rootNode() const
{
    if (!m_doc)
        return nullptr;
    if (m_index->root)
        return m_index->root;
    const QByteArray root = m_rootName.toUtf8();
    for (xmlNode *node = m_doc->children; node; node = node->next)
        if (isElement(node) && xmlStrEqual(node->name, xml(root)))
            return m_index->root = node;
    return nullptr;
}

xmlNode *TKXXMLDataBase::childElement(const xmlNode *parent, const QByteArray &name) const
{
    auto indexed = m_index->byParent.constFind(parent);
    if (indexed != m_index->byParent.constEnd())
        return indexed->value(name.constData(), std::size_t(name.size()));
    int seen = 0;
    for (xmlNode *child = parent->children; child; child = child->next) {
        if (!isElement(child))
            continue;
        // The name may be a slice of a longer path, without its own terminating NUL.
        if (QByteArrayView(reinterpret_cast<const char *>(child->name)) == name)
            return child;
        if (++seen < kIndexedFrom)
            continue;
        // A long list: index it once; every later look-up below this parent is one hash look-up.
        ChildNames &names = m_index->byParent[parent];
        for (xmlNode *node = parent->children; node; node = node->next)
            if (isElement(node))
                keepFirst(names, node);
        return names.value(name.constData(), std::size_t(name.size()));
    }
    return nullptr;
}

void TKXXMLDataBase::pChildAdded(const xmlNode *parent, xmlNode *child)
{
    auto indexed = m_index->byParent.find(parent);
    if (indexed != m_index->byParent.end() && isElement(child))
        keepFirst(*indexed, child);
}

void TKXXMLDataBase::pElementsRemoved()
{
    m_index->clear();
}

namespace {

// How many characters two texts share from their start. Paths of one document mostly share long starts:
// whole blocks are compared at once and only the block that differs character by character.
qsizetype commonPrefixLength(const QString &a, const QString &b)
{
    const qsizetype length = std::min(a.size(), b.size());
    constexpr qsizetype block = 16;
    qsizetype at = 0;
    while (at + block <= length && std::memcmp(a.constData() + at, b.constData() + at, block * sizeof(QChar)) == 0)
        at += block;
    while (at < length && a.at(at) == b.at(at))
        ++at;
    return at;
}

} // namespace

xmlNode *TKXXMLDataBase::pFindNode(const QString &path) const
{
    ChildIndex &index = *m_index;
    // The names the path shares with the last one keep their nodes.
    const qsizetype shared = commonPrefixLength(path, index.lastPath);
    xmlNode *node = nullptr;
    qsizetype start = 0;
    qsizetype kept = 0;
    for (const ChildIndex::Step &step : std::as_const(index.lastSteps)) {
        if (step.end > shared || (step.end < path.size() && path.at(step.end) != QLatin1Char(',')))
            break;
        node = step.node;
        start = step.end + 1;
        ++kept;
    }
    index.lastSteps.resize(kept);
    index.lastPath = path;
    if (!node)
        node = rootNode();
    // The other names one by one, taken as splitPath takes them: blanks and line breaks before a name
    // skipped, empty names dropped.
    while (node && start <= path.size()) {
        qsizetype end = path.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = path.size();
        QStringView name = QStringView(path).mid(start, end - start);
        while (!name.isEmpty()
               && (name.front() == QLatin1Char(' ') || name.front() == QLatin1Char('\r')
                   || name.front() == QLatin1Char('\n') || name.front() == QLatin1Char('\t')))
            name = name.mid(1);
        if (!name.isEmpty()) {
            // Element names are nearly always ASCII: those are looked up through a copy on the stack,
            // the others through their UTF-8 form. The library takes names up to their first NUL: such a
            // name matches no element.
            QVarLengthArray<char, 128> ascii(name.size());
            qsizetype n = 0;
            for (const QChar c : name) {
                if (c.unicode() == 0 || c.unicode() >= 0x80)
                    break;
                ascii[n++] = char(c.unicode());
            }
            if (n == name.size())
                node = childElement(node, QByteArray::fromRawData(ascii.constData(), n));
            else
                node = name.contains(QChar(0)) ? nullptr : childElement(node, name.toUtf8());
            if (node)
                index.lastSteps.append({end, node});
        }
        start = end + 1;
    }
    return node;
}

xmlNode *TKXXMLDataBase::childOrCreate(xmlNode *parent, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    // The library takes names up to their first NUL: "Zone\0x" would silently become "Zone".
    if (name.contains(QChar(0)))
        raise(QStringLiteral("\"%1\" ist kein gültiger Elementname.").arg(QString(name).replace(QChar(0), QStringLiteral("\\0"))),
              QStringLiteral("TKXXMLDataBase.pFindOrCreateNode"));
    if (xmlNode *child = childElement(parent, utf8))
        return child;
    // A name that is no XML name would make the saved file unreadable.
    if (xmlValidateName(xml(utf8), 0) != 0)
        raise(QStringLiteral("\"%1\" ist kein gültiger Elementname.").arg(name),
              QStringLiteral("TKXXMLDataBase.pFindOrCreateNode"));
    xmlNode *child = xmlNewDocNode(m_doc, nullptr, xml(utf8), nullptr);
    xmlAddChild(parent, child);
    pChildAdded(parent, child);
    ++m_changes;
    return child;
}

xmlNode *TKXXMLDataBase::pFindOrCreateNode(const QString &path)
{
    xmlNode *node = rootNode();
    if (!node)
        raise(QStringLiteral("Das XML-Dokument hat kein Wurzelelement \"%1\".").arg(m_rootName),
              QStringLiteral("TKXXMLDataBase.pFindOrCreateNode"));
    for (const QString &name : splitPath(path))
        node = childOrCreate(node, name);
    return node;
}

bool TKXXMLDataBase::bExists(const QString &path)
{
    return pFindNode(path) != nullptr;
}

void TKXXMLDataBase::OnChange()
{
    if (!m_reading && m_onChange)
        m_onChange(this);
}

// --- writing -------------------------------------------------------------------------------------------

void TKXXMLDataBase::pWriteValues(const QString &path, NameValueList &lines)
{
    if (splitPath(path).isEmpty())
        return;
    const quint64 changesBefore = m_changes;
    // Unlike a silent stop, a failed write is reported (after the change event for what was written),
    // so that an object never counts as saved when its values did not reach the document.
    std::exception_ptr failure;
    try {
        xmlNode *objectNode = nullptr;
        // Element names are case-sensitive, so is the lookup here: "aName" and "AName" are two values. Of
        // two lines with one name the first wins, as it always has.
        QSet<QString> written;
        for (int i = 0; i < lines.count(); ++i) {
            NameValueList::Line &line = lines[i];
            const QString name = NameValueList::strNameOf(line.text);
            if (line.bHasObject()) {
                if (line.list)
                    pWriteValues(path + QLatin1Char(',') + name, *line.list);
                line.list.reset();
                line.stream.reset();
                continue;
            }
            // Without a name the value would land on the object's own element and wipe all its values.
            if (splitPath(name).isEmpty())
                raise(QStringLiteral("Der Wert \"%1\" unter %2 hat keinen Namen.").arg(line.text.left(80), path),
                      QStringLiteral("TKXXMLDataBase.pWriteValues"));
            if (written.contains(name))
                continue;
            written.insert(name);
            if (!objectNode)
                objectNode = pFindOrCreateNode(path);
            xmlNode *node = objectNode;
            for (const QString &part : splitPath(name))
                node = childOrCreate(node, part);
            pSetText(node, NameValueList::strValueOf(line.text));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (m_changes != changesBefore)
        OnChange();
    if (failure)
        std::rethrow_exception(failure);
}

void TKXXMLDataBase::pWriteChildLists(const QString &path, NameValueList &lines)
{
    // Each list's values say so themselves when they changed the document.
    for (int i = 0; i < lines.count(); ++i) {
        NameValueList::Line &line = lines[i];
        if (line.list)
            pWriteValues(path + QLatin1Char(',') + line.text, *line.list);
    }
}

void TKXXMLDataBase::pSetText(_xmlNode *node, const QString &text)
{
    const TextSet set = setText(m_doc, node, text);
    if (set.elementsRemoved)
        pElementsRemoved();
    if (set.changed)
        ++m_changes;
}

void TKXXMLDataBase::pWriteObject(TKXDBObject *) {}

void TKXXMLDataBase::pExecute(const QString &, const QVariantList &) {}

void TKXXMLDataBase::pDelete(const QString &path)
{
    // The root element stays: without it the document could take no more values.
    if (splitPath(path).isEmpty())
        return;
    xmlNode *node = pFindNode(path);
    if (!node)
        return;
    pElementsRemoved();
    xmlUnlinkNode(node);
    xmlFreeNode(node);
    OnChange();
}

bool TKXXMLDataBase::bWriteValue(const QString &path, const QString &text)
{
    const quint64 changesBefore = m_changes;
    try {
        pSetText(pFindOrCreateNode(path), text);
    } catch (...) {
        logSwallowedError("TKXXMLDataBase::bWriteValue");
        return false;
    }
    if (m_changes != changesBefore)
        OnChange();
    return true;
}

bool TKXXMLDataBase::bWriteNameValues(const QString &path, const NameValueList &lines)
{
    bool ok = true;
    const quint64 changesBefore = m_changes;
    try {
        for (int i = 0; i < lines.count(); ++i) {
            if (splitPath(lines.name(i)).isEmpty())
                raise(QStringLiteral("Ein Wert unter %1 hat keinen Namen.").arg(path),
                      QStringLiteral("TKXXMLDataBase.bWriteNameValues"));
            pSetText(pFindOrCreateNode(path + QLatin1Char(',') + lines.name(i)), lines.valueFromIndex(i));
        }
    } catch (...) {
        logSwallowedError("TKXXMLDataBase::bWriteNameValues");
        ok = false;
    }
    if (m_changes != changesBefore)
        OnChange();
    return ok;
}

bool TKXXMLDataBase::bWriteGraphic(const QString &path, const QByteArray &bytes)
{
    return bWriteValue(path, QString::fromLatin1(bytes.toBase64()));
}

void TKXXMLDataBase::pCopyNode(const QString &sourcePath, const QString &destinationPath)
{
    xmlNode *source = pFindNode(sourcePath);
    if (!source)
        return;
    xmlNode *destination = pFindOrCreateNode(destinationPath);
    // Take the list first: the destination may lie below the source.
    QList<xmlNode *> structured;
    for (xmlNode *child = source->children; child; child = child->next)
        if (isElement(child) && !isTextElement(child))
            structured.append(child);
    for (xmlNode *child : structured) {
        xmlNode *copy = xmlDocCopyNode(child, m_doc, 1);
        xmlAddChild(destination, copy);
        pChildAdded(destination, copy);
    }
    OnChange();
}

// --- reading -------------------------------------------------------------------------------------------

namespace {

// The bytes decoded from UTF-8 behind out: ASCII, which nearly all of a document is, widened one by one,
// the rest (from the first byte above it, always the start of a character) through the decoder.
QChar *appendUtf8(QChar *out, QByteArrayView bytes, QStringDecoder &decoder)
{
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    while (at < end && static_cast<unsigned char>(*at) < 0x80)
        *out++ = QLatin1Char(*at++);
    if (at < end)
        out = decoder.appendToBuffer(out, QByteArrayView(at, end));
    return out;
}

void appendTextElements(const xmlNode *node, NameValueList &lines)
{
    // Read for every object of a project: each line is decoded from UTF-8 straight into its own text,
    // "name=value", sized for the longest result (one UTF-16 unit per byte at most) and cut to what the
    // decoding gave. Invalid bytes become replacement characters and a byte-order mark stays a character,
    // as QString::fromUtf8 makes them.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (const xmlNode *child = node->children; child; child = child->next)
        if (isTextElement(child)) {
            const QByteArrayView name(reinterpret_cast<const char *>(child->name));
            const QByteArrayView value(reinterpret_cast<const char *>(child->children->content));
            QString line(name.size() + 1 + value.size(), Qt::Uninitialized);
            QChar *end = appendUtf8(line.data(), name, decoder);
            *end++ = QLatin1Char('=');
            end = appendUtf8(end, value, decoder);
            line.truncate(end - line.constData());
            lines.append(line);
        }
}

// Sets a flag for the time of a read, also when the read fails.
struct ReadingScope
{
    bool &flag;
    bool saved;
    explicit ReadingScope(bool &f) : flag(f), saved(f) { flag = true; }
    ~ReadingScope() { flag = saved; }
};

} // namespace

void TKXXMLDataBase::pReadValues(const QString &path, NameValueList &lines)
{
    ReadingScope scope(m_reading);
    if (const xmlNode *node = pFindNode(path)) {
        int count = 0;
        for (const xmlNode *child = node->children; child; child = child->next)
            count += isTextElement(child) ? 1 : 0;
        lines.reserve(lines.count() + count);
        appendTextElements(node, lines);
    }
}

void TKXXMLDataBase::pReadRecordList(const QString &path, QList<NameValueList> &records, const QVariantList &)
{
    readRecords(path, [&](const QString &, NameValueList &&record) { records.append(std::move(record)); });
}

void TKXXMLDataBase::pReadRecords(const QString &path, NameValueList &lines)
{
    readRecords(path, [&](const QString &name, NameValueList &&record) { lines.appendList(name, record); });
}

void TKXXMLDataBase::readRecords(const QString &path,
                                 const std::function<void(const QString &, NameValueList &&)> &take)
{
    ReadingScope scope(m_reading);
    const xmlNode *node = pFindNode(path);
    if (!node)
        return;
    // Each record is read from its own element, so records that share a name stay apart.
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (!isElement(child))
            continue;
        NameValueList record;
        appendTextElements(child, record);
        take(nodeName(child), std::move(record));
    }
}

void TKXXMLDataBase::pReadChildValues(const QString &path, const QString &childName, NameValueList &lines)
{
    const xmlNode *node = pFindNode(path);
    if (!node)
        return;
    const QByteArray wanted = childName.toUtf8();
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (!isElement(child))
            continue;
        if (const xmlNode *value = childElement(child, wanted))
            lines.appendNameValue(nodeName(child), textOf(value));
    }
}

void TKXXMLDataBase::pReadNames(const QString &path, QStringList &names)
{
    const xmlNode *node = pFindNode(path);
    if (!node)
        return;
    for (const xmlNode *child = node->children; child; child = child->next)
        if (isElement(child))
            names.append(nodeName(child));
}

void TKXXMLDataBase::pReadChildNames(const QString &path, QStringList &names, QList<bool> &valueNamed)
{
    const xmlNode *node = pFindNode(path);
    if (!node)
        return;
    // The names of the node's values first (without their texts), then every element in its order.
    NameTable<char, bool> values;
    for (const xmlNode *child = node->children; child; child = child->next)
        if (isTextElement(child)) {
            const char *name = reinterpret_cast<const char *>(child->name);
            values.insertFirst(name, std::strlen(name), true);
        }
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (!isElement(child))
            continue;
        const char *name = reinterpret_cast<const char *>(child->name);
        names.append(nodeName(child));
        valueNamed.append(!values.isEmpty() && values.value(name, std::strlen(name), false));
    }
}

void TKXXMLDataBase::pReadChildren(TKXDBObject *object)
{
    if (!object || object->strDBPath().isEmpty())
        return;
    QList<NameValueList> records;
    pReadRecordList(object->strDBPath(), records);
    object->pLoadChildren(records);
}

QString TKXXMLDataBase::strReadValue(const QString &path)
{
    const xmlNode *node = pFindNode(path);
    return node ? textOf(node) : QString();
}

QByteArray TKXXMLDataBase::baReadGraphic(const QString &path)
{
    QByteArray text = strReadValue(path).toLatin1();
    text.replace('\r', "").replace('\n', "").replace(' ', "");
    if (text.isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

#include "moc_TKXXMLDataBase.cpp"
