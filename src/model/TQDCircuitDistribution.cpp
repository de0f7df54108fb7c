#include "TQDCircuitDistribution.h"

#include "TKXLanguageObject.h"
#include "TQDCircuit.h"
#include "TQDCircuitPipe.h"
#include "TQDCircuitPump.h"
#include "enums/KXEnumClassesCircuit.h"

namespace {

struct DistributionKind
{
    const QMetaObject *circuit;
    const QMetaObject *distribution;
    const char *adapter;
};

// Which distribution a circuit of exactly the class gets, and the page that shows its distributions.
const DistributionKind kKinds[] = {
    {&TQDCircuitHeat::staticMetaObject, &TQDCircuitDistributionHeatDHW::staticMetaObject, "TBACircu51CircuitHeatDistribution"},
    {&TQDCircuitDHW::staticMetaObject, &TQDCircuitDistributionHeatDHW::staticMetaObject, "TBACircu51CircuitHeatDistribution"},
    {&TQDCircuitCold::staticMetaObject, &TQDCircuitDistributionCooling::staticMetaObject, "TBACircu51CircuitColdDistribution"},
    {&TQDCircuitHeatWaterAC::staticMetaObject, &TQDCircuitDistributionHeatWaterAC::staticMetaObject, "TBACircu51CircuitHeatDistribution"},
    {&TQDCircuitHeatWaterChiller::staticMetaObject, &TQDCircuitDistributionHeatWaterChiller::staticMetaObject, "TBACircu51CircuitHeatDistribution"},
    {&TQDCircuitColdWaterAC::staticMetaObject, &TQDCircuitDistributionColdWaterAC::staticMetaObject, "TBACircu51CircuitColdDistribution"},
    {&TQDCircuitColdAir::staticMetaObject, &TQDCircuitDistributionColdAir::staticMetaObject, "TBACircu51AirDistribution"},
    {&TQDCircuitHeatAir::staticMetaObject, &TQDCircuitDistributionHeatAir::staticMetaObject, "TBACircu51AirDistribution"},
};

const DistributionKind *kindFor(const QMetaObject *circuitClass)
{
    for (const DistributionKind &kind : kKinds)
        if (kind.circuit == circuitClass)
            return &kind;
    return nullptr;
}

// A distribution's pipe list and pump list, made once the factory is there.
void createPipesAndPumps(TKXBusinessObject *distribution)
{
    if (!distribution->oGetFactory())
        return;
    if (!distribution->oGetChildOfClass(&TQDCircuitPipes::staticMetaObject, true))
        distribution->oCreateChild(&TQDCircuitPipes::staticMetaObject);
    if (!distribution->oGetChildOfClass(&TQDCircuitPumps::staticMetaObject, true))
        distribution->oCreateChild(&TQDCircuitPumps::staticMetaObject);
}

} // namespace

// --- the list --------------------------------------------------------------------------------------------

TQDCircuitDistributions::TQDCircuitDistributions(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitDistributions::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
}

const QMetaObject *TQDCircuitDistributions::oDistributionClassFor(const QMetaObject *circuitClass)
{
    const DistributionKind *kind = kindFor(circuitClass);
    return kind ? kind->distribution : nullptr;
}

QString TQDCircuitDistributions::strAdapterFor(const QMetaObject *circuitClass)
{
    const DistributionKind *kind = kindFor(circuitClass);
    return kind ? QString::fromLatin1(kind->adapter) : QString();
}

void TQDCircuitDistributions::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    if (!oParent())
        return;
    if (const QMetaObject *meta = oDistributionClassFor(oParent()->metaObject()))
        oCreateChild(meta);
}

void TQDCircuitDistributions::pFindAdapter(const QList<TKXBAObject *> &adapters)
{
    if (oParent()) {
        const QString adapter = strAdapterFor(oParent()->metaObject());
        if (!adapter.isEmpty())
            SetAdapterClass(adapter);
    }
    TQDBuildingPart::pFindAdapter(adapters);
}

// --- distribution node -----------------------------------------------------------------------------------

TQDCircuitDistribution::TQDCircuitDistribution(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitDistribution::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(1);
}

void TQDCircuitDistribution::OnFactorySet()
{
    TQDBuildingPart::OnFactorySet();
    createPipesAndPumps(this);
}

// --- distributions ---------------------------------------------------------------------------------------

TQDCircuitDistributionBasic::TQDCircuitDistributionBasic(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitDistributionBasic::OnFactorySet()
{
    TQDBuildingPart::OnFactorySet();
    createPipesAndPumps(this);
}

void TQDCircuitDistributionBasic::pCheckInput(bool &ok)
{
    TQDBuildingPart::pCheckInput(ok);
    for (TKXDBObject *child : children())
        child->pCheckInput(ok);
}

TQDCircuitDistributionHeatDHW::TQDCircuitDistributionHeatDHW(QObject *owner) : TQDCircuitDistributionBasic(owner) {}

void TQDCircuitDistributionHeatDHW::OnLanguageSet()
{
    TQDCircuitDistributionBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_enumerations.isEmpty())
        return;
    m_enumerations.add<TQDNetworkType>(this, language);
    m_enumerations.add<TQDDistributionType>(this, language);
    m_enumerations.add<TQDCirculation>(this, language);
    m_enumerations.add<TQDDHWSystemType>(this, language);
    m_bZ = true;
}

void TQDCircuitDistributionHeatDHW::OnFactorySet()
{
    TQDCircuitDistributionBasic::OnFactorySet();
    m_bZ = true;
}

void TQDCircuitDistributionHeatDHW::pDone()
{
    m_enumerations.free();
    TQDCircuitDistributionBasic::pDone();
}

TQDCircuitDistributionCooling::TQDCircuitDistributionCooling(QObject *owner) : TQDCircuitDistributionBasic(owner) {}

void TQDCircuitDistributionCooling::OnLanguageSet()
{
    TQDCircuitDistributionBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_enumerations.isEmpty())
        return;
    m_enumerations.add<TQDPipePlacement>(this, language);
}

void TQDCircuitDistributionCooling::pDone()
{
    m_enumerations.free();
    TQDCircuitDistributionBasic::pDone();
}

void TQDCircuitDistributionColdWaterAC::Setneta_c_ac_d(const TKXCurrency &value)
{
    if (bLoading() || bReading()) {
        m_neta_c_ac_d = value;
        return;
    }
    pSetValue(m_neta_c_ac_d, value);
}

#include "moc_TQDCircuitDistribution.cpp"
