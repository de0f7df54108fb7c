#include "TQDObjectResults.h"

#include "ClassRegistry.h"
#include "TKXResult.h"

TQDObjectResult::TQDObjectResult(QObject *owner) : TKXBusinessObject(owner) {}

void TQDObjectResult::pReset()
{
    for (TKXDBObject *child : children())
        if (auto *result = qobject_cast<TQDObjectResult *>(child))
            result->pReset();
}

TQDYearResult::TQDYearResult(QObject *owner) : TQDObjectResult(owner) {}

void TQDYearResult::pPrepare(const QString &name, quint32 chartColor)
{
    SetaName(name);
    m_cChartColor = chartColor;
    m_barFlags = 3;
    m_chartTypes = ChartTypes(ctBar | ctYearBar | ctPie);
}

TKXCurrency TQDYearResult::GetByIndex(int index) const
{
    return m_months.get(index);
}

void TQDYearResult::SetByIndex(int index, TKXCurrency value)
{
    m_months.set(index, value);
}

void TQDYearResult::pReset()
{
    TQDObjectResult::pReset();
    m_months.clear();
    m_nYearSum = TKXCurrency();
}

void TQDYearResult::pDone()
{
    while (TKXDBObject *child = oGetChild(0)) {
        pRemoveChild(child);
        child->Free();
    }
    TQDObjectResult::pDone();
}

TQDObjectResults::TQDObjectResults(QObject *owner) : TKXBusinessObject(owner) {}

TKXResult *TQDObjectResults::oCreateResult(TKXDBInterface *dbInterface, int unit, const QString &symbol,
                                           const QString &name)
{
    auto *result = kxCreate<TKXResult>();
    result->SetoDBInterface(dbInterface);
    pInitResult(result, unit, symbol, name);
    return result;
}

void TQDObjectResults::pInitResult(TKXResult *result, int unit, const QString &symbol, const QString &name)
{
    if (!result)
        return;
    result->pSetLanguage(oGetLanguage());
    result->SetiUnit(unit);
    result->SetaName(name);
    result->SetaSymbol(symbol);
}

TQDObjectResults *TQDObjectResults::oCreateResultsPart(const QMetaObject *meta)
{
    if (!meta || !ClassRegistry::inheritsFrom(meta, &TQDObjectResults::staticMetaObject))
        return nullptr;
    auto *part = qobject_cast<TQDObjectResults *>(ClassRegistry::create(meta));
    if (!part)
        return nullptr;
    part->SetoDBInterface(oDBInterface());
    part->pSetLanguage(oGetLanguage());
    return part;
}

void TQDObjectResults::pReset()
{
    for (TKXDBObject *child : children())
        if (auto *result = qobject_cast<TQDObjectResult *>(child))
            result->pReset();
}

TKXBusinessObject *TQDObjectResults::oFindResultByName(const QString &name) const
{
    for (TKXDBObject *child : children())
        if (auto *business = qobject_cast<TKXBusinessObject *>(child); business && business->GetaName() == name)
            return business;
    return nullptr;
}
