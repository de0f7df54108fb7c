/*
 * Shapes a roof with a break in its pitch: below it the outline moves inwards at the set angle,
 * above it each wing closes to its ridge. Setters for the two part heights lower hip and storey
 * heights to the new total, while those for hip and angle raise on bad input. pBuildSlices passes
 * absolute heights to sliceOutline, since one fraction of the total height cannot describe two
 * pitches; nInset turns them into distances from the eaves.
 */
#include "TQDBCRoofMansard.h"

#include "EKXException.h"
#include "GeometryMath.h"
#include "NameValueCodec.h"

#include <cmath>

using GeometryMath::fixed;

namespace {
QString place(TKXCurrency value)
{
    return QStringLiteral("GetValue(") + NameValueCodec::strFormatNumber(value.toDouble()) + QLatin1Char(')');
}
} // namespace

TQDBCRoofMansard::TQDBCRoofMansard(QObject *owner) : TQDBCRoof(owner) {}

// Called before the changed part height is stored, so the caller passes the total as it will be.
// Only values above that total are touched.
void TQDBCRoofMansard::pLowerToTotal(TKXCurrency total)
{
    if (total < m_nGableHeight)
        pSetValue(m_nGableHeight, total);
    if (total < m_nRoomHeight)
        pSetValue(m_nRoomHeight, total);
}

void TQDBCRoofMansard::SetnSlopeHeight1(const TKXCurrency &value)
{
    pLowerToTotal(value + m_nSlopeHeight2);
    pSetValue(m_nSlopeHeight1, value);
}

void TQDBCRoofMansard::SetnSlopeHeight2(const TKXCurrency &value)
{
    pLowerToTotal(m_nSlopeHeight1 + value);
    pSetValue(m_nSlopeHeight2, value);
}

void TQDBCRoofMansard::SetnGableHeight(const TKXCurrency &value)
{
    // The check uses the part heights stored at this moment, so they must be set before a taller
    // hip. With both at their default of 1, a hip height of 2.5 raises.
    if (value > m_nSlopeHeight1 + m_nSlopeHeight2)
        throw EKXEnumValueNotFound(QStringLiteral("Walmhöhe kann nicht größer sein als die gesamte Dachhöhe!"), this,
                                   place(value));
    pSetValue(m_nGableHeight, value);
}

void TQDBCRoofMansard::SetnSlopeAngle(const TKXCurrency &value)
{
    // An angle of 0 must stay out because nInset and nBreakInset divide by its tangent. At 90 the
    // tangent is huge and the inset practically 0, a vertical lower part.
    if (value <= TKXCurrency() || value > TKXCurrency(90.0))
        throw EKXEnumValueNotFound(QStringLiteral("Die Neigung der Mansarde darf nur zwischen 0 und 90 Grd liegen!"),
                                   this, place(value));
    pSetValue(m_nSlopeAngle, value);
}

void TQDBCRoofMansard::SetnRoomHeight(const TKXCurrency &value)
{
    pSetValue(m_nRoomHeight, std::min(value, m_nSlopeHeight1 + m_nSlopeHeight2));
}

void TQDBCRoofMansard::pCreateParamList()
{
    pAddParam(QStringLiteral("nFlapTile"), QStringLiteral("Drempelhöhe"), false);
    pAddParam(QStringLiteral("nSlopeHeight1"), QStringLiteral("Höhe der Mansarde"), false);
    pAddParam(QStringLiteral("nSlopeAngle"), QStringLiteral("Neigung der Mansarde[°]"), false);
    pAddParam(QStringLiteral("nSlopeHeight2"), QStringLiteral("Höhe oberer Dachteil"), false);
    pAddParam(QStringLiteral("nGableWidth"), QStringLiteral("Walmtiefe"), false);
    pAddParam(QStringLiteral("nGableHeight"), QStringLiteral("Walmhöhe"), false);
}

TKXCurrency TQDBCRoofMansard::nBreakInset() const
{
    return fixed(m_nSlopeHeight1.toDouble() / std::tan(GeometryMath::radians(m_nSlopeAngle.toDouble())));
}

double TQDBCRoofMansard::nInset(double w, double d) const
{
    const double s1 = m_nSlopeHeight1.toDouble();
    // With S1 = 2, 45° and S2 = 3, a wing 10 deep has inset 1 at d = 1 and 2 at the break. At d =
    // 3.5 it is 2 + 0.5 × (5 - 2) = 3.5, and at the ridge 5. If S2 is 0, heights up to the total
    // end in this branch, so the division by S2 is not reached.
    if (d <= s1)
        return d / std::tan(GeometryMath::radians(m_nSlopeAngle.toDouble()));
    // Above the break the inset grows from t0 to half the wing's depth, the ridge.
    const double t0 = nBreakInset().toDouble();
    return t0 + (d - s1) / m_nSlopeHeight2.toDouble() * (w / 2 - t0);
}

void TQDBCRoofMansard::pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan)
{
    const int shape = iShapeOf(plan);
    const GroundPlanLengths lengths(plan);
    const TKXCurrency total = m_nSlopeHeight1 + m_nSlopeHeight2;
    QList<TKXCurrency> heights = storeyFloors(total);
    // The break needs its own slice, since strips between levels are straight and would otherwise
    // cut across it. S1 = 2, S2 = 3, hip height 1 and one storey of 2.5 give 2, 2.5, 4 and 5.
    // Without a hip the total appears twice and is merged.
    heights << total - m_nGableHeight << m_nSlopeHeight1 << total;
    for (TKXCurrency height : sortedHeights(heights, true)) {
        if (shape < 0) {
            GeometryMath::postMessage(QStringLiteral("nicht implementiert"));
            continue;
        }
        const double d = height.toDouble();
        const double e = nHipCut(d, total.toDouble(), m_nGableHeight.toDouble(), m_nGableWidth.toDouble());
        oAddSlice(from, height, sliceOutline(shape, lengths, d, e), nRidgeEnds(shape) * e);
    }
}

QList<TQDBCPlanPoint> TQDBCRoofMansard::sliceOutline(int shape, const GroundPlanLengths &l, double d, double e) const
{
    // The inset depends on the wing's own depth, so wings of different depth reach their ridges at
    // the same height. In the example at nInset, depths 10 and 6 both have inset 2 at the break,
    // then 5 and 3 at the ridge.
    const auto i = [this, d](double w) { return nInset(w, d); };
    switch (shape) {
    case 0:
        return {point(e, i(l.b)), point(l.a - e, i(l.b)), point(l.a - e, l.b - i(l.b)), point(e, l.b - i(l.b))};
    case 1:
        return {point(i(l.e), i(l.b)), point(l.a - e, i(l.b)), point(l.a - e, l.b - i(l.b)),
                point(l.e - i(l.e), l.b - i(l.b)), point(l.e - i(l.e), l.f - e), point(i(l.e), l.f - e)};
    case 2: {
        const double yard = l.b - l.d;
        return {point(i(l.g), i(yard)), point(l.a - i(l.c), i(yard)), point(l.a - i(l.c), l.b - e),
                point(l.a - l.c + i(l.c), l.b - e), point(l.a - l.c + i(l.c), yard - i(yard)),
                point(l.g - i(l.g), yard - i(yard)), point(l.g - i(l.g), l.h - e), point(i(l.g), l.h - e)};
    }
    case 3:
        // The stem's sides start at x = a - c and x = g and move towards each other by the inset
        // for its width l.e. Its free end and those of the two arms take the hip cut instead.
        return {point(e, i(l.h)), point(l.a - e, i(l.b)), point(l.a - e, l.b - i(l.b)),
                point(l.a - l.c - i(l.e), l.b - i(l.b)), point(l.a - l.c - i(l.e), l.b + l.d - e),
                point(l.g + i(l.e), l.b + l.d - e), point(l.g + i(l.e), l.h - i(l.h)), point(e, l.h - i(l.h))};
    }
    return {};
}

#include "moc_TQDBCRoofMansard.cpp"
