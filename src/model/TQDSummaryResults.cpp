#include "TQDSummaryResults.h"

#include "TQDEnergyResults.h"

namespace {

const YearChildRow kPartialNetEnergy[] = {
    {&TQDTransmissionResult::staticMetaObject, "Transmission"},
    {&TQDP2NetEnergyResultHeating_nutz::staticMetaObject, "Heizung Nutzung"},
    {&TQDP2NetEnergyResultCooling_nutz::staticMetaObject, "Kühlung Nutzung"},
    {&TQDP2NetEnergyResultHeating_we::staticMetaObject, "Heizung Nichtnutzung"},
    {&TQDP2NetEnergyResultCooling_we::staticMetaObject, "Kühlung Nichtnutzung"},
};

// Sums are formed in floating point and rounded to the nearest fixed-point value.
TKXCurrency sum(TKXCurrency a, TKXCurrency b)
{
    return TKXCurrency(a.toDouble() + b.toDouble());
}

} // namespace

// --- TQDP2Results --------------------------------------------------------------------------------------

TQDP2Results::TQDP2Results(QObject *owner) : TQDObjectResult(owner) {}

void TQDP2Results::pInit()
{
    TQDObjectResult::pInit();
    SetaName(QStringLiteral("Teilergebnisse Nutzenergie"));
    for (const YearChildRow &row : kPartialNetEnergy) {
        TQDYearResult *child = TQDYearResult::Create(row.meta, QString::fromUtf8(row.name), row.chartColor);
        if (qobject_cast<TQDTransmissionResult *>(child))
            child->SetChartTypes(TQDYearResult::ctPie);
        pAddChild(child);
    }
}

void TQDP2Results::pDone()
{
    pFreeChildren();
    TQDObjectResult::pDone();
}

// --- transmission per construction type ----------------------------------------------------------------

TQDHTResult::TQDHTResult(QObject *owner) : TQDObjectResult(owner) {}

TKXCurrency TQDHTResult::GetnHT_percent() const
{
    const auto *container = qobject_cast<const TQDHTResultContainer *>(oParent());
    if (!container || container->GetnHTx() == TKXCurrency())
        return TKXCurrency();
    return TKXCurrency(100.0 / container->GetnHTx().toDouble() * m_nHTx.toDouble());
}

void TQDHTResult::pReset()
{
    TQDObjectResult::pReset();
    SetnA(TKXCurrency());
    SetnHTx(TKXCurrency());
    SetnQt(TKXCurrency());
}

TQDHTResultContainer::TQDHTResultContainer(QObject *owner) : TQDObjectResult(owner) {}

void TQDHTResultContainer::pAddHTResult(const TQDHTResult *result)
{
    if (!result)
        return;
    TQDHTResult *child = nullptr;
    for (TKXDBObject *candidate : children())
        if (auto *ht = qobject_cast<TQDHTResult *>(candidate); ht && ht->GetaName() == result->GetaName()) {
            child = ht;
            break;
        }
    if (!child) {
        child = kxCreate<TQDHTResult>();
        child->SetaName(result->GetaName());
        pAddChild(child);
    }
    child->SetnA(sum(child->GetnA(), result->GetnA()));
    SetnA(sum(m_nA, result->GetnA()));
    child->SetnHTx(sum(child->GetnHTx(), result->GetnHTx()));
    SetnHTx(sum(m_nHTx, result->GetnHTx()));
    child->SetnQt(sum(child->GetnQt(), result->GetnQt()));
    SetnQt(sum(m_nQt, result->GetnQt()));
}

void TQDHTResultContainer::pReset()
{
    TQDObjectResult::pReset();
    SetnA(TKXCurrency());
    SetnHTx(TKXCurrency());
    SetnQt(TKXCurrency());
    pFreeChildren();
}

void TQDHTResultContainer::pDone()
{
    pFreeChildren();
    TQDObjectResult::pDone();
}

TQDHTResultList::TQDHTResultList(QObject *owner) : TQDObjectResult(owner) {}

void TQDHTResultList::pInit()
{
    TQDObjectResult::pInit();
    m_byType = kxCreate<TQDHTResultContainer>();
    m_byType->SetaName(QStringLiteral("Transmission nach Bauteiltyp"));
    pAddChild(m_byType);
    m_ignore = kxCreate<TQDHTResultContainer>();
    m_ignore->SetaName(QStringLiteral("Ignore"));
    pAddChild(m_ignore);
}

void TQDHTResultList::pDone()
{
    m_byType = m_ignore = nullptr;
    pFreeChildren();
    TQDObjectResult::pDone();
}

// --- residential per-carrier results -------------------------------------------------------------------

TQDWBEnergySourceResult::TQDWBEnergySourceResult(QObject *owner) : TQDObjectResult(owner) {}

TQDWBEnergySourceResultContainer::TQDWBEnergySourceResultContainer(QObject *owner) : TQDObjectResult(owner) {}

void TQDWBEnergySourceResultContainer::pReset()
{
    TQDObjectResult::pReset();
    SetnTWWbyidElectrical(TKXCurrency());
}

// --- EnEV primary energy by use ------------------------------------------------------------------------

TQDEnEVResults::TQDEnEVResults(QObject *owner) : TQDObjectResult(owner) {}

void TQDEnEVResults::pReset()
{
    TQDObjectResult::pReset();
    SetnHeating(TKXCurrency());
    SetnDHW(TKXCurrency());
    SetnLighting(TKXCurrency());
    SetnCooling(TKXCurrency());
    SetnVentilation(TKXCurrency());
}

#include "moc_TQDSummaryResults.cpp"
