/*
 * Lays the part common to the roof shapes and holds the helpers they cut their slices with. pBuild
 * reaches the ground plan through the parent, adds the base and optional knee levels, then hands
 * the upper one to the shape's pBuildSlices. The shapes choose heights, compute outlines from
 * GroundPlanLengths and add them with oAddSlice from the lowest up, because a new level's surfaces
 * join it to the level below.
 */
#include "TQDBCRoof.h"

#include "GeometryMath.h"
#include "LevelStack.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCGroundPlanTForm.h"
#include "TQDBCGroundPlanUForm.h"

#include <algorithm>

using GeometryMath::fixed;

TQDBCRoof::TQDBCRoof(QObject *owner) : TQDBCUnit(owner) {}

void TQDBCRoof::SetnRoomHeight(const TKXCurrency &value)
{
    pSetValue(m_nRoomHeight, value);
}

void TQDBCRoof::SetiFloorQuantityRoof(const qint32 &value)
{
    pSetValue(m_iFloorQuantityRoof, value);
}

TQDBCGroundPlan *TQDBCRoof::oContainerGroundPlan() const
{
    const auto *container = dynamic_cast<const LevelStack *>(oParent());
    return container ? container->oGetGroundPlan() : nullptr;
}

void TQDBCRoof::pBuild()
{
    TQDBCGroundPlan *plan = oContainerGroundPlan();
    TQDBCHorizontalLevel *top = plan ? plan->oGetTopLevel() : nullptr;
    if (!top)
        return;
    // The top of the highest storey; its vectors build that storey's walls.
    TQDBCHorizontalLevel *base = oAddLevel(TKXCurrency());
    top->pAssignTo(base);
    // pAssignTo has copied the height too, so the real one is set after it and before the vectors
    // build surfaces. A top level at 3 with a room height of 3 puts the base at 6, and a knee of
    // 0.5 then lies at 6.5.
    base->SetnHeight(top->nGetHeight() + plan->GetnRoomHeight());
    base->pCreateVectors();
    const TQDBCHorizontalLevel *from = base;
    if (nKneeHeight() > TKXCurrency()) {
        TQDBCHorizontalLevel *knee = oAddLevel(TKXCurrency());
        base->pAssignTo(knee);
        knee->SetnHeight(base->nGetHeight() + nKneeHeight());
        knee->pCreateVectors();
        from = knee;
    }
    pBuildSlices(from, plan);
}

int TQDBCRoof::iShapeOf(const TQDBCGroundPlan *plan)
{
    if (qobject_cast<const TQDBCGroundPlanRectangle *>(plan))
        return 0;
    if (qobject_cast<const TQDBCGroundPlanLForm *>(plan))
        return 1;
    if (qobject_cast<const TQDBCGroundPlanUForm *>(plan))
        return 2;
    if (qobject_cast<const TQDBCGroundPlanTForm *>(plan))
        return 3;
    return -1;
}

double TQDBCRoof::nHipCut(double d, double s, double g, double w)
{
    if (g == 0.0)
        return 0.0;
    // The cut stays 0 up to s - g and reaches w at the ridge: s = 4, g = 2, w = 1 gives 0.5 at d =
    // 3.
    return std::max(0.0, (d + g - s) * w / g);
}

QList<TKXCurrency> TQDBCRoof::sortedHeights(QList<TKXCurrency> heights, bool skipZeros)
{
    std::sort(heights.begin(), heights.end());
    // std::unique removes only neighbouring duplicates, so the sort must come first.
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    if (skipZeros)
        heights.removeIf([](TKXCurrency h) { return h <= TKXCurrency(); });
    return heights;
}

QList<TKXCurrency> TQDBCRoof::storeyFloors(TKXCurrency below) const
{
    QList<TKXCurrency> floors;
    for (qint32 k = 1; k <= m_iFloorQuantityRoof; ++k) {
        // Multiplying by k afresh keeps rounding errors from adding up. Height 2.5 below 6 gives
        // 2.5 and 5 if the quantity allows two; a floor exactly at the limit is left out.
        const TKXCurrency floor = fixed(k * m_nRoomHeight.toDouble());
        if (floor >= below)
            break;
        floors.append(floor);
    }
    return floors;
}

TQDBCHorizontalLevel *TQDBCRoof::oAddSlice(const TQDBCHorizontalLevel *from, TKXCurrency d,
                                           const QList<TQDBCPlanPoint> &points, double reduction)
{
    // d counts from the reference level, not from the slice added before.
    TQDBCHorizontalLevel *level = oAddLevel(from->nGetHeight() + d);
    for (const TQDBCPlanPoint &p : points)
        level->pAddPoint(p.x, p.y);
    level->pSetLengthReduction(fixed(reduction));
    level->pCreateVectors();
    return level;
}

TQDBCPlanPoint TQDBCRoof::point(double x, double y)
{
    return {fixed(x), fixed(y)};
}

GroundPlanLengths::GroundPlanLengths(const TQDBCGroundPlan *plan)
{
    if (!plan)
        return;
    // A property the plan lacks gives an invalid QVariant and thus a default value, so a misspelt
    // name reads as 0 without an error.
    const auto length = [plan](const char *name) { return plan->property(name).value<TKXCurrency>().toDouble(); };
    a = length("nA");
    b = length("nB");
    c = length("nC");
    d = length("nD");
    e = length("nE");
    f = length("nF");
    g = length("nG");
    h = length("nH");
}

#include "moc_TQDBCRoof.cpp"
