#include "PlaneGeometry.h"

#include <cmath>

double T2DPoint::distanceTo(const T2DPoint &other) const
{
    return std::hypot(other.x - x, other.y - y);
}

void T2DLine::setThrough(const T2DPoint &p1, const T2DPoint &p2)
{
    if (p1 == p2)
        return;
    a = p2.y - p1.y;
    b = p1.x - p2.x;
    c = -a * p1.x - b * p1.y;
}

double T2DLine::distance(const T2DPoint &point) const
{
    return (a * point.x + b * point.y + c) / std::sqrt(a * a + b * b);
}

double T2DTriangle::area() const
{
    return PlaneGeometry::triangleArea(p, q, r);
}

namespace PlaneGeometry {

double signedDistance(const T2DPoint &p, const T2DPoint &q, const T2DPoint &r)
{
    if (p == q)
        return p.distanceTo(r);
    return ((p.y - q.y) * r.x + (q.x - p.x) * r.y + (q.y * p.x - p.y * q.x)) / p.distanceTo(q);
}

bool segmentsCross(const T2DPoint &p1, const T2DPoint &p2, const T2DPoint &p3, const T2DPoint &p4)
{
    // A segment of no length has no line: it crosses nothing.
    if (p1 == p2 || p3 == p4)
        return false;
    T2DLine first;
    first.setThrough(p1, p2);
    T2DLine second;
    second.setThrough(p3, p4);
    const double d1 = second.distance(p1);
    const double d2 = second.distance(p2);
    const double d3 = first.distance(p3);
    const double d4 = first.distance(p4);
    return std::abs(d1 + d2) != std::abs(d1) + std::abs(d2) && std::abs(d3 + d4) != std::abs(d3) + std::abs(d4);
}

static double cross(const T2DPoint &point, const T2DPoint &from, const T2DPoint &to)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool pointInTriangle(const T2DPoint &point, const T2DPoint &p, const T2DPoint &q, const T2DPoint &r)
{
    const double c1 = cross(point, p, q);
    const double c2 = cross(point, q, r);
    const double c3 = cross(point, r, p);
    return (c1 <= 0 && c2 <= 0 && c3 <= 0) || (c1 >= 0 && c2 >= 0 && c3 >= 0);
}

double triangleArea(const T2DPoint &p, const T2DPoint &q, const T2DPoint &r)
{
    return 0.5 * (p.x * q.y + q.x * r.y + r.x * p.y - q.x * p.y - q.y * r.x - p.x * r.y);
}

double outlineArea(const QList<T2DPoint> &points)
{
    const qsizetype n = points.size();
    if (n < 3)
        return 0.0;
    double sum = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const T2DPoint &a = points.at(i);
        const T2DPoint &b = points.at((i + 1) % n);
        sum += (a.x + b.x) * (b.y - a.y);
    }
    return 0.5 * sum;
}

static bool selfIntersecting(const QList<T2DPoint> &outline)
{
    const qsizetype n = outline.size();
    // Every pair of edges that share no corner, the closing edge included.
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (segmentsCross(outline.at(i), outline.at(i + 1), outline.at(j), outline.at((j + 1) % n)))
                return true;
        }
    }
    return false;
}

// True when no other point of the working list lies in the candidate ear p, q, r. All remaining points are
// tested, not only those after the ear, so an ear never covers a corner of the outline.
static bool earIsEmpty(const QList<T2DPoint> &work, qsizetype i)
{
    const T2DPoint &p = work.at(i - 1);
    const T2DPoint &q = work.at(i);
    const T2DPoint &r = work.at(i + 1);
    for (qsizetype k = 0; k < work.size(); ++k) {
        if (k >= i - 1 && k <= i + 1)
            continue;
        const T2DPoint &point = work.at(k);
        if (point == p || point == q || point == r)
            continue;
        if (pointInTriangle(point, p, q, r))
            return false;
    }
    return true;
}

QList<T2DTriangle> triangulate(const QList<T2DPoint> &outline)
{
    QList<T2DTriangle> triangles;
    if (selfIntersecting(outline))
        return triangles;
    QList<T2DPoint> work = outline;
    // A pass over the working list cuts every ear it meets. A pass that cuts nothing turns the list by one
    // point, so that the first and last points get their turn as ear tips; once every point has led a pass
    // without a cut, the outline has no ear left (a folded outline) and the triangulation ends.
    qsizetype idlePasses = 0;
    while (work.size() >= 3 && outlineArea(work) > 0 && idlePasses < work.size()) {
        bool removed = false;
        qsizetype i = 1;
        while (i + 1 < work.size() && work.size() >= 3) {
            const T2DPoint &p = work.at(i - 1);
            const T2DPoint &q = work.at(i);
            const T2DPoint &r = work.at(i + 1);
            if (signedDistance(p, q, r) < 0) {
                ++i;
                continue;
            }
            const double area = triangleArea(p, q, r);
            if (area > 0) {
                if (!earIsEmpty(work, i)) {
                    ++i;
                    continue;
                }
                triangles.append({p, q, r});
            }
            // A cut ear and a corner without area (three points on a line) both leave the outline.
            work.removeAt(i);
            removed = true;
        }
        if (removed) {
            idlePasses = 0;
        } else {
            ++idlePasses;
            work.append(work.takeFirst());
        }
    }
    return triangles;
}

} // namespace PlaneGeometry
