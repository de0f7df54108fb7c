#pragma once

#include "TKXBusinessObject.h"

// One result value with its formula symbol and unit, and the same value related to the volume and to the
// floor area. Filled by a calculation, never stored.
class TKXResult : public TKXBusinessObject
{
    Q_OBJECT
    Q_PROPERTY(QString aSymbol READ GetaSymbol WRITE SetaSymbol)
    Q_PROPERTY(TKXCurrency nValue READ GetnValue WRITE SetnValue)
    Q_PROPERTY(QString aUnit READ GetaUnit)
    Q_PROPERTY(TKXCurrency nValue_ccm READ GetnValue_ccm WRITE SetnValue_ccm)
    Q_PROPERTY(QString aUnit_ccm READ GetaUnit_ccm)
    Q_PROPERTY(TKXCurrency nValue_qm READ GetnValue_qm WRITE SetnValue_qm)
    Q_PROPERTY(QString aUnit_qm READ GetaUnit_qm)
public:
    Q_INVOKABLE explicit TKXResult(QObject *owner = nullptr);

    // The built-in unit texts by ordinal ("m" ... "kWh/mth"); empty outside the table.
    static QString strUnitText(int ordinal);
    static constexpr int kUnitsPerYear = 5;

    QString GetaSymbol() const { return m_aSymbol; }
    void SetaSymbol(const QString &value) { m_aSymbol = value; }
    TKXCurrency GetnValue() const { return m_nValue; }
    void SetnValue(TKXCurrency value) { m_nValue = value; }
    TKXCurrency GetnValue_ccm() const { return m_nValue_ccm; }
    void SetnValue_ccm(TKXCurrency value) { m_nValue_ccm = value; }
    TKXCurrency GetnValue_qm() const { return m_nValue_qm; }
    void SetnValue_qm(TKXCurrency value) { m_nValue_qm = value; }

    int iGetUnit() const { return m_iUnit; }
    void SetiUnit(int ordinal) { m_iUnit = ordinal; }
    QString GetaUnit() const { return strUnitText(m_iUnit); }
    // A yearly energy figure per volume or area gets its own unit; others keep the plain one.
    QString GetaUnit_ccm() const;
    QString GetaUnit_qm() const;

    // Values to 0; name, symbol and unit stay.
    virtual void pReset();

private:
    QString m_aSymbol;
    TKXCurrency m_nValue;
    int m_iUnit = 0;
    TKXCurrency m_nValue_ccm;
    TKXCurrency m_nValue_qm;
};
