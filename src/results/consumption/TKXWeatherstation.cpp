#include "TKXWeatherstation.h"

#include "NameValueList.h"

TKXWeatherPeriod::TKXWeatherPeriod(QObject *owner) : TQDObject(owner) {}

TKXWeatherstation::TKXWeatherstation(QObject *owner) : TKXWeatherPeriod(owner) {}

TKXWeatherPeriod *TKXWeatherstation::oGetPeriod(const QDate &date) const
{
    if (!date.isValid())
        return nullptr;
    const QDate first(date.year(), date.month(), 1);
    for (TKXDBObject *child : children())
        if (auto *period = qobject_cast<TKXWeatherPeriod *>(child); period && period->GetDDATEFROM() == first)
            return period;
    return nullptr;
}

void TKXWeatherstation::pLoadForPostCode(const QString &postCode)
{
    const QList<TKXDBObject *> periods = children();
    for (TKXDBObject *child : periods) {
        pRemoveChild(child);
        kxFree(child);
    }
    SetaPLZ(postCode);
    pLoad();
}

void TKXWeatherstation::pAddChildFromList(const NameValueList &lines)
{
    auto *period = kxCreate<TKXWeatherPeriod>(this);
    period->pLoadFromStrings(lines);
    pAddChild(period);
    // The station takes the name of the last row read.
    SetaName(lines.value(QStringLiteral("ANAME")));
}
