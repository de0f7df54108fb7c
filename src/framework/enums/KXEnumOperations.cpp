// The additional operations of single enumeration classes: value tables, identifiers for the kernels and
// rotations. The classes themselves are generated from EnumTable.txt.
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnumClassesGeneration.h"
#include "enums/KXEnumClassesLighting.h"

#include "EKXException.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace {

// A table look-up: the entry at the index, 0 for an index outside the table (never read beyond it).
template <class T, std::size_t N>
T tableValue(const std::array<T, N> &table, int index)
{
    return index >= 0 && std::size_t(index) < N ? table[std::size_t(index)] : T{};
}

TKXCurrency fixed(double value) { return TKXCurrency(value); }

// The enumerator name of an ordinal inside [first, last]; empty outside it.
QString identifierOf(const QMetaEnum &meta, int ordinal, int first, int last)
{
    if (ordinal < first || ordinal > last)
        return {};
    return QString::fromLatin1(meta.valueToKey(ordinal));
}

} // namespace

// ---- TQDSurfaceAlpha: solar absorptance of the colour classes (walls 0 to 4, roofs 5 to 8)

TKXCurrency TQDSurfaceAlpha::nGetAlphaOf(int iOrdinal)
{
    static constexpr std::array<double, 9> alpha = {0.4, 0.6, 0.8, 0.8, 0.6, 0.6, 0.8, 0.2, 0.6};
    return fixed(tableValue(alpha, iOrdinal));
}

TKXCurrency TQDSurfaceAlpha::nGetAlpha() const
{
    return nGetAlphaOf(GeteValue());
}

// ---- TQDOrientations: identifiers and rotation by eighths of a turn

QString TQDOrientations::strGetIdent(int iOrdinal)
{
    return identifierOf(QMetaEnum::fromType<Value>(), iOrdinal, 1, 8);
}

int TQDOrientations::iOrdinalOfPosition(int iPosition)
{
    // Compass positions 1 .. 8 clockwise from north: the codes of older project files, and the steps the
    // rotation counts in.
    static constexpr std::array<int, 9> ordinal = {0, 8, 7, 4, 2, 1, 3, 5, 6};
    if (iPosition < 1 || iPosition > 8)
        return iPosition;
    return ordinal[std::size_t(iPosition)];
}

int TQDOrientations::iRotate(int iOrdinal, int iSteps)
{
    if (iOrdinal == 0)
        return 0;
    // Compass position 1 .. 8 clockwise from north, by ordinal; 0 for an ordinal without one.
    static constexpr std::array<int, 9> position = {0, 5, 4, 6, 3, 7, 8, 2, 1};
    int turned = tableValue(position, iOrdinal) + iSteps % 8;
    while (turned > 8)
        turned -= 8;
    while (turned < 1)
        turned += 8;
    return iOrdinalOfPosition(turned);
}

// ---- TQDInclines: inclination class of an angle; each bound belongs to the lower class

int TQDInclines::iClassOfAngle(TKXCurrency nAngle)
{
    if (nAngle <= fixed(15))
        return 0;
    if (nAngle <= fixed(37.5))
        return 1;
    if (nAngle <= fixed(52.5))
        return 2;
    if (nAngle <= fixed(75))
        return 3;
    return 4;
}

void TQDInclines::pSetByAngle(TKXCurrency nAngle)
{
    SeteValue(iClassOfAngle(nAngle));
}

// ---- TQDThermalBridge: flat-rate surcharges in W/(m²K)

double TQDThermalBridge::nGetThermalBridge(int iOrdinal)
{
    static constexpr std::array<double, 4> surcharge = {0.0, 0.10, 0.15, 0.05};
    return tableValue(surcharge, iOrdinal);
}

// ---- TQDRoofLightDomeRefValue: U-value and the two further reference values of each roof-light type

namespace {
struct RoofLight
{
    double u, ref2, ref3;
};
constexpr std::array<RoofLight, 30> kRoofLights = {{
    {5.40, 0.85, 0.92}, {5.40, 0.80, 0.83}, {2.70, 0.78, 0.80}, {2.70, 0.72, 0.73}, {2.70, 0.64, 0.59},
    {2.70, 0.32, 0.47}, {1.80, 0.64, 0.60}, {5.40, 0.75, 0.88}, {3.30, 0.81, 0.81}, {3.30, 0.70, 0.62},
    {3.10, 0.85, 0.80}, {3.10, 0.70, 0.50}, {2.50, 0.59, 0.50}, {2.40, 0.69, 0.72}, {2.40, 0.55, 0.48},
    {1.90, 0.52, 0.45}, {1.85, 0.47, 0.42}, {1.80, 0.70, 0.64}, {1.80, 0.46, 0.44}, {1.45, 0.67, 0.62},
    {1.45, 0.46, 0.44}, {2.50, 0.82, 0.86}, {2.50, 0.73, 0.74}, {2.50, 0.40, 0.50}, {1.60, 0.71, 0.76},
    {1.60, 0.50, 0.45}, {1.60, 0.60, 0.64}, {1.60, 0.30, 0.40}, {2.70, 0.63, 0.76}, {1.10, 0.51, 0.70},
}};
} // namespace

TKXCurrency TQDRoofLightDomeRefValue::nGetUValue() const { return fixed(tableValue(kRoofLights, GeteValue()).u); }
TKXCurrency TQDRoofLightDomeRefValue::nGetRefValue2() const { return fixed(tableValue(kRoofLights, GeteValue()).ref2); }
TKXCurrency TQDRoofLightDomeRefValue::nGetRefValue3() const { return fixed(tableValue(kRoofLights, GeteValue()).ref3); }

// ---- TQDGroundType: ground categories of DIN EN ISO 13370

TKXCurrency TQDGroundType::nGetLambda() const
{
    static constexpr std::array<double, 3> lambda = {1.5, 2.0, 3.5};
    return fixed(tableValue(lambda, GeteValue()));
}

TKXCurrency TQDGroundType::nGetRhoC() const
{
    static constexpr std::array<double, 3> rhoC = {3e6, 2e6, 2e6};
    return fixed(tableValue(rhoC, GeteValue()));
}

// ---- TQDLocation: wind shielding factor

TKXCurrency TQDLocation::nGetFW() const
{
    static constexpr std::array<double, 3> fw = {0.02, 0.05, 0.10};
    return fixed(tableValue(fw, GeteValue()));
}

// ---- TQDConstructionTypeSimple: the simple construction types of the assistant's construction groups

void TQDConstructionTypeSimple::pGetTextsOfGroup(QStringList &list, int iGroup) const
{
    static const std::array<std::initializer_list<int>, 10> types = {{
        {}, {1, 0}, {3, 2}, {5, 4}, {7, 6}, {9, 8, 10, 11}, {12, 13}, {14}, {5}, {1},
    }};
    list.clear();
    if (iGroup < 0 || std::size_t(iGroup) >= types.size())
        return;
    for (int type : types[std::size_t(iGroup)])
        list.append(strGetText(type));
}

void TQDConstructionTypeSimple::pSetByGroup(int iGroup)
{
    static constexpr std::array<int, 10> defaultType = {0, 1, 2, 4, 6, 9, 12, 14, 5, 1};
    if (iGroup >= 0 && std::size_t(iGroup) < defaultType.size())
        SeteValue(defaultType[std::size_t(iGroup)]);
}

// ---- TQDCalculateCWirk: effective heat capacity in Wh/(m²K)

TKXCurrency TQDCalculateCWirk::nGetCWirk(int iOrdinal)
{
    static constexpr std::array<double, 4> cWirk = {0, 50, 90, 130};
    return fixed(tableValue(cWirk, iOrdinal));
}

// ---- Identifiers that the kernels and the usage profiles know; they are the enumerators themselves

QString TQDUserProfile::strGetIdent(int iOrdinal)
{
    return identifierOf(QMetaEnum::fromType<Value>(), iOrdinal, 1, 35);
}

QString TQDApproxDHWDemand::strGetIdentOf(int iOrdinal)
{
    return identifierOf(QMetaEnum::fromType<Value>(), iOrdinal, 1, 20);
}

QString TQDApproxDHWDemand::strGetIdent() const
{
    return strGetIdentOf(GeteValue());
}

QString TQDHumidificationRequirement::strGetIdent(int iOrdinal)
{
    const QString ident = identifierOf(QMetaEnum::fromType<Value>(), iOrdinal, 0, 2);
    return ident.isEmpty() ? QStringLiteral("NoRequirements") : ident;
}

int TQDHumidificationRequirement::iGetValueByIdent(const QString &aIdent)
{
    if (aIdent == QLatin1String("WithTolerance"))
        return 1;
    if (aIdent == QLatin1String("NoTolerance"))
        return 2;
    return 0;
}

QString TQDEnergySource::strGetIdentOf(int iOrdinal)
{
    return identifierOf(QMetaEnum::fromType<Value>(), iOrdinal, 0, 11);
}

QString TQDEnergySource::strGetIdent(int iOrdinal) const
{
    return strGetIdentOf(iOrdinal == -1 ? int(GeteValue()) : iOrdinal);
}

int TQDEnergySource::iGetValueByIdent(const QString &aIdent)
{
    // Exact comparison: the keys are written by programs, never typed.
    for (int ordinal = 1; ordinal <= 11; ++ordinal)
        if (aIdent == strGetIdentOf(ordinal))
            return ordinal;
    return 0;
}

// ---- TKXEnergySourceCategory: kernel category code and display colour (0xRRGGBB)

int TKXEnergySourceCategory::iGetKernelCategory(int iCategory)
{
    return iCategory >= 1 && iCategory <= 4 ? iCategory : 0;
}

quint32 TKXEnergySourceCategory::iGetCategoryColor(int iCategory, quint32 iDefault)
{
    static constexpr std::array<quint32, 8> colour = {0x804000, 0xB0C4DE, 0xD3D3D3, 0xFFFF00,
                                                      0xB7ED52, 0x010000, 0xD7C9AA, 0x499655};
    return iCategory >= 0 && std::size_t(iCategory) < colour.size() ? colour[std::size_t(iCategory)] : iDefault;
}

// ---- TQDACSteamGeneration: the one class that takes its value from a display text

void TQDACSteamGeneration::SetaValue(const QString &aText)
{
    SeteValue(GetValue(aText));
}

// ---- TKXResultUnits: the unit texts are the same in every language; they stand in for a missing list

void TKXResultUnits::pLoadValues()
{
    TKXEnumObject::pLoadValues();
    if (iGetCount() > 0)
        return;
    static const KXEnumTexts builtIn = [] {
        const char *const units[] = {"m", "m²", "m³", "kW", "kWh", "kWh/a", "-", "W/m²K", "1/m", "°C", "m³/h", "h",
                                     "kWh/mth"};
        auto list = std::make_shared<KXEnumTextList>();
        for (int i = 0; i < int(std::size(units)); ++i)
            list->append({QString::fromUtf8(units[i]), i});
        return KXEnumTexts(std::move(list));
    }();
    pSetValueList(builtIn);
}
