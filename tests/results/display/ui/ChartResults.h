#pragma once

#include "TQDEnergyResults.h"

#include <QList>

// Year results for the result charts frame's tests.

inline void fillMonths(TQDYearResult *result, const QList<double> &months)
{
    double sum = 0;
    for (int i = 0; i < 12; ++i) {
        result->SetByIndex(i, months.value(i));
        sum += months.value(i);
    }
    result->SetnYearSum(sum);
}

// A primary-energy summary with heating (an empty June to August), lighting and a little cooling; hot
// water and ventilation have no year sum. The caller frees it.
inline TQDYearResult *newPrimaryResult()
{
    TQDYearResult *primary = TQDYearResult::Create<TQDPrimaryEnergy>(QStringLiteral("Primärenergie"), 0);
    auto *summary = static_cast<TQDEnergySummary *>(primary);
    fillMonths(summary->GetoHeating(), {500, 400, 300, 200, 100, 0, 0, 0, 100, 200, 300, 400});
    fillMonths(summary->GetoLighting(), {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
    fillMonths(summary->GetoCooling(), {0, 0, 0, 0, 0, 10, 20, 10, 0, 0, 0, 0});
    primary->SetnYearSum(3200);
    return primary;
}
