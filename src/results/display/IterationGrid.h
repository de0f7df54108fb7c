#pragma once

#include <QList>
#include <QStringList>

class TQDBuildingResult;

// The iteration results of a building as the detail page's grid shows them: one header row and one row
// per iteration with the iteration's number, heating demand, change of the heating demand, cooling demand
// and change of the cooling demand. Changes are shown in percent; the first row has none.
struct IterationGrid
{
    static constexpr int kColumns = 5;
    static constexpr const char *kStopCriterion =
        "Abbruchkriterium der DIN V 18599: Abweichung 0,1% aber maximal 10 Iterationen (DIN V 18599-1:2007-02 Kap. 9)";

    struct Row
    {
        QStringList cells;        // kColumns texts
        bool red[kColumns] = {};  // the change cells whose change is too large
    };

    QStringList headers;
    QList<Row> rows;

    // From the building's iteration results (no result: only the header row).
    static IterationGrid make(const TQDBuildingResult *result);
    // From the four lists (one entry per iteration, numbers in the user's format, changes as fractions).
    static IterationGrid make(int iterations, const QStringList &heating, const QStringList &heatingChange,
                              const QStringList &cooling, const QStringList &coolingChange);

    // A list entry as a fixed-point number with four decimals (0 for a text that is no number).
    static double nReadEntry(const QString &text);
    // True when the change in percent, times 1000 and rounded, exceeds 100 either way.
    static bool bChangeIsLarge(double changeInPercent);
    // The cell formats: "%d", "%12.2n" (results), "%12.4n" (changes).
    static QString strCount(int value);
    static QString strResult(double value);
    static QString strChange(double value);
};
