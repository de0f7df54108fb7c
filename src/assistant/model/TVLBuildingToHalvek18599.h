#pragma once

#include <QString>

class TQDObject;

class TKXDBObject;
class TQDBCHorizontalLevel;
class TQDBCSurface;
class TQDBuilding;
class TQDConstructionElement;
class TQDElementList;
class TVLBuildingPart;
class TVLConstruction;
class TVLGaubenModel;
class TVLSurface;

// Carries the assistant's building parts into the main model; its operations are stateless and also
// serve the assistant model itself.
class TVLBuildingToHalvek18599
{
public:
    // The level kind of a constructor level and whether it is heated: a basement level "Keller", a storey
    // "Korpus" (both heated); a roof level "Dach" (heated) up to the roof's number of storeys, above them
    // "DG_nb" (not heated). Empty for a level without unit.
    static QString strGetLevelKind(const TQDBCHorizontalLevel *level, bool &heated);

    // Azimuth of a constructor surface in whole degrees (halves to even): that of its first edge vector,
    // else its horizontal orientation less 90.
    static qint32 iGetAzimuth(const TQDBCSurface *surface);
    // An azimuth plus a part's offset, folded once into 0 to 360.
    static qint32 iAddOffset(qint32 azimuth, qint32 offset);
    // One of the eight fixed German names ("Nord" ... "Nordwest") the window distribution compares; an
    // azimuth above 360 counts from north again; empty outside 0 to 720.
    static QString strGetOrientationName(qint32 azimuth);
    // The orientation code of the surface's azimuth plus offset: north 8, north-east 7, east 4, south-east 2,
    // south 1, south-west 3, west 5, north-west 6.
    static qint32 iGetOrientationCode(const TQDBCSurface *surface, qint32 offset);
    // Inclination class of the surface's angle (whole degrees, halves to even): up to 15 0, 37 1, 52 2, 75 3,
    // above 4.
    static qint32 iGetInclinationClass(const TQDBCSurface *surface);

    // Creates or updates one construction element per surface of a building part (or of a dormer model,
    // whose volume then enters the zone) and one child or sibling element per opening, in the element list
    // of the first folder of the zone's first domain. With the first-part flag the assistant's elements of
    // that folder are deleted first. Nothing without a building or a part.
    static void CreateConstructionElements(TQDObject *object, TQDBuilding *building, bool firstPart);
    // Copies an assistant construction into the building's project constructions (windows: transparent
    // constructions, g 0,67 both ways) as a read-only entry and links it; nil without a collection.
    static TKXDBObject *CreateProjectConstruction(TVLConstruction *construction, TVLBuildingPart *part,
                                                  TQDBuilding *building);
    // Characteristic length and width of the part's first constructor level for building, zone and
    // reference building; the part's first level is assigned the first zone.
    static void pSetCharacteristicDimensions(TVLBuildingPart *part, TQDBuilding *building);
    // The dormer's volume added to the gross volume of the zone of the part's first level.
    static void pAddZoneVolume(TVLGaubenModel *dormer, TVLBuildingPart *part, TQDBuilding *building);
    // "GT<n> " with more than one part, else empty.
    static QString strNamePrefix(const TVLBuildingPart *part);
    // The list receiving new elements: that of the first folder of the zone's first domain; nil without.
    static TQDElementList *oGetReceivingList(const TQDObject *zone, TQDObject **domain);
};
