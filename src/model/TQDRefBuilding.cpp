#include "TQDRefBuilding.h"

#include "TKXResult.h"
#include "TQDEnEVResult.h"

TQDRefBuilding::TQDRefBuilding(QObject *owner) : TQDBuildingContainer(owner) {}

void TQDRefBuilding::pInit()
{
    TQDBuildingContainer::pInit();
    SetAdapterClass(QStringLiteral("TBARefBuilding"));
    SetbRefBuilding(true);
    m_simplifiedDHW = true;
    m_simplifiedHeating = true;
    m_nh_G_DHW = TKXCurrency(3.0);
    m_in_G_DHW = 1;
    m_nh_G_Heating = TKXCurrency(3.0);
    m_in_G_Heating = 1;
}

void TQDRefBuilding::pDone()
{
    kxFree(m_enevResults);
    m_enevResults = nullptr;
    TQDBuildingContainer::pDone();
}

void TQDRefBuilding::OnLanguageSet()
{
    TQDBuildingContainer::OnLanguageSet();
    if (m_enevResults || !oGetLanguage())
        return;
    m_enevResults = kxCreate<TQDEnEVResult>(this);
    m_enevResults->pSetLanguage(oGetLanguage());
    m_enevResults->SetoParent(this);
}

TQDEnEVResult *TQDRefBuilding::GetoEnEVResults() const
{
    return m_enevResults;
}

TKXCurrency TQDRefBuilding::nGetANGF() const
{
    TKXResult *result = m_enevResults ? m_enevResults->GetoANGF() : nullptr;
    return result ? result->GetnValue() : TKXCurrency();
}

TKXCurrency TQDRefBuilding::nGetVe() const
{
    TKXResult *result = m_enevResults ? m_enevResults->GetoVe() : nullptr;
    return result ? result->GetnValue() : TKXCurrency();
}

#include "moc_TQDRefBuilding.cpp"
