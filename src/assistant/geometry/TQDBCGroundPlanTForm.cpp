#include "TQDBCGroundPlanTForm.h"

TQDBCGroundPlanTForm::TQDBCGroundPlanTForm(QObject *owner) : TQDBCGroundPlan(owner)
{
    m_edgeOffsets = {0, 6, 4, 6, 4, 2, 4, 2};
}

TKXCurrency TQDBCGroundPlanTForm::GetnF() const { return m_nF; }
TKXCurrency TQDBCGroundPlanTForm::GetnG() const { return m_nG; }
TKXCurrency TQDBCGroundPlanTForm::GetnH() const { return m_nH; }

void TQDBCGroundPlanTForm::SetnA(const TKXCurrency &value) { pSetValue(m_nA, value); pDeriveG(); }
void TQDBCGroundPlanTForm::SetnC(const TKXCurrency &value) { pSetValue(m_nC, value); pDeriveG(); }
void TQDBCGroundPlanTForm::SetnD(const TKXCurrency &value) { pSetValue(m_nD, value); pDeriveF(); }
void TQDBCGroundPlanTForm::SetnE(const TKXCurrency &value) { pSetValue(m_nE, value); pDeriveG(); }

void TQDBCGroundPlanTForm::SetnB(const TKXCurrency &value)
{
    // The west part of the bar keeps the bar's depth: H follows B before F is recomputed.
    pSetValue(m_nB, value);
    pSetValue(m_nH, m_nB);
    pDeriveF();
}

void TQDBCGroundPlanTForm::pSetFloorArea(TKXCurrency area)
{
    const TKXCurrency c = nSide(area, 4);
    SetnA(c + c + c);
    SetnB(c);
    SetnC(c);
    SetnD(c);
    SetnE(c);
}

void TQDBCGroundPlanTForm::pCreateParamList()
{
    pAddParam(QStringLiteral("nA"), QStringLiteral("A"), false);
    pAddParam(QStringLiteral("nB"), QStringLiteral("B"), false);
    pAddParam(QStringLiteral("nC"), QStringLiteral("C"), false);
    pAddParam(QStringLiteral("nD"), QStringLiteral("D"), false);
    pAddParam(QStringLiteral("nE"), QStringLiteral("E"), false);
    pAddParam(QStringLiteral("nF"), QStringLiteral("F"), true);
    pAddParam(QStringLiteral("nG"), QStringLiteral("G"), true);
    pAddParam(QStringLiteral("nH"), QStringLiteral("H"), true);
}

QList<TQDBCPlanPoint> TQDBCGroundPlanTForm::outlinePoints() const
{
    const TKXCurrency o;
    const TKXCurrency stemEast = m_nA - m_nC;
    const TKXCurrency top = m_nB + m_nD;
    return {{o, o}, {m_nA, o}, {m_nA, m_nB}, {stemEast, m_nB}, {stemEast, top}, {m_nG, top}, {m_nG, m_nH}, {o, m_nH}};
}

#include "moc_TQDBCGroundPlanTForm.cpp"
