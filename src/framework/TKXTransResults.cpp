/*
 * Holds the German and English texts of result entries and looks captions up by entry name and
 * language. Loading finds each language's nested list among an entry's lines and hands it to that
 * language's KXTransCaption; saving builds the same nesting. KXResultTranslations collects the
 * entries of a group and frees them.
 */
#include "TKXTransResults.h"

namespace {
const QString kGerman = QStringLiteral("DEU");
const QString kEnglish = QStringLiteral("ENG");
const QString kCaption = QStringLiteral("aCaption");
const QString kDescription = QStringLiteral("aDescription");

const NameValueList *nestedList(const NameValueList &lines, const QString &name)
{
    for (const NameValueList::Line &line : lines.lines()) {
        // A plain line "DEU=..." has no list and is passed over; the first list of exactly that
        // name wins. The pointer returned still belongs to the lines.
        if (line.list && line.text == name)
            return line.list.get();
    }
    return nullptr;
}
} // namespace

void KXTransCaption::pLoadFromStrings(const NameValueList &lines)
{
    // A text without a line stays as it was, and the later of two lines with one name wins.
    for (int i = 0; i < lines.count(); ++i) {
        if (lines.at(i).bHasObject())
            continue;
        const QString name = lines.name(i);
        if (name == kCaption)
            aCaption = lines.valueFromIndex(i);
        else if (name == kDescription)
            aDescription = lines.valueFromIndex(i);
    }
}

void KXTransCaption::pSaveToStrings(NameValueList &lines) const
{
    lines.appendNameValue(kCaption, aCaption);
    lines.appendNameValue(kDescription, aDescription);
}

TKXTransResults::TKXTransResults(QObject *owner)
    : TKXTransObject(owner)
{
}

QString TKXTransResults::strGetCaption(const QString &languageCode) const
{
    // The comparison is exact: "deu" finds nothing.
    if (languageCode == kGerman)
        return m_german.aCaption;
    if (languageCode == kEnglish)
        return m_english.aCaption;
    return QString();
}

void TKXTransResults::pSaveToStrings(NameValueList &lines) const
{
    TKXTransObject::pSaveToStrings(lines);
    // A language without texts still gets its record, with both values empty.
    NameValueList german;
    m_german.pSaveToStrings(german);
    lines.appendList(kGerman, german);
    NameValueList english;
    m_english.pSaveToStrings(english);
    lines.appendList(kEnglish, english);
}

void TKXTransResults::pLoadFromStrings(const NameValueList &lines)
{
    TKXTransObject::pLoadFromStrings(lines);
    if (const NameValueList *german = nestedList(lines, kGerman))
        m_german.pLoadFromStrings(*german);
    if (const NameValueList *english = nestedList(lines, kEnglish))
        m_english.pLoadFromStrings(*english);
}

// The inherited version is not called, so this step stores nothing.
void TKXTransResults::pDBWrite(bool)
{
}

void TKXTransResults::pDBDelete()
{
}

KXResultTranslations::~KXResultTranslations()
{
    // The list holds plain pointers, so an entry may belong to one group only, or it would be
    // freed twice. Pointers from oFind end with the group.
    for (const auto &entry : m_entries.entries())
        kxFree(entry.second);
}

void KXResultTranslations::pAdd(const QString &entryName, TKXTransResults *entry)
{
    m_entries.append(entryName, entry);
}

const TKXTransResults *KXResultTranslations::oFind(const QString &entryName) const
{
    return m_entries.find(entryName);
}

QString KXResultTranslations::strGetResultCaption(const KXResultTranslations *group, const QString &entryName,
                                                  const QString &languageCode)
{
    // An empty result may mean no group, no entry, an unknown language or an empty caption;
    // callers cannot tell these apart.
    const TKXTransResults *entry = group ? group->oFind(entryName) : nullptr;
    return entry ? entry->strGetCaption(languageCode) : QString();
}

#include "moc_TKXTransResults.cpp"
