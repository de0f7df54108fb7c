#pragma once

#include "TKXObject.h"
#include "enums/KXEnumTextSource.h"

#include <QHash>

class QByteArray;

// The display texts of the enumeration classes as the language database source holds them: under
// Enums, one element per class, one element per value with its EnumValue (the ordinal) and one text element
// per language identifier. Serves as the enumerations' text source until the language object takes over;
// the tests read the source file through it. Observers are told (code 0) after the language changed.
class LanguageFileEnumTexts : public TKXObject, public KXEnumTextSource
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit LanguageFileEnumTexts(QObject *owner = nullptr);

    // Reads the Languages and Enums sections; false (and strGetError) when the file is unreadable or no
    // well-formed XML. Document type declarations are refused: the file never needs one.
    bool bLoadFile(const QString &fileName);
    bool bLoadData(const QByteArray &xml);
    const QString &strGetError() const { return m_error; }

    // Language identifiers ("DE", "EN") in the order of the file; the current one by index.
    const QStringList &languages() const { return m_languages; }
    int iGetLanguage() const { return m_language; }
    void SetiLanguage(int index);
    QString strGetLanguageName() const;

    // The classes that have an element under Enums, in file order.
    const QStringList &enumClassNames() const { return m_classOrder; }
    // Entries of a class whose EnumValue is no integer (skipped by the lookups).
    int iGetBadEntryCount(const QString &className) const { return m_badEntries.value(className); }

    KXEnumTexts oGetEnumValues(const QString &className) override;
    TKXObject *oTextNotifier() override { return this; }

private:
    struct Entry
    {
        qint32 ordinal = 0;
        QHash<QString, QString> texts;   // language identifier -> display text
    };

    QString m_error;
    QStringList m_languages;
    int m_language = 0;
    QStringList m_classOrder;
    QHash<QString, QList<Entry>> m_entries;
    QHash<QString, int> m_badEntries;
    QHash<QString, KXEnumTexts> m_cache;   // texts of the current language, built on first request
};
