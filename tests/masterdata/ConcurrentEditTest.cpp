// Two editors of one catalogue entry, as two consultants of an office open it on a shared master database
// (here two objects of one program, each read from the row on its own): whoever saves first wins, and the
// other's save is refused with a message instead of overwriting that change unseen.
#include "CatalogueObjectsFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"

namespace {

class ConcurrentEditBase : public CatalogueObjectsFixture
{
protected:
    void SetUp() override
    {
        CatalogueObjectsFixture::SetUp();
        if (bSetUpEnded())
            return;
        material(9101, QStringLiteral("Beton"), 2400, 2.0);
        material(9102, QStringLiteral("Dämmung"), 30, 0.035);
    }
    template <class T> T *opened(qint32 id)
    {
        T *read = factory->oCreate<T>();
        read->SetiID(id);
        read->pLoad();
        return read;
    }
    QString materialName(qint32 id) { return column(QStringLiteral("SELECT aName AS V FROM TKXBPMaterials WHERE iID = ?"), {id}); }
};

using ConcurrentEdit = OnBothBackEnds<ConcurrentEditBase>;

bool refusedForAnotherUser(const TKXDBObject *object)
{
    return object->strWriteError().contains(QStringLiteral("anderer Benutzer")) &&
           object->strWriteError().contains(QStringLiteral("inzwischen"));
}

} // namespace

TEST_P(ConcurrentEdit, ASaveOverAnotherUsersChangeIsRefusedKeepsTheEditAndGoesThroughAfterAReload)
{
    TKXBPMaterial *mine = opened<TKXBPMaterial>(9101);
    TKXBPMaterial *theirs = opened<TKXBPMaterial>(9101);
    ASSERT_EQ(mine->GetaName(), QStringLiteral("Beton"));
    ASSERT_GE(mine->iRowVersion(), 0);

    theirs->SetaName(QStringLiteral("Beton C25/30"));
    theirs->pSave();
    ASSERT_TRUE(theirs->strWriteError().isEmpty()) << theirs->strWriteError().toStdString();
    // The winner saves again on top of its own save.
    theirs->SetnRho(2300);
    theirs->pSave();
    ASSERT_TRUE(theirs->strWriteError().isEmpty()) << theirs->strWriteError().toStdString();

    mine->SetaName(QStringLiteral("Stahlbeton"));
    mine->SetbModified(true);
    EXPECT_NO_THROW(mine->pSave());
    EXPECT_TRUE(refusedForAnotherUser(mine)) << mine->strWriteError().toStdString();
    // The edit stays in the editor's object, still to be saved; the stored row is the other user's.
    EXPECT_EQ(mine->GetaName(), QStringLiteral("Stahlbeton"));
    EXPECT_TRUE(mine->bModified());
    EXPECT_EQ(materialName(9101), QStringLiteral("Beton C25/30"));
    EXPECT_EQ(column(QStringLiteral("SELECT nRho AS V FROM TKXBPMaterials WHERE iID = ?"), {9101}), QStringLiteral("2300"));

    // Reloaded, the editor sees the other change and its redone edit goes in.
    mine->pLoad();
    EXPECT_EQ(mine->GetaName(), QStringLiteral("Beton C25/30"));
    mine->SetaName(QStringLiteral("Stahlbeton"));
    mine->pSave();
    EXPECT_TRUE(mine->strWriteError().isEmpty()) << mine->strWriteError().toStdString();
    EXPECT_EQ(materialName(9101), QStringLiteral("Stahlbeton"));

    // An entry another user deleted meanwhile is not brought back by an old editor's save.
    TKXBPMaterial *stale = opened<TKXBPMaterial>(9102);
    opened<TKXBPMaterial>(9102)->pDelete();
    ASSERT_EQ(column(QStringLiteral("SELECT bDeleted AS V FROM TKXBPMaterials WHERE iID = ?"), {9102}), QStringLiteral("true"));
    stale->SetaName(QStringLiteral("Mineralwolle"));
    stale->pSave();
    EXPECT_TRUE(refusedForAnotherUser(stale)) << stale->strWriteError().toStdString();
    EXPECT_EQ(materialName(9102), QStringLiteral("Dämmung"));

    // A new entry is numbered by its first save and saved again by the same editor without a refusal.
    TKXBPMaterial *added = factory->oCreate<TKXBPMaterial>();
    catalogue->pAssignNewID(added);
    added->SetaName(QStringLiteral("Lehmputz"));
    added->pSave();
    ASSERT_GT(added->GetiID(), 0) << added->strWriteError().toStdString();
    added->SetaName(QStringLiteral("Lehmputz, fein"));
    added->pSave();
    EXPECT_TRUE(added->strWriteError().isEmpty()) << added->strWriteError().toStdString();
    EXPECT_EQ(materialName(added->GetiID()), QStringLiteral("Lehmputz, fein"));
}

// A construction is one entry with its layers: a refused save writes none of its layers over the other
// user's construction either.
TEST_P(ConcurrentEdit, ARefusedConstructionLeavesTheStoredLayersAlone)
{
    TKXBPConstruction *wall = factory->oCreate<TKXBPConstruction>();
    catalogue->pAssignNewID(wall);
    wall->SetaName(QStringLiteral("Außenwand"));
    TKXBPConstructionLayer *concrete = wall->oAddLayer(nullptr);
    concrete->SetiMaterials_ID(9101);
    concrete->SetnThickness(20);
    wall->pSave();
    ASSERT_TRUE(wall->strWriteError().isEmpty()) << wall->strWriteError().toStdString();
    const qint32 id = wall->GetiID();
    const QString thickness = QStringLiteral("SELECT nThickness AS V FROM TKXBPConstructionLayer WHERE iConstruction_ID = ? "
                                             "AND bDeleted = 'false'");

    TKXBPConstruction *mine = opened<TKXBPConstruction>(id);
    TKXBPConstruction *theirs = opened<TKXBPConstruction>(id);
    ASSERT_EQ(mine->layers().size(), 1);
    theirs->SetaName(QStringLiteral("Außenwand saniert"));
    theirs->layers().first()->SetnThickness(24);
    theirs->pSave();
    ASSERT_TRUE(theirs->strWriteError().isEmpty()) << theirs->strWriteError().toStdString();

    mine->layers().first()->SetnThickness(30);
    mine->pSave();
    EXPECT_TRUE(refusedForAnotherUser(mine)) << mine->strWriteError().toStdString();
    EXPECT_DOUBLE_EQ(mine->layers().first()->GetnThickness().toDouble(), 30);
    EXPECT_EQ(column(thickness, {id}), QStringLiteral("24"));
    EXPECT_EQ(column(QStringLiteral("SELECT aName AS V FROM TKXBPConstruction WHERE iID = ?"), {id}),
              QStringLiteral("Außenwand saniert"));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ConcurrentEdit, ::testing::ValuesIn(kBothBackEnds), BackEndName());
