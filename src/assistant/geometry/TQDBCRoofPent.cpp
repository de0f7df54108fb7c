/*
 * Shapes a roof whose wings each slope in one direction, so that only the outer edge of a slice
 * moves while the inner edge stays in place. The setters hold hip height and storey height within
 * the roof height. sliceHeights depends on that when it lists the levels to cut, and pBuildSlices
 * turns each height into a fraction and a hip cut for sliceOutline.
 */
#include "TQDBCRoofPent.h"

#include "EKXException.h"
#include "GeometryMath.h"

using GeometryMath::fixed;

TQDBCRoofPent::TQDBCRoofPent(QObject *owner) : TQDBCRoof(owner) {}

void TQDBCRoofPent::SetnSlopeHeight(const TKXCurrency &value)
{
    // Hip and storey heights are pulled down first, so neither exceeds the roof height once it is
    // stored.
    if (m_nGableHeight > value)
        pSetValue(m_nGableHeight, value);
    if (value < m_nRoomHeight)
        pSetValue(m_nRoomHeight, value);
    pSetValue(m_nSlopeHeight, value);
}

void TQDBCRoofPent::SetnGableHeight(const TKXCurrency &value)
{
    pSetValue(m_nGableHeight, std::min(value, m_nSlopeHeight));
}

void TQDBCRoofPent::SetnRoomHeight(const TKXCurrency &value)
{
    pSetValue(m_nRoomHeight, std::min(value, m_nSlopeHeight));
}

void TQDBCRoofPent::pCreateParamList()
{
    pAddParam(QStringLiteral("nFlapTile"), QStringLiteral("Drempelhöhe"), false);
    pAddParam(QStringLiteral("nSlopeHeight"), QStringLiteral("Dachhöhe"), false);
    pAddParam(QStringLiteral("nGableWidth"), QStringLiteral("Walmtiefe"), false);
    pAddParam(QStringLiteral("nGableHeight"), QStringLiteral("Walmhöhe"), false);
}

QList<TKXCurrency> TQDBCRoofPent::sliceHeights() const
{
    const TKXCurrency s = m_nSlopeHeight;
    const TKXCurrency hipStart = s - m_nGableHeight;
    const TKXCurrency room = m_nRoomHeight;
    QList<TKXCurrency> heights;
    // A hip start matters only if the hip has a depth and does not already begin at the eaves. At
    // most one storey floor is used, whatever iFloorQuantityRoof holds. S = 5, room height 2.5 and
    // a hip 2 high give 2.5, 3 and 5; with hip depth 0 they give 2.5 and 5.
    if (m_nGableWidth != TKXCurrency() && m_nGableHeight != s) {
        // The setters cap the room height at S, so this case means a storey as high as the roof,
        // whose floor would coincide with the ridge slice added below.
        if (s <= room)
            heights << hipStart;
        else if (room == hipStart)
            heights << room;
        else
            heights << std::min(room, hipStart) << std::max(room, hipStart);
    } else if (room < s) {
        heights << room;
    }
    heights << s;
    return heights;
}

void TQDBCRoofPent::pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan)
{
    const int shape = iShapeOf(plan);
    // The exception leaves pBuild after the base level, and the knee level if there is one, have
    // been added.
    if (shape == 3)
        throw EKXEnumValueNotFound(QStringLiteral("Pultdach wird nicht auf T-Form Grundriss verwendet!"), this,
                                   QStringLiteral("pBuild"));
    const double s = m_nSlopeHeight.toDouble();
    const GroundPlanLengths lengths(plan);
    for (TKXCurrency height : sliceHeights()) {
        if (shape < 0) {
            GeometryMath::postMessage(QStringLiteral("nicht implementiert"));
            continue;
        }
        const double d = height.toDouble();
        const double e = nHipCut(d, s, m_nGableHeight.toDouble(), m_nGableWidth.toDouble());
        const double k = fixed((s - d) / s).toDouble();
        // Pent slices keep the ground plan's characteristic length: no length reduction.
        oAddSlice(from, height, sliceOutline(shape, lengths, k, e), 0.0);
    }
}

QList<TQDBCPlanPoint> TQDBCRoofPent::sliceOutline(int shape, const GroundPlanLengths &l, double k, double e)
{
    // For b = 8 and k = 0.5 the moving edge lies at y = 4 and the inner one stays at 8; at k = 0
    // both lie at 8, where the wall reaches full height.
    const double rise = 1 - k;   // share of the wing's depth the plane has climbed
    switch (shape) {
    case 0:
        return {point(e, rise * l.b), point(l.a - e, rise * l.b), point(l.a - e, l.b), point(e, l.b)};
    case 1:
        return {point(rise * l.e, rise * l.b), point(l.a - e, rise * l.b), point(l.a - e, l.b), point(l.e, l.b),
                point(l.e, l.f - e), point(rise * l.e, l.f - e)};
    case 2: {
        const double yard = l.b - l.d;
        // The east wing climbs from x = a towards the yard, so its outer edge runs down to this
        // face: a = 12 and c = 4 give 8, and at k = 0.5 the edge is at 10. The yard's three sides
        // do not move with k.
        const double eastFace = l.a - l.c;
        return {point(rise * l.g, rise * yard), point(eastFace + k * l.c, rise * yard), point(eastFace + k * l.c, l.b - e),
                point(eastFace, l.b - e), point(eastFace, yard), point(l.g, yard), point(l.g, l.h - e),
                point(rise * l.g, l.h - e)};
    }
    }
    return {};
}

#include "moc_TQDBCRoofPent.cpp"
