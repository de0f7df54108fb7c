#include "TKernelVentilation.h"

#include "AirHandling.h"
#include "BuildingModel.h"
#include "KernelCodes.h"
#include "KernelTransferRules.h"
#include "KernelValues.h"
#include "TKernelZone.h"
#include "TQDMonthlyValues.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "Zone.h"

using din18599::KernelElement;
using kernelvalue::fromKernel;
using kernelvalue::toKernel;
using kernelvalue::toKernelPercent;

namespace {

// Not given to the kernel: it takes its own value. A value the chosen method does not use.
constexpr double kKernelValue = -1.0;
constexpr double kNotUsed = 0.01;

int ordinal(auto value)
{
    return int(value);
}

// The element identifier of the zone a GUID names in the building; empty when there is none.
std::string zoneElementID(const TQDVentilation &ventilation, const QString &guid)
{
    const TQDObject *zone = kerneltransfer::oFindLinked(&ventilation, guid, GuidRegistry::Zones);
    return zone ? zone->strGetElementID().toStdString() : std::string();
}

} // namespace

TKernelVentilation::TKernelVentilation(TKXBusinessObject *modelObject, QObject *owner) : TKernelObject(modelObject, owner)
{
}

TQDVentilation *TKernelVentilation::oGetVentilation() const
{
    return qobject_cast<TQDVentilation *>(oGetModelObject());
}

din18599::Zone *TKernelVentilation::oGetKernelZone() const
{
    const TQDObject *zone = kerneltransfer::oFindOwner<TQDZone>(oGetDomainObject());
    auto *transfer = zone ? dynamic_cast<TKernelZone *>(zone->oGetKernelObject()) : nullptr;
    return transfer ? transfer->oGetKernelZone() : nullptr;
}

KernelElement *TKernelVentilation::oGetKernelElement() const
{
    return oGetKernelZone();
}

TKXCurrency TKernelVentilation::nGetVDot_a() const
{
    // Per m² of net floor area, as the ventilation page shows it beside the air change of use.
    const din18599::Zone *zone = oGetKernelZone();
    const double area = zone ? zone->netFloorArea() : 0.0;
    return area > 0.0 ? fromKernel(zone->usage().number(din18599::usagekey::outdoorAirFlow) / area) : TKXCurrency();
}

void TKernelVentilation::pTransferData()
{
    TQDVentilation *ventilation = oGetVentilation();
    din18599::Zone *zone = oGetKernelZone();
    if (!ventilation || !zone)
        return;
    using namespace din18599;
    ZoneVentilation &zv = zone->ventilation();

    // 1.–4. Location, wind, air tightness: a measured zone sends its n50, any other its category.
    zv.setInteger(ventilationkey::location, ordinal(ventilation->GeteLocatedInBuilding()));
    zv.setNumber(ventilationkey::windExposure, toKernel(ventilation->GetnE_Wind()));
    zv.setNumber(ventilationkey::windShielding, toKernel(ventilation->GetnF_Wind()));
    // The kernel counts an n50 it holds whatever the category, so a zone no longer measured drops the old value.
    if (ventilation->GetbAirTightnessMeasured()) {
        zv.setInteger(ventilationkey::tightnessCategory, 0);
        zv.setNumber(ventilationkey::n50, toKernel(ventilation->GetnN_50()));
    } else {
        zv.setInteger(ventilationkey::tightnessCategory, ordinal(ventilation->GeteAirTightness()));
        zv.erase(ventilationkey::n50);
    }

    // 5. Air exchange with a neighbouring zone.
    pTransferAirExchange(*zone, *ventilation);

    // 6. Without air conditioning the zone is ventilated by its windows.
    if (!ventilation->bZoneHasAirConditioning()) {
        zv.clearType();
        return;
    }
    pTransferSystem(*zone, *ventilation);
}

void TKernelVentilation::pTransferAirExchange(din18599::Zone &zone, TQDVentilation &ventilation) const
{
    din18599::ZoneVentilation &zv = zone.ventilation();
    if (ventilation.GetbAirExchange()) {
        // The zone named before the last change: its exchange ends, and it is forgotten once ended.
        const QString previous = ventilation.strGetPreviousAdjacentZone();
        if (!previous.isEmpty()) {
            const std::string id = zoneElementID(ventilation, previous);
            if (!id.empty()) {
                zv.endExchange(id);
                ventilation.pSetPreviousAdjacentZone(QString());
            }
        }
        const std::string id = zoneElementID(ventilation, ventilation.GetaAdjacentZoneWithAirExchange());
        if (!id.empty())
            zv.setExchange(toKernel(ventilation.GetnVDot_z_Zul()), toKernel(ventilation.GetnVDOT_z_Abl()), id);
    } else {
        const std::string id = zoneElementID(ventilation, ventilation.GetaAdjacentZoneWithAirExchange());
        if (!id.empty())
            zv.endExchange(id);
    }
}

void TKernelVentilation::pTransferSystem(din18599::Zone &zone, TQDVentilation &ventilation) const
{
    using namespace din18599;
    ZoneVentilation &zv = zone.ventilation();
    KernelElement &ac = zone.acConfiguration();

    // 7. and 8. Type and coverage; the box "also runs on days of non-use" ticked means not switched off.
    if (const std::optional<VentilationType> type = kernelcodes::kernelCode(ventilation.GeteVentilationType()))
        zv.setType(*type);
    else
        zv.clearType();
    zv.setInteger(ventilationkey::flowKind, ordinal(ventilation.GeteVolumeFlow()));
    zv.setFlag(ventilationkey::offOnNonUseDays, !ventilation.GetbMechanicalVentilationSwitchedOffWhileNonOperatingTimes());

    // 9. and 10. Heat recovery and humidification.
    ac.setInteger(ackey::heatRecoveryType, ordinal(ventilation.GeteTypeHeatRecovery()));
    ac.setNumber(ackey::heatRecoveryEfficiency, toKernelPercent(ventilation.GetnHeatRecoveryRate()));
    const int humidification = ordinal(ventilation.GeteTypeHumidification());
    if (humidification == 9999) {
        ac.setFlag(ackey::noHumidification, true);
    } else {
        ac.setInteger(ackey::humidificationType, humidification);
        ac.setFlag(ackey::noHumidification, false);
    }

    // 11. Supply temperature: by month, or the set point for every month.
    TQDMonthlyValues *monthly = ventilation.GetoTheta_Zul();
    if (ventilation.GetbIsMonthSetThetaZulActive()) {
        if (monthly)
            for (int month = 0; month < 12; ++month)
                ac.setMonthly(ackey::supplyTemperature, month, toKernel(monthly->GetByIndex(month)));
    } else {
        const double setPoint = toKernel(ventilation.Getntheta_ZUL_setpoint());
        ac.setNumber(airkey::supplyTemperatureSetPoint, setPoint);
        for (int month = 0; month < 12; ++month)
            ac.setMonthly(ackey::supplyTemperature, month, setPoint);
    }

    // 12.–15. Design flows, minimum flow, supply air change and exhaust per m²; -1 leaves them to the kernel.
    ac.setNumber(airkey::exhaustDesignFlow, ventilation.GetbIsVdot_ac_ABL_Design()
                                                ? double(toKernel(ventilation.GetnVdot_ac_ABL_Design()))
                                                : kKernelValue);
    ac.setNumber(airkey::supplyDesignFlow, ventilation.GetbIsVdot_ac_ZUL_Design()
                                               ? double(toKernel(ventilation.GetnVdot_ac_ZUL_Design()))
                                               : kKernelValue);
    zv.setNumber(ventilationkey::mechanicalMinimumFlow, ventilation.GetbVdot_mech_min_design()
                                                            ? double(toKernel(ventilation.GetnVdot_mech_min_design()))
                                                            : kKernelValue);
    // Here the flag asks for the kernel's value (the reverse of the minimum flow's).
    zv.setNumber(ventilationkey::supplyAirChange, ventilation.GetbN_mech_ZUL_design()
                                                      ? kKernelValue
                                                      : double(toKernel(ventilation.GetnN_mech_ZUL_design())));
    zv.setNumber(ventilationkey::exhaustFlowPerArea, ventilation.GetbVdot_Abl()
                                                         ? double(toKernel(ventilation.nGetVDotAblPerArea()))
                                                         : kKernelValue);

    // 16. Fans: efficiencies and pressure drops (modes 0, 1), or the specific fan powers of an existing
    // system (mode 2); the values a mode does not use are marked.
    const int transport = ordinal(ventilation.GeteAirTransportMode());
    if (transport < 2) {
        ac.setNumber(airkey::fanEfficiencyExhaust, toKernelPercent(ventilation.GetnEta_ABL()));
        ac.setNumber(airkey::fanEfficiencySupply, toKernelPercent(ventilation.GetnEta_ZUL()));
        ac.setNumber(airkey::pressureDropExhaust, toKernel(ventilation.GetnDelta_p_ac_ABL()));
        ac.setNumber(airkey::pressureDropSupply, toKernel(ventilation.GetnDelta_p_ac_ZUL()));
        ac.setNumber(airkey::pressureDropDuctExhaust, toKernel(ventilation.GetnDelta_p_const_ABL()));
        ac.setNumber(airkey::pressureDropDuctSupply, toKernel(ventilation.GetnDelta_p_const_ZUL()));
        ac.setNumber(airkey::specificFanPowerSupply, kKernelValue);
        ac.setNumber(airkey::specificFanPowerExhaust, kKernelValue);
    } else if (transport == 2) {
        ac.setNumber(airkey::specificFanPowerSupply, toKernel(ventilation.GetnP_sfp_ZUL_ExistingBuilding()));
        ac.setNumber(airkey::specificFanPowerExhaust, toKernel(ventilation.GetnP_sfp_ABL_ExistingBuilding()));
        for (std::string_view key : {airkey::fanEfficiencyExhaust, airkey::fanEfficiencySupply, airkey::pressureDropExhaust,
                                     airkey::pressureDropSupply, airkey::pressureDropDuctExhaust, airkey::pressureDropDuctSupply})
            ac.setNumber(key, kNotUsed);
    }

    // 17. Design supply temperatures.
    ac.setNumber(airkey::supplySummerDesign, toKernel(ventilation.GetnTheta_ZUL_So_Design()));
    ac.setNumber(airkey::supplyWinterDesign, toKernel(ventilation.GetnTheta_ZUL_Wi_Design()));
}

#include "moc_TKernelVentilation.cpp"
