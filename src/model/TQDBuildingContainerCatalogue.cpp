// The building container's project copies of catalogue objects.
#include "TQDBuildingContainer.h"

#include "ClassRegistry.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"
#include "TKXBPWindow.h"
#include "CatalogueFactory.h"
#include "TQDConstructionElementsDB.h"
#include "TQDConstructionsDB.h"
#include "ProjectCatalogues.h"

#include <memory>

namespace {

// Asked for every element of a project as it opens, mostly without a GUID: callers look for the
// collection only when there is a GUID to find.
template <class T> T *lastExactWithGUID(const TKXDBObject *collection, const QString &guid)
{
    T *found = nullptr;
    if (!collection || guid.isEmpty())
        return nullptr;
    for (TKXDBObject *child : collection->children())
        if (child->metaObject() == &T::staticMetaObject && child->GetaGUID() == guid)
            found = static_cast<T *>(child);
    return found;
}

void addOnce(TKXDBObject *collection, TKXDBObject *object)
{
    if (!collection || !object)
        return;
    bool present = false;
    for (TKXDBObject *child : collection->children())
        present = present || child->GetaGUID() == object->GetaGUID();
    if (!present) {
        object->SetiID(0);   // the collection numbers it
        collection->pAddChild(object);
    }
    collection->pSave();
}

bool equalLayers(const TKXBPConstructionLayer *a, const TKXBPConstructionLayer *b)
{
    if (a->metaObject() != &TKXBPConstructionLayer::staticMetaObject
        || b->metaObject() != &TKXBPConstructionLayer::staticMetaObject)
        return false;
    const QString materialA = a->oGetMaterial() ? a->oGetMaterial()->GetaGUID() : QString();
    const QString materialB = b->oGetMaterial() ? b->oGetMaterial()->GetaGUID() : QString();
    if (materialA != materialB || a->GetnWidth() != b->GetnWidth() || a->GetnThickness() != b->GetnThickness()
        || a->GetnOrientation() != b->GetnOrientation())
        return false;
    const QList<TKXBPConstructionLayer *> subA = a->subLayers();
    const QList<TKXBPConstructionLayer *> subB = b->subLayers();
    if (subA.size() != subB.size())
        return false;
    for (qsizetype i = 0; i < subA.size(); ++i)
        if (!equalLayers(subA.at(i), subB.at(i)))
            return false;
    return true;
}

bool equalConstructions(const TKXBPConstruction *a, const TKXBPConstruction *b)
{
    if (a->GetnUValue() != b->GetnUValue() || a->GetnRho() != b->GetnRho())
        return false;
    const QList<TKXBPConstructionLayer *> layersA = a->layers();
    const QList<TKXBPConstructionLayer *> layersB = b->layers();
    if (layersA.size() != layersB.size())
        return false;
    for (qsizetype i = 0; i < layersA.size(); ++i)
        if (!equalLayers(layersA.at(i), layersB.at(i)))
            return false;
    return true;
}

} // namespace

TQDObject *TQDBuildingContainer::oGetConstructionsDB() const
{
    return oGetChildOfClass<TQDConstructionsDB>(true);
}

TQDObject *TQDBuildingContainer::oGetWindowsDB() const
{
    return oGetChildOfClass<TQDWindowsDB>(true);
}

TQDObject *TQDBuildingContainer::oGetSunProtectionsDB() const
{
    return oGetChildOfClass<TQDSunProtectionsDB>(true);
}

TQDObject *TQDBuildingContainer::oGetTransparentConstructionsDB() const
{
    return oGetChildOfClass<TQDTransparentConstructionsDB>(true);
}

TKXBPConstruction *TQDBuildingContainer::oFindProjectConstruction(const QString &guid) const
{
    return guid.isEmpty() ? nullptr : lastExactWithGUID<TKXBPConstruction>(oGetConstructionsDB(), guid);
}

TKXBPWindow *TQDBuildingContainer::oFindProjectWindow(const QString &guid) const
{
    return guid.isEmpty() ? nullptr : lastExactWithGUID<TKXBPWindow>(oGetWindowsDB(), guid);
}

TKXBPSunProtection *TQDBuildingContainer::oFindProjectSunProtection(const QString &guid) const
{
    return guid.isEmpty() ? nullptr : lastExactWithGUID<TKXBPSunProtection>(oGetSunProtectionsDB(), guid);
}

TKXBPTransparentConstruction *TQDBuildingContainer::oFindProjectTransparentConstruction(const QString &guid) const
{
    return guid.isEmpty() ? nullptr : lastExactWithGUID<TKXBPTransparentConstruction>(oGetTransparentConstructionsDB(), guid);
}

TKXBPConstruction *TQDBuildingContainer::oFindEqualConstruction(const TKXBPConstruction *catalogue) const
{
    TQDObject *collection = oGetConstructionsDB();
    if (!catalogue || !collection)
        return nullptr;
    TKXBPConstruction *equal = nullptr;
    for (TKXDBObject *child : collection->children()) {
        if (child->metaObject() != &TKXBPConstruction::staticMetaObject)
            continue;
        auto *candidate = static_cast<TKXBPConstruction *>(child);
        const bool copied = candidate->GetaGUID_DB() == catalogue->GetaGUID()
                            || (candidate->GetaGUID_DB().isEmpty() && candidate->GetaGUID() == catalogue->GetaGUID());
        if (copied && equalConstructions(candidate, catalogue))
            equal = candidate;
    }
    return equal;
}

TKXBPConstruction *TQDBuildingContainer::oCopyProjectConstruction(const TKXBPConstruction *source)
{
    TQDObject *collection = oGetConstructionsDB();
    if (!source || !collection)
        return nullptr;
    auto *copy = kxCreate<TKXBPConstruction>(parent());
    copy->pSetFactory(oGetFactory());
    copy->pSetLanguage(oGetLanguage());
    pAddToConstructionsDB(copy);
    const QString guid = copy->GetaGUID();
    const qint32 id = copy->GetiID();
    copy->Assign(source);
    copy->SetaGUID(guid);
    copy->SetiID(id);
    copy->SetaName(QStringLiteral("Kopie von ") + source->GetaName());
    copy->pSave();
    return copy;
}

void TQDBuildingContainer::pAddToConstructionsDB(TKXDBObject *object)
{
    addOnce(oGetConstructionsDB(), object);
}

void TQDBuildingContainer::pAddToWindowsDB(TKXDBObject *object)
{
    addOnce(oGetWindowsDB(), object);
}

void TQDBuildingContainer::pAddToSunProtectionsDB(TKXDBObject *object)
{
    addOnce(oGetSunProtectionsDB(), object);
}

void TQDBuildingContainer::pAddToTransparentConstructionsDB(TKXDBObject *object)
{
    addOnce(oGetTransparentConstructionsDB(), object);
}

namespace {

std::unique_ptr<CatalogueFactory> makeCatalogueFactory(const TQDBuildingContainer *building)
{
    ProjectCatalogues *catalogues = ProjectCatalogues::of(building);
    return catalogues ? catalogues->oMakeCatalogueFactory() : nullptr;
}

// A new project entry of the chosen window or sun protection, filled from it. It keeps the catalogue
// object's GUID, under which the next choice of the same entry finds it, and remembers it in aGUID_DB.
template <class T> T *newProjectCopy(TQDBuildingContainer *building, const T *chosen)
{
    auto *copy = kxCreate<T>(building->parent());
    copy->pSetFactory(building->oGetFactory());
    copy->pSetLanguage(building->oGetLanguage());
    copy->Assign(chosen);
    copy->SetaGUID_DB(chosen->GetaGUID());
    return copy;
}

} // namespace

TKXBPConstruction *TQDBuildingContainer::oChooseConstructionFromCatalogue()
{
    // The factory is freed when this returns, also when the chooser raises.
    const std::unique_ptr<CatalogueFactory> catalogue = makeCatalogueFactory(this);
    TKXBPConstruction *chosen = catalogue ? catalogue->oChooseConstruction(this) : nullptr;
    if (!chosen)
        return nullptr;
    if (TKXBPConstruction *equal = oFindEqualConstruction(chosen))
        return equal;
    auto *copy = kxCreate<TKXBPConstruction>(parent());
    copy->pSetFactory(oGetFactory());
    copy->pSetLanguage(oGetLanguage());
    pAddToConstructionsDB(copy);
    const QString own = copy->GetaGUID();
    const qint32 id = copy->GetiID();
    copy->Assign(chosen);
    copy->SetaGUID_DB(chosen->GetaGUID());
    copy->SetaGUID(own);
    copy->SetiID(id);
    copy->pSave();
    return copy;
}

TKXBPWindow *TQDBuildingContainer::oChooseWindowFromCatalogue()
{
    const std::unique_ptr<CatalogueFactory> catalogue = makeCatalogueFactory(this);
    TKXBPWindow *chosen = catalogue ? catalogue->oChooseWindow(this) : nullptr;
    if (!chosen)
        return nullptr;
    if (TKXBPWindow *existing = oFindProjectWindow(chosen->GetaGUID()))
        return existing;
    TKXBPWindow *copy = newProjectCopy(this, chosen);
    pAddToWindowsDB(copy);
    copy->pSave();
    return copy;
}

TKXBPSunProtection *TQDBuildingContainer::oChooseSunProtectionFromCatalogue()
{
    const std::unique_ptr<CatalogueFactory> catalogue = makeCatalogueFactory(this);
    TKXBPSunProtection *chosen = catalogue ? catalogue->oChooseSunProtection(this) : nullptr;
    if (!chosen)
        return nullptr;
    if (TKXBPSunProtection *existing = oFindProjectSunProtection(chosen->GetaGUID()))
        return existing;
    TKXBPSunProtection *copy = newProjectCopy(this, chosen);
    pAddToSunProtectionsDB(copy);
    copy->pSave();
    return copy;
}

namespace {

// Opens one of the catalogue's editors on a project object. An object without factory (a new, free one)
// is the project's from now on, so it gets the project context when the editor is done.
template <class Edit>
bool editInCatalogue(TQDBuildingContainer *building, TKXBusinessObject *object, Edit edit)
{
    if (!object)
        return false;
    const std::unique_ptr<CatalogueFactory> catalogue = makeCatalogueFactory(building);
    if (catalogue)
        edit(*catalogue);
    if (!object->oGetFactory())
        object->pSetFactory(building->oGetFactory());
    return true;
}

} // namespace

void TQDBuildingContainer::pEditProjectConstruction(TKXBPConstruction *construction)
{
    if (!editInCatalogue(this, construction, [&](CatalogueFactory &c) { c.pEditConstruction(construction); }))
        return;
    pAddToConstructionsDB(construction);
    if (auto *elements = oGetChildOfClass<TQDConstructionElementsDB>(true))
        elements->pRefreshConstructionUsers(construction);
    pChanged();
}

void TQDBuildingContainer::pEditTransparentConstruction(TKXBPTransparentConstruction *construction)
{
    if (!editInCatalogue(this, construction,
                         [&](CatalogueFactory &c) { c.pEditTransparentConstruction(construction); }))
        return;
    pAddToTransparentConstructionsDB(construction);
    if (auto *elements = oGetChildOfClass<TQDConstructionElementsDB>(true))
        elements->pRefreshTransparentConstructionUsers(construction);
    pChanged();
}

void TQDBuildingContainer::pEditWindow(TKXBPWindow *window)
{
    if (!editInCatalogue(this, window, [&](CatalogueFactory &c) { c.pEditWindow(window); }))
        return;
    pAddToWindowsDB(window);
    pChanged();
}

void TQDBuildingContainer::pEditSunProtection(TKXBPSunProtection *sunProtection)
{
    if (!editInCatalogue(this, sunProtection, [&](CatalogueFactory &c) { c.pEditSunProtection(sunProtection); }))
        return;
    pAddToSunProtectionsDB(sunProtection);
    pChanged();
}
