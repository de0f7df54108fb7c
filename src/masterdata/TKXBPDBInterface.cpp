/*
 * Reads, writes and deletes catalogue objects in the master database. The object's exact class
 * picks a statement, rows() runs it, and the result goes back into the object as a list of entries
 * or as a single record. Constructions take both ways, first their own record and then their
 * layers. Writing and deleting look up their procedure or statement by the short class name, and a
 * class that has none is passed over silently.
 */
#include "TKXBPDBInterface.h"

#include "CatalogueListFilter.h"
#include "CatalogueRows.h"
#include "CatalogueStatements.h"
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "TKXBPConstruction.h"
#include "TKXBPConstructions.h"
#include "TKXBPMaterial.h"
#include "TKXBPMaterials.h"
#include "TKXBPWindow.h"
#include "TKXBPWindows.h"
#include "TKXDBConnectionObject.h"

const QString TKXBPDBInterface::kMaterialsPath = QStringLiteral("KXBPMaterials");

namespace {

// The classes of the libraries above (the model's project and address-book lists, the catalogue factory's
// renewals), by name.
bool isExactly(const QObject *object, const char *className)
{
    return ClassRegistry::bIsExactly(object, className);
}

// A list root is a QObject and a CatalogueListFilter side by side, so only a dynamic_cast gets
// from one to the other. An object without a filter gives null, which the callers have to expect.
const CatalogueListFilter *filterOf(const QObject *object)
{
    return dynamic_cast<const CatalogueListFilter *>(object);
}

}

TKXBPDBInterface::TKXBPDBInterface(QObject *owner) : TKXDBInterface(nullptr, owner) {}

TKXBPDBInterface::TKXBPDBInterface(TKXDatabase *database, QObject *owner) : TKXDBInterface(database, owner) {}

void TKXBPDBInterface::pAssignNewID(TKXDBConnectionObject *object)
{
    if (object)
        object->SetiID(-1);
}

void TKXBPDBInterface::pAssignDBPath(TKXDBConnectionObject *object)
{
    if (!object)
        return;
    // The basic material lists count together with their subclasses, but a single material must be
    // exactly TKXBPMaterial; a class derived from it gets ".".
    const bool material = ClassRegistry::bInheritsName(object, "TKXBPMaterialsBasic") || bIsExactlyA<TKXBPMaterial>(object);
    object->pSetDBPath(material ? kMaterialsPath : QStringLiteral("."));
}

// No database and an empty statement both give an empty result, so callers can't tell them from a
// query that found nothing.
QList<NameValueList> TKXBPDBInterface::rows(const CatalogueStatement &statement) const
{
    QList<NameValueList> records;
    if (TKXDatabase *database = oDatabase(); database && !statement.isEmpty())
        database->pReadRecordList(statement.sql, records, statement.parameters);
    return records;
}

void TKXBPDBInterface::pReadList(TKXDBConnectionObject *object, const CatalogueStatement &statement)
{
    NameValueList entries;
    // Each row becomes one unnamed nested list: three rows give one NameValueList with three
    // entries. With no rows the object is still loaded, with an empty list, so that a list root
    // clears what it showed before.
    for (const NameValueList &row : rows(statement))
        entries.appendList(QString(), row);
    object->pLoadFromStrings(entries);
}

void TKXBPDBInterface::pReadRecord(TKXDBConnectionObject *object, const CatalogueStatement &statement)
{
    const QList<NameValueList> found = rows(statement);
    // A record that isn't found is loaded from an empty row instead of being skipped, unlike a
    // construction, which then stays as it was.
    CatalogueRows::pLoadRow(object, found.isEmpty() ? NameValueList() : found.first());
}

void TKXBPDBInterface::pReadConstruction(TKXDBConnectionObject *object, const CatalogueStatement &statement)
{
    const QList<NameValueList> found = rows(statement);
    // Nothing found (an unknown GUID): no layers either, rather than those of the number the object had.
    if (found.isEmpty())
        return;
    // The record has to be loaded before the layers, because their query uses the object's number.
    // When an object numbered 5 is read by the GUID of construction 12, its number is 12 only
    // after this step, and the layers of 12 follow.
    CatalogueRows::pLoadRow(object, found.first());
    // The layers in the order of the construction, without the deleted ones.
    pReadList(object, CatalogueStatements::constructionLayers(object->GetiID()));
}

void TKXBPDBInterface::pDoReadObject(TKXDBConnectionObject *object)
{
    using namespace CatalogueStatements;
    if (!object || !oDatabase())
        return;
    // Taken before any loading, so the statements below use the number the object came with. The
    // class tests are exact and exclude each other, so their order doesn't matter; a derived class
    // needs its own branch, or nothing is read and the object stays unchanged.
    const qint32 id = object->GetiID();
    if (bIsExactlyA<TKXBPCatalogs>(object))
        pReadList(object, materialCatalogs());
    else if (bIsExactlyA<TKXBPMaterials>(object))
        pReadList(object, materials(filterOf(object)));
    else if (bIsExactlyA<TKXBPMaterial>(object))
        pReadRecord(object, material(id));
    else if (bIsExactlyA<TKXBPMaterialsTypes>(object))
        pReadList(object, materialTypes());
    else if (bIsExactlyA<TKXBPMaterialsType>(object))
        pReadList(object, materialSubTypes(id));
    else if (bIsExactlyA<TKXBPConstructionTypes>(object))
        pReadList(object, constructionTypes());
    else if (bIsExactlyA<TKXBPConstructionType>(object))
        pReadList(object, constructionSubTypes(id));
    else if (bIsExactlyA<TKXBPConstructions>(object))
        pReadList(object, constructions(filterOf(object)));
    else if (bIsExactlyA<TKXBPConstructionCatalogs>(object))
        pReadList(object, constructionCatalogs());
    else if (bIsExactlyA<TKXBPConstruction>(object))
        pReadConstruction(object, construction(id));
    else if (bIsExactlyA<TKXBPWindows>(object))
        pReadList(object, windows());
    else if (bIsExactlyA<TKXBPWindow>(object))
        pReadRecord(object, window(id));
    else if (bIsExactlyA<TKXBPSunProtections>(object))
        pReadList(object, sunProtections());
    else if (bIsExactlyA<TKXBPSunProtection>(object))
        pReadRecord(object, sunProtection(id));
    else if (isExactly(object, "TKXBPRenewals"))
        pReadList(object, renewals(filterOf(object)));
    else if (isExactly(object, "TQDEERenewal")) {
        // A package's members, within the catalogue of the list it lies in.
        const TKXDBObject *parent = object->oParent();
        // The filter counts only if the direct parent is exactly a TKXBPRenewals list. A package
        // lying elsewhere, or without a parent, passes null and so names no catalogue.
        const CatalogueListFilter *list = parent && isExactly(parent, "TKXBPRenewals") ? filterOf(parent) : nullptr;
        pReadList(object, renewalMembers(id, list));
    } else if (isExactly(object, "TKXBPRenewalsCatalogs"))
        pReadList(object, renewalCatalogs());
    else if (isExactly(object, "TQDContacts")) {
        // Contacts are narrowed by the search text alone; an object without a filter searches with
        // an empty text.
        const CatalogueListFilter *filter = filterOf(object);
        pReadList(object, contacts(filter ? filter->strFilterText() : QString()));
    } else if (isExactly(object, "TQDProjects"))
        pReadList(object, projects());
    else if (isExactly(object, "TQDProject"))
        pReadRecord(object, project(object->GetaGUID()));
}

void TKXBPDBInterface::pDoReadByGUID(TKXDBConnectionObject *object, const QString &key)
{
    if (!object || !oDatabase())
        return;
    // Constructions take the same path as a read by number, so their layers come along here too.
    if (bIsExactlyA<TKXBPMaterial>(object))
        pReadRecord(object, CatalogueStatements::materialByGUID(key));
    else if (bIsExactlyA<TKXBPConstruction>(object))
        pReadConstruction(object, CatalogueStatements::constructionByGUID(key));
}

void TKXBPDBInterface::pDoWriteObject(TKXDBConnectionObject *object)
{
    if (!object || !oDatabase())
        return;
    // The short class name chooses the stored procedure. An empty name means that the class isn't
    // written from here, and the object gets no error for it.
    const QString procedure = CatalogueStatements::strWriteProcedure(ClassRegistry::strShortClassName(object->metaObject()));
    if (!procedure.isEmpty())
        CatalogueRows::bWriteThroughProcedure(oDatabase(), object, procedure);
}

void TKXBPDBInterface::pDoDeleteObject(TKXDBConnectionObject *object)
{
    TKXDatabase *database = oDatabase();
    // The framework's rewrite deletes before it writes; catalogue records are updated in place instead.
    if (!object || !database || object->bRewrite())
        return;
    // Both number and GUID are handed over, so the statement can use the key that fits the class.
    // An empty statement leaves the database untouched.
    const CatalogueStatement statement = CatalogueStatements::deletion(
        ClassRegistry::strShortClassName(object->metaObject()), object->GetiID(), object->GetaGUID());
    if (!statement.isEmpty())
        database->pDelete(statement.sql, statement.parameters);
}

#include "moc_TKXBPDBInterface.cpp"
