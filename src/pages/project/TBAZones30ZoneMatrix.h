#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QPoint>
#include <QPointer>
#include <QSet>

class QLabel;
class QTableWidget;
class QTimer;
class TQDZone;
class TQDZones;
class TFrameZones30ZoneMatrix;

// Adapter of the zone matrix of a building's zone list. The page is made once per adapter life and
// prepared and loaded anew on every showing.
class TBAZones30ZoneMatrix : public PageAdapterOf<TFrameZones30ZoneMatrix>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAZones30ZoneMatrix(QObject *owner = nullptr);
};

// Which zones the calculation relates to each other: one row and one column per zone, a marked cell for
// every related pair (air passed between them, shared construction elements, hot-water demands one covers
// for the other), and for a marked cell a hint with the pair's values. The page only shows.
class TFrameZones30ZoneMatrix : public TFrameQDParent
{
    Q_OBJECT
public:
    // How long the pointer rests on a cell before its hint shows, and how long the hint stays. They hold
    // for this grid alone: the rest of the program keeps its own tooltip timing.
    static constexpr int kHintDelay = 1000;
    static constexpr int kHintDuration = 10000;

    TFrameZones30ZoneMatrix(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    // The page only shows: it is filled anew when the model holds other zones, names or relations.
    void pFollowModel() override;
    void pSetStyle(quint8 style) override;

    QTableWidget *oGetGrid() const { return m_grid; }
    // The zone of a column's or a row's fixed cell (from 1); nil elsewhere.
    TQDZone *oGetColumnZone(int column) const;
    TQDZone *oGetRowZone(int row) const;
    // The hint of a cell: the pair's values for a marked cell, nothing for an empty one.
    QString strGetHint(int row, int column) const;
    QTimer *oGetHintTimer() const { return m_hintTimer; }

    // The colours of the current style: header background and text, marked cells.
    QColor headerColour() const;
    QColor headerTextColour() const;
    QColor markedColour() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The data cells (column, row) of related pairs.
    static QSet<QPoint> markedCells(const TQDZones *list);
    void pApplyCellColours();
    void pShowHint();

    QTableWidget *m_grid;
    QTimer *m_hintTimer;
    QPoint m_hintCell{-1, -1};   // column, row of the cell the pointer rests on
    QPoint m_hintAt;             // where it rests, on the screen
};
