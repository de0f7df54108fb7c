#include "TQDLanguage.h"

#include "TKXLngDBInterface.h"
#include "TKXTransResults.h"

#include <algorithm>

namespace {
const QString kEnums = QStringLiteral("Enums,");
const QString kGUI = QStringLiteral("GUI,");
const QString kResults = QStringLiteral("Results");
} // namespace

TQDLanguage::TQDLanguage(TKXDBInterface *dbInterface, QObject *owner)
    : TKXLanguageObject(dbInterface, owner)
{
}

TQDLanguage::~TQDLanguage()
{
    pClearResults();
}

void TQDLanguage::pInit()
{
    TKXLanguageObject::pInit();
    pClearObserverLog();
    m_enumCache.clear();
    pLoadResults();
}

void TQDLanguage::pDone()
{
    pClearResults();
    m_enumCache.clear();
    pClearObserverLog();
    TKXLanguageObject::pDone();
}

void TQDLanguage::pFillCaptions(QStringList &list, const QObject *object)
{
    list.clear();
    auto *dbInterface = qobject_cast<TKXLngDBInterface *>(oDBInterface());
    if (!object || !dbInterface)
        return;
    // The texts of the base classes first: adapters of one family share a page and its captions, which the
    // family's base class holds once; a class's own texts replace its bases' for the same component.
    QList<const QMetaObject *> classes;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
        classes.prepend(meta);
    const QString ident = strGetLanguageName();
    NameValueList captions;
    const auto merge = [&captions](const NameValueList &lines) {
        for (int i = 0; i < lines.count(); ++i) {
            const int index = captions.indexOfName(lines.name(i));
            if (index >= 0)
                captions[index].text = lines.at(i).text;
            else
                captions.append(lines.at(i).text);
        }
    };
    // The plain captions of the whole family first, then its captions of the current language: a text in that
    // language wins over a plain one whichever class of the family holds it.
    QStringList paths;
    for (const QMetaObject *meta : std::as_const(classes))
        paths.append(kGUI + QString::fromLatin1(meta->className()));
    if (!ident.isEmpty())
        for (const QMetaObject *meta : std::as_const(classes))
            paths.append(kGUI + QString::fromLatin1(meta->className()) + QLatin1Char(',') + ident);
    for (const QString &path : std::as_const(paths)) {
        NameValueList lines;
        dbInterface->bReadValues(path, lines);
        merge(lines);
    }
    list = captions.texts();
}

KXEnumTexts TQDLanguage::oGetEnumValues(const QString &className)
{
    const QString key = className.toLower();
    const auto cached = m_enumCache.constFind(key);
    if (cached != m_enumCache.constEnd())
        return cached.value();

    auto values = std::make_shared<KXEnumTextList>();
    auto *dbInterface = qobject_cast<TKXLngDBInterface *>(oDBInterface());
    const QString ident = strGetLanguageName();
    if (dbInterface) {
        NameValueList entries;
        dbInterface->pReadRecords(kEnums + className, entries);
        for (const NameValueList::Line &entry : entries.lines()) {
            if (!entry.list || entry.list->isEmpty())
                continue;
            bool ok = false;
            const qint32 ordinal = entry.list->value(QStringLiteral("EnumValue")).trimmed().toInt(&ok);
            if (!ok)
                continue;
            values->append({ident.isEmpty() ? QString() : entry.list->value(ident), ordinal});
        }
    }
    KXEnumTexts result = std::move(values);
    m_enumCache.insert(key, result);
    return result;
}

bool TQDLanguage::bIsEnumCached(const QString &className) const
{
    return m_enumCache.contains(className.toLower());
}

void TQDLanguage::pLoadResults()
{
    pClearResults();
    auto *dbInterface = qobject_cast<TKXLngDBInterface *>(oDBInterface());
    if (!dbInterface)
        return;
    QStringList groups;
    dbInterface->bReadNames(kResults, groups);
    for (const QString &group : std::as_const(groups)) {
        auto *translations = new KXResultTranslations;
        m_resultGroups.append(group, translations);
        QStringList entries;
        const QString groupPath = kResults + QLatin1Char(',') + group;
        dbInterface->bReadNames(groupPath, entries);
        for (const QString &entry : std::as_const(entries)) {
            auto *result = new TKXTransResults();
            result->SetoDBInterface(dbInterface);
            result->AfterConstruction();
            result->pSetDBPath(groupPath + QLatin1Char(',') + entry);
            result->pLoad();
            translations->pAdd(entry, result);
        }
    }
}

void TQDLanguage::pClearResults()
{
    for (const auto &group : m_resultGroups.entries())
        delete group.second;
    m_resultGroups.clear();
}

const KXResultTranslations *TQDLanguage::oGetResultTranslations(const QString &group) const
{
    return m_resultGroups.find(group);
}

QStringList TQDLanguage::resultGroups() const
{
    return m_resultGroups.names();
}

void TQDLanguage::OnNotify(TKXObject *sender, quint8 code)
{
    TKXLanguageObject::OnNotify(sender, code);
    // Only the lists' references leave the cache: an enumeration that still holds one keeps a valid list
    // until it reloads.
    if (qobject_cast<TKXLanguageObject *>(sender))
        m_enumCache.clear();
}

void TQDLanguage::OnObserverAdded(TKXObject *object)
{
    TKXLanguageObject::OnObserverAdded(object);
    pLogObserver(true, object);
}

void TQDLanguage::OnObserverRemoved(TKXObject *object)
{
    TKXLanguageObject::OnObserverRemoved(object);
    pLogObserver(false, object);
}

void TQDLanguage::pLogObserver(bool added, const TKXObject *object)
{
    m_observerLog[m_observerLogNext] = {object->metaObject(), added};
    m_observerLogNext = (m_observerLogNext + 1) % kObserverLogLines;
    m_observerLogCount = std::min(m_observerLogCount + 1, kObserverLogLines);
}

void TQDLanguage::pClearObserverLog()
{
    m_observerLogNext = 0;
    m_observerLogCount = 0;
}

QStringList TQDLanguage::observerLog() const
{
    QStringList lines;
    lines.reserve(m_observerLogCount);
    const int first = (m_observerLogNext - m_observerLogCount + kObserverLogLines) % kObserverLogLines;
    for (int i = 0; i < m_observerLogCount; ++i) {
        const ObserverChange &change = m_observerLog[(first + i) % kObserverLogLines];
        lines.append((change.added ? QStringLiteral("Add: ") : QStringLiteral("Del: "))
                     + QString::fromLatin1(change.type->className()));
    }
    return lines;
}

#include "moc_TQDLanguage.cpp"
