#include "TQDCircuitPipe.h"

#include "TKXLanguageObject.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "enums/KXEnumClassesGeneration.h"

// --- the list --------------------------------------------------------------------------------------------

TQDCircuitPipes::TQDCircuitPipes(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitPipes::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
}

void TQDCircuitPipes::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    const TKXDBObject *distribution = oParent();
    if (!distribution)
        return;
    const QMetaObject *meta = distribution->metaObject();
    if (meta == &TQDCircuitDistributionHeatDHW::staticMetaObject
        || meta == &TQDCircuitDistributionHeatWaterAC::staticMetaObject
        || meta == &TQDCircuitDistributionHeatWaterChiller::staticMetaObject)
        oCreateChild(&TQDCircuitPipeHeatDHW::staticMetaObject);
}

TQDCircuitPipe::TQDCircuitPipe(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitPipe::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(1);
}

// --- pipe sections ---------------------------------------------------------------------------------------

TQDCircuitPipeBasic::TQDCircuitPipeBasic(QObject *owner) : TQDBuildingPart(owner) {}

void TQDCircuitPipeBasic::pAdoptGeometry() const
{
    if (m_bAdoptGeometry)
        TQDBasicCircuit::pCopyGeometry(this, m_nL, m_nB, m_nh_G, m_in_G);
}

TKXCurrency TQDCircuitPipeBasic::GetnL() const { pAdoptGeometry(); return m_nL; }
TKXCurrency TQDCircuitPipeBasic::GetnB() const { pAdoptGeometry(); return m_nB; }
TKXCurrency TQDCircuitPipeBasic::Getnh_G() const { pAdoptGeometry(); return m_nh_G; }
qint16 TQDCircuitPipeBasic::Getin_G() const { pAdoptGeometry(); return m_in_G; }

TQDCircuitPipeHeatDHW::TQDCircuitPipeHeatDHW(QObject *owner) : TQDCircuitPipeBasic(owner) {}

void TQDCircuitPipeHeatDHW::OnLanguageSet()
{
    TQDCircuitPipeBasic::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    // The defaults belong to the first binding only: another language later keeps what was entered.
    if (!language || !m_enumerations.isEmpty())
        return;
    m_enumerations.add<TQDPipeInsulation>(this, language);
    m_enumerations.add<TQDPipeType>(this, language);
    m_enumerations.add<TQDAmbientType>(this, language);
    m_enumerations.add<TQDDHWDecentralType>(this, language);
    m_enumerations.add<TQDPipePositionType>(this, language);
    SetbL(true);
    SetbU(true);
    Setbn_Decentral(true);
    SetbAdoptGeometry(true);
    SetePipeType(2);
    SetePipeInsulation(0);
    m_nTheta_i_Monthly = TKXCurrency(20.0);
    m_nTheta_i_Annual = TKXCurrency(20.0);
    SeteDHWDecentralType(1);
}

void TQDCircuitPipeHeatDHW::pDone()
{
    m_enumerations.free();
    TQDCircuitPipeBasic::pDone();
}

TQDPipeType *TQDCircuitPipeHeatDHW::GetoPipeType() const { return m_enumerations.show<TQDPipeType>(m_ePipeType); }

TQDPipePositionType *TQDCircuitPipeHeatDHW::GetoPositionType() const
{
    return m_enumerations.show<TQDPipePositionType>(m_ePositionType);
}

qint16 TQDCircuitPipeHeatDHW::GeteDHWDecentralType() const
{
    return oGetOwnerOfExactly<TQDCircuitDHW>() ? m_eDHWDecentralType : qint16(0);
}

void TQDCircuitPipeHeatDHW::SetaAmbientZones(const QString &value)
{
    const QStringList zones = value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
    if (bLoading() || bReading()) {
        m_ambientZones = zones;
        return;
    }
    pSetValue(m_ambientZones, zones);
}

void TQDCircuitPipeHeatDHW::pSetStandardValues(TKXCurrency u, TKXCurrency length)
{
    if (m_bU)
        m_nU = u;
    if (m_bL)
        m_nL_Pipe = length;
}

#include "moc_TQDCircuitPipe.cpp"
