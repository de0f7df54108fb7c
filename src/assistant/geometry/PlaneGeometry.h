#pragma once

#include <QList>

// Plane geometry on doubles (metres), used to triangulate outlines for the floor of the three-dimensional
// view. x grows to the east, y to the north; counterclockwise is positive.

struct T2DPoint
{
    double x = 0.0;
    double y = 0.0;

    double distanceTo(const T2DPoint &other) const;
    friend bool operator==(const T2DPoint &a, const T2DPoint &b) { return a.x == b.x && a.y == b.y; }
};

// The line a·x + b·y + c = 0.
struct T2DLine
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;

    // Through two points; equal points leave the line as it was.
    void setThrough(const T2DPoint &p1, const T2DPoint &p2);
    // Distance of a point from the line, signed by the side (a·x + b·y + c) / sqrt(a² + b²).
    double distance(const T2DPoint &point) const;
};

// One triangle of a triangulated outline. The corners are copies, so a triangle stays valid whatever
// happens to the outline it was cut from.
struct T2DTriangle
{
    T2DPoint p;
    T2DPoint q;
    T2DPoint r;

    double area() const;
};

namespace PlaneGeometry {

// Signed distance of r from the line through p and q, positive when r lies left of p→q; the distance from
// p when p and q coincide.
double signedDistance(const T2DPoint &p, const T2DPoint &q, const T2DPoint &r);
// True when p1-p2 and p3-p4 cross, each segment's ends lying strictly on opposite sides of the other's line.
bool segmentsCross(const T2DPoint &p1, const T2DPoint &p2, const T2DPoint &p3, const T2DPoint &p4);
// True when the point lies inside the triangle p, q, r or on its border, whatever the triangle's orientation.
bool pointInTriangle(const T2DPoint &point, const T2DPoint &p, const T2DPoint &q, const T2DPoint &r);
// Signed area of the triangle, positive for counterclockwise corners.
double triangleArea(const T2DPoint &p, const T2DPoint &q, const T2DPoint &r);
// Signed area of a closed outline (shoelace), positive when counterclockwise; 0 below three points.
double outlineArea(const QList<T2DPoint> &points);

// Ear-cutting triangulation of a counterclockwise outline. A self-intersecting outline gets no triangles.
QList<T2DTriangle> triangulate(const QList<T2DPoint> &outline);

} // namespace PlaneGeometry
