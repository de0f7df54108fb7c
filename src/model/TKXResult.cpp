#include "TKXResult.h"

namespace {
const char *const kUnitTexts[] = {"m", "m²", "m³", "kW", "kWh", "kWh/a", "-", "W/m²K", "1/m", "°C", "m³/h", "h",
                                  "kWh/mth"};
}

TKXResult::TKXResult(QObject *owner) : TKXBusinessObject(owner) {}

QString TKXResult::strUnitText(int ordinal)
{
    if (ordinal < 0 || ordinal >= int(std::size(kUnitTexts)))
        return QString();
    return QString::fromUtf8(kUnitTexts[ordinal]);
}

QString TKXResult::GetaUnit_ccm() const
{
    return m_iUnit == kUnitsPerYear ? QStringLiteral("kWh/m³a") : GetaUnit();
}

QString TKXResult::GetaUnit_qm() const
{
    return m_iUnit == kUnitsPerYear ? QStringLiteral("kWh/m²a") : GetaUnit();
}

void TKXResult::pReset()
{
    m_nValue = TKXCurrency();
    m_nValue_qm = TKXCurrency();
    m_nValue_ccm = TKXCurrency();
}
