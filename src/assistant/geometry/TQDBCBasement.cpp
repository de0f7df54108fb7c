#include "TQDBCBasement.h"

#include "LevelStack.h"
#include "TQDBCGroundPlan.h"

TQDBCBasement::TQDBCBasement(QObject *owner) : TQDBCUnit(owner) {}

void TQDBCBasement::pCreateParamList()
{
    pAddParam(QStringLiteral("nBasementHeight"), QStringLiteral("Kellerhöhe"), false);
}

void TQDBCBasement::pBuild()
{
    const auto *container = dynamic_cast<const LevelStack *>(oParent());
    TQDBCGroundPlan *plan = container ? container->oGetGroundPlan() : nullptr;
    TQDBCHorizontalLevel *top = plan ? plan->oGetTopLevel() : nullptr;
    if (m_nBasementHeight <= TKXCurrency() || !top)
        return;
    TQDBCHorizontalLevel *level = oAddLevel(TKXCurrency());
    top->pAssignTo(level);
    level->SetnHeight(-m_nBasementHeight);
    level->pCreateVectors();
    const QList<TQDBCHorizontalLevel *> stack = container->levelList();
    const qsizetype index = stack.indexOf(level);
    if (index >= 0 && index + 1 < stack.size())
        stack.at(index + 1)->pCreateSurfaces();
}

#include "moc_TQDBCBasement.cpp"
