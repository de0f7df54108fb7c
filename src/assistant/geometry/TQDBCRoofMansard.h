#pragma once

#include "KXProperty.h"
#include "TQDBCRoof.h"

// Mansard roof: a steep lower part of height S1 at the pitch nSlopeAngle, then an upper part of height S2
// that closes each wing to its ridge; roof storeys and hips as on the gable roof.
class TQDBCRoofMansard : public TQDBCRoof
{
    Q_OBJECT
    // Lowering S1 or S2 lowers the hip height and the roof storey height to the new total height.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nSlopeHeight1, TKXCurrency(1.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nSlopeHeight2, TKXCurrency(1.0))
    KX_PROPERTY(TKXCurrency, nFlapTile)
    KX_PROPERTY(TKXCurrency, nGableWidth)
    // Raises for a hip above the total roof height and stores nothing then.
    KX_PROPERTY_SETTER(TKXCurrency, nGableHeight)
    // Written out: the value and its virtual setter live in the roof base.
    Q_PROPERTY(qint32 iFloorQuantityRoof READ GetiFloorQuantityRoof WRITE SetiFloorQuantityRoof)
    // Raises for a pitch outside 0 < α ≤ 90 and stores nothing then.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nSlopeAngle, TKXCurrency(67.0))
public:
    Q_INVOKABLE explicit TQDBCRoofMansard(QObject *owner = nullptr);

    // Clamped to S1 + S2.
    void SetnRoomHeight(const TKXCurrency &value) override;
    void pCreateParamList() override;

    // The inset at the break, S1 / tan α, rounded.
    TKXCurrency nBreakInset() const;
    // How far the outline of a wing of depth w lies inside its eaves at the height d.
    double nInset(double w, double d) const;
    QList<TQDBCPlanPoint> sliceOutline(int shape, const GroundPlanLengths &l, double d, double e) const;

protected:
    TKXCurrency nKneeHeight() const override { return m_nFlapTile; }
    void pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan) override;

private:
    void pLowerToTotal(TKXCurrency total);
};
