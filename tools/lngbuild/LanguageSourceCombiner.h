#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Combines the language database sources (every document with the root "Travendix", each holding some of the
// sections) into one document. Each section's entries are appended in file order; an entry name that two
// files both define is an error, so two authors can never silently overwrite each other's texts. Languages
// are the first source's: a later source that names them otherwise gets its texts renamed to them.
class LanguageSourceCombiner
{
public:
    LanguageSourceCombiner();
    ~LanguageSourceCombiner();
    LanguageSourceCombiner(const LanguageSourceCombiner &) = delete;
    LanguageSourceCombiner &operator=(const LanguageSourceCombiner &) = delete;

    // Adds one source file; false with errorText() set when it cannot be read or clashes with an earlier one.
    bool bAddFile(const QString &fileName);
    bool bAddText(const QByteArray &xml, const QString &sourceName);
    // The combined document as UTF-8 XML (no comments, no layout blanks).
    QByteArray combined() const;
    QString errorText() const { return m_error; }

    static const QStringList &sections();

private:
    bool fail(const QString &message);

    struct Document;
    Document *m_doc;
    QHash<QString, QString> m_languages;   // number (EnumValue) -> identifier, first source wins
    QString m_error;
};
