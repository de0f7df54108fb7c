#pragma once

#include "MasterDataFixture.h"
#include "TKXBAObject.h"
#include "TKXBPDBInterface.h"
#include "TKXObjectFactory.h"

#include <functional>

// A second kind of factory: the catalogue's, when the constructions are the project's.
class OtherFactory : public TKXObjectFactory
{
    Q_OBJECT
public:
    explicit OtherFactory(QObject *owner = nullptr) : TKXObjectFactory(nullptr, nullptr, nullptr, owner) {}
};

// An editor page that edits its object while it is shown (the edits are the test's).
class EditingAdapter : public TKXBAObject
{
    Q_OBJECT
public:
    explicit EditingAdapter(QObject *owner = nullptr) : TKXBAObject(owner) {}
    int iShowGUI() override { return answer; }
    void pCommitObject(TKXObject *) override {}
    void pShow(TKXObject *object) override
    {
        if (edit)
            edit(object);
    }
    std::function<void(TKXObject *)> edit;
    int answer = 0;
};

// The real catalogue objects on a fresh master database, made by a factory bound to the catalogue
// interface, as the catalogue factory makes them.
class CatalogueObjectsFixture : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        if (bSetUpEnded())
            return;
        catalogue = kxCreate<TKXBPDBInterface>(db, nullptr);
        factory = kxCreate<TKXObjectFactory>(db);
        factory->SetoDBInterface(catalogue);
        other = kxCreate<OtherFactory>();
        other->SetoDBInterface(catalogue);
    }
    void TearDown() override
    {
        kxFree(factory);
        kxFree(other);
        kxFree(catalogue);
        MasterDataFixture::TearDown();
    }
    void exec(const QString &sql, const QVariantList &parameters = {}) { db->pExecute(sql, parameters); }
    QString column(const QString &sql, const QVariantList &parameters = {})
    {
        return value(sql, parameters, QStringLiteral("V"));
    }
    void material(int id, const QString &name, double rho, double lambda, int catalog = 2, const char *readOnly = "false")
    {
        exec(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, nRho, nLambda, iMaterialType_ID, iCatalog_ID, "
                            "aDescription, bReadOnly, bDeleted) VALUES (?, ?, ?, ?, ?, 95, ?, 'Beschreibung', ?, 'false')"),
             {id, QStringLiteral("{00000000-0000-0000-0001-%1}").arg(id, 12, 10, QLatin1Char('0')), name, rho, lambda, catalog,
              QString::fromLatin1(readOnly)});
    }

    TKXBPDBInterface *catalogue = nullptr;
    TKXObjectFactory *factory = nullptr;
    OtherFactory *other = nullptr;
};
