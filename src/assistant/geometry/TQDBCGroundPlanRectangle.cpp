#include "TQDBCGroundPlanRectangle.h"

TQDBCGroundPlanRectangle::TQDBCGroundPlanRectangle(QObject *owner) : TQDBCGroundPlan(owner)
{
    m_edgeOffsets = {0, 6, 4, 2};
}

void TQDBCGroundPlanRectangle::SetnA(const TKXCurrency &value)
{
    pSetValue(m_nA, value);
    pSetValue(m_nC, m_nA);
}

void TQDBCGroundPlanRectangle::SetnB(const TKXCurrency &value)
{
    pSetValue(m_nB, value);
    pSetValue(m_nD, m_nB);
}

TKXCurrency TQDBCGroundPlanRectangle::GetnC() const { return m_nC; }
TKXCurrency TQDBCGroundPlanRectangle::GetnD() const { return m_nD; }

void TQDBCGroundPlanRectangle::pSetFloorArea(TKXCurrency area)
{
    const TKXCurrency side = nSide(area, 1);
    SetnA(side);
    SetnB(side);
}

void TQDBCGroundPlanRectangle::pCreateParamList()
{
    pAddParam(QStringLiteral("nA"), QStringLiteral("A"), false);
    pAddParam(QStringLiteral("nB"), QStringLiteral("B"), false);
    pAddParam(QStringLiteral("nC"), QStringLiteral("C"), true);
    pAddParam(QStringLiteral("nD"), QStringLiteral("D"), true);
}

QList<TQDBCPlanPoint> TQDBCGroundPlanRectangle::outlinePoints() const
{
    const TKXCurrency o;
    return {{o, o}, {m_nA, o}, {m_nA, m_nB}, {o, m_nB}};
}

#include "moc_TQDBCGroundPlanRectangle.cpp"
