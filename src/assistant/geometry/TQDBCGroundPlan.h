#pragma once

#include "KXProperty.h"
#include "TQDBCHorizontalLevel.h"
#include "TQDBCUnit.h"

// The storey body of a building container: one outline shape extruded over a number of storeys of equal
// height, one level per storey floor. The shapes publish their edge lengths nA, nB, ... (edge k of the
// outline is side "A" + k); their setters recompute the derived lengths.
class TQDBCGroundPlan : public TQDBCUnit
{
    Q_OBJECT
    KX_PROPERTY_DEFAULT(TKXCurrency, nRoomHeight, TKXCurrency(3.0))
    KX_PROPERTY_DEFAULT(qint32, iFloorQuantity, 1)
public:
    explicit TQDBCGroundPlan(QObject *owner = nullptr);

    // The last level; nullptr without levels.
    virtual TQDBCHorizontalLevel *oGetTopLevel() const;
    // Characteristic length of the shape.
    virtual TKXCurrency nGetLength() const = 0;
    // Sets the edge lengths from a floor area, keeping the shape's proportions.
    virtual void pSetFloorArea(TKXCurrency area) = 0;

    void pCreateParamList() override {}
    // One level per storey at i × room height, with the shape's outline, vectors and walls.
    void pBuild() override;

    // The outline of the shape, counterclockwise from the origin.
    virtual QList<TQDBCPlanPoint> outlinePoints() const = 0;
    // Indices of the inner (reflex) corners of the outline.
    virtual QList<int> innerCorners() const { return {}; }
    // Per edge, in outline order: edge i faces the direction of edge A turned clockwise by offset × 45°.
    const QList<int> &edgeOffsets() const { return m_edgeOffsets; }

protected:
    // A length from a floor area, rounded to fixed point.
    static TKXCurrency nSide(TKXCurrency area, double parts);

    QList<int> m_edgeOffsets;
};
