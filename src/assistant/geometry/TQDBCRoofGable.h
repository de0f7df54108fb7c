#pragma once

#include "KXProperty.h"
#include "TQDBCRoof.h"

// Gable roof of height S over every wing of the ground plan, with optional roof storeys and hips: the hip
// starts at S − nGableHeight and reaches nGableWidth at the ridge.
class TQDBCRoofGable : public TQDBCRoof
{
    Q_OBJECT
    // Lowering S lowers the hip height and the roof storey height to it.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nSlopeHeight, TKXCurrency(1.0))
    KX_PROPERTY(TKXCurrency, nFlapTile)
    KX_PROPERTY(TKXCurrency, nGableWidth)
    // Clamped to S.
    KX_PROPERTY_SETTER(TKXCurrency, nGableHeight)
    // Written out: the value and its virtual setter live in the roof base.
    Q_PROPERTY(qint32 iFloorQuantityRoof READ GetiFloorQuantityRoof WRITE SetiFloorQuantityRoof)
public:
    Q_INVOKABLE explicit TQDBCRoofGable(QObject *owner = nullptr);

    // Clamped to S.
    void SetnRoomHeight(const TKXCurrency &value) override;
    void pCreateParamList() override;

    // The slice outline of a ground-plan shape 0 to 3 (see iShapeOf) at the fraction k of the roof height
    // still above it (1 at the eaves, 0 at the ridge), with the hip cut e.
    static QList<TQDBCPlanPoint> sliceOutline(int shape, const GroundPlanLengths &l, double k, double e);

protected:
    TKXCurrency nKneeHeight() const override { return m_nFlapTile; }
    void pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan) override;
};
