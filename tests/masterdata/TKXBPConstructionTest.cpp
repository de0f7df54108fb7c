#include "CatalogueObjectsFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"

namespace {

class Constructions : public CatalogueObjectsFixture
{
protected:
    void SetUp() override
    {
        CatalogueObjectsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        material(9101, QStringLiteral("Beton"), 2400, 2.0);
        material(9102, QStringLiteral("Dämmung"), 30, 0.035);
        material(9103, QStringLiteral("Putz"), 1400, 0.7, 1, "true");
    }
    TKXBPConstruction *construction() { return factory->oCreate<TKXBPConstruction>(); }
    TKXBPConstruction *loaded(qint32 id)
    {
        TKXBPConstruction *read = construction();
        read->SetiID(id);
        read->pLoad();
        return read;
    }
    TKXBPConstructionLayer *layer(TKXBPConstruction *owner, qint32 materialID, double cm, const QString &name = {},
                                  TKXBPConstructionLayer *below = nullptr)
    {
        TKXBPConstructionLayer *made = owner->oAddLayer(below);
        made->SetaName(name);
        made->SetiMaterials_ID(materialID);
        made->SetnThickness(cm);
        return made;
    }
    static QStringList names(const QList<TKXBPConstructionLayer *> &layers)
    {
        QStringList list;
        for (const TKXBPConstructionLayer *layer : layers)
            list.append(layer->GetaName());
        return list;
    }
};

} // namespace

TEST_F(Constructions, LayerRowsBuildTheTreeAndThePositionsAreReadFromIt)
{
    exec(QStringLiteral("INSERT INTO TKXBPConstruction (iID, aGUID, aName, bDeleted) VALUES (9500, '{C9500}', 'Wand', 'false')"));
    struct Row { const char *name; int node; int child; };
    const Row rows[] = {{"A", 0, -1}, {"A1", 0, 0}, {"A2", 0, 1}, {"B", 1, -1}, {"B1", 1, 0}};
    int id = 9600;
    for (const Row &row : rows)
        exec(QStringLiteral("INSERT INTO TKXBPConstructionLayer (iID, aGUID, aName, iConstruction_ID, iMaterials_ID, nThickness, "
                            "nWidth, iTreeNode, iTreeChild, bDeleted) VALUES (?, ?, ?, 9500, 9101, 10, 0.5, ?, ?, 'false')"),
             {++id, QStringLiteral("{L%1}").arg(id), QString::fromLatin1(row.name), row.node, row.child});

    TKXBPConstruction *wall = loaded(9500);
    // Loaded twice: the layers are read anew, never added to those there.
    wall->pLoad();
    ASSERT_EQ(names(wall->layers()), QStringList({"A", "B"}));
    const QList<TKXBPConstructionLayer *> subA = wall->layers().at(0)->subLayers();
    const QList<TKXBPConstructionLayer *> subB = wall->layers().at(1)->subLayers();
    EXPECT_EQ(names(subA), QStringList({"A1", "A2"}));
    EXPECT_EQ(names(subB), QStringList({"B1"}));
    EXPECT_EQ(wall->layers().at(0)->GetiTreeNode(), 0);
    EXPECT_EQ(wall->layers().at(1)->GetiTreeNode(), 1);
    EXPECT_EQ(wall->layers().at(1)->GetiTreeChild(), -1);
    EXPECT_EQ(subA.at(0)->GetiTreeChild(), 0);
    EXPECT_EQ(subA.at(1)->GetiTreeChild(), 1);
    EXPECT_EQ(subB.at(0)->GetiTreeChild(), 0);
    EXPECT_EQ(subB.at(0)->GetiTreeNode(), 1);
    EXPECT_EQ(subB.at(0)->GetiConstruction_ID(), 9500);
    // Every layer carries the whole material record.
    EXPECT_EQ(subB.at(0)->oGetMaterial()->GetaName(), QStringLiteral("Beton"));
    EXPECT_EQ(subB.at(0)->oGetMaterial()->GetaDescription(), QStringLiteral("Beschreibung"));

    // Moving a layer changes the positions read.
    wall->layers().at(1)->pMoveUp();
    EXPECT_EQ(names(wall->layers()), QStringList({"B", "A"}));
    EXPECT_EQ(subA.at(1)->GetiTreeNode(), 1);
}

TEST_F(Constructions, MaterialNumberLoadsTheMaterialAndTheSurfaceMassCannotBeWritten)
{
    TKXBPConstruction *wall = construction();
    TKXBPConstructionLayer *unnamed = layer(wall, 9101, 20);
    EXPECT_EQ(unnamed->GetaName(), QStringLiteral("Beton"));
    EXPECT_EQ(unnamed->oGetMaterial()->GetnLambda(), TKXCurrency(2.0));
    EXPECT_EQ(unnamed->oGetMaterial()->GetiCatalog_ID(), 2);

    TKXBPConstructionLayer *named = layer(wall, 9101, 1, QStringLiteral("Eigene Schicht"));
    unnamed->oGetMaterial()->SetnLambda(1.5);   // an edit in memory
    unnamed->SetbModified(false);
    struct Case { TKXBPConstructionLayer *layer; qint32 id; QString name; double lambda; bool modified; };
    const Case cases[] = {
        {unnamed, 9101, QStringLiteral("Beton"), 1.5, false},             // the current number: nothing happens
        {named, 9102, QStringLiteral("Eigene Schicht"), 0.035, true},     // a named layer keeps its name
    };
    for (const Case &c : cases) {
        c.layer->SetiMaterials_ID(c.id);
        EXPECT_EQ(c.layer->GetiMaterials_ID(), c.id);
        EXPECT_EQ(c.layer->GetaName(), c.name);
        EXPECT_EQ(c.layer->oGetMaterial()->GetnLambda(), TKXCurrency(c.lambda));
        EXPECT_EQ(c.layer->bModified(), c.modified) << c.name.toStdString();
    }

    // 20 cm of 2400 kg/m³ and 1 cm of 30 kg/m³.
    EXPECT_EQ(wall->GetnRho(), TKXCurrency(480.3));
    wall->SetnRho(TKXCurrency(5));
    wall->setProperty("nRho", QVariant::fromValue(TKXCurrency(7)));
    EXPECT_EQ(wall->GetnRho(), TKXCurrency(480.3));
    // A layer of two halves, 1000 and 2000 kg/m³, 20 cm thick.
    TKXBPConstruction *halves = construction();
    material(9104, QStringLiteral("Leicht"), 1000, 0.5);
    material(9105, QStringLiteral("Schwer"), 2000, 1.0);
    TKXBPConstructionLayer *first = layer(halves, 9104, 20);
    first->SetnWidth(0.5);
    layer(halves, 9105, 20, {}, first)->SetnWidth(0.5);
    EXPECT_EQ(halves->GetnRho(), TKXCurrency(300));
}

TEST_F(Constructions, WritesMarkTheConstructionModifiedOnlyWhereTheyShould)
{
    TKXBPConstruction *wall = construction();
    struct Case { const char *property; QVariant value; bool marks; };
    const Case cases[] = {
        {"nRsi", QVariant::fromValue(TKXCurrency(0.13)), true},
        {"aDescription", QStringLiteral("neu"), true},
        {"iSourceID", 2, true},
        {"aGUID_DB", QStringLiteral("{X}"), true},
        {"nUValue", QVariant::fromValue(TKXCurrency(0.3)), false},
        {"iCatalog_ID", 1, false},
        {"bReadOnly", true, false},
    };
    for (const Case &c : cases) {
        wall->SetbModified(false);
        EXPECT_TRUE(wall->setProperty(c.property, c.value)) << c.property;
        EXPECT_EQ(wall->bModified(), c.marks) << c.property;
    }
    TKXBPConstructionLayer *made = layer(wall, 9101, 10);
    wall->SetbModified(false);
    made->SetnThickness(12);
    EXPECT_TRUE(wall->bModified());
}

TEST_F(Constructions, SavedConstructionReloadsWithoutRemovedLayersAndTheirMaterialsStayWhole)
{
    TKXBPConstruction *wall = construction();
    wall->SetaName(QStringLiteral("Neue Wand"));
    catalogue->pAssignNewID(wall);
    layer(wall, 9103, 1.5);
    TKXBPConstructionLayer *middle = layer(wall, 9101, 20);
    layer(wall, 9102, 12);
    layer(wall, 9102, 4, QStringLiteral("Teil"), middle)->SetnWidth(0.1);
    wall->pSave();
    ASSERT_TRUE(wall->strWriteError().isEmpty()) << wall->strWriteError().toStdString();
    ASSERT_GT(wall->GetiID(), 0);
    for (TKXBPConstructionLayer *written : wall->layers())
        EXPECT_GT(written->GetiID(), 0);

    TKXBPConstruction *reread = loaded(wall->GetiID());
    EXPECT_EQ(names(reread->layers()), QStringList({"Putz", "Beton", "Dämmung"}));
    EXPECT_EQ(names(reread->layers().at(1)->subLayers()), QStringList({"Teil"}));

    // The removal saves the construction; the removed layer stays deleted after the next save, too.
    wall->pRemoveChild(wall->layers().at(0));
    wall->pSave();
    EXPECT_EQ(names(loaded(wall->GetiID())->layers()), QStringList({"Beton", "Dämmung"}));
    // The catalogue materials keep their columns: the layers wrote whole records.
    EXPECT_EQ(column(QStringLiteral("SELECT aDescription AS V FROM TKXBPMaterials WHERE iID = ?"), {9101}),
              QStringLiteral("Beschreibung"));
    EXPECT_EQ(column(QStringLiteral("SELECT iCatalog_ID AS V FROM TKXBPMaterials WHERE iID = ?"), {9102}), QStringLiteral("2"));
}

TEST_F(Constructions, LayersOfAnotherFactoryAreWrittenAsOwnCopiesInPlace)
{
    TKXBPConstruction *wall = construction();
    wall->SetaName(QStringLiteral("Kopie"));
    catalogue->pAssignNewID(wall);
    layer(wall, 9103, 1.5, QStringLiteral("innen"));
    // A layer of the other factory, with a sub-layer, between two own ones.
    auto *foreign = other->oCreate<TKXBPConstructionLayer>(QString(), wall);
    foreign->SetaName(QStringLiteral("fremd"));
    foreign->SetiMaterials_ID(9101);
    foreign->SetnThickness(20);
    auto *foreignPart = other->oCreate<TKXBPConstructionLayer>(QString(), foreign);
    foreignPart->SetaName(QStringLiteral("fremder Teil"));
    foreignPart->SetiMaterials_ID(9102);
    layer(wall, 9102, 10, QStringLiteral("außen"));

    wall->pSave();
    ASSERT_TRUE(wall->strWriteError().isEmpty()) << wall->strWriteError().toStdString();
    ASSERT_EQ(names(wall->layers()), QStringList({"innen", "fremd", "außen"}));
    TKXBPConstructionLayer *copy = wall->layers().at(1);
    EXPECT_EQ(copy->oGetFactory(), factory);
    EXPECT_EQ(copy->GetnThickness(), TKXCurrency(20));
    EXPECT_EQ(copy->oGetMaterial()->GetnLambda(), TKXCurrency(2.0));
    ASSERT_EQ(names(copy->subLayers()), QStringList({"fremder Teil"}));
    EXPECT_EQ(copy->subLayers().at(0)->oGetFactory(), factory);

    TKXBPConstruction *reread = loaded(wall->GetiID());
    EXPECT_EQ(names(reread->layers()), QStringList({"innen", "fremd", "außen"}));
    EXPECT_EQ(names(reread->layers().at(1)->subLayers()), QStringList({"fremder Teil"}));
}

TEST_F(Constructions, AChildThatIsNoLayerStopsTheWriteWithItsMessage)
{
    TKXBPConstruction *wall = construction();
    catalogue->pAssignNewID(wall);
    layer(wall, 9101, 20);
    auto *stray = factory->oCreate<TKXBPMaterial>(QString(), wall);
    ASSERT_NE(stray, nullptr);
    wall->SetbModified(true);
    EXPECT_NO_THROW(wall->pSave());
    EXPECT_EQ(wall->strWriteError(), TKXBPConstruction::kNoLayerChild);
    EXPECT_EQ(wall->strWriteError(), QStringLiteral("It's supposed that only the ConstructionLayer can be as children of Construction"));
    EXPECT_TRUE(wall->bModified());

    TKXBPConstruction *second = construction();
    catalogue->pAssignNewID(second);
    TKXBPConstructionLayer *host = layer(second, 9101, 20);
    factory->oCreate<TKXBPMaterial>(QString(), host);
    second->pSave();
    EXPECT_EQ(second->strWriteError(),
              QStringLiteral("It's supposed that only the sub-ConstructionLayer can be as children of ConstructionLayer"));
}

TEST_F(Constructions, AnEditingSessionThatSavesNothingLeavesTheStoredState)
{
    // The catalogue list the construction lies in lends it the interface back after the editor.
    auto *list = factory->oCreate<TKXBPBasicObject>();
    TKXBPConstruction *wall = factory->oCreate<TKXBPConstruction>(QString(), list);
    catalogue->pAssignNewID(wall);
    wall->SetaName(QStringLiteral("Gespeichert"));
    layer(wall, 9101, 20);
    layer(wall, 9102, 12);
    wall->pSave();
    ASSERT_GT(wall->GetiID(), 0);

    auto *editor = kxCreate<EditingAdapter>();
    editor->edit = [&](TKXObject *) {
        EXPECT_EQ(wall->oDBInterface(), nullptr);
        wall->SetaName(QStringLiteral("Geändert"));
        wall->layers().at(0)->SetnThickness(99);
        wall->OnAddChild(nullptr);
    };
    wall->pSetAdapter(editor);
    wall->pShow();
    EXPECT_EQ(wall->oDBInterface(), catalogue);
    EXPECT_EQ(wall->GetaName(), QStringLiteral("Gespeichert"));
    ASSERT_EQ(names(wall->layers()), QStringList({"Beton", "Dämmung"}));
    EXPECT_EQ(wall->layers().at(0)->GetnThickness(), TKXCurrency(20));

    // A construction never saved (-1) is not reloaded: there is nothing to reload.
    TKXBPConstruction *fresh = factory->oCreate<TKXBPConstruction>(QString(), list);
    catalogue->pAssignNewID(fresh);
    editor->edit = [&](TKXObject *) { fresh->SetaName(QStringLiteral("Entwurf")); };
    fresh->pSetAdapter(editor);
    fresh->pShow();
    EXPECT_EQ(fresh->GetaName(), QStringLiteral("Entwurf"));
    kxFree(editor);
}

TEST_F(Constructions, LoadingByGUIDGoesThroughTheCatalogueInterfaceOnly)
{
    exec(QStringLiteral("INSERT INTO TKXBPConstruction (iID, aGUID, aName, bDeleted) VALUES (9510, '{C9510}', 'Dach', 'false')"));
    exec(QStringLiteral("INSERT INTO TKXBPConstructionLayer (iID, aGUID, aName, iConstruction_ID, iMaterials_ID, nThickness, "
                        "iTreeNode, iTreeChild, bDeleted) VALUES (9700, '{L9700}', 'Sparren', 9510, 9101, 10, 0, -1, 'false')"));
    TKXBPConstruction *read = construction();
    read->pLoadByGUID(QStringLiteral("{C9510}"));
    EXPECT_EQ(read->GetaName(), QStringLiteral("Dach"));
    EXPECT_EQ(names(read->layers()), QStringList({"Sparren"}));

    TKXBPConstruction *elsewhere = construction();
    elsewhere->SetoDBInterface(masterData);
    elsewhere->pLoadByGUID(QStringLiteral("{C9510}"));
    EXPECT_TRUE(elsewhere->layers().isEmpty());
    EXPECT_NE(elsewhere->GetaName(), QStringLiteral("Dach"));
}

