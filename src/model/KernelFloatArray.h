#pragma once

#include <QList>

#include <vector>

// An array of single-precision values as the calculation kernel hands it over: its values with the index
// of the first one and its number of dimensions. Only a one-dimensional array is a series of values; a
// reader that gets another shape reads nothing from it.
struct KernelFloatArray
{
    QList<float> values;
    int lowerBound = 0;
    int dimensions = 1;

    static KernelFloatArray fromVector(const std::vector<float> &series)
    {
        return KernelFloatArray{QList<float>(series.begin(), series.end()), 0, 1};
    }
    int upperBound() const { return lowerBound + int(values.size()) - 1; }
    float at(int index) const { return values.value(index - lowerBound); }
};
