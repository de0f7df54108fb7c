#pragma once

#include "TQDBCGroundPlan.h"

// L form: the bar A × B with a wing of width E at its west end that reaches north to F.
class TQDBCGroundPlanLForm : public TQDBCGroundPlan
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXCurrency, nA)
    // Setting an edge also recomputes the derived lengths that depend on it.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nB, TKXCurrency(6.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nC, TKXCurrency(6.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nD, TKXCurrency(6.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nE, TKXCurrency(6.0))
    KX_PROPERTY_READONLY(TKXCurrency, nF)
public:
    Q_INVOKABLE explicit TQDBCGroundPlanLForm(QObject *owner = nullptr);

    TKXCurrency nGetLength() const override { return m_nA + m_nD; }
    void pSetFloorArea(TKXCurrency area) override;
    void pCreateParamList() override;
    QList<TQDBCPlanPoint> outlinePoints() const override;
    QList<int> innerCorners() const override { return {3}; }

private:
    TKXCurrency m_nA = TKXCurrency(12.0);
    TKXCurrency m_nF = TKXCurrency(12.0);
};
