#pragma once

#include "TQDObject.h"
#include "TwelveMonths.h"

// Twelve monthly input values of a zone or its ventilation, stored by the owner as one text.
class TQDMonthlyValues : public TQDObject
{
    Q_OBJECT
    Q_PROPERTY(TKXCurrency nJan READ GetnJan WRITE SetnJan)
    Q_PROPERTY(TKXCurrency nFeb READ GetnFeb WRITE SetnFeb)
    Q_PROPERTY(TKXCurrency nMar READ GetnMar WRITE SetnMar)
    Q_PROPERTY(TKXCurrency nApr READ GetnApr WRITE SetnApr)
    Q_PROPERTY(TKXCurrency nMay READ GetnMay WRITE SetnMay)
    Q_PROPERTY(TKXCurrency nJune READ GetnJune WRITE SetnJune)
    Q_PROPERTY(TKXCurrency nJuly READ GetnJuly WRITE SetnJuly)
    Q_PROPERTY(TKXCurrency nAug READ GetnAug WRITE SetnAug)
    Q_PROPERTY(TKXCurrency nSept READ GetnSept WRITE SetnSept)
    Q_PROPERTY(TKXCurrency nOct READ GetnOct WRITE SetnOct)
    Q_PROPERTY(TKXCurrency nNov READ GetnNov WRITE SetnNov)
    Q_PROPERTY(TKXCurrency nDec READ GetnDec WRITE SetnDec)
public:
    Q_INVOKABLE explicit TQDMonthlyValues(QObject *owner = nullptr);

    // Months 0 ... 11; outside, reading gives 0 and writing does nothing.
    TKXCurrency GetByIndex(int index) const;
    void SetByIndex(int index, TKXCurrency value);

    KX_MONTH_ACCESSORS(nJan, 0) KX_MONTH_ACCESSORS(nFeb, 1) KX_MONTH_ACCESSORS(nMar, 2) KX_MONTH_ACCESSORS(nApr, 3)
    KX_MONTH_ACCESSORS(nMay, 4) KX_MONTH_ACCESSORS(nJune, 5)
    KX_MONTH_ACCESSORS(nJuly, 6) KX_MONTH_ACCESSORS(nAug, 7) KX_MONTH_ACCESSORS(nSept, 8) KX_MONTH_ACCESSORS(nOct, 9)
    KX_MONTH_ACCESSORS(nNov, 10) KX_MONTH_ACCESSORS(nDec, 11)

    // The twelve values joined with ";", each with two decimals and the decimal comma, without thousands
    // separators, whatever the locale: the text is part of the project file and must read back the same on
    // every machine.
    QString strGetDelimitedText() const;
    // Month i from field i; a missing or unreadable field gives 0. Stored without reporting a change.
    void pSetDelimitedText(const QString &text);

    // A monthly value is part of its owner's data: the owner is marked and saved as well.
    void pChanged() override;

private:
    TwelveMonths m_months;
};
