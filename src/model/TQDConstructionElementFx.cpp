// The temperature-correction factor F_x of an element, the F_x kind handed to the kernel, and the
// predicates and derived values around them.

#include "KernelCounterpart.h"
#include "TKXBPWindow.h"
#include "TQDConstructionElement.h"
#include "TQDKernelProfile.h"
#include "TQDZone.h"
#include "enums/TQDGlazingValues.h"

namespace {

using Type = KXEnums::QDConstructionType;

// a below 5 m, b from 5 m to 10 m inclusive, c above 10 m of the characteristic dimension.
double byDimension(TKXCurrency dimension, double a, double b, double c)
{
    if (dimension < TKXCurrency(5.0))
        return a;
    if (dimension <= TKXCurrency(10.0))
        return b;
    return c;
}

bool isSeparation(Type t)
{
    return t == Type::WallToZone || t == Type::WallToUnheated || t == Type::CeilingToZone;
}

} // namespace

TKXCurrency TQDConstructionElement::nGetCharacteristicDimension() const
{
    if (m_nABasePlate == TKXCurrency() || m_nUBasePlate == TKXCurrency())
        return TKXCurrency();
    return TKXCurrency(m_nABasePlate.toDouble() / (0.5 * m_nUBasePlate.toDouble()));
}

TKXCurrency TQDConstructionElement::nGetThermalResistance() const
{
    const TKXCurrency u = GetnUWert();
    return u == TKXCurrency() ? TKXCurrency(-1.0) : TKXCurrency(1.0 / u.toDouble());
}

bool TQDConstructionElement::bZoneHeatedForFx() const
{
    TQDZone *zone = oGetAdjacentZone();
    if (!zone || !zone->bIsHeated())
        return false;
    if (TQDKernelProfile *profile = zone->oGetProfile())
        return profile->Getftheta_i_h_setpoint() >= TKXCurrency(19.0);
    return true;
}

TKXCurrency TQDConstructionElement::GetnFX() const
{
    const TKXCurrency dimension = nGetCharacteristicDimension();
    const TKXCurrency u = GetnUWert();
    const bool highResistance = u != TKXCurrency() && 1.0 / u.toDouble() > 1.0;
    const Type t = m_eConstructionType;
    double fx = 1.0;
    switch (t) {
    case Type::WallToZone:
    case Type::CeilingToZone:
        switch (m_eConstructionWallCeiling) {
        case 0:
        case 1: fx = 0.8; break;
        case 2: fx = 0.5; break;
        case 3:
            fx = m_eGlazingGlazedBuffer == 0 ? 0.8 : m_eGlazingGlazedBuffer == 1 ? 0.7 : m_eGlazingGlazedBuffer == 2 ? 0.5 : 1.0;
            break;
        case 4:
            fx = m_ePerimeterInsualtion != 0 ? byDimension(dimension, 0.55, 0.50, 0.45)
                                             : byDimension(dimension, 0.70, 0.65, 0.55);
            break;
        default: break;
        }
        break;
    case Type::WallToGround:
        fx = highResistance ? 0.6 : 0.4;
        break;
    case Type::BasementFloor:
        fx = highResistance ? byDimension(dimension, 0.45, 0.40, 0.35) : byDimension(dimension, 0.30, 0.25, 0.20);
        break;
    case Type::FloorSlabOnGround:
        if (!bZoneHeatedForFx())
            fx = highResistance ? byDimension(dimension, 0.55, 0.50, 0.35) : byDimension(dimension, 0.20, 0.15, 0.10);
        else if (m_ePerimeterInsualtion == 0)
            fx = highResistance ? byDimension(dimension, 0.60, 0.50, 0.35) : byDimension(dimension, 0.45, 0.40, 0.25);
        else if (m_ePerimeterInsualtion == 1)
            fx = byDimension(dimension, 0.30, 0.25, 0.20);
        else if (m_ePerimeterInsualtion == 2)
            fx = byDimension(dimension, 0.25, 0.20, 0.15);
        break;
    case Type::ElevatedFloor:
        fx = 0.9;
        break;
    case Type::Window:
    case Type::Door:
        if (TQDConstructionElement *host = oGetHost())
            return host->GetnFX();
        break;
    default:
        break;
    }
    TKXCurrency result(fx);
    if ((t == Type::FloorSlabOnGround || t == Type::BasementFloor) && m_bGroundWater && bZoneHeatedForFx())
        result = TKXCurrency(result.toDouble() * 1.15);
    return result;
}

int TQDConstructionElement::iGetFxKind() const
{
    const auto perimeterKind = [this] { return GetbPerimeterInsulation() ? 14 : 15; };
    switch (m_eConstructionType) {
    case Type::Roof: return 1;
    case Type::WallToGround: return 9;
    case Type::ElevatedFloor: return 16;
    case Type::BasementFloor: return 8;
    case Type::FloorSlabOnGround:
        switch (m_ePerimeterInsualtion) {
        case 0: return m_bGroundWater ? 11 : 10;
        case 1: return m_bGroundWater ? 13 : 12;
        case 2: return m_bGroundWater ? 19 : 18;
        default: return 0;
        }
    case Type::WallToZone:
        if (!bIsFxApplicable())
            return 21;
        switch (m_eConstructionWallCeiling) {
        case 1: return 3;
        case 2: return 4;
        case 3: return m_eGlazingGlazedBuffer <= 2 ? 5 + m_eGlazingGlazedBuffer : 21;
        case 4: return perimeterKind();
        default: return 21;
        }
    case Type::CeilingToZone:
        if (!bIsFxApplicable())
            return 21;
        switch (m_eConstructionWallCeiling) {
        case 0: return 2;
        case 1: return 3;
        case 2: return 4;
        case 4: return perimeterKind();
        default: return 21;
        }
    case Type::Window:
    case Type::Door:
        if (TQDConstructionElement *host = oGetHost())
            return host->iGetFxKind();
        return 0;
    default:
        return 0;
    }
}

bool TQDConstructionElement::bIsFxApplicable() const
{
    TQDZone *zone = oGetAdjacentZone();
    if (!zone)
        return false;
    if (!zone->GetbEnableFxCalculation())
        return false;
    TQDZone *other = oGetOtherZone();
    if (!other)
        return true;
    return other->GetIsUnconditionedZone() || zone->bIsCooled() || other->bIsCooled();
}

bool TQDConstructionElement::bCanCalculateFx() const
{
    return bIsFxApplicable() && isSeparation(m_eConstructionType);
}

bool TQDConstructionElement::bIsGroundFxDisabled() const
{
    TQDZone *zone = oGetAdjacentZone();
    if (!zone || !bIsGroundElement())
        return false;
    if (zone->bIsCooled())
        return true;
    return !bIsFxApplicable();
}

bool TQDConstructionElement::bIsSeparationFxDisabled() const
{
    TQDZone *zone = oGetAdjacentZone();
    if (!zone || !isSeparation(m_eConstructionType))
        return false;
    if (!zone->GetbEnableFxCalculation() || zone->bIsCooled())
        return true;
    return !m_bCalcFx;
}

bool TQDConstructionElement::bAdjoinsUnconditionedZoneType1() const
{
    for (TQDZone *zone : {oGetAdjacentZone(), oGetOtherZone()})
        if (zone && zone->GetIsUnconditionedZone()
            && zone->GeteUnconditionedZoneType() == KXEnums::QDUnconditionedZoneType::Attic)
            return true;
    return false;
}

bool TQDConstructionElement::bIsWindowToGlazedBuffer() const
{
    if (!bIsOfType(Type::Window) || GetaOtherAdjacentToZoneGUID().isEmpty())
        return false;
    TQDZone *zone = oGetOtherZone();
    if (!zone)
        zone = oGetAdjacentZone();
    if (!zone || !zone->GetIsUnconditionedZone())
        return false;
    const int kind = int(zone->GeteUnconditionedZoneType());
    return kind == 1 || kind == 2;
}

TKXCurrency TQDConstructionElement::nGetGlazedBufferGlazingFactor() const
{
    TKXBPTransparentConstruction *buffer = oGetGlazedBufferConstruction();
    return buffer ? TQDGlazingValues::nGetGlazingFactor(buffer->GeteGlazing()) : TKXCurrency(1.0);
}

TKXCurrency TQDConstructionElement::nGetGlazedBufferTransmission() const
{
    // The transparent construction keeps no light transmittance of its own: the glazing's table value.
    TKXBPTransparentConstruction *buffer = oGetGlazedBufferConstruction();
    if (!buffer)
        return TKXCurrency();
    const double tD65 = TQDGlazingValues::nGetLightTransmittance(buffer->GeteGlazing()).toDouble();
    return TKXCurrency(tD65 * buffer->GetnF_F().toDouble() / 100.0 * buffer->GetnK2().toDouble() * 0.85);
}

TKXCurrency TQDConstructionElement::nGetKernelValue(const QString &name) const
{
    // The transfer object answers through its published method; the model does not know its class.
    TKXCurrency value;
    if (auto *counterpart = dynamic_cast<QObject *>(oGetKernelObject()))
        QMetaObject::invokeMethod(counterpart, "nGetKernelValue", Qt::DirectConnection, Q_RETURN_ARG(TKXCurrency, value),
                                  Q_ARG(QString, name));
    return value;
}
