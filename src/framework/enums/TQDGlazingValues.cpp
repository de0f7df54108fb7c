#include "enums/TQDGlazingValues.h"

#include <array>

namespace {

constexpr int kGlazings = 12;
constexpr int kSunProtections = 14;

constexpr std::array<std::array<double, kSunProtections>, kGlazings> kGValue = {{
    {0.87, 0.07, 0.13, 0.15, 0.14, 0.22, 0.18, 0.30, 0.40, 0.38, 0.46, 0.25, 0.52, 0.26},
    {0.78, 0.06, 0.09, 0.13, 0.10, 0.20, 0.14, 0.34, 0.44, 0.41, 0.49, 0.29, 0.52, 0.30},
    {0.70, 0.05, 0.07, 0.11, 0.08, 0.18, 0.11, 0.35, 0.43, 0.40, 0.47, 0.31, 0.50, 0.32},
    {0.72, 0.05, 0.07, 0.11, 0.07, 0.18, 0.11, 0.35, 0.44, 0.41, 0.48, 0.30, 0.51, 0.32},
    {0.67, 0.04, 0.06, 0.10, 0.06, 0.17, 0.10, 0.35, 0.43, 0.40, 0.47, 0.31, 0.49, 0.32},
    {0.65, 0.04, 0.05, 0.10, 0.06, 0.16, 0.09, 0.35, 0.43, 0.40, 0.46, 0.31, 0.48, 0.32},
    {0.50, 0.03, 0.04, 0.07, 0.04, 0.13, 0.07, 0.32, 0.37, 0.35, 0.39, 0.30, 0.40, 0.31},
    {0.50, 0.03, 0.03, 0.07, 0.03, 0.12, 0.06, 0.33, 0.37, 0.36, 0.39, 0.30, 0.40, 0.31},
    {0.48, 0.04, 0.05, 0.08, 0.06, 0.13, 0.08, 0.31, 0.35, 0.34, 0.37, 0.29, 0.38, 0.30},
    {0.37, 0.03, 0.05, 0.07, 0.05, 0.11, 0.07, 0.27, 0.29, 0.29, 0.30, 0.26, 0.31, 0.26},
    {0.25, 0.03, 0.05, 0.06, 0.05, 0.09, 0.07, 0.20, 0.21, 0.21, 0.22, 0.20, 0.22, 0.20},
    {0.51, 0.03, 0.05, 0.06, 0.05, 0.09, 0.07, 0.20, 0.21, 0.21, 0.22, 0.20, 0.22, 0.20},
}};

constexpr std::array<double, kGlazings> kGlazingFactor = {0.85, 0.73, 0.63, 0.60, 0.58, 0.54,
                                                          0.39, 0.39, 0.44, 0.34, 0.21, 0.40};
constexpr std::array<double, kGlazings> kLightTransmittance = {0.90, 0.82, 0.75, 0.74, 0.78, 0.78,
                                                               0.69, 0.69, 0.59, 0.67, 0.40, 0.51};

bool inside(int index, int size) { return index >= 0 && index < size; }

} // namespace

TKXCurrency TQDGlazingValues::nGetGValue(int iGlazing, int iSunProtection)
{
    // An index outside the table is no admissible choice; answer 0 rather than read beyond the table.
    if (!inside(iGlazing, kGlazings) || !inside(iSunProtection, kSunProtections))
        return {};
    return TKXCurrency(kGValue[std::size_t(iGlazing)][std::size_t(iSunProtection)]);
}

TKXCurrency TQDGlazingValues::nGetGlazingFactor(int iGlazing)
{
    return inside(iGlazing, kGlazings) ? TKXCurrency(kGlazingFactor[std::size_t(iGlazing)]) : TKXCurrency();
}

TKXCurrency TQDGlazingValues::nGetLightTransmittance(int iGlazing)
{
    return inside(iGlazing, kGlazings) ? TKXCurrency(kLightTransmittance[std::size_t(iGlazing)]) : TKXCurrency();
}

#include "moc_TQDGlazingValues.cpp"
