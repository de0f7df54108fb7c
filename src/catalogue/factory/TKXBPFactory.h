#pragma once

#include "CatalogueFactory.h"
#include "TKXObjectFactory.h"

#include <memory>

class TKXBPDBInterface;
class TKXBusinessObject;
class TKXBPConstruction;
class TKXBPSunProtection;
class TKXBPSunProtections;
class TKXBPRenewals;
class TKXBPWindow;
class TKXBPWindows;
class TKXDBObject;
class TQDBuildingContainer;
class TQDContact;
class TQDEERenewal;

// The catalogue factory: makes the catalogue lists of the master database with their adapters, at most one
// list of each class, and offers the entry points through which the program shows a catalogue, picks an
// entry from it or edits one entry. Every catalogue object it makes carries its own catalogue interface.
// Lists of classes that other libraries bring (the stored projects) are made by class
// name, so their entry points work once those classes are registered and do nothing before. Project objects it lists or edits but did not make stay their owner's.
class TKXBPFactory : public TKXObjectFactory
{
    Q_OBJECT
public:
    explicit TKXBPFactory(TKXDatabase *database = nullptr, QObject *ownerControl = nullptr,
                          TKXLanguageObject *language = nullptr, QObject *owner = nullptr);

    TKXBPDBInterface *oCatalogueInterface() const { return m_catalogue; }

    // Takes an object made elsewhere into the factory's care: owned, bound to the language and the factory.
    void pAddObject(TKXDataObject *object);
    bool bRestoreObject(TKXUndoRecord *record) override { return true; }

    void pShowMaterials();
    TKXBusinessObject *oSelectMaterial();
    TKXBusinessObject *pCreateMaterials();

    void pShowConstructions(TQDBuildingContainer *building);
    TKXBPConstruction *oSelectConstruction(TQDBuildingContainer *building);
    void pEditConstruction(TKXBusinessObject *construction);
    TKXBusinessObject *pCreateConstructions(TQDBuildingContainer *building);

    void pShowWindows();
    TKXBPWindow *oSelectWindow();
    void pEditWindow(TKXBusinessObject *window);
    TKXBPWindows *pCreateWindows();

    void pShowSunProtections();
    TKXBPSunProtection *oSelectSunProtection();
    void pEditSunProtection(TKXBusinessObject *sunProtection);
    TKXBPSunProtections *pCreateSunProtections();

    void pEditTransparentConstruction(TKXBusinessObject *construction);
    TKXBusinessObject *pCreateTransparentConstructions();

    // The renewal catalogue, modal: the measure or package chosen there, else nil.
    TQDEERenewal *oSelectRenewal();
    TKXBPRenewals *pCreateRenewals();

    // The address book, modal; a contact chosen there is copied into the target when one is given.
    void pShowContacts(TKXDBObject *target = nullptr);
    // A new list of the stored projects with its adapter; nil when this factory made one already.
    TKXBusinessObject *oCreateProjectList();

    // The list of exactly that class this factory made; nil for none.
    TKXBusinessObject *oFindList(const QString &className) const;

protected:
    void pInit() override;

private:
    struct Catalogue
    {
        const char *list;
        const char *listAdapter;
        const char *itemAdapter;
    };
    void pCreateAdapters(const Catalogue &catalogue);
    TKXBusinessObject *oCreateList(const Catalogue &catalogue);
    TKXBusinessObject *oCreateBare(const QString &className, TKXDBInterface *dbInterface);
    void pEditEntry(TKXBusinessObject *entry, TKXBusinessObject *list, const char *itemAdapter);

    TKXBPDBInterface *m_catalogue = nullptr;
};

// The building's handle on a temporary catalogue factory: the three choosers, the four editors, and the
// factory freed with the handle.
class CatalogueFactoryHandle : public CatalogueFactory
{
public:
    explicit CatalogueFactoryHandle(TKXBPFactory *factory) : m_factory(factory) {}
    ~CatalogueFactoryHandle() override;
    CatalogueFactoryHandle(const CatalogueFactoryHandle &) = delete;
    CatalogueFactoryHandle &operator=(const CatalogueFactoryHandle &) = delete;

    TKXBPFactory *factory() const { return m_factory; }
    TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *building) override;
    TKXBPWindow *oChooseWindow(TQDBuildingContainer *building) override;
    TKXBPSunProtection *oChooseSunProtection(TQDBuildingContainer *building) override;
    void pEditConstruction(TKXBusinessObject *construction) override;
    // The editor shows the project's display style.
    void pEditTransparentConstruction(TKXBusinessObject *construction) override;
    void pEditWindow(TKXBusinessObject *window) override;
    void pEditSunProtection(TKXBusinessObject *sunProtection) override;
    TKXBPConstruction *oLoadConstruction(const QString &guid) override;
    TKXBPConstruction *oStoreConstruction(const TKXBPConstruction *projectConstruction) override;
    void pSetStyle(int style) override;
    void pShowMaterials() override;
    void pShowConstructions(TQDBuildingContainer *building) override;
    void pShowWindows() override;
    void pShowSunProtections() override;
    TKXBusinessObject *oSelectRenewal() override;
    void pShowContacts(TKXDBObject *target = nullptr) override;

private:
    TKXBPFactory *m_factory;
};

// The program's way of making temporary catalogue factories: set by the program's catalogue step while the
// master database is open, empty before and after.
struct CatalogueFactoryHook
{
    TKXDatabase *masterDatabase = nullptr;
    TKXLanguageObject *language = nullptr;
    QObject *ownerControl = nullptr;
    bool readOnly = false;
};
void setCatalogueFactoryHook(const CatalogueFactoryHook &hook);
const CatalogueFactoryHook &catalogueFactoryHook();
// A new temporary factory on the program's master database (nil while there is none); the caller frees it.
TKXBPFactory *oMakeCatalogueFactory();
// The same as the building's handle (ProjectContextOptions::makeCatalogueFactory).
std::unique_ptr<CatalogueFactory> makeCatalogueFactoryHandle();
