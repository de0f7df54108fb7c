#include "TQDBCUnit.h"

#include "TQDBCGroundPlan.h"
#include "TQDBCHorizontalLevel.h"

TQDBCUnit::TQDBCUnit(QObject *owner) : TQDBCVolumeBody(owner) {}

TQDBCUnit::~TQDBCUnit()
{
    // A unit deleted without its tear-down still takes its levels with it.
    pClearLevels();
}

void TQDBCUnit::pDone()
{
    pClearLevels();
    TQDBCVolumeBody::pDone();
}

void TQDBCUnit::pClearLevels()
{
    const QList<TQDBCHorizontalLevel *> levels = std::exchange(m_levels, {});
    for (TQDBCHorizontalLevel *level : levels)
        level->Free();
}

TQDBCHorizontalLevel *TQDBCUnit::oAddLevel(TKXCurrency height)
{
    auto *level = kxCreate<TQDBCHorizontalLevel>();
    level->pSetParentUnit(this);
    level->SetnHeight(height);
    m_levels.append(level);
    return level;
}

TKXCurrency TQDBCUnit::nGetArea()
{
    TKXCurrency sum;
    for (TQDBCHorizontalLevel *level : m_levels)
        sum += level->nGetArea();
    return sum;
}

TKXCurrency TQDBCUnit::nGetVolume()
{
    TKXCurrency sum;
    for (TQDBCHorizontalLevel *level : m_levels)
        sum += level->nGetVolume();
    return sum;
}

TKXCurrency TQDBCUnit::nGetGroundArea()
{
    return m_levels.isEmpty() ? TKXCurrency() : m_levels.first()->nGetGroundArea();
}

TQDBCGroundPlan *TQDBCUnit::oGetGroundPlan() const
{
    return qobject_cast<TQDBCGroundPlan *>(const_cast<TQDBCUnit *>(this));
}

#include "moc_TQDBCUnit.cpp"
