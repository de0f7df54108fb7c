#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDObject.h"

#include <QDate>

// One month of a weather station: its climate factor for consumption values of that month.
class TKXWeatherPeriod : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(QString, aPLZ)
    KX_PROPERTY(QDate, DDATEFROM)
    KX_PROPERTY(QDate, DDATETO)
    KX_PROPERTY(TKXCurrency, NCLIMATEFACTOR)
public:
    Q_INVOKABLE explicit TKXWeatherPeriod(QObject *owner = nullptr);
};

// The weather station serving a postcode, read from the master data with its periods as children. It is
// never stored in a project.
class TKXWeatherstation : public TKXWeatherPeriod
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXWeatherstation(QObject *owner = nullptr);

    // The first period, in list order, that starts on the first day of the date's month; nil when none.
    TKXWeatherPeriod *oGetPeriod(const QDate &date) const;
    // Frees the periods, takes the postcode and reads the rows of the stations whose range holds it.
    void pLoadForPostCode(const QString &postCode);

    void pAddChildFromList(const NameValueList &lines) override;
    void pSave() override {}
};
