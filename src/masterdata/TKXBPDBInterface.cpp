#include "TKXBPDBInterface.h"

#include "CatalogueListFilter.h"
#include "CatalogueRows.h"
#include "CatalogueStatements.h"
#include "ClassRegistry.h"
#include "TKXDBConnectionObject.h"

const QString TKXBPDBInterface::kMaterialsPath = QStringLiteral("KXBPMaterials");

namespace {

bool isExactly(const QObject *object, const char *className)
{
    return ClassRegistry::bIsExactly(object, className);
}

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
    const bool material = ClassRegistry::bInheritsName(object, "TKXBPMaterialsBasic") || isExactly(object, "TKXBPMaterial");
    object->pSetDBPath(material ? kMaterialsPath : QStringLiteral("."));
}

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
    for (const NameValueList &row : rows(statement))
        entries.appendList(QString(), row);
    object->pLoadFromStrings(entries);
}

void TKXBPDBInterface::pReadRecord(TKXDBConnectionObject *object, const CatalogueStatement &statement)
{
    const QList<NameValueList> found = rows(statement);
    CatalogueRows::pLoadRow(object, found.isEmpty() ? NameValueList() : found.first());
}

void TKXBPDBInterface::pReadConstruction(TKXDBConnectionObject *object, const CatalogueStatement &statement)
{
    const QList<NameValueList> found = rows(statement);
    // Nothing found (an unknown GUID): no layers either, rather than those of the number the object had.
    if (found.isEmpty())
        return;
    CatalogueRows::pLoadRow(object, found.first());
    // The layers in the order of the construction, without the deleted ones.
    pReadList(object, CatalogueStatements::constructionLayers(object->GetiID()));
}

void TKXBPDBInterface::pDoReadObject(TKXDBConnectionObject *object)
{
    using namespace CatalogueStatements;
    if (!object || !oDatabase())
        return;
    const qint32 id = object->GetiID();
    if (isExactly(object, "TKXBPCatalogs"))
        pReadList(object, materialCatalogs());
    else if (isExactly(object, "TKXBPMaterials"))
        pReadList(object, materials(filterOf(object)));
    else if (isExactly(object, "TKXBPMaterial"))
        pReadRecord(object, material(id));
    else if (isExactly(object, "TKXBPMaterialsTypes"))
        pReadList(object, materialTypes());
    else if (isExactly(object, "TKXBPMaterialsType"))
        pReadList(object, materialSubTypes(id));
    else if (isExactly(object, "TKXBPConstructionTypes"))
        pReadList(object, constructionTypes());
    else if (isExactly(object, "TKXBPConstructionType"))
        pReadList(object, constructionSubTypes(id));
    else if (isExactly(object, "TKXBPConstructions"))
        pReadList(object, constructions(filterOf(object)));
    else if (isExactly(object, "TKXBPConstructionCatalogs"))
        pReadList(object, constructionCatalogs());
    else if (isExactly(object, "TKXBPConstruction"))
        pReadConstruction(object, construction(id));
    else if (isExactly(object, "TKXBPWindows"))
        pReadList(object, windows());
    else if (isExactly(object, "TKXBPWindow"))
        pReadRecord(object, window(id));
    else if (isExactly(object, "TKXBPSunProtections"))
        pReadList(object, sunProtections());
    else if (isExactly(object, "TKXBPSunProtection"))
        pReadRecord(object, sunProtection(id));
    else if (isExactly(object, "TKXBPRenewals"))
        pReadList(object, renewals(filterOf(object)));
    else if (isExactly(object, "TQDEERenewal")) {
        // A package's members, within the catalogue of the list it lies in.
        const TKXDBObject *parent = object->oParent();
        const CatalogueListFilter *list = parent && isExactly(parent, "TKXBPRenewals") ? filterOf(parent) : nullptr;
        pReadList(object, renewalMembers(id, list));
    } else if (isExactly(object, "TKXBPRenewalsCatalogs"))
        pReadList(object, renewalCatalogs());
    else if (isExactly(object, "TQDContacts")) {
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
    if (isExactly(object, "TKXBPMaterial"))
        pReadRecord(object, CatalogueStatements::materialByGUID(key));
    else if (isExactly(object, "TKXBPConstruction"))
        pReadConstruction(object, CatalogueStatements::constructionByGUID(key));
}

void TKXBPDBInterface::pDoWriteObject(TKXDBConnectionObject *object)
{
    if (!object || !oDatabase())
        return;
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
    const CatalogueStatement statement = CatalogueStatements::deletion(
        ClassRegistry::strShortClassName(object->metaObject()), object->GetiID(), object->GetaGUID());
    if (!statement.isEmpty())
        database->pDelete(statement.sql, statement.parameters);
}

#include "moc_TKXBPDBInterface.cpp"
