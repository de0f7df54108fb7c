#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <compare>

// Fixed-point number: a signed 64-bit integer scaled by 10000 (four decimals). Every real-valued property
// of the model is one of these; conversion from floating point rounds half to even, so that repeated
// conversions do not drift upwards.
class TKXCurrency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr TKXCurrency() = default;
    TKXCurrency(double value) : m_raw(rawFromDouble(value)) {}   // NOLINT: implicit on purpose, like the original type

    static constexpr TKXCurrency fromRaw(qint64 raw) { TKXCurrency c; c.m_raw = raw; return c; }
    static qint64 rawFromDouble(double value);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }

    friend constexpr bool operator==(TKXCurrency a, TKXCurrency b) { return a.m_raw == b.m_raw; }
    friend constexpr auto operator<=>(TKXCurrency a, TKXCurrency b) { return a.m_raw <=> b.m_raw; }
    friend constexpr TKXCurrency operator+(TKXCurrency a, TKXCurrency b) { return fromRaw(a.m_raw + b.m_raw); }
    friend constexpr TKXCurrency operator-(TKXCurrency a, TKXCurrency b) { return fromRaw(a.m_raw - b.m_raw); }
    friend constexpr TKXCurrency operator-(TKXCurrency a) { return fromRaw(-a.m_raw); }
    TKXCurrency &operator+=(TKXCurrency b) { m_raw += b.m_raw; return *this; }
    TKXCurrency &operator-=(TKXCurrency b) { m_raw -= b.m_raw; return *this; }

    // Arithmetic that leaves fixed point goes through double and comes back rounded to the nearest unit.
    friend TKXCurrency operator*(TKXCurrency a, double f) { return TKXCurrency(a.toDouble() * f); }
    friend TKXCurrency operator/(TKXCurrency a, double d) { return TKXCurrency(a.toDouble() / d); }

    // Registers the meta type and its conversions to and from double and text. Called once at start-up
    // (the class registry does it), harmless when repeated.
    static void registerMetaType();

private:
    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(TKXCurrency)
