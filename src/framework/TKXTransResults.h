#pragma once

#include "TKXDataObject.h"

#include "NamedList.h"

// Caption and description of one result entry in one language.
struct KXTransCaption
{
    QString aCaption;
    QString aDescription;

    void pLoadFromStrings(const NameValueList &lines);
    void pSaveToStrings(NameValueList &lines) const;
};

// Translations of one result entry: the German ("DEU") and the English ("ENG") caption, each stored as a
// record below the entry's node. The language object reads one per entry of the "Results" section.
class TKXTransResults : public TKXTransObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXTransResults(QObject *owner = nullptr);

    const KXTransCaption &oGerman() const { return m_german; }
    const KXTransCaption &oEnglish() const { return m_english; }
    // The caption for a language identifier ("DEU" or "ENG"); empty for any other.
    QString strGetCaption(const QString &languageCode) const;

    // The inherited lines, then "DEU" and "ENG" each carrying that language's record.
    void pSaveToStrings(NameValueList &lines) const override;
    // A missing "DEU" or "ENG" record leaves that language's texts as they were.
    void pLoadFromStrings(const NameValueList &lines) override;

protected:
    // Captions are data of the program: nothing ever writes them back.
    void pDBWrite(bool rewrite) override;
    void pDBDelete() override;

private:
    KXTransCaption m_german;
    KXTransCaption m_english;
};

// The translated entries of one result group ("fQ_w", "P5Results", ...) in database order. Owns its entries.
class KXResultTranslations
{
public:
    KXResultTranslations() = default;
    ~KXResultTranslations();
    KXResultTranslations(const KXResultTranslations &) = delete;
    KXResultTranslations &operator=(const KXResultTranslations &) = delete;

    void pAdd(const QString &entryName, TKXTransResults *entry);   // takes ownership
    int count() const { return m_entries.count(); }
    QString strName(int index) const { return m_entries.name(index); }
    const TKXTransResults *oEntry(int index) const { return m_entries.item(index); }
    // The entry of that exact name; nullptr when there is none.
    const TKXTransResults *oFind(const QString &entryName) const;

    // The caption of an entry in a language ("DEU" or "ENG"); empty when the group (nullptr) or the entry is
    // missing, so a reader without texts still produces its lines.
    static QString strGetResultCaption(const KXResultTranslations *group, const QString &entryName,
                                       const QString &languageCode);

private:
    NamedList<TKXTransResults> m_entries;
};
