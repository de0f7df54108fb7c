/*
 * Shapes a roof whose wings narrow evenly from both eaves to a central ridge. The setters keep hip
 * height and roof storey height within the roof height, and pBuildSlices relies on that when it
 * collects the heights worth a slice. For each it derives the remaining fraction k and the hip cut
 * e, from which sliceOutline computes the points.
 */
#include "TQDBCRoofGable.h"

#include "GeometryMath.h"

using GeometryMath::fixed;

TQDBCRoofGable::TQDBCRoofGable(QObject *owner) : TQDBCRoof(owner) {}

void TQDBCRoofGable::SetnSlopeHeight(const TKXCurrency &value)
{
    // The dependent values are lowered before the new roof height is stored. Going from 5 to 3
    // with a hip height of 4 leaves the hip at 3; raising the roof again does not bring the 4
    // back.
    if (m_nGableHeight > value)
        pSetValue(m_nGableHeight, value);
    if (value < m_nRoomHeight)
        pSetValue(m_nRoomHeight, value);
    pSetValue(m_nSlopeHeight, value);
}

void TQDBCRoofGable::SetnGableHeight(const TKXCurrency &value)
{
    pSetValue(m_nGableHeight, std::min(value, m_nSlopeHeight));
}

void TQDBCRoofGable::SetnRoomHeight(const TKXCurrency &value)
{
    pSetValue(m_nRoomHeight, std::min(value, m_nSlopeHeight));
}

void TQDBCRoofGable::pCreateParamList()
{
    pAddParam(QStringLiteral("nFlapTile"), QStringLiteral("Drempelhöhe"), false);
    pAddParam(QStringLiteral("nSlopeHeight"), QStringLiteral("Dachhöhe"), false);
    pAddParam(QStringLiteral("nGableWidth"), QStringLiteral("Walmtiefe"), false);
    pAddParam(QStringLiteral("nGableHeight"), QStringLiteral("Walmhöhe"), false);
}

void TQDBCRoofGable::pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan)
{
    const int shape = iShapeOf(plan);
    const GroundPlanLengths lengths(plan);
    const double s = m_nSlopeHeight.toDouble();
    const double g = m_nGableHeight.toDouble();
    QList<TKXCurrency> heights = storeyFloors(m_nSlopeHeight);
    // Storey floors, hip start and ridge may coincide, and sortedHeights merges them. S = 5, hip
    // height 2 and one storey of 2.5 give slices at 2.5, 3 and 5. A hip as high as the roof starts
    // at 0, which is dropped because the level below already lies there.
    heights << m_nSlopeHeight - m_nGableHeight << m_nSlopeHeight;
    for (TKXCurrency height : sortedHeights(heights, true)) {
        // An unknown shape gets one message per height and no slices, but the base and knee levels
        // from pBuild remain.
        if (shape < 0) {
            GeometryMath::postMessage(QStringLiteral("nicht implementiert"));
            continue;
        }
        const double d = height.toDouble();
        const double e = nHipCut(d, s, g, m_nGableWidth.toDouble());
        // k runs from 1 at the eaves to 0 at the ridge, rounded like every stored fraction.
        const double k = fixed((s - d) / s).toDouble();
        oAddSlice(from, height, sliceOutline(shape, lengths, k, e), nRidgeEnds(shape) * e);
    }
}

QList<TQDBCPlanPoint> TQDBCRoofGable::sliceOutline(int shape, const GroundPlanLengths &l, double k, double e)
{
    // For b = 8 and k = 0.5 the rectangle's long edges lie at 2 and 6; at k = 0 both lie at 4 and
    // form the ridge. The point count of a shape is the same for every k.
    const double lo = (1 - k) / 2;   // share of a wing's depth below the slice's eaves line
    const double hi = (1 + k) / 2;
    switch (shape) {
    case 0:
        return {point(e, lo * l.b), point(l.a - e, lo * l.b), point(l.a - e, hi * l.b), point(e, hi * l.b)};
    case 1:
        // Only the free wing ends, at x = a and y = f, are moved by the hip cut; the corner where
        // the wings meet follows lo and hi.
        return {point(lo * l.e, lo * l.b), point(l.a - e, lo * l.b), point(l.a - e, hi * l.b),
                point(hi * l.e, hi * l.b), point(hi * l.e, l.f - e), point(lo * l.e, l.f - e)};
    case 2: {
        const double yard = l.b - l.d;
        const double east = l.a - l.c / 2;   // ridge line of the east wing
        return {point(lo * l.g, lo * yard), point(east + k * l.c / 2, lo * yard), point(east + k * l.c / 2, l.b - e),
                point(east - k * l.c / 2, l.b - e), point(east - k * l.c / 2, hi * yard), point(hi * l.g, hi * yard),
                point(hi * l.g, l.h - e), point(lo * l.g, l.h - e)};
    }
    case 3: {
        // The stem lies between x = g and x = a - c, so its ridge is their midpoint: a = 12, c =
        // 4, g = 4 gives 6. The member l.e is the stem's width, while the parameter e is the hip
        // cut.
        const double m = (l.a - l.c + l.g) / 2;   // ridge line of the stem
        return {point(e, lo * l.h), point(l.a - e, lo * l.b), point(l.a - e, hi * l.b), point(m + k * l.e / 2, hi * l.b),
                point(m + k * l.e / 2, l.b + l.d - e), point(m - k * l.e / 2, l.b + l.d - e),
                point(m - k * l.e / 2, hi * l.h), point(e, hi * l.h)};
    }
    }
    return {};
}

#include "moc_TQDBCRoofGable.cpp"
