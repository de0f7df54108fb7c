#include "TQDBCGroundPlanUForm.h"

TQDBCGroundPlanUForm::TQDBCGroundPlanUForm(QObject *owner) : TQDBCGroundPlan(owner)
{
    m_edgeOffsets = {0, 6, 4, 2, 4, 6, 4, 2};
}

TKXCurrency TQDBCGroundPlanUForm::GetnE() const { return m_nE; }
TKXCurrency TQDBCGroundPlanUForm::GetnF() const { return m_nF; }

void TQDBCGroundPlanUForm::SetnA(const TKXCurrency &value) { pSetValue(m_nA, value); pDeriveE(); }
void TQDBCGroundPlanUForm::SetnB(const TKXCurrency &value) { pSetValue(m_nB, value); pDeriveF(); }
void TQDBCGroundPlanUForm::SetnC(const TKXCurrency &value) { pSetValue(m_nC, value); pDeriveE(); }
void TQDBCGroundPlanUForm::SetnD(const TKXCurrency &value) { pSetValue(m_nD, value); pDeriveF(); }
void TQDBCGroundPlanUForm::SetnG(const TKXCurrency &value) { pSetValue(m_nG, value); pDeriveE(); }
void TQDBCGroundPlanUForm::SetnH(const TKXCurrency &value) { pSetValue(m_nH, value); pDeriveF(); }

void TQDBCGroundPlanUForm::pSetFloorArea(TKXCurrency area)
{
    const TKXCurrency d = nSide(area, 5);
    const TKXCurrency twice = d + d;
    SetnA(d + twice);
    SetnB(twice);
    SetnC(d);
    SetnD(d);
    SetnG(d);
    SetnH(twice);
}

void TQDBCGroundPlanUForm::pCreateParamList()
{
    pAddParam(QStringLiteral("nA"), QStringLiteral("A"), false);
    pAddParam(QStringLiteral("nB"), QStringLiteral("B"), false);
    pAddParam(QStringLiteral("nC"), QStringLiteral("C"), false);
    pAddParam(QStringLiteral("nD"), QStringLiteral("D"), false);
    pAddParam(QStringLiteral("nE"), QStringLiteral("E"), true);
    pAddParam(QStringLiteral("nF"), QStringLiteral("F"), true);
    pAddParam(QStringLiteral("nG"), QStringLiteral("G"), false);
    pAddParam(QStringLiteral("nH"), QStringLiteral("H"), false);
}

QList<TQDBCPlanPoint> TQDBCGroundPlanUForm::outlinePoints() const
{
    const TKXCurrency o;
    const TKXCurrency east = m_nA - m_nC;
    const TKXCurrency yard = m_nB - m_nD;
    return {{o, o}, {m_nA, o}, {m_nA, m_nB}, {east, m_nB}, {east, yard}, {m_nG, yard}, {m_nG, m_nH}, {o, m_nH}};
}

#include "moc_TQDBCGroundPlanUForm.cpp"
