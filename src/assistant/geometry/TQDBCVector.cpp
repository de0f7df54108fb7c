#include "TQDBCVector.h"

#include "GeometryMath.h"
#include "TQDBCHorizontalLevel.h"

#include <cmath>

TQDBCVector::TQDBCVector(TQDBCHorizontalLevel *level) : m_level(level)
{
    if (level)
        level->pAppendVector(this);
}

TQDBCHorizontalLevel *TQDBCVector::GetoParentLevel() const
{
    return m_level;
}

TKXCurrency TQDBCVector::nGetLength() const
{
    const double dx = nGetDx().toDouble();
    const double dy = nGetDy().toDouble();
    return GeometryMath::fixed(std::sqrt(dx * dx + dy * dy));
}

TKXCurrency TQDBCVector::nGetDirection() const
{
    // A vector without length has no direction: the division gives NaN, which the rounding turns into 0.
    const double theta = GeometryMath::degrees(std::acos(nGetDy().toDouble() / nGetLength().toDouble()));
    const TKXCurrency angle = GeometryMath::fixed(theta);
    return nGetDx() >= TKXCurrency() ? angle : TKXCurrency(360.0) - angle;
}

TKXCurrency TQDBCVector::nGetHeight() const
{
    return m_level ? m_level->nGetHeight() : TKXCurrency();
}

#include "moc_TQDBCVector.cpp"
