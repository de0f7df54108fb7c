#include "TQDStorage.h"

#include "ModelClassNames.h"
#include "TQDGenerationUnit.h"

// --- storage list -----------------------------------------------------------------------------------------

void TQDStorages::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
}

void TQDStorages::OnAddChild(QObject *sender)
{
    TQDBuildingPart::OnAddChild(sender);
    oCreateChild<TQDStorage>();
}

// --- storage ----------------------------------------------------------------------------------------------

void TQDStorage::pInit()
{
    TQDBuildingPart::pInit();
    SetiImageIndex(0);
    SetbStorageGeneratorSameRoom(true);
    m_iAgeStorage = 1990;
}

void TQDStorage::pDone()
{
    m_enumerations.pFree();
    TQDBuildingPart::pDone();
}

void TQDStorage::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    m_enumerations.pCreate<TQDAmbientType, TQDDHWElectricStorageType, TQDDHWStorageType, TQDStoragePositioningType>(
        this, oGetLanguage());
    // The defaults come before the stored values, which win.
    for (auto setter : {&TQDStorage::Setbq_B_s, &TQDStorage::SetbUA_sb_s, &TQDStorage::SetbV_s,
                        &TQDStorage::SetbV_s_sol, &TQDStorage::SetbV_s_aux, &TQDStorage::SetbP_pumpe,
                        &TQDStorage::SetbAdoptGeometry})
        (this->*setter)(true);
    SetePositioningType(KXEnums::QDStoragePositioningType(0));
    SeteAmbientType(KXEnums::QDAmbientType(1));
    SetnTheta_i_Annual(TKXCurrency(21.0));
    SeteDHWStorageType(KXEnums::QDDHWStorageType(0));
    SeteDHWElectricStorageType(KXEnums::QDDHWElectricStorageType(0));
}

TQDDHWStorageType *TQDStorage::GetoDHWStorageType() const
{
    return m_enumerations.oShow<TQDDHWStorageType>(int(m_eDHWStorageType));
}

void TQDStorage::pAdoptGeometry() const
{
    if (!m_bAdoptGeometry)
        return;
    TKXDBObject *unit = nullptr;
    for (const char *className : {"TQDGUHeating", "TQDGUDHW"}) {
        for (TKXDBObject *o = oParent(); o && !unit; o = o->oParent())
            if (ModelClassNames::bIsExactly(o, className))
                unit = o;
        if (unit)
            break;
    }
    auto *heatUnit = qobject_cast<TQDBasicGU *>(unit);
    if (!heatUnit)
        return;
    m_nL = heatUnit->GetnL();
    m_nB = heatUnit->GetnB();
    m_in_G = heatUnit->Getin_G();
    m_nh_G = heatUnit->Getnh_G();
}

TKXCurrency TQDStorage::GetnL() const { pAdoptGeometry(); return m_nL; }
TKXCurrency TQDStorage::GetnB() const { pAdoptGeometry(); return m_nB; }
TKXCurrency TQDStorage::Getnh_G() const { pAdoptGeometry(); return m_nh_G; }
qint32 TQDStorage::Getin_G() const { pAdoptGeometry(); return m_in_G; }

QString TQDStorage::GetaAmbientZone() const
{
    if (!m_ambientZone && !m_aAmbientZone.isEmpty())
        m_ambientZone = oGetZoneByGUID(m_aAmbientZone);
    return m_ambientZone ? m_ambientZone->GetaGUID() : QString();
}

void TQDStorage::SetaAmbientZone(const QString &value)
{
    if (GetaAmbientZone() == value)
        return;
    m_ambientZone = value.isEmpty() ? nullptr : oGetZoneByGUID(value);
    m_aAmbientZone = value;
    pChanged();
}

void TQDStorage::pSetStandardValues(const QList<TKXCurrency> &values)
{
    const std::pair<bool, TKXCurrency *> pairs[] = {{m_bq_B_s, &m_nq_B_s},     {m_bV_s, &m_nV_s},
                                                    {m_bP_pumpe, &m_nP_Pumpe}, {m_bUA_sb_s, &m_nUA_sb_s},
                                                    {m_bV_s_sol, &m_nV_s_sol}, {m_bV_s_aux, &m_nV_s_aux}};
    for (qsizetype i = 0; i < values.size() && i < qsizetype(std::size(pairs)); ++i)
        if (pairs[i].first)
            *pairs[i].second = values[i];
}

#include "moc_TQDStorage.cpp"
