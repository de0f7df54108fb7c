#pragma once

#include "TKXBusinessObject.h"
#include "TwelveMonths.h"

class TKXDBInterface;
class TKXResult;

// Base of the summary results.
class TQDObjectResult : public TKXBusinessObject
{
    Q_OBJECT
    Q_PROPERTY(TKXCurrency nResultSum READ GetnResultSum)
public:
    Q_INVOKABLE explicit TQDObjectResult(QObject *owner = nullptr);

    virtual TKXCurrency GetnResultSum() const { return TKXCurrency(); }
    // Resets every child summary result.
    virtual void pReset();
    // Results take no part in undo.
    bool bApplyUndo(TKXUndoRecord *record) override { return false; }
};

// Twelve monthly values, the year's value and the colour of the result in charts: the base of the energy
// summaries. The year's value is set by whoever fills the result, never summed from the months.
class TQDYearResult : public TQDObjectResult
{
    Q_OBJECT
    Q_PROPERTY(TKXCurrency nJan READ GetnJan WRITE SetnJan)
    Q_PROPERTY(TKXCurrency nFeb READ GetnFeb WRITE SetnFeb)
    Q_PROPERTY(TKXCurrency nMar READ GetnMar WRITE SetnMar)
    Q_PROPERTY(TKXCurrency nApr READ GetnApr WRITE SetnApr)
    Q_PROPERTY(TKXCurrency nMay READ GetnMay WRITE SetnMay)
    Q_PROPERTY(TKXCurrency nJun READ GetnJun WRITE SetnJun)
    Q_PROPERTY(TKXCurrency nJul READ GetnJul WRITE SetnJul)
    Q_PROPERTY(TKXCurrency nAug READ GetnAug WRITE SetnAug)
    Q_PROPERTY(TKXCurrency nSep READ GetnSep WRITE SetnSep)
    Q_PROPERTY(TKXCurrency nOct READ GetnOct WRITE SetnOct)
    Q_PROPERTY(TKXCurrency nNov READ GetnNov WRITE SetnNov)
    Q_PROPERTY(TKXCurrency nDec READ GetnDec WRITE SetnDec)
    Q_PROPERTY(TKXCurrency nYearSum READ GetnYearSum WRITE SetnYearSum)
    Q_PROPERTY(qint32 Tag READ GetTag WRITE SetTag)
    Q_PROPERTY(quint32 cChartColor READ GetcChartColor WRITE SetcChartColor)
public:
    enum ChartType { ctBar = 0x1, ctYearBar = 0x2, ctPie = 0x4 };
    Q_DECLARE_FLAGS(ChartTypes, ChartType)

    Q_INVOKABLE explicit TQDYearResult(QObject *owner = nullptr);

    // Every year result is made this way: name, colour, bar flags 3 and all chart kinds are in place
    // before the class's set-up runs, so a subclass's pInit may change them.
    template <class T = TQDYearResult>
    static T *Create(const QString &name, quint32 chartColor)
    {
        T *result = new T(nullptr);
        result->pPrepare(name, chartColor);
        result->AfterConstruction();
        return result;
    }

    // Months 0 ... 11; outside, reading gives 0 and writing is ignored.
    TKXCurrency GetByIndex(int index) const;
    void SetByIndex(int index, TKXCurrency value);

    KX_MONTH_ACCESSORS(nJan, 0) KX_MONTH_ACCESSORS(nFeb, 1) KX_MONTH_ACCESSORS(nMar, 2) KX_MONTH_ACCESSORS(nApr, 3)
    KX_MONTH_ACCESSORS(nMay, 4) KX_MONTH_ACCESSORS(nJun, 5)
    KX_MONTH_ACCESSORS(nJul, 6) KX_MONTH_ACCESSORS(nAug, 7) KX_MONTH_ACCESSORS(nSep, 8) KX_MONTH_ACCESSORS(nOct, 9)
    KX_MONTH_ACCESSORS(nNov, 10) KX_MONTH_ACCESSORS(nDec, 11)

    TKXCurrency GetnYearSum() const { return m_nYearSum; }
    void SetnYearSum(TKXCurrency value) { m_nYearSum = value; }
    qint32 GetTag() const { return m_Tag; }
    void SetTag(qint32 value) { m_Tag = value; }
    quint32 GetcChartColor() const { return m_cChartColor; }
    void SetcChartColor(quint32 value) { m_cChartColor = value; }
    quint8 iGetBarFlags() const { return m_barFlags; }
    void SetiBarFlags(quint8 value) { m_barFlags = value; }
    ChartTypes chartTypes() const { return m_chartTypes; }
    void SetChartTypes(ChartTypes value) { m_chartTypes = value; }

    void pReset() override;

protected:
    void pDone() override;

private:
    void pPrepare(const QString &name, quint32 chartColor);

    TwelveMonths m_months;
    TKXCurrency m_nYearSum;
    qint32 m_Tag = 0;
    quint8 m_barFlags = 3;
    ChartTypes m_chartTypes = ChartTypes(ctBar | ctYearBar | ctPie);
    quint32 m_cChartColor = 0;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TQDYearResult::ChartTypes)

// The results of one model object. A plain holder frees nothing: its children belong to the model object
// that made them.
class TQDObjectResults : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDObjectResults(QObject *owner = nullptr);

    // A result bound to the holder's language with unit, name and symbol; not added to the children.
    TKXResult *oCreateResult(TKXDBInterface *dbInterface, int unit, const QString &symbol, const QString &name);
    void pInitResult(TKXResult *result, int unit, const QString &symbol, const QString &name);
    // A part of the holder's kind, with its database interface and language; not added to the children.
    TQDObjectResults *oCreateResultsPart(const QMetaObject *meta);

    virtual void pReset();
    // The first child with exactly this name (case counts); nil when none.
    TKXBusinessObject *oFindResultByName(const QString &name) const;
};
