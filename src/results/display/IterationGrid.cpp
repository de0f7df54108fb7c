#include "IterationGrid.h"

#include "ResultNumberText.h"
#include "TQDBuildingResult.h"

#include <QLocale>

#include <cmath>

double IterationGrid::nReadEntry(const QString &text)
{
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return 0.0;
    return std::nearbyint(value * 10000.0) / 10000.0;
}

bool IterationGrid::bChangeIsLarge(double changeInPercent)
{
    return std::abs(std::llround(changeInPercent * 1000.0)) > 100;
}

QString IterationGrid::strCount(int value)
{
    return QString::number(value);
}

QString IterationGrid::strResult(double value)
{
    return ResultNumberText::strGrouped(value, 2).rightJustified(12);
}

QString IterationGrid::strChange(double value)
{
    return ResultNumberText::strGrouped(value, 4).rightJustified(12);
}

IterationGrid IterationGrid::make(const TQDBuildingResult *result)
{
    if (!result)
        return make(0, {}, {}, {}, {});
    return make(result->GetiNumberOfIterations(), result->GetoStringListQ_h_b(), result->GetoStringListQ_h_bStepwise(),
                result->GetoStringListQ_c_b(), result->GetoStringListQ_c_bStepwise());
}

IterationGrid IterationGrid::make(int iterations, const QStringList &heating, const QStringList &heatingChange,
                                  const QStringList &cooling, const QStringList &coolingChange)
{
    IterationGrid grid;
    grid.headers = {QString(), QString::fromUtf8("Ergebnis Qh [kWh]"), QString::fromUtf8("Änderung Qh [%]"),
                    QString::fromUtf8("Ergebnis Qc [kWh]"), QString::fromUtf8("Änderung Qc [%]")};
    const auto entry = [](const QStringList &list, int index) {
        return index < list.size() ? nReadEntry(list.at(index)) : 0.0;
    };
    for (int i = 0; i < iterations; ++i) {
        Row row;
        const double heatingPercent = entry(heatingChange, i) * 100.0;
        const double coolingPercent = entry(coolingChange, i) * 100.0;
        const bool first = i == 0;
        row.cells = {strCount(i + 1), strResult(entry(heating, i)),
                     first ? QStringLiteral("-") : strChange(heatingPercent), strResult(entry(cooling, i)),
                     first ? QStringLiteral("-") : strChange(coolingPercent)};
        row.red[2] = !first && bChangeIsLarge(heatingPercent);
        row.red[4] = !first && bChangeIsLarge(coolingPercent);
        grid.rows.append(row);
    }
    return grid;
}
