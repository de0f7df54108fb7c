#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct _xmlDoc;

// Where and why a text did not parse: the parser's reason, line and column (both counted from 1).
struct XmlParseProblem
{
    QString reason;
    int line = 0;
    int column = 0;
};

// One parsed XML document that owns its libxml2 tree. Every document of the result views comes from outside
// (kernel results, templates, survey files), so parsing never touches the network, never loads a DTD and
// never substitutes entities.
class XmlDocument
{
public:
    enum class Blanks { Keep, Drop };

    ~XmlDocument();
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // The document of the bytes; nil with the problem filled when they are no well-formed XML.
    static std::unique_ptr<XmlDocument> parse(const QByteArray &bytes, XmlParseProblem *problem = nullptr,
                                              Blanks blanks = Blanks::Keep);
    // The document of a file; nil when it cannot be read or parsed.
    static std::unique_ptr<XmlDocument> fromFile(const QString &fileName, XmlParseProblem *problem = nullptr);
    // Takes over a tree made elsewhere (the result of a transformation); nil stays nil.
    static std::unique_ptr<XmlDocument> adopt(_xmlDoc *doc);

    _xmlDoc *doc() const { return m_doc; }
    // The document as UTF-8 text with its XML declaration.
    QByteArray serialized() const;
    // A deep copy, for consumers that take ownership of the tree they are given.
    _xmlDoc *copyTree() const;

private:
    explicit XmlDocument(_xmlDoc *doc) : m_doc(doc) {}
    _xmlDoc *m_doc;
};
