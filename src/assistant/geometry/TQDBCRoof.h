#pragma once

#include "TQDBCHorizontalLevel.h"
#include "TQDBCUnit.h"

class TQDBCGroundPlan;

// Base of the roof shapes a building container stacks on its ground plan. A roof is a series of horizontal
// slices: the base level on top of the highest storey, an optional knee level, then one level per
// characteristic height of the shape, each outline shrinking towards the ridge. Surfaces and volume follow
// from the levels' strip and volume rules.
class TQDBCRoof : public TQDBCUnit
{
    Q_OBJECT
    // Written out: the setter is virtual, because the shapes clamp the value to their roof height. The
    // number of roof storeys is kept here too, with a virtual setter, and published by the shapes that have
    // roof storeys.
    Q_PROPERTY(TKXCurrency nRoomHeight READ GetnRoomHeight WRITE SetnRoomHeight)
public:
    explicit TQDBCRoof(QObject *owner = nullptr);

    TKXCurrency GetnRoomHeight() const { return m_nRoomHeight; }
    virtual void SetnRoomHeight(const TKXCurrency &value);
    qint32 GetiFloorQuantityRoof() const { return m_iFloorQuantityRoof; }
    virtual void SetiFloorQuantityRoof(const qint32 &value);

    bool bIsRoofUnit() const override { return true; }
    // Base level, knee level and the shape's slices; nothing without a container whose ground plan has a
    // level.
    void pBuild() override;

    // Ground-plan shapes the slices know: 0 rectangle, 1 L form, 2 U form, 3 T form; -1 for another one.
    static int iShapeOf(const TQDBCGroundPlan *plan);
    // How far the hip cuts the free ends of a ridge back at the slice height d (roof height s, hip height
    // g, hip depth w); 0 without hip.
    static double nHipCut(double d, double s, double g, double w);
    // Free ridge ends the hips cut back (three on the T form, else two): the slice's length reduction is
    // that many hip cuts.
    static double nRidgeEnds(int shape) { return shape == 3 ? 3.0 : 2.0; }
    // Heights in ascending order, each once; zeros (and heights below) dropped when asked to.
    static QList<TKXCurrency> sortedHeights(QList<TKXCurrency> heights, bool skipZeros);

protected:
    // Height of the knee wall or parapet above the base level.
    virtual TKXCurrency nKneeHeight() const = 0;
    // Adds the shape's slices above the level they are measured from.
    virtual void pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan) = 0;
    // The roof storey floors k × nRoomHeight (k = 1, 2, ...) below the given height, at most
    // iFloorQuantityRoof of them.
    QList<TKXCurrency> storeyFloors(TKXCurrency below) const;
    // A slice level d above the level the slices are measured from, with its outline, length reduction and
    // vectors (which build the roof surfaces from the level below).
    TQDBCHorizontalLevel *oAddSlice(const TQDBCHorizontalLevel *from, TKXCurrency d,
                                    const QList<TQDBCPlanPoint> &points, double reduction);
    // A point rounded to fixed point.
    static TQDBCPlanPoint point(double x, double y);

    TKXCurrency m_nRoomHeight;
    qint32 m_iFloorQuantityRoof = 1;

private:
    // The ground plan of the container the roof sits on; nullptr outside a container.
    TQDBCGroundPlan *oContainerGroundPlan() const;
};

// The edge lengths of a ground plan as the slice outlines use them (0 for the lengths a shape lacks).
struct GroundPlanLengths
{
    explicit GroundPlanLengths(const TQDBCGroundPlan *plan);
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
};
