/*
 * Keeps the info texts of one page as child entries, each with a text and change date for the
 * current language. Loading rebuilds the list from nested records; asking for an unknown control
 * may add and save an empty entry. An edit goes through the entry, which stamps and saves itself.
 * The list frees its entries on reload, adapter change and shutdown, so pointers handed out
 * earlier end there.
 */
#include "TQDInfos.h"

#include "ClassRegistry.h"
#include "NameValueCodec.h"
#include "TKXLanguageObject.h"
#include "TKXTransResults.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {
const QString kChangeDate = QStringLiteral("dChangeDate_");
const QDate kDayZero(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
} // namespace

TQDInfo::TQDInfo(QObject *owner)
    : TKXBusinessObject(owner)
{
}

QString TQDInfo::strDayNumber(const QDateTime &value)
{
    if (!value.isValid())
        return QStringLiteral("0");
    // Whole days plus the fraction of the day: 1 January 1900, 12:00 gives two and a half.
    const double days = double(kDayZero.daysTo(value.date())) + value.time().msecsSinceStartOfDay() / kMsecsPerDay;
    return NameValueCodec::strFormatNotation(days, NameValueCodec::Notation::General);
}

QDateTime TQDInfo::dFromDayNumber(const QString &text, bool *ok)
{
    // Group separators are rejected so that "1.234" fails instead of reading as 1234.
    QLocale german(QLocale::German);
    german.setNumberOptions(QLocale::RejectGroupSeparator);
    bool valid = false;
    const double days = german.toDouble(text.trimmed(), &valid);
    if (ok)
        *ok = valid;
    if (!valid)
        return QDateTime();
    // Rounding down keeps the time part from going negative: "-1,25" splits into day -2 and 0.75,
    // thus 28 December 1899, 18:00.
    const qint64 wholeDays = qint64(std::floor(days));
    const int msecs = int(std::llround((days - double(wholeDays)) * kMsecsPerDay));
    // addMSecs carries a time that was rounded up to 24 hours into the next day.
    return QDateTime(kDayZero.addDays(wholeDays), QTime(0, 0)).addMSecs(msecs);
}

bool TQDInfo::bApplyEdit(const QString &text, const QDateTime &now)
{
    // An emptied box is never written back: an accidental select-all-delete must not wipe a text.
    if (text.isEmpty() || text == m_aInfo)
        return false;
    m_aInfo = text;
    m_dDate = now;
    pSave();
    return true;
}

void TQDInfo::pSaveToStrings(NameValueList &lines) const
{
    NameValueList own;
    TKXBusinessObject::pSaveToStrings(own);
    // The inherited aInfo line is dropped because the text is stored under the language's name
    // instead; a line holding an object stays whatever its name.
    for (int i = 0; i < own.count(); ++i) {
        if (own.at(i).bHasObject() || own.name(i) != QLatin1String("aInfo"))
            lines.append(own.at(i));
    }
    const QString ident = oGetLanguage() ? oGetLanguage()->strGetLanguageName() : QString();
    // Without a current language there is nowhere to put the text.
    if (ident.isEmpty())
        return;
    lines.appendNameValue(ident, m_aInfo);
    lines.appendNameValue(kChangeDate + ident, strDayNumber(m_dDate));
}

TQDInfos::TQDInfos(QObject *owner)
    : TKXInfos(owner)
{
}

void TQDInfos::pDone()
{
    pClearInfos();
    TKXInfos::pDone();
}

void TQDInfos::pClearInfos()
{
    // The member is emptied before any entry is freed, so a lookup made meanwhile cannot return a
    // dead entry.
    const NamedList<TQDInfo> infos = std::exchange(m_infos, {});
    for (const auto &entry : infos.entries()) {
        pRemoveChild(entry.second);
        kxFree(entry.second);
    }
}

void TQDInfos::SetoAdapter(QObject *adapter)
{
    pClearInfos();
    TKXInfos::SetoAdapter(adapter);
}

TQDInfo *TQDInfos::oNewInfo(const QString &componentName)
{
    auto *info = kxCreate<TQDInfo>(this);
    // oInfoFor saves right after this call, so interface, language and path must be in place by
    // then. Duplicates are not checked here; both callers look the name up first.
    info->SetoDBInterface(oDBInterface());
    info->pSetLanguage(oGetLanguage());
    info->pSetDBPath(strDBPath() + QLatin1Char(',') + componentName);
    m_infos.append(componentName, info);
    pAddChild(info);
    return info;
}

void TQDInfos::pLoadFromStrings(const NameValueList &lines)
{
    pClearInfos();
    const QString ident = oGetLanguage() ? oGetLanguage()->strGetLanguageName() : QString();
    for (const NameValueList::Line &line : lines.lines()) {
        // The lookup ignores case, so of "edName" and "EDNAME" only the first is kept.
        if (!line.list || line.text.isEmpty() || oGetInfo(line.text))
            continue;
        TQDInfo *info = oNewInfo(line.text);
        if (ident.isEmpty())
            continue;
        info->SetaInfo(line.list->value(ident));
        const QString date = line.list->value(kChangeDate + ident);
        if (!date.isEmpty())
            info->SetdDate(TQDInfo::dFromDayNumber(date));
    }
}

TQDInfo *TQDInfos::oGetInfo(const QString &componentName) const
{
    return m_infos.find(componentName, Qt::CaseInsensitive);
}

QStringList TQDInfos::componentNames() const
{
    return m_infos.names();
}

TQDInfo *TQDInfos::oInfoFor(const QString &componentName)
{
    if (componentName.isEmpty())
        return nullptr;
    // Comes before the "Frame" test, so a loaded entry with that word in its name is still
    // returned.
    if (TQDInfo *known = oGetInfo(componentName))
        return known;
    // Without a page the new entry's path would fall back to the root of the language database.
    if (componentName.contains(QLatin1String("Frame")) || strDBPath().isEmpty())
        return nullptr;
    TQDInfo *info = oNewInfo(componentName);
    info->pSave();
    return info;
}

void registerLanguageClasses(ClassRegistry &registry)
{
    registry.add<TKXInfos>();
    registry.add<TQDInfos>();
    registry.add<TQDInfo>();
    registry.add<TKXTransResults>();
}

#include "moc_TQDInfos.cpp"
