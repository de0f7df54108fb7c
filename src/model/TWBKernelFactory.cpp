#include "TWBKernelFactory.h"

#include "TKXEnergySource.h"
#include "TQDBuilding.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDObjectResults.h"
#include "TQDSummaryResults.h"
#include "TQDZone.h"
#include "TQDZones.h"

namespace TWBKernelFactory {

namespace {

double curve(const DwellingLimitRow &row, const DwellingLimitTable &table, double aToVe, double netFloorArea)
{
    double value = 0;
    if (aToVe < table.lowerBound)
        value = row.below;
    else if (aToVe < table.upperBound)
        value = row.constant + row.linear * aToVe + row.inverse / aToVe;
    else
        value = row.above;
    if (row.floorAreaTerm)
        value += table.floorAreaNumerator / (table.floorAreaOffset + netFloorArea);
    return value;
}

double typeFactor(const DwellingLimitInputs &inputs, const DwellingLimitTable &table)
{
    return inputs.buildingType == 1 ? table.buildingTypeOneFactor : 1.0;
}

TQDZone *firstZone(TQDBuildingContainer *building)
{
    auto *dwelling = qobject_cast<TQDBuilding *>(building);
    TQDZones *zones = dwelling ? dwelling->oGetZones() : nullptr;
    return zones ? zones->oGetFirstZone() : nullptr;
}

// The zone's envelope area: the area total of its residential H'T result list, which is the container
// "Transmission nach Bauteiltyp" (the "Ignore" container repeats the same elements, so it is not added
// again). The residential list is the one the dwelling check and the residential envelope area read.
double envelopeArea(TQDZone *zone)
{
    TQDHTResultList *list = zone->oGetWBHTResultList();
    if (!list || !list->oByConstructionType())
        return 0;
    return list->oByConstructionType()->GetnA().toDouble();
}

} // namespace

const DwellingLimitTable &dwellingLimitTable()
{
    // EnEV 2002/2004 Anhang 1 Tabelle 1 (which EnEV 2007 kept for dwellings): H'T = 0.30 + 0.15 / (A/Ve) and
    // Q''p = 50.94 + 75.29 · A/Ve + 2600 / (100 + A_N), A/Ve taken between 0.2 and 1.05; both agree with
    // every row of the published table. The factor 1.4 is the 140 % allowed for existing buildings.
    // EDITABLE DEFAULT, not confirmed by a source at hand: the electric-DHW row. The program has always
    // used 83.8 / 68.74 + 75.29 · A/Ve / 147.79; the EnEV 2004 table reads 88.00 / 72.94 + 75.29 · A/Ve /
    // 152.00. Kept until the EnEV 2007 text is checked; correcting it is a change of that one row
    // (docs/dwelling-limit-values.md).
    static const DwellingLimitTable table{
        .lowerBound = 0.2,
        .upperBound = 1.05,
        .floorAreaNumerator = 2600,
        .floorAreaOffset = 100,
        .electricDhwThreshold = 50,
        .buildingTypeOneFactor = 1.4,
        .heatTransfer = {1.05, 0.3, 0, 0.15, 0.44, false},
        .primaryEnergy = {66, 50.94, 75.29, 0, 130, true},
        .primaryEnergyElectricDhw = {83.8, 68.74, 75.29, 0, 147.79, false},
    };
    return table;
}

double nGetHTMax(const DwellingLimitInputs &inputs, const DwellingLimitTable &table)
{
    if (inputs.buildingVe <= 0)
        return 0;
    return curve(table.heatTransfer, table, inputs.aToVe, inputs.netFloorArea) * typeFactor(inputs, table);
}

double nGetQPMax(const DwellingLimitInputs &inputs, const DwellingLimitTable &table)
{
    if (!inputs.hasCarrierResults || inputs.buildingVe <= 0)
        return 0;
    const DwellingLimitRow &row = inputs.electricDhwShare > table.electricDhwThreshold
                                      ? table.primaryEnergyElectricDhw
                                      : table.primaryEnergy;
    return curve(row, table, inputs.aToVe, inputs.netFloorArea) * typeFactor(inputs, table);
}

DwellingLimitInputs dwellingLimitInputs(TQDBuildingContainer *building)
{
    DwellingLimitInputs inputs;
    if (!building)
        return inputs;
    inputs.buildingVe = building->GetnV_e().toDouble();
    inputs.netFloorArea = building->GetnA_NGF().toDouble();
    inputs.buildingType = building->GeteBuildingType();
    if (auto *carriers = building->oGetObjectResults()->oGetChildOfClass<TQDWBEnergySourceResultContainer>(true)) {
        inputs.hasCarrierResults = true;
        inputs.electricDhwShare = carriers->GetnTWWbyidElectrical().toDouble();
    }
    if (TQDZone *zone = firstZone(building)) {
        const double volume = zone->GetnV_e().toDouble();
        inputs.aToVe = volume > 0 ? envelopeArea(zone) / volume : 0;
    }
    return inputs;
}

// A building without zones has no first zone to read: both values are then 0 rather than a value
// for an A/Ve that was never measured.
double nGetHTMax(TQDBuildingContainer *building)
{
    if (!firstZone(building))
        return 0;
    return nGetHTMax(dwellingLimitInputs(building));
}

double nGetQPMax(TQDBuildingContainer *building)
{
    if (!firstZone(building))
        return 0;
    return nGetQPMax(dwellingLimitInputs(building));
}

void pFillCarrierResults(TQDBuildingContainer *building)
{
    TQDObjectResults *holder = building ? building->oGetObjectResults() : nullptr;
    auto *carriers = holder ? holder->oGetChildOfClass<TQDWBEnergySourceResultContainer>(true) : nullptr;
    if (!carriers)
        return;
    int all = 0, electric = 0;
    for (TQDObject *object : building->objectsOf(TQDBuildingContainer::GuidKind::Generator)) {
        auto *generator = qobject_cast<TQDGeneratorHeat *>(object);
        bool dhw = false;
        for (TKXDBObject *o = object ? object->oParent() : nullptr; o && !dhw; o = o->oParent())
            dhw = qobject_cast<TQDGUDHW *>(o) != nullptr;
        if (!generator || !dhw)
            continue;
        ++all;
        const TKXEnergySource *source = generator->GetoEnergySource();
        if (source && source->GetaKernelID() == QLatin1String("id_Electrical"))
            ++electric;
    }
    carriers->SetnTWWbyidElectrical(TKXCurrency(all > 0 ? 100.0 * electric / all : 0.0));
}

} // namespace TWBKernelFactory
