#pragma once

#include "TQDBCGroundPlan.h"

// U form: a bar A × (B − D) with a wing of width C and depth B at its east end and a wing of width G and
// depth H at its west end, open to the north between them.
class TQDBCGroundPlanUForm : public TQDBCGroundPlan
{
    Q_OBJECT
    // Setting an edge also recomputes the derived lengths that depend on it.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nA, TKXCurrency(16.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nB, TKXCurrency(4.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nC, TKXCurrency(2.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nD, TKXCurrency(2.0))
    KX_PROPERTY_READONLY(TKXCurrency, nE)
    KX_PROPERTY_READONLY(TKXCurrency, nF)
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nG, TKXCurrency(2.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nH, TKXCurrency(4.0))
public:
    Q_INVOKABLE explicit TQDBCGroundPlanUForm(QObject *owner = nullptr);

    TKXCurrency nGetLength() const override { return m_nA + m_nD + m_nF; }
    void pSetFloorArea(TKXCurrency area) override;
    void pCreateParamList() override;
    QList<TQDBCPlanPoint> outlinePoints() const override;
    QList<int> innerCorners() const override { return {4, 5}; }

private:
    void pDeriveE() { pSetValue(m_nE, m_nA - m_nC - m_nG); }
    void pDeriveF() { pSetValue(m_nF, m_nH - (m_nB - m_nD)); }

    TKXCurrency m_nE = TKXCurrency(12.0);
    TKXCurrency m_nF = TKXCurrency(2.0);
};
