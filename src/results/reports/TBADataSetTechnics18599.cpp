#include "TBADataSetTechnics18599.h"

#include "ClassRegistry.h"
#include "TKXDBObject.h"

using ReportTables::Column;
using Grid = TBADataSetTechnics18599::Grid;
using Table = TBADataSetTechnics18599::Table;

namespace {

// Short for the long lists of the grids below.
Column col(const char *caption, const char *properties, int width, bool right = false)
{
    return ReportTables::column(caption, properties, width, right);
}

Grid grid(const char *classes, QList<Column> columns)
{
    return {QString::fromLatin1(classes), std::move(columns)};
}

Grid pipes()
{
    return grid("\"TQDCircuitPipeHeatDHW\"",
                {col("Name(Rohrleitungen)", "aName", 190), col("Art", "oPipeType", 150),
                 col("Position", "oPositionType", 150), col("Länge [m]", "nL_Pipe", 75, true),
                 col("U-Wert [W/m²K]", "nU", 75, true)});
}

Grid pumps(bool rightAligned = false)
{
    return grid("\"TQDCircuitPumpHeatDHW\"",
                {col("Name(Pumpen)", "aName", 190), col("Art", "oDimensioningPump", 150),
                 col("Regelung", "oPumpControl", 150), col("Dimensionierung [W]", "nP_Pump", 150, rightAligned)});
}

Grid technicCircuit(const char *classes)
{
    return grid(classes, {col("Name(Technikkreise)", "aName", 190), col("Art", "oDirectIndirect", 150),
                          col("Erzeugereinheiten", "aLinkedGUs", 300)});
}

Grid technicEmission(const char *classes)
{
    return grid(classes, {col("Name(Übergaben)", "aName", 190), col("Bedarfsdeckung", "oDemandACS", 300),
                          col("Deckung [%]", "nContribution", 150, true)});
}

QList<Table> makeTables()
{
    const char *const heatUnits = "\"TQDGUHeating\",\"TQDGeneratorHeat\",\"TQDStorage\"";
    QList<Table> tables;
    tables << Table{"Tabelle_GU_heating",
                    "TQDCircuits",
                    "TQDGUsHeating",
                    grid(heatUnits, {col("Name(Erzeugung)", "aName", 190),
                                     col("Art", "oGenerationType,oBoilerType,oHeatPumpDrive,oHeatPumpType", 150),
                                     col("Energieträger, (fP)", "oEnergySource,nPEFactor", 150),
                                     col("Vorlauf; Rücklauf [C°]", "nTheta_VA,nTheta_RA", 75, true),
                                     col("Nennleistung [kW]", "nQdotN,nQdot_N_max", 75)}),
                    {{"TQDCircuitsHeat",
                      {grid("\"TQDCircuitHeat\"", {col("Name(Verteilkreise)", "aName", 190),
                                                   col("Art", "oDirectIndirect,oEmissionType,oPipeType", 150),
                                                   col("Erzeugereinheiten", "oZone,aLinkedGUs", 300)}),
                       pipes(), pumps(),
                       grid("\"TQDCircuitEmissionHeating\"",
                            {col("Name(Übergaben)", "aName", 190), col("Art", "oEmissionType", 150),
                             col("Regelung", "aControlType", 150), col("Zone", "oZone", 75),
                             col("Deckung [%]", "nContribution", 75, true)})}}}};
    tables << Table{"Tabelle_GU_dhw",
                    "TQDCircuits",
                    "TQDGUsDHW",
                    grid(heatUnits,
                         {col("Name(Erzeugung)", "aName", 140), col("Heizung u. TWW", "bIsCombinedGenerator", 50),
                          col("Art", "oGenerationType,oBoilerType,oHeatPumpType,oCollectorType,oDHWStorageType", 150),
                          col("Energieträger, (fP)", "oEnergySource,nPEFactor", 150),
                          col("Vorlauf; Rücklauf [C°]", "nTheta_VA,nTheta_RA", 75),
                          col("Nennleistung [kW]", "nQdotN,nQdot_N_max", 75, true)}),
                    {{"TQDCircuitsDHW",
                      {grid("\"TQDCircuitHeat\",\"TQDCircuitDHW\"",
                            {col("Name(Verteilkreise)", "aName", 190),
                             col("Art", "oDirectIndirect,oEmissionType,oPipeType", 150),
                             col("Erzeugereinheiten", "aLinkedGUs", 300)}),
                       pipes(), pumps(),
                       grid("\"TQDCircuitEmissionDHW\"", {col("Name(Übergaben)", "aName", 190), col("Zone", "oZone", 300),
                                                         col("Deckung [%]", "nContribution", 150, true)})}}}};
    tables << Table{"Tabelle_GU_cooling",
                    "TQDCircuits",
                    "TQDGUsCooling",
                    grid("\"TQDGUCooling\",\"TQDGeneratorCooling\",\"TQDStorage\",\"TQDCircuitPumpPrimaryCircuit\","
                         "\"TQDCircuitPumpReCooling\"",
                         {col("Name(Erzeugung)", "aName", 190), col("Art", "oChiller,oOperationModePumps", 300),
                          col("Primärkreis Vorlauf; Rücklauf [C°]", "nTheta_VA,nTheta_RA", 150)}),
                    {{"TQDCircuitsCold",
                      {grid("\"TQDCircuitCold\",\"TQDCircuitDHW\"",
                            {col("Name(Verteilkreise)", "aName", 190), col("Art", "oDirectIndirect", 150),
                             col("Erzeugereinheiten", "aLinkedGUs", 300)}),
                       grid("\"TQDCircuitEmissionCold\"", {col("Name(Übergaben)", "aName", 190), col("Zone", "oZone", 300),
                                                          col("Deckung [%]", "nContribution", 150, true)})}}}};
    tables << Table{"Tabelle_GU_RLT",
                    "TQDCircuits",
                    "TQDGUsACS",
                    grid("\"TQDGUACS\",\"TQDCircuitPumpPrimaryCircuit\",\"TQDCircuitPumpReCooling\"",
                         {col("Name(Erzeugung)", "aName", 490),
                          col("Systemtemperatur Vorlauf; Rücklauf [C°]", "nTheta_VA,nTheta_RA", 150)}),
                    {{"TQDCircuitsHeatAir",
                      {grid("\"TQDCircuitHeatAir\",\"TQDCircuitDHW\"",
                            {col("Name(Verteilkreise)", "aName", 190), col("Art", "oDirectIndirect", 300),
                             col("Erzeugereinheiten", "aLinkedGUs", 150)}),
                       grid("\"TQDCircuitEmissionHeatAir\"",
                            {col("Name(Übergaben)", "aName", 190), col("Zone", "oZone", 300),
                             col("Nutzungsgrad", "neta_vh_ce", 75, true), col("Deckung [%]", "nContribution", 75, true)})}},
                     {"TQDCircuitsColdAir",
                      {grid("\"TQDCircuitColdAir\"", {col("Name(Verteilkreise)", "aName", 190),
                                                      col("Art", "oDirectIndirect", 150),
                                                      col("Erzeugereinheiten", "aLinkedGUs", 300)}),
                       grid("\"TQDCircuitEmissionColdAir\"",
                            {col("Name(Übergaben)", "aName", 190), col("Zone", "oZone", 300),
                             col("Nutzungsgrad", "neta_vc_ce", 75, true),
                             col("Deckung [%]", "nContribution", 75, true)})}}}};
    tables << Table{"Tabelle_TK",
                    "TQDCircuitsTechnic",
                    nullptr,
                    {},
                    {{"TQDCircuitsHeatWaterAC",
                      {technicCircuit("\"TQDCircuitHeatWaterAC\""), pipes(), pumps(),
                       technicEmission("\"TQDCircuitEmissionHeatWaterForAC\"")}},
                     {"TQDCircuitsColdWaterAC",
                      {technicCircuit("\"TQDCircuitColdWaterAC\""), pumps(true),
                       technicEmission("\"TQDCircuitEmissionColdWaterForAC\"")}},
                     {"TQDCircuitsHeatWaterChiller",
                      {technicCircuit("\"TQDCircuitHeatWaterChiller\""), pipes(), pumps(true),
                       technicEmission("\"TQDCircuitEmissionHeatWaterForChiller\"")}}}};
    return tables;
}

TKXDBObject *childOfClass(const TKXDBObject *parent, const char *className)
{
    const QMetaObject *meta = parent ? ClassRegistry::instance().find(QString::fromLatin1(className)) : nullptr;
    return meta ? parent->oGetChildOfClass(meta, true) : nullptr;
}

QString gridText(TKXDBObject *object, const Grid &grid)
{
    return ReportTables::strListTable(object, grid.columns,
                                      {.showContainer = true, .childLevels = 7, .classFilter = grid.classFilter});
}

} // namespace

TBADataSetTechnics18599::TBADataSetTechnics18599(QObject *owner) : TKXBADataSet(owner)
{
    aDataSetName = QStringLiteral("TechnicSum");
}

const QList<Table> &TBADataSetTechnics18599::tables()
{
    static const QList<Table> all = makeTables();
    return all;
}

void TBADataSetTechnics18599::pSetObject(TKXDBObject *technic)
{
    m_technic = technic;
    pClearObjects();
    pAddObject(technic);
    pFill();
}

bool TBADataSetTechnics18599::pFill()
{
    FoTables.clear();
    TKXDBObject *units = childOfClass(m_technic, "TQDGenerationUnits");
    TKXDBObject *circuits = childOfClass(m_technic, "TQDCircuits");
    if (!units || !circuits)
        return true;
    for (const Table &table : tables()) {
        TKXDBObject *container = childOfClass(m_technic, table.circuitContainer);
        if (!container)
            continue;
        QStringList grids;
        if (table.unitList)
            grids << gridText(childOfClass(units, table.unitList), table.unitGrid);
        for (const auto &[listClass, circuitGrids] : table.circuitLists) {
            const TKXDBObject *list = childOfClass(container, listClass);
            if (!list)
                continue;
            for (TKXDBObject *circuit : list->children())
                for (const Grid &grid : circuitGrids)
                    grids << gridText(circuit, grid);
        }
        FoTables.appendNameValue(QString::fromLatin1(table.name), ReportTables::strJoinTables(grids));
    }
    return true;
}
