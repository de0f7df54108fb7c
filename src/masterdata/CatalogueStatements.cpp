#include "CatalogueStatements.h"

#include "CatalogueListFilter.h"

namespace CatalogueStatements {

namespace {

const QString kGerman = QStringLiteral(" AND iLanguage_ID=1031");

CatalogueStatement plain(const QString &sql) { return {sql, {}}; }

void addCatalogueFilter(CatalogueStatement &statement, const QString &column, qint64 catalogue)
{
    if (catalogue <= 0)
        return;
    statement.sql += QStringLiteral(" AND %1=?").arg(column);
    statement.parameters << catalogue;
}

// The name filter of the long lists: the text anywhere in the name, in any case.
void addNameFilter(CatalogueStatement &statement, const QString &text, const QString &column = QStringLiteral("aName"))
{
    if (text.isEmpty())
        return;
    statement.sql += QStringLiteral(" AND LOWER(%1) LIKE ? ESCAPE '\\'").arg(column);
    statement.parameters << strContainsPattern(text.toLower());
}

// A long list (materials, constructions): the columns the list shows of its view "m", not deleted, in German,
// by name (equal names by number). A type filter joins the type view "t": a type selects its own entries and
// those of its direct sub-types, not deeper levels. Joined, the engine finds the entries through the index on
// their type column instead of testing every entry against a sub-select. The join meets one type per entry
// (the type's number is its key), so no entry comes twice and the rows need no DISTINCT, which would sort them
// once more by all their columns. The engine sorts whole rows, each text column at its full declared width:
// a list names only the columns its tree needs.
CatalogueStatement longList(const QStringList &columns, const QString &view, const QString &typeColumn,
                            const QString &types, const QString &catalogueColumn, const CatalogueListFilter *filter)
{
    CatalogueStatement statement =
        plain(QStringLiteral("SELECT m.%1 FROM %2 m").arg(columns.join(QStringLiteral(",m.")), view));
    const qint64 type = filter ? filter->iFilterType() : 0;
    if (type > 0) {
        statement.sql += QStringLiteral(" JOIN %1 t ON t.iID=m.%2 AND (t.iID=? OR t.iParent_ID=?)").arg(types, typeColumn);
        statement.parameters << type << type;
    }
    statement.sql += QStringLiteral(" WHERE m.bDeleted='false'");
    if (filter)
        addCatalogueFilter(statement, QStringLiteral("m.") + catalogueColumn, filter->iFilterCatalogue());
    statement.sql += QStringLiteral(" AND m.iLanguage_ID=1031");
    if (filter)
        addNameFilter(statement, filter->strFilterText(), QStringLiteral("m.aName"));
    statement.sql += QStringLiteral(" ORDER BY m.aName, m.iID");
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
    return longList({QStringLiteral("iID"), QStringLiteral("aName"), QStringLiteral("nLambda"), QStringLiteral("nMy1"),
                     QStringLiteral("nMy2"), QStringLiteral("nRho"), QStringLiteral("nSd"), QStringLiteral("aGUID"),
                     QStringLiteral("bCapillaries"), QStringLiteral("iColor"), QStringLiteral("bReadOnly"),
                     QStringLiteral("iRowVersion")},
                    QStringLiteral("vMaterials"), QStringLiteral("iMaterialType_ID"), QStringLiteral("vMaterialsType"),
                    QStringLiteral("iCatalog_ID"), filter);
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

// Without the two long texts (2,000 characters each): the tree shows the name only, and every use of a whole
// construction (editing, copying, accepting) reads it again by its number first. The engine would carry both
// texts at full width through the sort by name.
CatalogueStatement constructions(const CatalogueListFilter *filter)
{
    return longList({QStringLiteral("iID"), QStringLiteral("aGUID"), QStringLiteral("nUvalue"), QStringLiteral("nRvalue"),
                     QStringLiteral("nRsi"), QStringLiteral("nRse"), QStringLiteral("nRho"), QStringLiteral("aName"),
                     QStringLiteral("bReadOnly")},
                    QStringLiteral("vConstruction"), QStringLiteral("iConstructionType_ID"), QStringLiteral("vConstructionType"),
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
                                "rQ_WE_E__Q_HE_E, nENEV_QPMax, iRowVersion FROM TQDProjects"));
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
