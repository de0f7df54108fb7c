#include "TQDBCGroundPlanLForm.h"

TQDBCGroundPlanLForm::TQDBCGroundPlanLForm(QObject *owner) : TQDBCGroundPlan(owner)
{
    m_edgeOffsets = {0, 6, 4, 6, 4, 2};
}

TKXCurrency TQDBCGroundPlanLForm::GetnA() const { return m_nA; }
TKXCurrency TQDBCGroundPlanLForm::GetnF() const { return m_nF; }

void TQDBCGroundPlanLForm::SetnB(const TKXCurrency &value)
{
    pSetValue(m_nB, value);
    pSetValue(m_nF, m_nB + m_nD);
}

void TQDBCGroundPlanLForm::SetnC(const TKXCurrency &value)
{
    pSetValue(m_nC, value);
    pSetValue(m_nA, m_nC + m_nE);
}

void TQDBCGroundPlanLForm::SetnD(const TKXCurrency &value)
{
    pSetValue(m_nD, value);
    pSetValue(m_nF, m_nB + m_nD);
}

void TQDBCGroundPlanLForm::SetnE(const TKXCurrency &value)
{
    pSetValue(m_nE, value);
    pSetValue(m_nA, m_nC + m_nE);
}

void TQDBCGroundPlanLForm::pSetFloorArea(TKXCurrency area)
{
    const TKXCurrency c = nSide(area, 3);
    SetnB(c);
    SetnC(c);
    SetnD(c);
    SetnE(c);
}

void TQDBCGroundPlanLForm::pCreateParamList()
{
    pAddParam(QStringLiteral("nA"), QStringLiteral("A"), true);
    pAddParam(QStringLiteral("nB"), QStringLiteral("B"), false);
    pAddParam(QStringLiteral("nC"), QStringLiteral("C"), false);
    pAddParam(QStringLiteral("nD"), QStringLiteral("D"), false);
    pAddParam(QStringLiteral("nE"), QStringLiteral("E"), false);
    pAddParam(QStringLiteral("nF"), QStringLiteral("F"), true);
}

QList<TQDBCPlanPoint> TQDBCGroundPlanLForm::outlinePoints() const
{
    const TKXCurrency o;
    return {{o, o}, {m_nA, o}, {m_nA, m_nB}, {m_nE, m_nB}, {m_nE, m_nF}, {o, m_nF}};
}

#include "moc_TQDBCGroundPlanLForm.cpp"
