#include "LanguageSourceCombiner.h"

#include <QFile>
#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

const char kRootName[] = "Travendix";

bool isElement(const xmlNode *node, const char *name = nullptr)
{
    return node && node->type == XML_ELEMENT_NODE
        && (!name || xmlStrcmp(node->name, reinterpret_cast<const xmlChar *>(name)) == 0);
}

xmlNode *findChild(xmlNode *parent, const xmlChar *name)
{
    for (xmlNode *child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, name) == 0)
            return child;
    }
    return nullptr;
}

// Comments would turn a text element into one with two child nodes, which readers skip.
void dropComments(xmlNode *node)
{
    xmlNode *child = node->children;
    while (child) {
        xmlNode *next = child->next;
        if (child->type == XML_COMMENT_NODE || child->type == XML_PI_NODE) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            dropComments(child);
        }
        child = next;
    }
}

QString nodeName(const xmlNode *node)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(node->name));
}


QString textOf(xmlNode *parent, const char *name)
{
    for (xmlNode *child = parent->children; child; child = child->next) {
        if (isElement(child, name)) {
            xmlChar *content = xmlNodeGetContent(child);
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content)).trimmed();
            xmlFree(content);
            return text;
        }
    }
    return QString();
}

bool isTextElement(const xmlNode *node)
{
    return node->children && !node->children->next && node->children->type == XML_TEXT_NODE;
}

// Renames the language-keyed text elements of a branch (a text "DE" becomes "DEU", a change date
// "dChangeDate_DE" becomes "dChangeDate_DEU").
void renameLanguageKeys(xmlNode *node, const QHash<QString, QString> &identifiers)
{
    for (xmlNode *child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (!isTextElement(child)) {
            renameLanguageKeys(child, identifiers);
            continue;
        }
        QString name = nodeName(child);
        QString prefix;
        if (name.startsWith(QLatin1String("dChangeDate_"))) {
            prefix = QStringLiteral("dChangeDate_");
            name = name.mid(prefix.size());
        }
        const auto renamed = identifiers.constFind(name);
        if (renamed != identifiers.constEnd())
            xmlNodeSetName(child, reinterpret_cast<const xmlChar *>((prefix + renamed.value()).toUtf8().constData()));
    }
}

// A page's captions of one language are a group named by the language ("EN" holding the English captions):
// the group takes the new identifier too, as the language object reads the captions from the group of the
// current language's identifier.
void renameCaptionGroups(xmlNode *page, const QHash<QString, QString> &identifiers)
{
    for (xmlNode *child = page->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || isTextElement(child))
            continue;
        const auto renamed = identifiers.constFind(nodeName(child));
        if (renamed != identifiers.constEnd())
            xmlNodeSetName(child, reinterpret_cast<const xmlChar *>(renamed.value().toUtf8().constData()));
    }
}

} // namespace

struct LanguageSourceCombiner::Document
{
    xmlDoc *doc = nullptr;
    xmlNode *root = nullptr;
};

LanguageSourceCombiner::LanguageSourceCombiner()
    : m_doc(new Document)
{
    m_doc->doc = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    m_doc->root = xmlNewNode(nullptr, reinterpret_cast<const xmlChar *>(kRootName));
    xmlDocSetRootElement(m_doc->doc, m_doc->root);
}

LanguageSourceCombiner::~LanguageSourceCombiner()
{
    xmlFreeDoc(m_doc->doc);
    delete m_doc;
}

const QStringList &LanguageSourceCombiner::sections()
{
    static const QStringList names = {"Languages", "Constants", "Enums", "GUI", "Results", "InfoBox"};
    return names;
}

bool LanguageSourceCombiner::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool LanguageSourceCombiner::bAddFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    return bAddText(file.readAll(), fileName);
}

bool LanguageSourceCombiner::bAddText(const QByteArray &xml, const QString &sourceName)
{
    // No network, no external entities, no entity expansion: the sources are data, never instructions.
    const int options = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc *source = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", options);
    if (!source) {
        const xmlError *error = xmlGetLastError();
        return fail(QStringLiteral("%1: not well-formed XML (%2)")
                        .arg(sourceName, error ? QString::fromUtf8(error->message).trimmed() : QString()));
    }
    xmlNode *sourceRoot = xmlDocGetRootElement(source);
    if (!isElement(sourceRoot, kRootName)) {
        xmlFreeDoc(source);
        return fail(QStringLiteral("%1: the root element must be \"%2\"").arg(sourceName, kRootName));
    }
    // A source may name the languages differently from the first one (say "DE" for "DEU"): languages are
    // matched by their number, and the source's texts are filed under the first source's identifiers, so
    // the database never lists one language twice with its texts split between the two.
    QHash<QString, QString> identifiers;
    if (xmlNode *languages = findChild(sourceRoot, reinterpret_cast<const xmlChar *>("Languages"))) {
        for (xmlNode *language = languages->children; language; language = language->next) {
            if (language->type != XML_ELEMENT_NODE)
                continue;
            const QString number = textOf(language, "EnumValue");
            const QString ident = textOf(language, "Ident");
            const auto known = m_languages.constFind(number);
            if (known != m_languages.constEnd() && !ident.isEmpty() && known.value() != ident)
                identifiers.insert(ident, known.value());
        }
    }
    const bool renaming = !identifiers.isEmpty();
    for (xmlNode *section = sourceRoot->children; section; section = section->next) {
        if (section->type != XML_ELEMENT_NODE)
            continue;
        if (!sections().contains(nodeName(section))) {
            const QString name = nodeName(section);
            xmlFreeDoc(source);
            return fail(QStringLiteral("%1: unknown section \"%2\"").arg(sourceName, name));
        }
        xmlNode *target = findChild(m_doc->root, section->name);
        if (!target)
            target = xmlNewChild(m_doc->root, nullptr, section->name, nullptr);
        for (xmlNode *entry = section->children; entry; entry = entry->next) {
            if (entry->type != XML_ELEMENT_NODE)
                continue;
            if (nodeName(section) == QLatin1String("Languages")) {
                const QString number = textOf(entry, "EnumValue");
                const QString ident = textOf(entry, "Ident");
                // The same language again (by number or by identifier) adds nothing.
                if (m_languages.contains(number) || m_languages.values().contains(ident))
                    continue;
                m_languages.insert(number, ident);
            }
            if (findChild(target, entry->name)) {
                const QString message = QStringLiteral("%1: %2,%3 is defined twice")
                                            .arg(sourceName, nodeName(section), nodeName(entry));
                xmlFreeDoc(source);
                return fail(message);
            }
            xmlNode *copy = xmlDocCopyNode(entry, m_doc->doc, 1);
            dropComments(copy);
            if (renaming) {
                renameLanguageKeys(copy, identifiers);
                if (nodeName(section) == QLatin1String("GUI"))
                    renameCaptionGroups(copy, identifiers);
            }
            xmlAddChild(target, copy);
        }
    }
    xmlFreeDoc(source);
    return true;
}

QByteArray LanguageSourceCombiner::combined() const
{
    xmlChar *buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(m_doc->doc, &buffer, &size, "UTF-8", 0);
    QByteArray result(reinterpret_cast<const char *>(buffer), size);
    xmlFree(buffer);
    return result;
}
