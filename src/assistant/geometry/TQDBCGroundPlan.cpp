#include "TQDBCGroundPlan.h"

#include "GeometryMath.h"

#include <cmath>

TQDBCGroundPlan::TQDBCGroundPlan(QObject *owner) : TQDBCUnit(owner) {}

TQDBCHorizontalLevel *TQDBCGroundPlan::oGetTopLevel() const
{
    return levels().isEmpty() ? nullptr : levels().last();
}

void TQDBCGroundPlan::pBuild()
{
    const QList<TQDBCPlanPoint> points = outlinePoints();
    for (qint32 i = 0; i < m_iFloorQuantity; ++i) {
        TQDBCHorizontalLevel *level = oAddLevel(GeometryMath::fixed(i * m_nRoomHeight.toDouble()));
        for (const TQDBCPlanPoint &point : points)
            level->pAddPoint(point.x, point.y);
        level->pCreateVectors();
    }
}

TKXCurrency TQDBCGroundPlan::nSide(TKXCurrency area, double parts)
{
    return GeometryMath::fixed(std::sqrt(area.toDouble() / parts));
}

#include "moc_TQDBCGroundPlan.cpp"
