#include "CatalogueStatements.h"

#include "CatalogueListFilter.h"

namespace CatalogueStatements {

namespace {

const QString kGerman = QStringLiteral(" AND iLanguage_ID=1031");
// The name filter of the long lists: the text anywhere in the name, in any case.
const QString kNameFilter = QStringLiteral(" AND LOWER(aName) LIKE ? ESCAPE '\\'");

CatalogueStatement plain(const QString &sql) { return {sql, {}}; }

// " AND (<column>=? OR <column> IN (SELECT iID FROM <types> WHERE iParent_ID=?))": a type selects its own
// entries and those of its direct sub-types, not deeper levels.
void addTypeFilter(CatalogueStatement &statement, const QString &column, const QString &types, qint64 type)
{
    if (type <= 0)
        return;
    statement.sql += QStringLiteral(" AND (%1=? OR %1 IN (SELECT iID FROM %2 WHERE iParent_ID=?))").arg(column, types);
    statement.parameters << type << type;
}

void addCatalogueFilter(CatalogueStatement &statement, const QString &column, qint64 catalogue)
{
    if (catalogue <= 0)
        return;
    statement.sql += QStringLiteral(" AND %1=?").arg(column);
    statement.parameters << catalogue;
}

void addNameFilter(CatalogueStatement &statement, const QString &text)
{
    if (text.isEmpty())
        return;
    statement.sql += kNameFilter;
    statement.parameters << strContainsPattern(text.toLower());
}

CatalogueStatement longList(const QString &head, const QString &typeColumn, const QString &types,
                            const QString &catalogueColumn, const CatalogueListFilter *filter)
{
    CatalogueStatement statement = plain(head);
    if (filter) {
        addTypeFilter(statement, typeColumn, types, filter->iFilterType());
        addCatalogueFilter(statement, catalogueColumn, filter->iFilterCatalogue());
    }
    statement.sql += kGerman;
    if (filter)
        addNameFilter(statement, filter->strFilterText());
    statement.sql += QStringLiteral(" ORDER BY aName");
    return statement;
}

}

QString strContainsPattern(const QString &text)
{
    QString pattern = QStringLiteral("%");
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

CatalogueStatement materialCatalogs()
{
    return plain(QStringLiteral("SELECT * FROM TKXBPCatalogMaterials JOIN TKXBPCatalogMaterialsName ON iID=iCatalogMaterials_ID "
                                "WHERE iLanguage_ID=1031 ORDER BY iID"));
}

CatalogueStatement materials(const CatalogueListFilter *filter)
{
    return longList(QStringLiteral("SELECT DISTINCT iID,aName,nLambda,nMy1,nMy2,nRho,nSd,aGUID,bCapillaries,iColor,bReadOnly "
                                   "FROM vMaterials WHERE bDeleted='false'"),
                    QStringLiteral("iMaterialType_ID"), QStringLiteral("vMaterialsType"), QStringLiteral("iCatalog_ID"),
                    filter);
}

CatalogueStatement material(qint32 id)
{
    return {QStringLiteral("SELECT * FROM vMaterials WHERE iID=?") + kGerman, {id}};
}

CatalogueStatement materialByGUID(const QString &guid)
{
    return {QStringLiteral("SELECT * FROM vMaterials WHERE aGUID=?") + kGerman, {guid}};
}

CatalogueStatement materialTypes() { return plain(QStringLiteral("SELECT * FROM vMaterialsType WHERE iParent_ID IS null")); }

CatalogueStatement materialSubTypes(qint32 typeID)
{
    return {QStringLiteral("SELECT * FROM vMaterialsType WHERE iParent_ID=?"), {typeID}};
}

CatalogueStatement constructionTypes()
{
    return plain(QStringLiteral("SELECT * FROM vConstructionType WHERE iParent_ID IS null") + kGerman);
}

CatalogueStatement constructionSubTypes(qint32 typeID)
{
    return {QStringLiteral("SELECT * FROM vConstructionType WHERE iParent_ID=?") + kGerman, {typeID}};
}

CatalogueStatement constructions(const CatalogueListFilter *filter)
{
    return longList(QStringLiteral("SELECT DISTINCT iID,aGUID,nUvalue,nRvalue,nRsi,nRse,nRho,aName,aDescription,"
                                   "aAdditionalInfo,bReadOnly FROM vConstruction WHERE bDeleted='false'"),
                    QStringLiteral("iConstructionType_ID"), QStringLiteral("vConstructionType"),
                    QStringLiteral("iCatalog_ID"), filter);
}

CatalogueStatement constructionCatalogs()
{
    return plain(QStringLiteral("SELECT * FROM vCatalogConstruction WHERE iLanguage_ID=1031 ORDER BY iID"));
}

CatalogueStatement construction(qint32 id) { return {QStringLiteral("SELECT * FROM vConstruction WHERE iID=?"), {id}}; }

CatalogueStatement constructionByGUID(const QString &guid)
{
    return {QStringLiteral("SELECT * FROM vConstruction WHERE aGUID=?"), {guid}};
}

CatalogueStatement constructionLayers(qint32 constructionID)
{
    return {QStringLiteral("SELECT * FROM vConstructionLayer WHERE iConstruction_ID=? AND bDeleted='false' "
                           "ORDER BY iTreeNode, iTreeChild"),
            {constructionID}};
}

CatalogueStatement windows() { return plain(QStringLiteral("SELECT * FROM vWindow WHERE bDeleted='false'") + kGerman); }

CatalogueStatement window(qint32 id) { return {QStringLiteral("SELECT * FROM vWindow WHERE iID=?") + kGerman, {id}}; }

CatalogueStatement sunProtections()
{
    return plain(QStringLiteral("SELECT * FROM vSunProtection WHERE bDeleted='false'") + kGerman);
}

CatalogueStatement sunProtection(qint32 id)
{
    return {QStringLiteral("SELECT * FROM vSunProtection WHERE iID=?") + kGerman, {id}};
}

CatalogueStatement renewals(const CatalogueListFilter *filter)
{
    CatalogueStatement statement = plain(QStringLiteral("SELECT * FROM vRenewals WHERE bDeleted='false'"));
    if (filter) {
        addCatalogueFilter(statement, QStringLiteral("iCatalogID"), filter->iFilterCatalogue());
        if (filter->iFilterUpgradingArea() >= 0) {
            statement.sql += QStringLiteral(" AND eEEUpgradingArea=?");
            statement.parameters << filter->iFilterUpgradingArea();
        }
    }
    statement.sql += QStringLiteral(" AND iParentID IS null") + kGerman;
    if (filter)
        addNameFilter(statement, filter->strFilterText());
    statement.sql += QStringLiteral(" ORDER BY aName");
    return statement;
}

CatalogueStatement renewalMembers(qint32 parentID, const CatalogueListFilter *list)
{
    CatalogueStatement statement = plain(QStringLiteral("SELECT * FROM vRenewals WHERE bDeleted='false'"));
    if (list)
        addCatalogueFilter(statement, QStringLiteral("iCatalogID"), list->iFilterCatalogue());
    statement.sql += QStringLiteral(" AND iParentID=?") + kGerman + QStringLiteral(" ORDER BY aName");
    statement.parameters << parentID;
    return statement;
}

CatalogueStatement renewalCatalogs()
{
    return plain(QStringLiteral("SELECT * FROM vCatalogRenewals WHERE iLanguage_ID=1031 ORDER BY iID"));
}

CatalogueStatement contacts(const QString &searchText)
{
    CatalogueStatement statement = plain(QStringLiteral("SELECT * FROM TQDContacts WHERE bDeleted = 'false'"));
    // Unlike the catalogue lists: not lower-cased, letters match as stored, over four name columns.
    const QString text = searchText.trimmed();
    if (text.isEmpty())
        return statement;
    statement.sql += QStringLiteral(" AND (aName LIKE ? ESCAPE '\\' OR aName1 LIKE ? ESCAPE '\\'"
                                    " OR aName2 LIKE ? ESCAPE '\\' OR aName3 LIKE ? ESCAPE '\\')");
    const QString pattern = strContainsPattern(text);
    statement.parameters << pattern << pattern << pattern << pattern;
    return statement;
}

CatalogueStatement projects()
{
    return plain(QStringLiteral("SELECT aGUID, aName, aStreet, aPostCode, aCity, dDateLastChanged, ePROJECTTYPE, rQ_P, "
                                "rQ_WE_E__Q_HE_E, nENEV_QPMax FROM TQDProjects"));
}

CatalogueStatement project(const QString &guid) { return {QStringLiteral("SELECT * FROM TQDProjects WHERE aGUID=?"), {guid}}; }

QString strWriteProcedure(const QString &className)
{
    static const std::pair<const char *, const char *> kProcedures[] = {
        {"TKXBPMaterial", "sp_SetMaterials"},
        {"TKXBPConstruction", "sp_SetConstruction"},
        {"TKXBPConstructionLayer", "sp_SetConstructionLayer"},
        {"TKXBPWindow", "sp_SetWindow"},
        {"TKXBPSunProtection", "sp_SetSunProtection"},
        {"TQDEERenewal", "sp_SetRenewals"},
        {"TQDContact", "sp_SetContacts"},
        {"TQDProject", "sp_SetProjects"},
    };
    for (const auto &[name, procedure] : kProcedures)
        if (className == QLatin1String(name))
            return QString::fromLatin1(procedure);
    return QString();
}

CatalogueStatement deletion(const QString &className, qint32 id, const QString &guid)
{
    // The procedures leave read-only rows (and measures of a read-only catalogue) untouched.
    static const std::pair<const char *, const char *> kByID[] = {
        {"TKXBPMaterial", "EXECUTE PROCEDURE sp_delMaterials (?)"},
        {"TKXBPConstruction", "EXECUTE PROCEDURE SP_DELCONSTRUCTION (?)"},
        {"TKXBPWindow", "EXECUTE PROCEDURE SP_DelWindow (?)"},
        {"TKXBPSunProtection", "EXECUTE PROCEDURE SP_DelSunProtection (?)"},
        {"TQDEERenewal", "EXECUTE PROCEDURE SP_DelRenewals (?)"},
        // Contacts are only marked as deleted.
        {"TQDContact", "UPDATE TQDContacts SET bDeleted='true' WHERE iID=?"},
    };
    for (const auto &[name, sql] : kByID)
        if (className == QLatin1String(name))
            return {QString::fromLatin1(sql), {id}};
    if (className == QLatin1String("TQDProject"))
        return {QStringLiteral("DELETE FROM TQDProjects WHERE aGUID=?"), {guid}};
    return {};
}

}
