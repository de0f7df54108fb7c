/*
 * Holds the language list, the current index into it and that language's constants, read through
 * the database interface. Set-up loads the languages first, because the constants need the
 * identifier found at the current index. Changing the index reloads the constants but not the
 * list.
 */
#include "TKXLanguageObject.h"

#include "TKXDataObject.h"

#include "TKXLngDBInterface.h"

TKXLanguageObject::TKXLanguageObject(TKXDBInterface *dbInterface, QObject *owner)
    : TKXDBConnectionObject(owner)
{
    SetoDBInterface(dbInterface);
}

void TKXLanguageObject::pInit()
{
    TKXDBConnectionObject::pInit();
    m_languages.clear();
    m_constantLines.clear();
    m_constants.clear();
    pLoad();
    pLoadConstants();
}

void TKXLanguageObject::pDone()
{
    // Objects still bound when the language goes forget it, so that freeing them later never reaches it.
    for (TKXObject *observer : observers())
        if (auto *data = qobject_cast<TKXDataObject *>(observer))
            data->pSetLanguage(nullptr);
    m_languages.clear();
    m_constantLines.clear();
    m_constants.clear();
    TKXDBConnectionObject::pDone();
}

void TKXLanguageObject::pDBWrite(bool)
{
}

void TKXLanguageObject::pDBDelete()
{
}

void TKXLanguageObject::pLoadChildren(const QList<NameValueList> &records)
{
    pLoadLanguages(records);
}

// Appends without clearing; pInit empties the list beforehand, otherwise a second read would list
// the languages twice.
void TKXLanguageObject::pLoadLanguages(const QList<NameValueList> &records)
{
    for (const NameValueList &record : records) {
        if (record.indexOfName(QStringLiteral("EnumValue")) < 0)
            continue;
        bool ok = false;
        const qint32 number = record.value(QStringLiteral("EnumValue")).trimmed().toInt(&ok);
        const QString ident = record.value(QStringLiteral("Ident")).trimmed();
        // Without an identifier no text of the language could ever be found.
        if (!ok || ident.isEmpty())
            continue;
        // A skipped record takes no place: if the second of three is dropped, index 1 means the
        // third.
        m_languages.append({ident, record.value(QStringLiteral("StringValue")), number});
    }
}

QStringList TKXLanguageObject::languageLines() const
{
    QStringList lines;
    for (const Language &language : m_languages)
        lines.append(TKXObject::strNameValue(language.ident, language.name));
    return lines;
}

void TKXLanguageObject::SetiLanguage(qint32 index)
{
    // The index is stored unchecked; with two languages, 2 gives an empty identifier and no
    // constants, yet the observers are still told.
    m_iLanguage = index;
    OnNotify(this, KXNotify::Changed);
    // Must come before the observers are told, so that one asking for a constant gets the new
    // language's text.
    pLoadConstants();
    pNotifyObservers(this, KXNotify::Changed);
}

QString TKXLanguageObject::strGetLanguageName() const
{
    if (m_iLanguage < 0 || m_iLanguage >= m_languages.size())
        return QString();
    return m_languages.at(m_iLanguage).ident;
}

void TKXLanguageObject::pLoadConstants()
{
    m_constantLines.clear();
    m_constants.clear();
    const QString ident = strGetLanguageName();
    auto *dbInterface = qobject_cast<TKXLngDBInterface *>(oDBInterface());
    // Both containers are already empty here, so leaving early never keeps the previous language's
    // constants.
    if (ident.isEmpty() || !dbInterface)
        return;
    NameValueList lines;
    dbInterface->pReadConstants(this, lines);
    for (int i = 0; i < lines.count(); ++i) {
        if (lines.at(i).bHasObject())
            continue;
        const QString name = lines.name(i);
        // The list keeps duplicates that the hash drops: "OK=a" and "ok=b" give two lines, but
        // looking up either name finds "a".
        m_constantLines.append(lines.at(i).text);
        // The first of two constants of the same name wins, as a look-up by name in the list would.
        if (!m_constants.contains(name.toLower()))
            m_constants.insert(name.toLower(), lines.valueFromIndex(i));
    }
}

QString TKXLanguageObject::strGetConstant(const QString &name) const
{
    return m_constants.value(name.toLower());
}

#include "moc_TKXLanguageObject.cpp"
