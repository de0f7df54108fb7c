#pragma once

#include "TKXDBInterface.h"

struct CatalogueStatement;

// The database interface of the building-physics catalogue, the address book and the stored project
// records in the master database. It decides by the exact class of the object (classes of other libraries
// are matched by name, so it links none of them), builds the statement (CatalogueStatements), lets the
// database run it and hands the rows over: a list receives one entry per row through pLoadFromStrings, a
// record its first row. Lists give their filter through CatalogueListFilter.
//
// Every value travels as a bound parameter. Writes go through the class's stored procedure and never
// raise; a refused write is reported to the object (TKXDBObject::strWriteError). Deletes do nothing while
// the object's rewrite flag is set: catalogue records are updated in place by their procedures.
class TKXBPDBInterface : public TKXDBInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXBPDBInterface(QObject *owner = nullptr);
    TKXBPDBInterface(TKXDatabase *database, QObject *owner);

    // The path every material object is given; any other object gets ".".
    static const QString kMaterialsPath;

    // A new object is not numbered yet.
    void pAssignNewID(TKXDBConnectionObject *object) override;

protected:
    void pAssignDBPath(TKXDBConnectionObject *object) override;
    void pDoReadObject(TKXDBConnectionObject *object) override;
    void pDoWriteObject(TKXDBConnectionObject *object) override;
    void pDoDeleteObject(TKXDBConnectionObject *object) override;
    // Materials and constructions (with their layers); other classes read nothing.
    void pDoReadByGUID(TKXDBConnectionObject *object, const QString &key) override;

private:
    QList<NameValueList> rows(const CatalogueStatement &statement) const;
    void pReadList(TKXDBConnectionObject *object, const CatalogueStatement &statement);
    void pReadRecord(TKXDBConnectionObject *object, const CatalogueStatement &statement);
    void pReadConstruction(TKXDBConnectionObject *object, const CatalogueStatement &statement);
};
