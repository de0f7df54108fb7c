/*
 * Collects the corner points of one face between two edges and derives its compass orientation and
 * inclination. The constructor enters the face in its level's list. SetoVector1 and then
 * SetoVector2 append their ends to one shared point list, and the third point triggers the
 * computation. The order of these calls therefore decides which way the normal points.
 */
#include "TQDBCSurface.h"

#include "GeometryMath.h"
#include "PlaneGeometry.h"
#include "TQDBCHorizontalLevel.h"

#include <cmath>

using GeometryMath::fixed;

TQDBCSurface::TQDBCSurface(TQDBCHorizontalLevel *level) : m_level(level)
{
    if (level)
        level->pAppendSurface(this);
}

TQDBCHorizontalLevel *TQDBCSurface::GetoParentLevel() const
{
    return m_level;
}

void TQDBCSurface::SetoVector1(TQDBCVector *value)
{
    m_oVector1 = value;
    if (!value)
        return;
    const TKXCurrency z = value->nGetHeight();
    pAddPoint(value->Getx1(), value->Gety1(), z);
    if (!value->bIsDegenerate())
        pAddPoint(value->Getx2(), value->Gety2(), z);
}

void TQDBCSurface::SetoVector2(TQDBCVector *value)
{
    m_oVector2 = value;
    if (!value)
        return;
    const TKXCurrency z = value->nGetHeight();
    // The second edge is added end first, so the points run round the face instead of crossing it.
    // An edge shrunk to a point adds one corner, which makes the face a triangle. Setting an edge
    // again appends more points and replaces none.
    pAddPoint(value->Getx2(), value->Gety2(), z);
    if (!value->bIsDegenerate())
        pAddPoint(value->Getx1(), value->Gety1(), z);
}

void TQDBCSurface::pAddPoint(TKXCurrency x, TKXCurrency y, TKXCurrency z)
{
    m_points.append({x, y, z});
    // Computed once, at exactly the third point; a fourth changes nothing, and a face with fewer
    // points keeps its initial values.
    if (m_points.size() == 3)
        pComputeOrientation();
}

// Orientation and inclination from the normal of the first three points, each step rounded to fixed point.
void TQDBCSurface::pComputeOrientation()
{
    const TQDBCSpacePoint &p0 = m_points.at(0);
    const TQDBCSpacePoint &p1 = m_points.at(1);
    const TQDBCSpacePoint &p2 = m_points.at(2);
    // Both difference vectors start at the middle point p1. For (0,0,0), (10,0,0), (10,4,4) the
    // products give the normal (0, -40, 40), pointing outwards and up from an edge at the south.
    const double ux = (p0.x - p1.x).toDouble(), uy = (p0.y - p1.y).toDouble(), uz = (p0.z - p1.z).toDouble();
    const double wx = (p2.x - p1.x).toDouble(), wy = (p2.y - p1.y).toDouble(), wz = (p2.z - p1.z).toDouble();
    const double bigX = fixed(wy * uz - wz * uy).toDouble();
    const double bigY = fixed(wz * ux - uz * wx).toDouble();
    const double bigZ = fixed(uy * wx - wy * ux).toDouble();
    const double norm = std::sqrt(bigX * bigX + bigY * bigY + bigZ * bigZ);
    // Three points on one line have no normal: the divisions give NaN, which rounds to 0, and nothing is set.
    const double nx = fixed(bigX / norm).toDouble();
    const double ny = fixed(bigY / norm).toDouble();
    const double nz = fixed(bigZ / norm).toDouble();
    const double h2 = fixed(nx * nx + ny * ny).toDouble();
    if (h2 + nz * nz <= 0)
        return;

    double orientation = m_nOrientationHorizontal.toDouble();
    // atan yields only -90 to 90 and cannot tell opposite directions apart, so 180 is added for a
    // negative ny and 360 for a negative result. The normal above gives 0 + 180 = 180, south; nx =
    // -ny with ny positive gives -45 + 360 = 315.
    if (ny != 0)
        orientation = fixed(GeometryMath::degrees(std::atan(nx / ny))).toDouble();
    else if (nx > 0)
        orientation = 90;
    else if (nx < 0)
        orientation = 270;
    if (ny < 0)
        orientation += 180;
    if (orientation < 0)
        orientation += 360;
    SetnOrientationHorizontal(fixed(orientation));

    // A wall has nz = 0 and gets 90; the example, with nz equal to the horizontal part, gets 45. A
    // tilted face that looks downwards comes out above 90.
    if (h2 != 0)
        SetnAngle(fixed(90 - GeometryMath::degrees(std::atan(nz / std::sqrt(h2)))));
    else
        SetnAngle(nz > 0 ? TKXCurrency(90.0) : TKXCurrency(-90.0));
}

TKXCurrency TQDBCSurface::nDistance(TKXCurrency x1, TKXCurrency y1, TKXCurrency x2, TKXCurrency y2)
{
    return fixed(T2DPoint{x1.toDouble(), y1.toDouble()}.distanceTo(T2DPoint{x2.toDouble(), y2.toDouble()}));
}

TKXCurrency TQDBCSurface::nSignedDistance(TKXCurrency px, TKXCurrency py, TKXCurrency qx, TKXCurrency qy,
                                          TKXCurrency rx, TKXCurrency ry)
{
    // The sign is the one PlaneGeometry delivers; rounding can turn a tiny distance into 0, so a
    // point very near the line counts as on it.
    return fixed(PlaneGeometry::signedDistance({px.toDouble(), py.toDouble()}, {qx.toDouble(), qy.toDouble()},
                                               {rx.toDouble(), ry.toDouble()}));
}

#include "moc_TQDBCSurface.cpp"
