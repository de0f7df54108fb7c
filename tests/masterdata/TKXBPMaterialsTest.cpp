/*
 * Runs the materials catalogue against a database back end, once for each value in kBothBackEnds.
 * The fixture creates one TKXBPMaterials root per test. The tests drive it through pSetFilter,
 * SetaSearchText and pLoad, then compare its result list with counts read straight from the
 * tables. That comparison shows whether filling and emptying the list left the bDeleted flags
 * alone. The last test leaves the root aside and checks the rows a fresh database brings along,
 * including the U-value of its constructions.
 */
#include "CatalogueObjectsFixture.h"
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"
#include "TKXBPMaterials.h"
#include "TKXBPWindow.h"

#include <cmath>

namespace {

// Appends one entry per child in child order, so a position in the returned list is also the
// child's index. A child without an aName property still counts, as an empty string.
QStringList names(const TKXDBObject *list)
{
    QStringList found;
    for (const TKXDBObject *child : list->children())
        found.append(child->property("aName").toString());
    return found;
}

class MaterialCatalogueBase : public CatalogueObjectsFixture
{
protected:
    void SetUp() override
    {
        CatalogueObjectsFixture::SetUp();
        // A return inside the inherited SetUp leaves only that function, so its early end has to
        // be asked for here before the factory is used.
        if (bSetUpEnded())
            return;
        root = factory->oCreate<TKXBPMaterials>();
        ASSERT_NE(root, nullptr);
    }
    // The count comes back as text and the flag is stored as the word 'false', hence the string
    // comparisons with QString::number in the tests.
    QString notDeleted() { return column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPMaterials WHERE bDeleted = 'false'")); }
    QStringList results() { return names(root->oResults()); }

    TKXBPMaterials *root = nullptr;
};

} // namespace

using MaterialCatalogue = OnBothBackEnds<MaterialCatalogueBase>;

TEST_P(MaterialCatalogue, TypeTreeAndCatalogueListStartWithAlle)
{
    ASSERT_NE(root->oTypes(), nullptr);
    ASSERT_NE(root->oCatalogs(), nullptr);
    ASSERT_NE(root->oResults(), nullptr);
    EXPECT_TRUE(root->oResults()->children().isEmpty());

    const TKXDBObject *all = root->oTypes()->oGetChild(0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->property("aName").toString(), QStringLiteral("Alle"));
    EXPECT_EQ(all->GetiID(), 0);
    const QStringList topLevel = names(root->oTypes());
    EXPECT_TRUE(topLevel.contains(QStringLiteral("Mauerwerk")));
    EXPECT_FALSE(topLevel.contains(QStringLiteral("Kalksandstein")));
    // The index found among the names can be used on the tree itself because names() keeps the
    // child order.
    const TKXDBObject *masonry = root->oTypes()->oGetChild(int(topLevel.indexOf(QStringLiteral("Mauerwerk"))));
    EXPECT_TRUE(names(masonry).contains(QStringLiteral("Kalksandstein")));
    EXPECT_TRUE(names(masonry).contains(QStringLiteral("Mauerziegel")));

    const auto *catalogs = root->oCatalogs();
    // Three entries are the least the casts below need: "Alle" at 0, the read-only catalogue 1 at
    // index 1 and a writable one at index 2.
    ASSERT_GE(catalogs->iChildCount(), 3);
    EXPECT_EQ(names(catalogs).first(), QStringLiteral("Alle"));
    EXPECT_EQ(catalogs->oGetChild(0)->GetiID(), 0);
    auto *standard = qobject_cast<TKXBPCatalog *>(catalogs->oGetChild(1));
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->GetiID(), 1);
    EXPECT_TRUE(standard->GetbReadOnly());
    EXPECT_FALSE(qobject_cast<TKXBPCatalog *>(catalogs->oGetChild(2))->GetbReadOnly());
}

TEST_P(MaterialCatalogue, FiltersSearchTextAndRefreshesDeleteNothing)
{
    material(9201, QStringLiteral("Eigener Stein"), 1500, 0.6);   // writable, catalogue 2, type 95
    // Taken after the insert, so the own material 9201 is part of the expected number.
    const QString before = notDeleted();

    // The first argument chooses the catalogue, the second the material type. The call reloads the
    // results itself, and -1 as well as 0 leaves that side unrestricted.
    root->pSetFilter(-1, -1);
    EXPECT_EQ(QString::number(results().size()), before);
    root->pSetFilter(0, 0);   // "Alle" in both lists
    EXPECT_EQ(QString::number(results().size()), before);

    // A top-level type lists its sub-types' materials.
    root->pSetFilter(-1, 1);
    EXPECT_TRUE(results().contains(QStringLiteral("Kalksandstein 1800")));
    EXPECT_TRUE(results().contains(QStringLiteral("Vollziegel")));
    EXPECT_FALSE(results().contains(QStringLiteral("Normalbeton 2400")));
    root->pSetFilter(2, 0);
    EXPECT_TRUE(results().contains(QStringLiteral("Eigener Stein")));
    EXPECT_FALSE(results().contains(QStringLiteral("Kalksandstein 1800")));

    // The search text counts for one reload.
    root->pSetFilter(-1, -1);
    // Upper case on purpose: the text has to find names such as "Kalksandstein 1800". Unlike
    // pSetFilter, setting it changes nothing until pLoad runs, and that load also empties it.
    root->SetaSearchText(QStringLiteral("KALKSAND"));
    root->pLoad();
    EXPECT_EQ(results().size(), 6);
    EXPECT_TRUE(root->GetaSearchText().isEmpty());
    root->pLoad();
    EXPECT_EQ(QString::number(results().size()), before);

    // Each reload above replaced the contents of the result list, and none of those removals may
    // reach the table as a deletion.
    EXPECT_EQ(notDeleted(), before);
    EXPECT_EQ(column(QStringLiteral("SELECT bDeleted AS V FROM TKXBPMaterials WHERE iID = 9201")), QStringLiteral("false"));
}

// Only a user's removal of a writable entry deletes it; emptying the list for a refresh never does.
TEST_P(MaterialCatalogue, ResultListDeletesWritableEntriesOnlyWhenTheUserRemovesThem)
{
    exec(QStringLiteral("INSERT INTO TKXBPWindow (iID, aGUID, aName, bReadOnly, bDeleted) VALUES (9301, '{W9301}', 'Eigenes Fenster', 'false', 'false')"));
    exec(QStringLiteral("INSERT INTO TKXBPWindow (iID, aGUID, aName, bReadOnly, bDeleted) VALUES (9302, '{W9302}', 'Katalogfenster', 'true', 'false')"));
    // Asks the table and not the object, since the point is what a removal wrote to the database.
    const auto deleted = [this](int id) {
        return column(QStringLiteral("SELECT bDeleted AS V FROM TKXBPWindow WHERE iID = ?"), {id});
    };
    auto *list = factory->oCreate<TKXBPBasicObjectList>();
    const auto fill = [&] {
        // The order fixes the indexes used below: the writable 9301 sits at 0, the read-only 9302
        // at 1.
        for (int id : {9301, 9302}) {
            auto *window = factory->oCreate<TKXBPWindow>();
            window->SetiID(id);
            window->pLoad();
            list->pAddChild(window);
        }
    };
    fill();
    list->pClearList();
    EXPECT_TRUE(list->children().isEmpty());
    EXPECT_EQ(deleted(9301), QStringLiteral("false"));

    fill();
    // Removing index 1 first leaves 9301 at index 0 for the next removal.
    list->pRemoveChild(list->oGetChild(1));   // read-only
    EXPECT_EQ(deleted(9302), QStringLiteral("false"));
    list->pRemoveChild(list->oGetChild(0));
    EXPECT_EQ(deleted(9301), QStringLiteral("true"));
}

// The starter catalogue of a fresh database.
TEST_P(MaterialCatalogue, StarterCatalogueHoldsUsableMaterialsAndConstructions)
{
    for (int n = 1; n <= 6; ++n) {
        // The number is padded with zeros to twelve digits, so n = 3 ends in 000000000003.
        const QString guid = QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'));
        EXPECT_TRUE(TKXBPMaterial::bIsAirLayer(guid));
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPMaterials WHERE aGUID = ? AND bDeleted = 'false'"), {guid}),
                  QStringLiteral("1")) << n;
    }
    // In LIKE the underscore stands for exactly one character, which leaves the six air layers
    // checked above out of the count. Only materials with a density and a conductivity above zero
    // are counted.
    EXPECT_GE(column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPMaterials WHERE nRho > 0 AND nLambda > 0 AND bDeleted = 'false' "
                                    "AND aGUID NOT LIKE '{00000000-0000-0000-0000-00000000000_}'")).toInt(),
              60);

    struct Known { const char *name; double rho; double lambda; };
    for (const Known &k : {Known{"Normalbeton 2400", 2400, 2.0}, Known{"Gipskartonplatte", 900, 0.25}}) {
        const QString guid = column(QStringLiteral("SELECT aGUID AS V FROM TKXBPMaterials WHERE aName = ?"), {QString::fromUtf8(k.name)});
        auto *read = factory->oCreate<TKXBPMaterial>();
        catalogue->pReadByGUID(read, guid);
        EXPECT_EQ(read->GetnRho(), TKXCurrency(k.rho)) << k.name;
        EXPECT_EQ(read->GetnLambda(), TKXCurrency(k.lambda)) << k.name;
        EXPECT_TRUE(read->GetbReadOnly());
        EXPECT_TRUE(read->GetaInfo().startsWith(QStringLiteral("Quelle: "))) << k.name;
    }

    // Counts the live layers whose material is absent or marked as deleted. A single one would
    // leave a construction with a layer that cannot be resolved.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPConstructionLayer l WHERE l.bDeleted = 'false' AND NOT EXISTS "
                                    "(SELECT 1 FROM TKXBPMaterials m WHERE m.iID = l.iMaterials_ID AND m.bDeleted = 'false')")),
              QStringLiteral("0"));
    EXPECT_GE(column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPConstruction WHERE bDeleted = 'false'")).toInt(), 20);
    EXPECT_EQ(column(QStringLiteral("SELECT bReadOnly AS V FROM TKXBPCatalogConstruction WHERE aName = 'Neubau'")), QStringLiteral("true"));

    // Every construction of the starter catalogue loads with named layers and stores the U-value computed
    // from them; a new-building construction keeps to its reference value.
    QList<NameValueList> rows;
    // The join supplies the parent of the construction's type, which is the key into the reference
    // values below.
    db->pReadRecordList(QStringLiteral("SELECT c.iID, c.iCatalog_ID, c.nUValue, t.iParent_ID FROM TKXBPConstruction c "
                                       "JOIN TKXBPConstructionType t ON t.iID = c.iConstructionType_ID WHERE c.bDeleted = 'false'"),
                        rows, {});
    ASSERT_GE(rows.size(), 20);
    // Keyed by parent type. Because at() throws for an unknown key, each construction of catalogue
    // 3 must belong to a type below 1, 3 or 4.
    const std::map<int, double> reference = {{1, 0.28}, {3, 0.20}, {4, 0.35}};
    for (const NameValueList &row : rows) {
        auto *construction = factory->oCreate<TKXBPConstruction>();
        construction->SetiID(row.value(QStringLiteral("iID")).toInt());
        construction->pLoad();
        const std::string name = construction->GetaName().toStdString();
        ASSERT_FALSE(construction->layers().isEmpty()) << name;
        for (const TKXBPConstructionLayer *layer : construction->layers())
            EXPECT_FALSE(layer->oGetMaterial()->GetaName().isEmpty()) << name;
        const TKXCurrency computed = construction->GetnUValue();
        const QString stored = column(QStringLiteral("SELECT nUValue AS V FROM TKXBPConstruction WHERE iID = ?"), {construction->GetiID()});
        EXPECT_EQ(TKXCurrency(QString(stored).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()), computed) << name << " " << computed.toDouble();
        if (row.value(QStringLiteral("iCatalog_ID")) == QStringLiteral("3"))
            EXPECT_LE(computed.toDouble(), reference.at(row.value(QStringLiteral("iParent_ID")).toInt())) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, MaterialCatalogue, ::testing::ValuesIn(kBothBackEnds), BackEndName());
