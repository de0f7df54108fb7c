#pragma once

#include <QString>
#include <QVariantList>

class CatalogueListFilter;

// One statement of the catalogue interface: its text, which never holds a value, and the values bound to
// its "?" marks in order.
struct CatalogueStatement
{
    QString sql;
    QVariantList parameters;
    bool isEmpty() const { return sql.isEmpty(); }
};

// The statements of the building-physics catalogue, the address book and the stored projects. Catalogue
// texts are read in German (language 1031). Search texts are literal: "%" and "_" in them match
// themselves (LIKE with an escape character), and no quote in them can end the statement's text.
namespace CatalogueStatements {

// The search pattern "%text%" with the escape character before every "%", "_" and escape character.
QString strContainsPattern(const QString &text);

CatalogueStatement materialCatalogs();
CatalogueStatement materials(const CatalogueListFilter *filter);
CatalogueStatement material(qint32 id);
CatalogueStatement materialByGUID(const QString &guid);
CatalogueStatement materialTypes();
CatalogueStatement materialSubTypes(qint32 typeID);
CatalogueStatement constructionTypes();
CatalogueStatement constructionSubTypes(qint32 typeID);
CatalogueStatement constructions(const CatalogueListFilter *filter);
CatalogueStatement constructionCatalogs();
CatalogueStatement construction(qint32 id);
CatalogueStatement constructionByGUID(const QString &guid);
CatalogueStatement constructionLayers(qint32 constructionID);
CatalogueStatement windows();
CatalogueStatement window(qint32 id);
CatalogueStatement sunProtections();
CatalogueStatement sunProtection(qint32 id);
CatalogueStatement renewals(const CatalogueListFilter *filter);
// The members of a package; the list it lies in (if any) gives the catalogue.
CatalogueStatement renewalMembers(qint32 parentID, const CatalogueListFilter *list);
CatalogueStatement renewalCatalogs();
CatalogueStatement contacts(const QString &searchText);
CatalogueStatement projects();
CatalogueStatement project(const QString &guid);

// Writing: the stored procedure of a class (by its short name); empty for classes that are not written.
QString strWriteProcedure(const QString &className);
// Deleting: the statement for a record; empty for classes that are not deleted one by one.
CatalogueStatement deletion(const QString &className, qint32 id, const QString &guid);

}
