#pragma once

#include "TQDBCGroundPlan.h"

// T form: a bar A × B with a stem of width E and depth D on its north side, whose east face lies C from the
// bar's east end.
class TQDBCGroundPlanTForm : public TQDBCGroundPlan
{
    Q_OBJECT
    // Setting an edge also recomputes the derived lengths that depend on it.
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nA, TKXCurrency(15.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nB, TKXCurrency(5.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nC, TKXCurrency(5.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nD, TKXCurrency(5.0))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nE, TKXCurrency(5.0))
    KX_PROPERTY_READONLY(TKXCurrency, nF)
    KX_PROPERTY_READONLY(TKXCurrency, nG)
    KX_PROPERTY_READONLY(TKXCurrency, nH)
public:
    Q_INVOKABLE explicit TQDBCGroundPlanTForm(QObject *owner = nullptr);

    TKXCurrency nGetLength() const override { return m_nA + m_nD; }
    void pSetFloorArea(TKXCurrency area) override;
    void pCreateParamList() override;
    QList<TQDBCPlanPoint> outlinePoints() const override;
    QList<int> innerCorners() const override { return {3, 6}; }

private:
    void pDeriveF() { pSetValue(m_nF, m_nB + m_nD - m_nH); }
    void pDeriveG() { pSetValue(m_nG, m_nA - m_nC - m_nE); }

    TKXCurrency m_nF = TKXCurrency(5.0);
    TKXCurrency m_nG = TKXCurrency(5.0);
    TKXCurrency m_nH = TKXCurrency(5.0);
};
