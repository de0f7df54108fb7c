#include "TQDBCHorizontalLevel.h"

#include "GeometryMath.h"
#include "LevelStack.h"
#include "TQDBCGroundPlan.h"
#include "TQDBCSurface.h"
#include "TQDBCUnit.h"
#include "TQDBCVector.h"

#include <cmath>

using GeometryMath::fixed;

TQDBCHorizontalLevel::TQDBCHorizontalLevel(QObject *owner) : TQDBCVolumeBody(owner) {}

TQDBCHorizontalLevel::~TQDBCHorizontalLevel()
{
    // A level deleted without its tear-down still frees what it owns.
    pClearSurfaces();
    pClearVectors();
}

void TQDBCHorizontalLevel::pDone()
{
    pClearSurfaces();
    pClearVectors();
    m_triangles.clear();
    TQDBCVolumeBody::pDone();
}

const LevelStack *TQDBCHorizontalLevel::oGetLevelStack() const
{
    if (m_stack)
        return m_stack;
    if (!m_parentUnit)
        return nullptr;
    if (auto *container = dynamic_cast<const LevelStack *>(m_parentUnit->oParent()))
        return container;
    return m_parentUnit;
}

void TQDBCHorizontalLevel::pAddPoint(TKXCurrency x, TKXCurrency y)
{
    m_outline.append({x, y});
    m_points2D.append({x.toDouble(), y.toDouble()});
}

void TQDBCHorizontalLevel::pAssignTo(TQDBCHorizontalLevel *other) const
{
    other->SetnHeight(m_height);
    for (const TQDBCPlanPoint &point : m_outline)
        other->pAddPoint(point.x, point.y);
}

QStringList TQDBCHorizontalLevel::surfaceNames() const
{
    QStringList names;
    for (const TQDBCSurface *surface : m_surfaces)
        names.append(surface->GetaName());
    return names;
}

void TQDBCHorizontalLevel::pClearVectors()
{
    qDeleteAll(std::exchange(m_vectors, {}));
}

void TQDBCHorizontalLevel::pClearSurfaces()
{
    qDeleteAll(std::exchange(m_surfaces, {}));
}

TKXCurrency TQDBCHorizontalLevel::nGetGroundArea()
{
    return fixed(PlaneGeometry::outlineArea(m_points2D));
}

TKXCurrency TQDBCHorizontalLevel::nGetArea()
{
    TKXCurrency sum;
    for (const TQDBCSurface *surface : m_surfaces)
        sum += surface->GetnArea();
    return sum;
}

TKXCurrency TQDBCHorizontalLevel::nGetVolume()
{
    const LevelStack *stack = oGetLevelStack();
    if (!stack)
        return TKXCurrency();
    const QList<TQDBCHorizontalLevel *> levels = stack->levelList();
    const qsizetype index = levels.indexOf(this);
    if (index < 0 || index + 1 >= levels.size())
        return TKXCurrency();
    TQDBCHorizontalLevel *next = levels.at(index + 1);
    if (m_parentUnit && m_parentUnit->bIsRoofUnit())
        return nRoofVolume(next);
    return fixed(nGetGroundArea().toDouble() * (next->nGetHeight() - m_height).toDouble());
}

// A roof level up to the next one: the prism over the smaller outline, a wedge along each edge for the
// horizontal set-back of the edge above, and a corner piece at each outline point for its diagonal shift.
// A corner piece weighs a third, at the inner corners of the ground plan two thirds.
TKXCurrency TQDBCHorizontalLevel::nRoofVolume(const TQDBCHorizontalLevel *next)
{
    const double dz = std::abs((m_height - next->nGetHeight()).toDouble());
    const double lowerArea = nGetGroundArea().toDouble();
    const double upperArea = const_cast<TQDBCHorizontalLevel *>(next)->nGetGroundArea().toDouble();
    TKXCurrency volume = fixed(dz * std::min(lowerArea, upperArea));

    const qsizetype edges = std::min(m_vectors.size(), next->vectors().size());
    for (qsizetype i = 0; i < edges; ++i) {
        const TQDBCVector *lower = m_vectors.at(i);
        const TQDBCVector *upper = next->vectors().at(i);
        const TKXCurrency offset = TQDBCSurface::nSignedDistance(lower->Getx1(), lower->Gety1(), lower->Getx2(),
                                                                 lower->Gety2(), upper->Getx1(), upper->Gety1());
        const double length = std::min(lower->nGetLength().toDouble(), upper->nGetLength().toDouble());
        volume += fixed(std::abs(offset.toDouble()) * length * dz / 2);
    }

    const TQDBCGroundPlan *plan = oGetLevelStack() ? oGetLevelStack()->oGetGroundPlan() : nullptr;
    const QList<int> innerCorners = plan ? plan->innerCorners() : QList<int>();
    const qsizetype points = std::min(m_outline.size(), next->outline().size());
    for (qsizetype j = 0; j < points; ++j) {
        const TQDBCPlanPoint &a = m_outline.at(j);
        const TQDBCPlanPoint &b = next->outline().at(j);
        const double weight = innerCorners.contains(int(j)) ? 0.6667 : 0.3333;
        volume += fixed(std::abs((a.x - b.x).toDouble() * (a.y - b.y).toDouble() * dz) * weight);
    }
    return volume;
}

void TQDBCHorizontalLevel::pCreateVectors()
{
    pClearVectors();
    const qsizetype n = m_outline.size();
    const QStringList names = m_parentUnit ? m_parentUnit->paramNames() : QStringList();
    for (qsizetype i = 0; i < n; ++i) {
        auto *vector = new TQDBCVector(this);
        const TQDBCPlanPoint &from = m_outline.at(i);
        const TQDBCPlanPoint &to = m_outline.at((i + 1) % n);
        vector->Setx1(from.x);
        vector->Sety1(from.y);
        vector->Setx2(to.x);
        vector->Sety2(to.y);
        // Only the edges before the last parameter take a name; walls and the assistant identify edges by
        // their index (the surfaces' edge names "nA", "nB", ...), never by these names.
        if (i < names.size() - 1)
            vector->SetaName(names.at(i));
    }
    pCreateSurfaces();
}

TKXCurrency TQDBCHorizontalLevel::nStripArea(const TQDBCVector *lower, const TQDBCVector *upper, TKXCurrency dz)
{
    const TKXCurrency d1 = TQDBCSurface::nSignedDistance(lower->Getx1(), lower->Gety1(), lower->Getx2(),
                                                         lower->Gety2(), upper->Getx1(), upper->Gety1());
    const TKXCurrency d2 = TQDBCSurface::nSignedDistance(lower->Getx1(), lower->Gety1(), lower->Getx2(),
                                                         lower->Gety2(), upper->Getx2(), upper->Gety2());
    const bool lowerHasLength = lower->nGetLength() != TKXCurrency();
    const bool upperHasLength = upper->nGetLength() != TKXCurrency();
    if (d2 != d1 && lowerHasLength && upperHasLength) {
        GeometryMath::postMessage(QStringLiteral("Vektoren liegen nicht in der selben Ebene"));
        return TKXCurrency();
    }
    const double height = dz.toDouble();
    if (d1 != TKXCurrency()) {
        // Slant height and plan area stay unrounded: rounding the slant first moves the area of a steep or
        // long strip in the fourth decimal (8 × 1.0864 against 8 × 1.08637).
        const double setBack = d1.toDouble();
        const double slant = std::sqrt(setBack * setBack + height * height);
        const QList<T2DPoint> plan = {{lower->Getx1().toDouble(), lower->Gety1().toDouble()},
                                      {lower->Getx2().toDouble(), lower->Gety2().toDouble()},
                                      {upper->Getx2().toDouble(), upper->Gety2().toDouble()},
                                      {upper->Getx1().toDouble(), upper->Gety1().toDouble()}};
        return fixed(PlaneGeometry::outlineArea(plan) * slant / setBack);
    }
    const TKXCurrency meanLength = fixed((lower->nGetLength() + upper->nGetLength()).toDouble() / 2);
    return fixed(meanLength.toDouble() * height);
}

void TQDBCHorizontalLevel::pCreateSurfaces()
{
    const LevelStack *stack = oGetLevelStack();
    if (!stack)
        return;
    const QList<TQDBCHorizontalLevel *> levels = stack->levelList();
    const qsizetype index = levels.indexOf(this);
    if (index <= 0)
        return;
    TQDBCHorizontalLevel *below = levels.at(index - 1);
    below->pClearSurfaces();
    const TKXCurrency dz = m_height - below->nGetHeight();
    const qsizetype edges = std::min(m_vectors.size(), below->vectors().size());
    for (qsizetype i = 0; i < edges; ++i) {
        TQDBCVector *lower = below->vectors().at(i);
        TQDBCVector *upper = m_vectors.at(i);
        const TKXCurrency area = nStripArea(lower, upper, dz);
        if (area == TKXCurrency())
            continue;
        auto *surface = new TQDBCSurface(below);
        surface->SetoVector1(lower);
        surface->SetoVector2(upper);
        surface->SetaName(QString::number(i));
        surface->SetaEdgeName(QStringLiteral("n") + QChar(char16_t(u'A' + i)));
        surface->SetnArea(area);
        const TKXCurrency toEnd = TQDBCSurface::nSignedDistance(lower->Getx1(), lower->Gety1(), lower->Getx2(),
                                                                lower->Gety2(), upper->Getx2(), upper->Gety2());
        const TKXCurrency toStart = TQDBCSurface::nSignedDistance(lower->Getx1(), lower->Gety1(), lower->Getx2(),
                                                                  lower->Gety2(), upper->Getx1(), upper->Gety1());
        const TKXCurrency setBack = std::min(toEnd, toStart);
        if (setBack == TKXCurrency())
            surface->SetnAngle(TKXCurrency(90.0));
        else
            surface->SetnAngle(fixed(GeometryMath::degrees(std::atan(dz.toDouble() / setBack.toDouble()))));
    }
}

TKXCurrency TQDBCHorizontalLevel::nGetLength() const
{
    const LevelStack *stack = oGetLevelStack();
    TQDBCGroundPlan *plan = stack ? stack->oGetGroundPlan() : nullptr;
    if (!plan)
        return TKXCurrency();
    return plan->nGetLength() - m_lengthReduction;
}

TKXCurrency TQDBCHorizontalLevel::nGetWidth()
{
    const TKXCurrency length = nGetLength();
    if (length == TKXCurrency())
        return TKXCurrency();
    return fixed(nGetGroundArea().toDouble() / length.toDouble());
}

TKXCurrency TQDBCHorizontalLevel::nGetDiameter() const
{
    double largest = 0.0;
    for (qsizetype i = 0; i < m_points2D.size(); ++i)
        for (qsizetype j = i + 1; j < m_points2D.size(); ++j)
            largest = std::max(largest, m_points2D.at(i).distanceTo(m_points2D.at(j)));
    return fixed(largest);
}

void TQDBCHorizontalLevel::pTriangulate()
{
    m_triangles = PlaneGeometry::triangulate(m_points2D);
}

#include "moc_TQDBCHorizontalLevel.cpp"
