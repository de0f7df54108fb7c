#include "enums/LanguageFileEnumTexts.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Reads the elements below the current one as name -> text; nested elements are passed over.
QHash<QString, QString> readTextChildren(QXmlStreamReader &xml)
{
    QHash<QString, QString> values;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        values.insert(name, text);
    }
    return values;
}

} // namespace

LanguageFileEnumTexts::LanguageFileEnumTexts(QObject *owner) : TKXObject(owner)
{
}

bool LanguageFileEnumTexts::bLoadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    return bLoadData(file.readAll());
}

bool LanguageFileEnumTexts::bLoadData(const QByteArray &data)
{
    m_error.clear();
    m_languages.clear();
    m_classOrder.clear();
    m_entries.clear();
    m_badEntries.clear();
    m_cache.clear();

    QXmlStreamReader xml(data);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            m_error = QStringLiteral("document type declarations are not accepted");
            return false;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("Languages")) {
            while (xml.readNextStartElement()) {
                const QString entry = xml.name().toString();
                const QHash<QString, QString> values = readTextChildren(xml);
                bool ok = false;
                values.value(QStringLiteral("EnumValue")).toInt(&ok);
                if (!ok)
                    continue;   // a language without a number is no language
                const QString ident = values.value(QStringLiteral("Ident"));
                m_languages.append(ident.isEmpty() ? entry : ident);
            }
        } else if (xml.name() == QLatin1String("Enums")) {
            while (xml.readNextStartElement()) {
                const QString className = xml.name().toString();
                if (!m_entries.contains(className))
                    m_classOrder.append(className);
                QList<Entry> &entries = m_entries[className];
                while (xml.readNextStartElement()) {
                    Entry entry;
                    entry.texts = readTextChildren(xml);
                    bool ok = false;
                    entry.ordinal = entry.texts.take(QStringLiteral("EnumValue")).trimmed().toInt(&ok);
                    if (ok)
                        entries.append(entry);
                    else
                        ++m_badEntries[className];
                }
            }
        }
    }
    if (xml.hasError()) {
        m_error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
        return false;
    }
    if (m_language >= m_languages.size())
        m_language = 0;
    return true;
}

void LanguageFileEnumTexts::SetiLanguage(int index)
{
    m_language = index;
    // The lists already handed out stay with their enumerations until those reload.
    m_cache.clear();
    pNotifyObservers(this, KXNotify::Changed);
}

QString LanguageFileEnumTexts::strGetLanguageName() const
{
    return m_language >= 0 && m_language < m_languages.size() ? m_languages.at(m_language) : QString();
}

KXEnumTexts LanguageFileEnumTexts::oGetEnumValues(const QString &className)
{
    auto cached = m_cache.constFind(className);
    if (cached != m_cache.constEnd())
        return cached.value();
    auto list = std::make_shared<KXEnumTextList>();
    const QString language = strGetLanguageName();
    for (const Entry &entry : m_entries.value(className))
        list->append({entry.texts.value(language), entry.ordinal});
    KXEnumTexts shared = std::move(list);
    m_cache.insert(className, shared);
    return shared;
}

#include "moc_LanguageFileEnumTexts.cpp"
