#pragma once

#include "TKXDatabase.h"

#include <functional>
#include <memory>

struct _xmlDoc;
struct _xmlNode;

// XML database: the whole document in memory; every path is a comma-separated element path below the root
// element ("ProjectData,Owner"). A value is a text element named after the property. Nothing reaches the
// file or stream before pSave. Documents are parsed without network access and without external entities.
class TKXXMLDataBase : public TKXDatabase
{
    Q_OBJECT
public:
    using ChangeHandler = std::function<void(TKXXMLDataBase *sender)>;

    TKXXMLDataBase(QObject *owner, const QString &rootName, const QString &fileName);
    TKXXMLDataBase(QObject *owner, const QString &rootName, QIODevice *stream);
    ~TKXXMLDataBase() override;

    const QString &strRootName() const { return m_rootName; }
    bool bActive() const { return m_doc != nullptr; }

    bool bGetConnected() const override { return bActive(); }
    void SetbConnected(bool value) override;

    // A new document: version "1.0" and the empty root element.
    virtual void pNew();
    // Loads the document from the stream or the file; the base has no source and does nothing.
    virtual void pLoad();

    void pWriteValues(const QString &path, NameValueList &lines) override;
    void pWriteObject(TKXDBObject *object) override;
    void pReadRecordList(const QString &path, QList<NameValueList> &records,
                         const QVariantList &parameters = {}) override;
    void pReadValues(const QString &path, NameValueList &lines) override;
    void pReadRecords(const QString &path, NameValueList &lines) override;
    void pWriteChildLists(const QString &path, NameValueList &lines) override;
    void pReadChildValues(const QString &path, const QString &childName, NameValueList &lines) override;
    void pExecute(const QString &statement, const QVariantList &parameters = {}) override;
    void pDelete(const QString &path) override;
    void pReadNames(const QString &path, QStringList &names) override;
    void pReadChildNames(const QString &path, QStringList &names, QList<bool> &valueNamed) override;
    void pReadChildren(TKXDBObject *object) override;

    // Single values and whole branches.
    QString strReadValue(const QString &path);
    bool bWriteValue(const QString &path, const QString &text);
    bool bWriteNameValues(const QString &path, const NameValueList &lines);
    // Bytes (an image's file form) stored as Base64 text; empty bytes give an empty element.
    bool bWriteGraphic(const QString &path, const QByteArray &bytes);
    // The Base64-decoded bytes at the path; empty when the element is missing, empty or not Base64.
    QByteArray baReadGraphic(const QString &path);
    // Appends deep copies of the structured children (not the text values) of source below destination.
    void pCopyNode(const QString &sourcePath, const QString &destinationPath);
    bool bExists(const QString &path);

    void SetOnChange(ChangeHandler handler) { m_onChange = std::move(handler); }

    // Documents larger than this are refused before the parser sees them: the largest a project's entry may
    // unpack to. Within it the parser keeps its own bounds (no "huge" mode): a text or attribute value of at
    // most 10 MB, a name of at most 50,000 characters, and elements nested at most 256 deep.
    static constexpr qint64 kMaxDocumentBytes = qint64(64) << 20;

    // The names of a path: blanks and line breaks before each name skipped, empty names dropped.
    static QStringList splitPath(const QString &path);

protected:
    void pInit() override;
    void pDone() override;

    // Calls the change handler unless the database is reading. The writes call it when they changed the
    // document: an object that saves itself with the values the document holds changes nothing (a page that
    // only shows its objects lets them save themselves as the user goes from one to the next).
    virtual void OnChange();

    // For back ends that keep the document in another form (enciphered): replaces the document by the one
    // parsed from the bytes (throws EKXException when they are no well-formed XML), and the document as
    // bytes (UTF-8, version "1.0" declaration; empty when there is no document).
    void pLoadFromBytes(const QByteArray &xml);
    QByteArray baSaveToBytes() const;

    _xmlNode *pFindNode(const QString &path) const;
    // The parsed document itself, for readers that walk elements and attributes (nil when none).
    _xmlDoc *oDocument() const { return m_doc; }
    _xmlNode *pFindOrCreateNode(const QString &path);

private:
    struct ChildIndex;

    void freeDocument();
    _xmlNode *rootNode() const;
    _xmlNode *childOrCreate(_xmlNode *parent, const QString &name);
    // The first child element of the name, in document order; nil when none. Parents with many children
    // are looked up through a keyed index, so reading a node path costs the same in a list of thousands.
    _xmlNode *childElement(const _xmlNode *parent, const QByteArray &name) const;
    // A new child element joined its parent / elements left the document.
    void pChildAdded(const _xmlNode *parent, _xmlNode *child);
    void pElementsRemoved();
    // The element's text replaced by this one, counted as a change when it differs.
    void pSetText(_xmlNode *node, const QString &text);
    void readRecords(const QString &path, const std::function<void(const QString &, NameValueList &&)> &take);

    _xmlDoc *m_doc = nullptr;
    ChangeHandler m_onChange;
    QString m_rootName;
    bool m_reading = false;
    // Counts the writes that changed the document: elements made, texts replaced.
    quint64 m_changes = 0;
    std::unique_ptr<ChildIndex> m_index;
};
