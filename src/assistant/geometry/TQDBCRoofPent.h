#pragma once

#include "KXProperty.h"
#include "TQDBCRoof.h"

// Pent (mono-pitch) roof: each wing's plane rises from its first edge to the opposite, inner edge, where the
// wall runs up to the full height S; optional hips. Not built on the T form.
class TQDBCRoofPent : public TQDBCRoof
{
    Q_OBJECT
    // Lowering S lowers the hip height and the roof storey height to it.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nSlopeHeight, TKXCurrency(1.0))
    KX_PROPERTY(TKXCurrency, nFlapTile)
    KX_PROPERTY(TKXCurrency, nGableWidth)
    // Clamped to S.
    KX_PROPERTY_SETTER(TKXCurrency, nGableHeight)
public:
    Q_INVOKABLE explicit TQDBCRoofPent(QObject *owner = nullptr);

    // Clamped to S.
    void SetnRoomHeight(const TKXCurrency &value) override;
    void pCreateParamList() override;

    // The slice heights above the eaves; a slice at 0 is kept (it adds neither surface nor volume).
    QList<TKXCurrency> sliceHeights() const;
    // The slice outline of a ground-plan shape 0 to 2 at the fraction k of the roof height still above it.
    static QList<TQDBCPlanPoint> sliceOutline(int shape, const GroundPlanLengths &l, double k, double e);

protected:
    TKXCurrency nKneeHeight() const override { return m_nFlapTile; }
    // Raises EKXEnumValueNotFound on the T form.
    void pBuildSlices(const TQDBCHorizontalLevel *from, const TQDBCGroundPlan *plan) override;
};
