#include "StructureFixture.h"

#include "CoverageMatrix.h"

#include <vector>

using namespace structuretest;

namespace {

class CoverageMatrixTest : public StructureProject
{
protected:
    void SetUp() override
    {
        StructureProject::SetUp();
        if (HasFatalFailure())
            return;
        technic = qobject_cast<TQDTechnic *>(find(variant(0), "TQDTechnic"));
        ASSERT_NE(technic, nullptr);
    }

    // The first column of the row whose cell carries the object; -1 when none does.
    static int columnOf(const CoverageMatrix &matrix, int row, const QObject *object)
    {
        for (int column = 0; column < matrix.iColumns(); ++column)
            if (matrix.object(row, column) == object)
                return column;
        return -1;
    }
    static int rowOf(const CoverageMatrix &matrix, int column, const QObject *object)
    {
        for (int row = 0; row < matrix.iRows(); ++row)
            if (matrix.object(row, column) == object)
                return row;
        return -1;
    }
    // The columns of the row (or rows of the column) that carry the object.
    static std::vector<int> columnsOf(const CoverageMatrix &matrix, int row, const QObject *object)
    {
        std::vector<int> found;
        for (int column = 0; column < matrix.iColumns(); ++column)
            if (matrix.object(row, column) == object)
                found.push_back(column);
        return found;
    }
    static std::vector<int> rowsOf(const CoverageMatrix &matrix, int column, const QObject *object)
    {
        std::vector<int> found;
        for (int row = 0; row < matrix.iRows(); ++row)
            if (matrix.object(row, column) == object)
                found.push_back(row);
        return found;
    }
    static bool bSpanned(const CoverageMatrix &matrix, int row, int column, int rows, int columns)
    {
        for (const CoverageSpan &span : matrix.spans())
            if (span.row == row && span.column == column && span.rows == rows && span.columns == columns)
                return true;
        return false;
    }
    TKXDBObject *child(TKXDBObject *parent, const char *className) const
    {
        for (TKXDBObject *list : parent->children())
            if (qstrcmp(list->metaObject()->className(), className) == 0)
                return list;
        return nullptr;
    }
    // Takes the list's children out (the project keeps them as its objects).
    static void empty(TKXDBObject *list)
    {
        const QList<TKXDBObject *> all = list->children();
        for (TKXDBObject *child : all)
            list->pRemoveChild(child);
        ASSERT_TRUE(list->children().isEmpty());
    }
    void removeZones() { empty(zones); }

    TQDTechnic *technic = nullptr;
};

TEST_F(CoverageMatrixTest, CoverageRowAddsTheSharesAsShownAndMarksExactlyAHundred)
{
    TQDGUHeating *boiler = heatingUnit("Kessel");
    TQDGUHeating *pump = heatingUnit("Wärmepumpe");
    TQDGUHeating *solar = heatingUnit("Solar");
    ASSERT_TRUE(boiler && pump && solar);
    struct Case
    {
        const char *name;
        std::vector<double> rates; // to boiler, pump, solar
        QStringList shown;
        QString coverage;
        quint32 colour;
    };
    const std::vector<Case> cases = {
        {"Zwei Erzeuger", {60, 40}, {"60,0", "40,0", ""}, "100,0", CoverageMatrix::kFullColour},
        {"Teildeckung", {60}, {"60,0", "", ""}, "60,0", CoverageMatrix::kShortColour},
        {"Ohne Erzeuger", {}, {"", "", ""}, "", 0},
        // Every share shows rounded to one decimal, and the sum adds what is shown: 3 x 33,3.
        {"Drittel", {33.33, 33.33, 33.34}, {"33,3", "33,3", "33,3"}, "99,9", CoverageMatrix::kShortColour},
        // Shares are not checked here: a wrong one shows in the sum.
        {"Zu groß", {1234.56}, {"1.234,6", "", ""}, "1234,6", CoverageMatrix::kShortColour},
    };
    std::vector<TQDBasicCircuit *> circuits;
    for (const Case &c : cases) {
        TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", QString::fromUtf8(c.name));
        ASSERT_NE(circuit, nullptr);
        const TQDGUHeating *targets[] = {boiler, pump, solar};
        for (std::size_t i = 0; i < c.rates.size(); ++i)
            link(circuit, targets[i])->SetnRate(TKXCurrency(c.rates[i]));
        circuits.push_back(circuit);
    }

    const CoverageMatrix matrix = CoverageMatrix::circuitUnits(technic);
    const int coverageRow = matrix.iRows() - 1;
    EXPECT_EQ(matrix.text(coverageRow, 0), "Deckung [%]");
    EXPECT_TRUE(bSpanned(matrix, coverageRow, 0, 1, 2));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const int column = columnOf(matrix, 2, circuits[i]);
        ASSERT_GE(column, 2);
        EXPECT_EQ(matrix.text(2, column), QString::fromUtf8(c.name));
        const QObject *units[] = {boiler, pump, solar};
        for (int u = 0; u < 3; ++u)
            EXPECT_EQ(matrix.text(rowOf(matrix, 1, units[u]), column), c.shown.at(u)) << "unit " << u;
        EXPECT_EQ(matrix.text(coverageRow, column), c.coverage);
        EXPECT_EQ(matrix.cell(coverageRow, column).textColour, c.colour);
    }
}

TEST_F(CoverageMatrixTest, EmptyListsKeepFourColumnsOrRowsAndEveryHeaderCarriesItsObject)
{
    removeZones();
    TKXDBObject *heatList = child(circuits, "TQDCircuitsHeat");
    TKXDBObject *dhwList = child(circuits, "TQDCircuitsDHW");
    TKXDBObject *coolingList = child(units, "TQDGUsCooling");
    TKXDBObject *heatingUnits = child(units, "TQDGUsHeating");
    ASSERT_TRUE(heatList && dhwList && coolingList && heatingUnits);
    for (TKXDBObject *list : {heatList, dhwList, coolingList, heatingUnits})
        empty(list);
    // A list of more than four takes one column per circuit.
    std::vector<TQDBasicCircuit *> dhw;
    for (int i = 0; i < 5; ++i)
        dhw.push_back(newCircuit("TQDCircuitDHW", QStringLiteral("Trinkwasser %1").arg(i)));
    TQDGUHeating *boiler = heatingUnit("Kessel");
    ASSERT_NE(boiler, nullptr);

    const CoverageMatrix units = CoverageMatrix::circuitUnits(technic);
    EXPECT_EQ(units.iFixedRows(), 3);
    EXPECT_EQ(units.iFixedColumns(), 2);
    EXPECT_EQ(units.text(0, 2), "Verteilkreise");
    const std::vector<int> heatColumns = columnsOf(units, 1, heatList);
    ASSERT_EQ(heatColumns.size(), 4u);
    EXPECT_EQ(heatColumns.front(), 2);
    EXPECT_EQ(units.text(1, 2), heatList->property("aName").toString());
    EXPECT_TRUE(bSpanned(units, 1, 2, 1, 4));
    for (int column : heatColumns) {
        EXPECT_EQ(units.object(2, column), nullptr);
        EXPECT_TRUE(units.text(2, column).isEmpty());
        EXPECT_TRUE(units.text(units.iRows() - 1, column).isEmpty());
    }
    const std::vector<int> dhwColumns = columnsOf(units, 1, dhwList);
    ASSERT_EQ(dhwColumns.size(), 5u);
    EXPECT_EQ(dhwColumns.front(), heatColumns.back() + 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(units.object(2, dhwColumns[i]), dhw[i]);
        EXPECT_TRUE(units.cell(2, dhwColumns[i]).vertical);
    }
    // The technic block follows the distribution block; its title spans it.
    const int technicStart = columnOf(units, 1, child(technicCircuits, "TQDCircuitsHeatWaterChiller"));
    EXPECT_EQ(units.text(0, technicStart), "Technikkreise");
    EXPECT_TRUE(bSpanned(units, 0, 2, 1, technicStart - 2));
    EXPECT_EQ(units.iColumns(), technicStart + 12);

    const std::vector<int> coolingRows = rowsOf(units, 0, coolingList);
    ASSERT_EQ(coolingRows.size(), 4u);
    EXPECT_TRUE(bSpanned(units, coolingRows.front(), 0, 4, 1));
    for (int row : coolingRows)
        EXPECT_EQ(units.object(row, 1), nullptr);
    EXPECT_EQ(rowsOf(units, 0, heatingUnits).front(), 3);
    EXPECT_EQ(units.object(3, 1), boiler);
    EXPECT_EQ(units.text(3, 1), "Kessel");

    const CoverageMatrix zones = CoverageMatrix::circuitZones(technic);
    EXPECT_EQ(zones.iFixedRows(), 2);
    EXPECT_EQ(zones.iFixedColumns(), 3);
    EXPECT_EQ(zones.text(0, 3), "Zonen");
    EXPECT_EQ(zones.iColumns(), 7);
    EXPECT_TRUE(bSpanned(zones, 0, 3, 1, 4));
    for (int column = 3; column < 7; ++column)
        EXPECT_EQ(zones.object(1, column), nullptr);
    EXPECT_EQ(zones.text(2, 0), "Verteilkreise Zonen");
    EXPECT_TRUE(bSpanned(zones, 2, 0, zones.iRows() - 2, 1));
    // Four empty rows and the coverage row, all carrying the list in column 1.
    const std::vector<int> heatRows = rowsOf(zones, 1, heatList);
    ASSERT_EQ(heatRows.size(), 5u);
    EXPECT_EQ(heatRows.front(), 2);
    EXPECT_TRUE(bSpanned(zones, 2, 1, 5, 1));
    EXPECT_EQ(zones.text(heatRows.back(), 2), "Deckung [%]");
    const std::vector<int> dhwRows = rowsOf(zones, 1, dhwList);
    ASSERT_EQ(dhwRows.size(), 6u);
    EXPECT_EQ(dhwRows.front(), heatRows.back() + 1);
    EXPECT_EQ(zones.object(dhwRows.front(), 2), dhw.front());
    EXPECT_EQ(zones.text(dhwRows.back(), 2), "Deckung [%]");
}

TEST_F(CoverageMatrixTest, ZoneCoverageShowsNothingDeliveredWhereTheZoneNeedsTheCircuitsKind)
{
    struct Case
    {
        const char *circuitClass;
        int statics;
        int air;
        QString coverage;
    };
    const std::vector<Case> cases = {
        {"TQDCircuitHeat", 1, 0, "0,0"},    {"TQDCircuitHeat", 2, 0, ""},
        {"TQDCircuitCold", 2, 0, "0,0"},    {"TQDCircuitCold", 1, 0, ""},
        {"TQDCircuitHeatAir", 0, 2, "0,0"}, {"TQDCircuitHeatAir", 3, 0, ""},
        {"TQDCircuitColdAir", 0, 3, "0,0"}, {"TQDCircuitColdAir", 0, 2, ""},
    };
    removeZones();
    for (const char *listClass : {"TQDCircuitsHeat", "TQDCircuitsCold", "TQDCircuitsHeatAir", "TQDCircuitsColdAir"})
        empty(child(circuits, listClass));
    TQDZone *served = newZone("Versorgt", 3, 3);
    ASSERT_NE(served, nullptr);
    std::vector<TQDZone *> needs;
    std::vector<TQDBasicCircuit *> firstCircuits;
    for (const Case &c : cases) {
        needs.push_back(newZone(QStringLiteral("%1 %2/%3").arg(QLatin1String(c.circuitClass)).arg(c.statics).arg(c.air),
                                c.statics, c.air));
        ASSERT_NE(needs.back(), nullptr);
    }
    for (const char *circuitClass : {"TQDCircuitHeat", "TQDCircuitCold", "TQDCircuitHeatAir", "TQDCircuitColdAir"}) {
        TQDBasicCircuit *first = newCircuit(circuitClass, QStringLiteral("1"));
        TQDBasicCircuit *second = newCircuit(circuitClass, QStringLiteral("2"));
        ASSERT_TRUE(first && second);
        emission(first, served)->SetnContribution(TKXCurrency(60.0));
        emission(second, served)->SetnContribution(TKXCurrency(40.0));
    }

    const CoverageMatrix matrix = CoverageMatrix::circuitZones(technic);
    const int servedColumn = columnOf(matrix, 1, served);
    ASSERT_EQ(servedColumn, 3);
    EXPECT_TRUE(matrix.cell(1, servedColumn).vertical);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(std::string(c.circuitClass) + " statics " + std::to_string(c.statics) + " air " + std::to_string(c.air));
        const std::vector<int> rows = rowsOf(matrix, 1, child(circuits, QByteArray(c.circuitClass).replace("Circuit", "Circuits").constData()));
        ASSERT_EQ(rows.size(), 5u);
        const int coverageRow = rows.back();
        const int first = rows.front();
        EXPECT_EQ(matrix.text(first, servedColumn), "60,0");
        EXPECT_EQ(matrix.text(first + 1, servedColumn), "40,0");
        EXPECT_EQ(matrix.cell(first, servedColumn).background, CoverageMatrix::kObjectColour);
        EXPECT_EQ(matrix.text(coverageRow, servedColumn), "100,0");
        EXPECT_EQ(matrix.cell(coverageRow, servedColumn).textColour, CoverageMatrix::kFullColour);
        const int column = columnOf(matrix, 1, needs[i]);
        EXPECT_TRUE(matrix.text(first, column).isEmpty());
        EXPECT_EQ(matrix.text(coverageRow, column), c.coverage);
        EXPECT_EQ(matrix.cell(coverageRow, column).textColour, c.coverage.isEmpty() ? 0u : CoverageMatrix::kShortColour);
    }
}

TEST_F(CoverageMatrixTest, TechnicCircuitsStayOutOfTheZoneGridAndShowTheirUnitShares)
{
    TQDZone *office = newZone("Büro", 1, 2);
    TQDGUACS *airHandler = acsUnit("Lüftungsgerät");
    TQDGUHeating *boiler = heatingUnit("Kessel");
    TQDBasicCircuit *radiators = newCircuit("TQDCircuitHeat", "Heizkörper");
    TQDBasicCircuit *heater = newCircuit("TQDCircuitHeatWaterAC", "Lufterhitzer");
    ASSERT_TRUE(office && airHandler && boiler && radiators && heater);
    emission(radiators, office)->SetnContribution(TKXCurrency(100.0));
    emission(heater, airHandler)->SetnContribution(TKXCurrency(75.0));
    link(heater, boiler)->SetnRate(TKXCurrency(100.0));

    const CoverageMatrix zones = CoverageMatrix::circuitZones(technic);
    EXPECT_GE(rowOf(zones, 2, radiators), 2);
    EXPECT_EQ(rowOf(zones, 2, heater), -1);
    for (int row = 0; row < zones.iRows(); ++row)
        EXPECT_FALSE(zones.object(row, 1) && zones.object(row, 1)->inherits("TQDCircuitsHeatWaterAC")) << row;
    EXPECT_EQ(zones.text(rowOf(zones, 2, radiators), columnOf(zones, 1, office)), "100,0");

    const CoverageMatrix units = CoverageMatrix::circuitUnits(technic);
    const int heaterInUnits = columnOf(units, 2, heater);
    ASSERT_GE(heaterInUnits, 2);
    EXPECT_GE(columnOf(units, 2, radiators), 2);
    EXPECT_EQ(units.text(rowOf(units, 1, boiler), heaterInUnits), "100,0");

    const CoverageMatrix technicGrid = CoverageMatrix::technicUnits(technic);
    EXPECT_EQ(technicGrid.text(0, 2), "Technikkreise");
    EXPECT_EQ(columnOf(technicGrid, 2, radiators), -1);
    const int heaterColumn = columnOf(technicGrid, 2, heater);
    ASSERT_GE(heaterColumn, 2);
    EXPECT_EQ(technicGrid.text(rowOf(technicGrid, 1, airHandler), heaterColumn), "75,0");
    EXPECT_TRUE(technicGrid.text(rowOf(technicGrid, 1, boiler), heaterColumn).isEmpty());
    const int coverageRow = technicGrid.iRows() - 1;
    EXPECT_EQ(technicGrid.text(coverageRow, 0), "Deckung [%]");
    for (int column = 2; column < technicGrid.iColumns(); ++column)
        EXPECT_TRUE(technicGrid.text(coverageRow, column).isEmpty()) << column;
}

TEST_F(CoverageMatrixTest, CellsOfCircuitsAndUnitsOfOneKindAreMarked)
{
    TQDBasicCircuit *radiators = newCircuit("TQDCircuitHeat", "Heizkörper");
    TQDBasicCircuit *tapWater = newCircuit("TQDCircuitDHW", "Trinkwasser");
    TQDBasicCircuit *chillerWater = newCircuit("TQDCircuitHeatWaterChiller", "Absorber");
    TQDGUHeating *boiler = heatingUnit("Kessel");
    TQDGUCooling *chiller = coolingUnit("Kältemaschine");
    ASSERT_TRUE(radiators && tapWater && chillerWater && boiler && chiller);
    const CoverageMatrix matrix = CoverageMatrix::circuitUnits(technic);
    const int boilerRow = rowOf(matrix, 1, boiler);
    const int spareHeatingRow = boilerRow + 1; // an empty row of the heating units
    ASSERT_EQ(matrix.object(spareHeatingRow, 1), nullptr);
    const int chillerRow = rowOf(matrix, 1, chiller);
    const int spareHeatColumn = columnOf(matrix, 2, radiators) + 1;
    struct Case
    {
        const char *what;
        int row;
        int column;
        quint32 background;
    };
    const Case cases[] = {
        {"heating circuit, heating unit", boilerRow, columnOf(matrix, 2, radiators), CoverageMatrix::kObjectColour},
        {"chiller heating water, heating unit", boilerRow, columnOf(matrix, 2, chillerWater), CoverageMatrix::kObjectColour},
        {"heating circuit, spare heating row", spareHeatingRow, columnOf(matrix, 2, radiators), CoverageMatrix::kKindColour},
        {"spare heating column, heating unit", boilerRow, spareHeatColumn, CoverageMatrix::kKindColour},
        {"DHW circuit, cooling unit", chillerRow, columnOf(matrix, 2, tapWater), CoverageMatrix::kGridColour},
        {"DHW circuit, heating unit", boilerRow, columnOf(matrix, 2, tapWater), CoverageMatrix::kGridColour},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.row, 3);
        ASSERT_GE(c.column, 2);
        EXPECT_FALSE(matrix.bIsHeader(c.row, c.column));
        EXPECT_EQ(matrix.cell(c.row, c.column).background, c.background);
        EXPECT_EQ(matrix.cell(c.row, c.column).fontSize, CoverageMatrix::kDataFontSize);
    }
    EXPECT_TRUE(matrix.bIsHeader(2, 5));
    EXPECT_TRUE(matrix.bIsHeader(boilerRow, 1));
}

} // namespace
