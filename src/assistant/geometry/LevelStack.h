#pragma once

#include <QList>

class TQDBCGroundPlan;
class TQDBCHorizontalLevel;

// The levels of one building body, lowest first, as a level sees its neighbours: walls span from the
// level below, volumes to the level above. The building container answers for all its bodies (basement,
// storeys, roof); a unit on its own answers with its own levels.
class LevelStack
{
public:
    virtual ~LevelStack() = default;
    virtual QList<TQDBCHorizontalLevel *> levelList() const = 0;
    // The ground plan whose shape the levels follow; nullptr when there is none.
    virtual TQDBCGroundPlan *oGetGroundPlan() const = 0;
};
