#pragma once

#include "LevelStack.h"
#include "TQDBCVolumeBody.h"

// A body built of stacked horizontal levels, lowest first; the unit owns its levels.
class TQDBCUnit : public TQDBCVolumeBody, public LevelStack
{
    Q_OBJECT
public:
    explicit TQDBCUnit(QObject *owner = nullptr);
    ~TQDBCUnit() override;

    // Creates the unit's levels from its parameters.
    virtual void pBuild() = 0;
    // Roof units weigh the corners of their levels' volumes (see TQDBCHorizontalLevel::nGetVolume).
    virtual bool bIsRoofUnit() const { return false; }

    void pClearLevels();
    // A new level at that height, appended to the level list.
    TQDBCHorizontalLevel *oAddLevel(TKXCurrency height);
    const QList<TQDBCHorizontalLevel *> &levels() const { return m_levels; }

    TKXCurrency nGetArea() override;
    TKXCurrency nGetVolume() override;
    TKXCurrency nGetGroundArea() override;

    // On its own a unit is its levels' stack.
    QList<TQDBCHorizontalLevel *> levelList() const override { return m_levels; }
    TQDBCGroundPlan *oGetGroundPlan() const override;

protected:
    void pDone() override;

private:
    QList<TQDBCHorizontalLevel *> m_levels;
};
