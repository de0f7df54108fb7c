#pragma once

// The coverage matrices of the technics overview, computed from the model without any widget: which cells
// are headers, their texts and model objects, the merged areas, the shares and their sums, and the colours
// and font sizes the grid shows them in.

#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

class TKXCurrency;
class TKXDBObject;
class TQDTechnic;

struct CoverageCell
{
    QString text;
    // The model object a header cell stands for (a list, circuit, unit or zone); nil for data cells.
    QPointer<TKXDBObject> object;
    // A header text drawn turned by 90 degrees (circuit and zone names, the lists of the first column).
    bool vertical = false;
    // Data cells: background and text colour as 0xRRGGBB, font size in points (0: the grid's own).
    quint32 background = 0;
    quint32 textColour = 0;
    int fontSize = 0;
};

struct CoverageSpan
{
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
};

class CoverageMatrix
{
public:
    static constexpr quint32 kGridColour = 0xF4F4F4;
    static constexpr quint32 kKindColour = 0xF9F9F9;
    static constexpr quint32 kObjectColour = 0xFFFFFF;
    static constexpr quint32 kFullColour = 0x008000;
    static constexpr quint32 kShortColour = 0xFF0000;
    static constexpr int kRowHeight = 21;
    static constexpr int kColumnWidth = 30;
    static constexpr int kDataFontSize = 7;
    // Every group of circuits, units or zones takes at least this many columns or rows.
    static constexpr int kMinimumGroup = 4;

    // An empty matrix, before anything is built.
    CoverageMatrix() : CoverageMatrix(0, 0, -1, -1) {}

    // Distribution and technic circuits against the generation units, with the coverage row summed.
    static CoverageMatrix circuitUnits(const TQDTechnic *technic);
    // Distribution circuits against the building's zones, one coverage row per circuit list.
    static CoverageMatrix circuitZones(const TQDTechnic *technic);
    // Technic circuits against the generation units; the coverage row stays empty.
    static CoverageMatrix technicUnits(const TQDTechnic *technic);

    int iRows() const { return m_rows; }
    int iColumns() const { return m_columns; }
    int iFixedRows() const { return m_fixedRows; }
    int iFixedColumns() const { return m_fixedColumns; }
    bool bIsHeader(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }
    int iRowHeight(int row) const { return row == m_tallRow ? 100 : kRowHeight; }
    int iColumnWidth(int column) const { return column == m_wideColumn ? 100 : kColumnWidth; }
    // An empty cell outside the matrix.
    const CoverageCell &cell(int row, int column) const;
    QString text(int row, int column) const { return cell(row, column).text; }
    TKXDBObject *object(int row, int column) const { return cell(row, column).object.data(); }
    const QList<CoverageSpan> &spans() const { return m_spans; }

private:
    CoverageMatrix(int fixedRows, int fixedColumns, int tallRow, int wideColumn);
    CoverageCell &at(int row, int column);
    void pSetHeader(int row, int column, const QString &text, TKXDBObject *object, bool vertical = false);
    void pSpan(int row, int column, int rows, int columns);
    void pResize(int rows, int columns);

    void pAddCircuitColumns(const TKXDBObject *container, const QString &title);
    void pAddUnitRows(const TKXDBObject *units);
    void pAddZoneColumns(const TKXDBObject *zones);
    void pAddCircuitRows(const TKXDBObject *circuits);
    void pSumZoneCoverage(int first, int coverageRow);
    void pFillUnitCells(bool technic);
    // The numbers shown in the column's rows firstRow to endRow - 1, added and rounded to the fixed-point unit.
    TKXCurrency nShownSum(int column, int firstRow, int endRow) const;
    void pSumUnitCoverage();
    void pColourUnitCells();
    void pColourZoneCells();

    int m_rows = 0;
    int m_columns = 0;
    int m_fixedRows;
    int m_fixedColumns;
    int m_tallRow;
    int m_wideColumn;
    int m_nextColumn = 0;
    QVector<CoverageCell> m_cells;
    QList<CoverageSpan> m_spans;
};
