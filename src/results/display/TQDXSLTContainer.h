#pragma once

#include "TKXDataObject.h"

#include <QList>
#include <QString>

#include <memory>

class XmlDocument;

// The program's result templates: finds an XSLT template by name in the template folder, reads it from its
// plain file (N.xslt) or its enciphered copy (N.tree), keeps enciphered ones once read and tells the user
// when a template is missing. Made by the main window while it creates itself; lives until the program ends.
class TQDXSLTContainer : public TKXDataObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDXSLTContainer(QObject *owner = nullptr);

    const QString &strTemplateFolder() const { return m_templateFolder; }
    // Ends with a path delimiter (one is added when missing).
    void SetTemplateFolder(const QString &folder);

    // The template of the name (without regard to case in the cache), or nil. A plain file wins and is
    // enciphered beside itself on every request; an enciphered file is read once and kept. A missing
    // template is reported to the user each time, and so is a damaged one (with the reason as details).
    std::shared_ptr<const XmlDocument> oGetTemplate(const QString &name);
    // Writes the document enciphered with the template key into the file, replacing it. Throws
    // EKXException when the file cannot be written.
    void pSaveTemplateTree(const QString &fileName, const XmlDocument &document);

    // The key every template file is enciphered with: the built-in one, because the build enciphers the
    // shipped templates with it and a per-user replacement could never open them.
    static QString strTemplateKey();
    static QString strPlainExtension() { return QStringLiteral(".xslt"); }
    static QString strTreeExtension() { return QStringLiteral(".tree"); }

    // The program's container while the main window lives (nil before and after).
    static TQDXSLTContainer *oProgramTemplates();
    static void SetProgramTemplates(TQDXSLTContainer *container);

protected:
    void pInit() override;
    void pDone() override;

private:
    struct Entry
    {
        QString name;
        std::shared_ptr<const XmlDocument> document;
    };

    std::shared_ptr<const XmlDocument> oFindCached(const QString &name) const;
    std::shared_ptr<const XmlDocument> oReadTemplate(const QString &name);
    static void pReportDamaged(const QString &fileName, const QString &reason);

    QString m_templateFolder;
    QList<Entry> m_cache;
};
