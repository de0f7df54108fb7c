#pragma once

class TKXBPConstruction;
class TKXBPSunProtection;
class TKXBPWindow;
class TQDBuildingContainer;

// What the model asks of the catalogue factory: the choosers of the master catalogues. A building makes
// one for each request and frees it afterwards, also when a chooser raises. Nil: the user chose nothing.
class CatalogueFactory
{
public:
    virtual ~CatalogueFactory() = default;
    virtual TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *building) = 0;
    virtual TKXBPWindow *oChooseWindow(TQDBuildingContainer *building) = 0;
    virtual TKXBPSunProtection *oChooseSunProtection(TQDBuildingContainer *building) = 0;
};
