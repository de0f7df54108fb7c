#pragma once

#include <QString>

class TQDBCHorizontalLevel;

// Carries the assistant's building parts into the main model; its operations are stateless and also
// serve the assistant model itself.
class TVLBuildingToHalvek18599
{
public:
    // The level kind of a constructor level and whether it is heated: a basement level "Keller", a storey
    // "Korpus" (both heated); a roof level "Dach" (heated) up to the roof's number of storeys, above them
    // "DG_nb" (not heated). Empty for a level without unit.
    static QString strGetLevelKind(const TQDBCHorizontalLevel *level, bool &heated);
};
