#pragma once

#include "TXMLDataBase.h"

#include <functional>

// The project document on the stream of the project entry (root element "Travendix"). A new document gets
// the skeleton of one variant with its building, one zone, one lighting domain and the empty technics
// containers, named in the current language. The skeleton is the model's: its classes' node paths come
// with their registration, so the model hands over the writer (pSetSkeletonWriter) when it registers them.
// The file itself is written only by the project container.
class TXMLProjectDB18599 : public TXMLDataBase
{
    Q_OBJECT
public:
    // The language object's constant of a name (empty when there is none).
    using ConstantLookup = std::function<QString(const QString &name)>;

    static const QString kRootName;
    static const QString kBuildVersion;

    // Writes the skeleton of a new document through the helpers below.
    using SkeletonWriter = void (*)(TXMLProjectDB18599 &document);
    static void pSetSkeletonWriter(SkeletonWriter writer);

    // Without constants, or before the model has handed over its skeleton, a new document stays empty (only
    // the root element).
    TXMLProjectDB18599(QObject *owner, int projectKind, ConstantLookup constants, QIODevice *stream);

    int iProjectKind() const { return m_projectKind; }

    void pNew() override;

    // A new GUID text in registry form, "{...}" in upper case.
    static QString strNewGUID();

    // For the skeleton writer: the language object's constant of a name, and the values a node starts with.
    QString constant(const QString &name) const;
    // aName, iID "1", iMaxChildID "1" and a new aGUID: what every container of child objects starts with.
    void writeContainerValues(const QString &path, const QString &name);
    void writeNameAndId(const QString &path, const QString &name, const QString &id);
    // An element at the path, with its parents, made when missing: it takes its place in the document's order.
    void pCreateNode(const QString &path);

private:
    ConstantLookup m_constants;
    int m_projectKind;
};
