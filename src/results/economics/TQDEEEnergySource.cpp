#include "TQDEEEnergySource.h"

#include "TKXEnergySource.h"

TQDEEEnergySource::TQDEEEnergySource(QObject *owner) : TQDObjectResult(owner) {}

void TQDEEEnergySource::pSetEnergySource(TKXEnergySource *source)
{
    m_source = source;
}

TKXEnergySource *TQDEEEnergySource::oGetEnergySource() const
{
    return qobject_cast<TKXEnergySource *>(m_source.data());
}

TKXCurrency TQDEEEnergySource::GetnUnitPrice() const
{
    return m_source ? oGetEnergySource()->GetnUnitPrice() : TKXCurrency();
}

TKXCurrency TQDEEEnergySource::GetnPricekWh() const
{
    if (!oGetEnergySource() || oGetEnergySource()->GetnHi() == TKXCurrency())
        return {};
    return TKXCurrency(oGetEnergySource()->GetnUnitPrice().toDouble() / oGetEnergySource()->GetnHi().toDouble());
}

TKXCurrency TQDEEEnergySource::GetnSum_Unit() const
{
    if (!oGetEnergySource() || oGetEnergySource()->GetnHi() == TKXCurrency())
        return {};
    return TKXCurrency(m_nSum_kWh.toDouble() / oGetEnergySource()->GetnHi().toDouble());
}

TKXCurrency TQDEEEnergySource::GetnSum_Money() const
{
    if (!oGetEnergySource() || oGetEnergySource()->GetnHi() == TKXCurrency())
        return {};
    return TKXCurrency(m_nSum_kWh.toDouble() * oGetEnergySource()->GetnUnitPrice().toDouble() / oGetEnergySource()->GetnHi().toDouble() +
                       oGetEnergySource()->GetnBasicPrice().toDouble());
}

TKXCurrency TQDEEEnergySource::GetnCostDevelopmentPercent() const
{
    return m_source ? oGetEnergySource()->GetnCostDevelopmentPercent() : TKXCurrency();
}

#include "moc_TQDEEEnergySource.cpp"
