#pragma once

#include "TQDBCGroundPlan.h"

// Rectangle A × B; sides A, B, C, D run east, north, west, south.
class TQDBCGroundPlanRectangle : public TQDBCGroundPlan
{
    Q_OBJECT
    // Setting a side also sets the opposite one.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nA, TKXCurrency(8.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nB, TKXCurrency(8.0))
    KX_PROPERTY_READONLY(TKXCurrency, nC)
    KX_PROPERTY_READONLY(TKXCurrency, nD)
public:
    Q_INVOKABLE explicit TQDBCGroundPlanRectangle(QObject *owner = nullptr);

    TKXCurrency nGetLength() const override { return m_nA; }
    void pSetFloorArea(TKXCurrency area) override;
    void pCreateParamList() override;
    QList<TQDBCPlanPoint> outlinePoints() const override;

private:
    TKXCurrency m_nC = TKXCurrency(8.0);
    TKXCurrency m_nD = TKXCurrency(8.0);
};
