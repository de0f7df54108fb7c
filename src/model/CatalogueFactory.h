#pragma once

#include <QString>

class TKXBPConstruction;
class TKXBusinessObject;
class TKXDBObject;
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
    // The catalogue's editors on a project object: the object is changed in place. While an editor is open
    // the object's factory is the catalogue factory; it has its own one back afterwards, also on error.
    virtual void pEditConstruction(TKXBusinessObject *construction) = 0;
    virtual void pEditTransparentConstruction(TKXBusinessObject *construction) = 0;
    virtual void pEditWindow(TKXBusinessObject *window) = 0;
    virtual void pEditSunProtection(TKXBusinessObject *sunProtection) = 0;

    // The master catalogue's construction of the GUID, kept by the factory until it is freed; nil when the
    // catalogue has none.
    virtual TKXBPConstruction *oLoadConstruction(const QString &guid) { return nullptr; }
    // A new entry of the user's own catalogue made from the project construction (its own new GUID, the
    // layers with their materials) and stored in the master database; kept by the factory until it is
    // freed. Nil when nothing could be stored (the user has been told why).
    virtual TKXBPConstruction *oStoreConstruction(const TKXBPConstruction *projectConstruction) { return nullptr; }

    // The catalogue windows of the main window's commands, shown in the program's display style. A factory
    // that offers no windows (a building's chooser in tests) shows nothing.
    virtual void pSetStyle(int style) {}
    virtual void pShowMaterials() {}
    virtual void pShowConstructions(TQDBuildingContainer *building) {}
    virtual void pShowWindows() {}
    virtual void pShowSunProtections() {}
    // The renewal catalogue: the measure or package chosen there, else nil.
    virtual TKXBusinessObject *oSelectRenewal() { return nullptr; }
    // The address book; a contact chosen there is copied into the target when one is given.
    virtual void pShowContacts(TKXDBObject *target = nullptr) {}
};
