#pragma once

class TQDBuildingContainer;

// The residential calculation manager's two class operations: the EnEV 2007 requirement values of a
// dwelling. They need no manager, no kernel and no calculation; they read the building, its first zone
// and its result holder. Dwellings are not calculated here, so the manager is never instantiated and
// these are plain functions of the building.
namespace TWBKernelFactory {

// One requirement curve over the compactness A/Ve:
//   A/Ve below the lower bound:          below
//   lower bound <= A/Ve < upper bound:    constant + linear · A/Ve + inverse / (A/Ve)
//   A/Ve at or above the upper bound:     above
// A row with floorAreaTerm adds 2600 / (100 + A_N) to each of the three.
struct DwellingLimitRow
{
    double below;
    double constant;
    double linear;
    double inverse;
    double above;
    bool floorAreaTerm;
};

// The coefficients in one place, so a corrected row is a change of one line.
struct DwellingLimitTable
{
    double lowerBound;             // A/Ve where the middle formula starts (inclusive)
    double upperBound;             // A/Ve where the upper constant starts (inclusive)
    double floorAreaNumerator;     // the 2600 of 2600 / (floorAreaOffset + A_N)
    double floorAreaOffset;        // the 100 of 2600 / (100 + A_N)
    double electricDhwThreshold;   // electric DHW share in percent above which the electric row applies
    double buildingTypeOneFactor;  // factor for the building type of ordinal 1
    DwellingLimitRow heatTransfer;     // H'T max, W/(m²K)
    DwellingLimitRow primaryEnergy;    // qP max, kWh/(m²a)
    DwellingLimitRow primaryEnergyElectricDhw;   // qP max with mostly electric DHW, kWh/(m²a)
};

// The values the program uses (EnEV 2007 Anhang 1 Tabelle 1 as the program has always used it).
const DwellingLimitTable &dwellingLimitTable();

// The inputs of both values, as read from the building; kept apart so the curves can be checked alone.
struct DwellingLimitInputs
{
    double aToVe = 0;              // the first zone's envelope area / its gross volume; 0 without volume
    double buildingVe = 0;         // the building's gross volume; not positive gives 0
    double netFloorArea = 0;       // A_N
    int buildingType = 0;          // ordinal of the building type
    bool hasCarrierResults = false;   // the result holder has the residential per-carrier container
    double electricDhwShare = 0;   // percent of DHW heated electrically
};

double nGetHTMax(const DwellingLimitInputs &inputs, const DwellingLimitTable &table = dwellingLimitTable());
double nGetQPMax(const DwellingLimitInputs &inputs, const DwellingLimitTable &table = dwellingLimitTable());

// The inputs of a building: a building without zones has A/Ve 0.
DwellingLimitInputs dwellingLimitInputs(TQDBuildingContainer *building);
// H'T max in W/(m²K); 0 for a building without gross volume or without zones.
double nGetHTMax(TQDBuildingContainer *building);
// qP max in kWh/(m²a); 0 without the residential per-carrier results, without gross volume or zones.
double nGetQPMax(TQDBuildingContainer *building);

// Fills the dwelling's per-carrier figures that its qP max reads: the share of the DHW generators (of
// its DHW generation units) that run on electricity, in percent. Nothing without the container.
void pFillCarrierResults(TQDBuildingContainer *building);

} // namespace TWBKernelFactory
