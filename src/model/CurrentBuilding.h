#pragma once

class BuildingRole;

// What the services that work on one building (the GUID index, the energy sources) ask of the project
// context: the building of the current variant, nil without one.
class CurrentBuilding
{
public:
    virtual BuildingRole *oGetBuilding() const = 0;

protected:
    ~CurrentBuilding() = default;
};
