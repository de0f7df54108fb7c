#include "CatalogueStandIns.h"
#include "MasterDataFixture.h"
#include "TKXBPDBInterface.h"

#include <functional>

// The catalogue interface on a fresh master database; the rows each test needs are inserted by it, under
// numbers and catalogues of their own, so the seed rows never decide a result.
class CatalogueFixtureBase : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // If the base set-up has ended the test early, nothing is built on the database and
        // catalogue stays null. GoogleTest runs TearDown() even then.
        if (bSetUpEnded())
            return;
        standin::registerStandIns();
        catalogue = kxCreate<TKXBPDBInterface>(db, nullptr);
    }
    void TearDown() override
    {
        // The interface was created on the database connection, so it goes before the base class
        // takes down its own set-up.
        kxFree(catalogue);
        MasterDataFixture::TearDown();
    }
    template <class T> T *object()
    {
        T *made = make<T>();
        // Binding the object to the interface is what lets a test call pLoad() and pSave() on it
        // without naming the catalogue again.
        made->SetoDBInterface(catalogue);
        return made;
    }
    void exec(const char *sql) { db->pExecute(QString::fromUtf8(sql)); }
    void material(int id, const char *name, int type, const char *readOnly = "false", const char *deleted = "false")
    {
        // Catalogue 2 is fixed for these rows. The number is padded to twelve digits to form the
        // GUID, so 9003 becomes {00000000-0000-0000-0000-000000009003} and a test can look a row
        // up by either. Booleans are passed as the texts true and false.
        db->pExecute(QStringLiteral("INSERT INTO TKXBPMaterials (iID, aGUID, aName, iMaterialType_ID, iCatalog_ID, bReadOnly, bDeleted) "
                                    "VALUES (?, ?, ?, ?, 2, ?, ?)"),
                     {id, QStringLiteral("{00000000-0000-0000-0000-%1}").arg(id, 12, 10, QLatin1Char('0')),
                      QString::fromUtf8(name), type, QString::fromLatin1(readOnly), QString::fromLatin1(deleted)});
    }
    QStringList materialNames(qint64 type, qint64 catalogue, const QString &text)
    {
        // Here catalogue is the parameter, which hides the member of the same name. A type of -1
        // leaves the type open; for the catalogue both -1 and 0 do, since the rows in catalogue 2
        // are found with either.
        auto *list = object<standin::TKXBPMaterials>();
        list->type = type;
        list->catalogue = catalogue;
        list->text = text;
        list->pLoad();
        return list->names;
    }
    QString column(const QString &sql, const QVariantList &parameters)
    {
        // The query has to name its result column V, because that is the column read from the
        // answer.
        return value(sql, parameters, QStringLiteral("V"));
    }

    // Stays null when the set-up ends early; otherwise created in SetUp() and released in
    // TearDown().
    TKXBPDBInterface *catalogue = nullptr;
};

// Types 90 > 91 > 92 (a grand-child) and 95 beside them.
class MaterialListFixtureBase : public CatalogueFixtureBase
{
protected:
    void SetUp() override
    {
        CatalogueFixtureBase::SetUp();
        if (bSetUpEnded())
            return;
        // Parents are inserted before the types that refer to them.
        exec("INSERT INTO TKXBPMaterialsType (iID, iParent_ID, aName) VALUES (90, NULL, 'Eigene')");
        exec("INSERT INTO TKXBPMaterialsType (iID, iParent_ID, aName) VALUES (91, 90, 'Eigene Unterart')");
        exec("INSERT INTO TKXBPMaterialsType (iID, iParent_ID, aName) VALUES (92, 91, 'Eigene Unter-Unterart')");
        exec("INSERT INTO TKXBPMaterialsType (iID, iParent_ID, aName) VALUES (95, NULL, 'Andere')");
        // The names are chosen so that each filter has a row it must leave out: "holz" occurs in
        // different cases, in a grand-child type, in a foreign type and in a deleted row.
        material(9001, "Holz massiv", 90);
        material(9002, "Brettschichtholz", 91);
        material(9003, "HOLZFASER", 91);
        material(9004, "Holz der dritten Ebene", 92);
        material(9005, "Holzwolle", 95);
        material(9006, "Holz gelöscht", 90, "false", "true");
        material(9007, "Beton", 90);
        // This row and the next differ after "50 ", so a percent sign taken as a wildcard would
        // return both. The two "Platte" rows do the same for the underscore, which as a wildcard
        // would also match the x.
        material(9008, "Dämmung 50 % Anteil", 95);
        material(9009, "Dämmung 50 mm", 95);
        material(9010, "Platte a_b", 95);
        material(9011, "Platte axb", 95);
        material(9012, "Nur lesen", 95, "true");
    }
};

using CatalogueFixture = OnBothBackEnds<CatalogueFixtureBase>;
using MaterialListFixture = OnBothBackEnds<MaterialListFixtureBase>;

// Type 90 covers its own rows and those of 91, but not the row of 92 two levels down; from 91 that
// row is a direct sub-type's and appears. The deleted row 9006 and 9005 under type 95 also contain
// the text and have to stay out.
TEST_P(MaterialListFixture, TypeSelectsItselfAndDirectSubTypesNameInAnyCaseOrderedByName)
{
    // By name as the database orders it: upper-case letters before lower-case ones.
    EXPECT_EQ(materialNames(90, 0, QStringLiteral("holz")),
              QStringList({"Brettschichtholz", "HOLZFASER", "Holz massiv"}));
    EXPECT_EQ(materialNames(91, 0, QStringLiteral("HOLZ")),
              QStringList({"Brettschichtholz", "HOLZFASER", "Holz der dritten Ebene"}));
}

TEST_P(MaterialListFixture, NoFilterListsEveryMaterialNotDeleted)
{
    // The seed holds materials of its own, so the expected number comes from the table and not
    // from a constant.
    const QStringList all = materialNames(-1, -1, QString());
    EXPECT_EQ(QString::number(all.size()),
              column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPMaterials WHERE bDeleted = ?"), {QStringLiteral("false")}));
    EXPECT_FALSE(all.contains(QStringLiteral("Holz gelöscht")));
    EXPECT_TRUE(all.contains(QStringLiteral("Holz der dritten Ebene")));
    // QString compares by character code, which puts upper-case before lower-case letters just as
    // the expected database order does.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // The catalogue filter: the fixture rows lie in catalogue 2.
    EXPECT_TRUE(materialNames(-1, 2, QString()).contains(QStringLiteral("Beton")));
    EXPECT_FALSE(materialNames(-1, 1, QString()).contains(QStringLiteral("Beton")));
}

TEST_P(MaterialListFixture, SearchTextsAreLiteralAndNeverPartOfTheStatement)
{
    struct Case
    {
        const char *text;
        QStringList names;
    };
    // Text pasted into the statement would turn the third entry into a condition that is true for
    // each row; as a plain value it matches no name. The last entry is a single backslash, which
    // must neither break the pattern nor find anything.
    const Case cases[] = {
        {"50 %", {"Dämmung 50 % Anteil"}},
        {"a_b", {"Platte a_b"}},
        {"x' OR '1'='1", {}},
        {"\\", {}},
    };
    for (const Case &c : cases) {
        // Declared outside the check so that after an exception the comparison still runs, on an
        // empty list.
        QStringList names;
        EXPECT_NO_THROW(names = materialNames(-1, -1, QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(names, c.names) << c.text;
    }
}

TEST_P(MaterialListFixture, MaterialIsReadByNumberOrGUIDAndASubclassGetsNoStatement)
{
    auto *byID = object<standin::TKXBPMaterial>();
    byID->SetiID(9002);
    byID->pLoad();
    EXPECT_EQ(byID->m_aName, QStringLiteral("Brettschichtholz"));
    EXPECT_EQ(byID->m_iMaterialType_ID, 91);
    // The path shows which kind the interface took the object for. The subclass at the end gets
    // "." instead.
    EXPECT_EQ(byID->strDBPath(), TKXBPDBInterface::kMaterialsPath);

    auto *byGUID = object<standin::TKXBPMaterial>();
    catalogue->pReadByGUID(byGUID, QStringLiteral("{00000000-0000-0000-0000-000000009003}"));
    EXPECT_EQ(byGUID->m_aName, QStringLiteral("HOLZFASER"));

    auto *forged = object<standin::TKXBPMaterial>();
    // No material has this GUID, so the object stays empty and the quote characters cause no
    // database error.
    EXPECT_NO_THROW(catalogue->pReadByGUID(forged, QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(forged->m_aName.isEmpty());

    auto *variant = object<standin::TKXBPMaterialVariant>();
    // Row 9002 exists and was read above through the plain class. That the name stays empty here
    // shows that the interface goes by the exact class and does not fall back on the base class.
    variant->SetiID(9002);
    variant->pLoad();
    EXPECT_TRUE(variant->m_aName.isEmpty());
    EXPECT_EQ(variant->strDBPath(), QStringLiteral("."));
}

TEST_P(CatalogueFixture, ConstructionComesWithItsLayersInOrderWithoutDeletedOnes)
{
    exec("INSERT INTO TKXBPConstruction (iID, aGUID, aName) VALUES (9500, '{00000000-0000-0000-0000-000000009500}', 'Wand')");
    // The layers go in neither by position nor by name: C at (2, 0), the deleted X at (0, 5), B at
    // (1, 1) and A at (1, 0). Ordering by iTreeNode and then iTreeChild gives A, B, C, while the
    // order of the numbers would give C, B, A. X would come first if deleted layers were read.
    exec("INSERT INTO TKXBPConstructionLayer (iID, aGUID, aName, iConstruction_ID, iTreeNode, iTreeChild, bDeleted) "
         "VALUES (9601, '{L1}', 'C', 9500, 2, 0, 'false')");
    exec("INSERT INTO TKXBPConstructionLayer (iID, aGUID, aName, iConstruction_ID, iTreeNode, iTreeChild, bDeleted) "
         "VALUES (9602, '{L2}', 'X', 9500, 0, 5, 'true')");
    exec("INSERT INTO TKXBPConstructionLayer (iID, aGUID, aName, iConstruction_ID, iTreeNode, iTreeChild, bDeleted) "
         "VALUES (9603, '{L3}', 'B', 9500, 1, 1, 'false')");
    exec("INSERT INTO TKXBPConstructionLayer (iID, aGUID, aName, iConstruction_ID, iTreeNode, iTreeChild, bDeleted) "
         "VALUES (9604, '{L4}', 'A', 9500, 1, 0, 'false')");
    const QStringList expected{"A", "B", "C"};

    auto *byID = object<standin::TKXBPConstruction>();
    byID->SetiID(9500);
    byID->pLoad();
    EXPECT_EQ(byID->m_aName, QStringLiteral("Wand"));
    EXPECT_EQ(byID->layers, expected);

    auto *byGUID = object<standin::TKXBPConstruction>();
    catalogue->pReadByGUID(byGUID, QStringLiteral("{00000000-0000-0000-0000-000000009500}"));
    // Only the GUID was given, so the number has to come from the row that was read.
    EXPECT_EQ(byGUID->GetiID(), 9500);
    EXPECT_EQ(byGUID->layers, expected);

    auto *forged = object<standin::TKXBPConstruction>();
    EXPECT_NO_THROW(catalogue->pReadByGUID(forged, QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(forged->layers.isEmpty());
}

TEST_P(CatalogueFixture, RenewalsFilterOnAreaAndCatalogueAndPackagesStayInTheListsCatalogue)
{
    exec("INSERT INTO TKXBPCatalogRenewals (iID, aName, bReadOnly) VALUES (90, 'Test', 'false')");
    exec("INSERT INTO TKXBPCatalogRenewals (iID, aName, bReadOnly) VALUES (91, 'Test 2', 'false')");
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iCatalogID, eEEUpgradingArea) VALUES (9701, '{R1}', 'Dach', 90, 0)");
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iCatalogID, eEEUpgradingArea) VALUES (9702, '{R2}', 'Wand', 90, 1)");
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iCatalogID, eEEUpgradingArea) VALUES (9703, '{R3}', 'Paket', 90, 0)");
    // The part has the same catalogue and area as its package, so only its parent keeps it out of
    // the lists below. The second part differs in lying in catalogue 91.
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iParentID, iCatalogID, eEEUpgradingArea) VALUES (9704, '{R4}', 'Teil A', 9703, 90, 0)");
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iParentID, iCatalogID, eEEUpgradingArea) VALUES (9705, '{R5}', 'Teil B', 9703, 91, 0)");

    struct Case
    {
        qint32 area;
        QStringList names;
    };
    // Area 0 is a real filter value and selects the rows stored with 0; -1 leaves the area open.
    for (const Case &c : {Case{0, {"Dach", "Paket"}}, Case{1, {"Wand"}}, Case{-1, {"Dach", "Paket", "Wand"}}}) {
        auto *list = object<standin::TKXBPRenewals>();
        list->catalogue = 90;
        list->area = c.area;
        list->pLoad();
        EXPECT_EQ(list->names, c.names) << c.area;
    }

    auto *list = object<standin::TKXBPRenewals>();
    list->catalogue = 90;
    // Loaded on its own, the package brings its parts from both catalogues. Once it is a child of
    // a list on catalogue 90, the same call leaves out Teil B from 91.
    auto *package = object<standin::TQDEERenewal>();
    package->SetiID(9703);
    package->pLoad();
    EXPECT_EQ(package->members, QStringList({"Teil A", "Teil B"}));
    list->pAddChild(package);
    package->pLoad();
    EXPECT_EQ(package->members, QStringList({"Teil A"}));
    // Undoes the pAddChild() above, so the package ends the test outside the list as it began.
    list->pRemoveChild(package);
}

TEST_P(CatalogueFixture, ContactsSearchIsTrimmedAndTakesLettersAsStored)
{
    exec("INSERT INTO TQDContacts (iID, aGUID, aName, aName3) VALUES (9801, '{C1}', 'Müller Bau', '')");
    exec("INSERT INTO TQDContacts (iID, aGUID, aName, aName3) VALUES (9802, '{C2}', 'Planung Ost', 'Müller')");
    exec("INSERT INTO TQDContacts (iID, aGUID, aName, aName3) VALUES (9803, '{C3}', '100 % Bau', '')");
    struct Case
    {
        const char *text;
        QStringList names;
    };
    // The first entry matches one contact by aName and the other by aName3, once the blanks around
    // it are removed. Unlike the material search, this one tells upper from lower case, so
    // "müller" finds nothing.
    const Case cases[] = {
        {" Müller ", {"Müller Bau", "Planung Ost"}},
        {"müller", {}},
        {"100 %", {"100 % Bau"}},
        {"x' OR '1'='1", {}},
    };
    for (const Case &c : cases) {
        auto *contacts = object<standin::TQDContacts>();
        contacts->text = QString::fromUtf8(c.text);
        EXPECT_NO_THROW(contacts->pLoad());
        QStringList names = contacts->names;
        // Sorted here because this test does not lay down an order for contacts.
        names.sort();
        EXPECT_EQ(names, c.names) << c.text;
    }
}

TEST_P(MaterialListFixture, WrittenMaterialGetsItsNumberAndAStandInSubclassIsNotWritten)
{
    auto *written = object<standin::TKXBPMaterial>();
    catalogue->pAssignNewID(written);
    // A new object carries -1 until it is saved; pSave() then replaces it with the number of the
    // row.
    EXPECT_EQ(written->GetiID(), -1);
    written->m_aName = QStringLiteral("Lehmputz");
    written->m_iMaterialType_ID = 95;
    written->pSave();
    EXPECT_TRUE(written->strWriteError().isEmpty()) << written->strWriteError().toStdString();
    // An ASSERT, because the query that follows needs a real number.
    ASSERT_GT(written->GetiID(), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT aName AS V FROM TKXBPMaterials WHERE iID = ?"), {written->GetiID()}),
              QStringLiteral("Lehmputz"));

    const QString count = QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPMaterials");
    // The whole table is counted, so a row written under whatever number or name would show.
    const QString before = column(count, {});
    auto *variant = object<standin::TKXBPMaterialVariant>();
    variant->m_aName = QStringLiteral("Nie geschrieben");
    variant->pSave();
    EXPECT_EQ(column(count, {}), before);
}

TEST_P(MaterialListFixture, RefusedWriteKeepsTheValuesRaisesNothingAndReportsTheDatabasesMessage)
{
    auto *material = object<standin::TKXBPMaterial>();
    material->SetiID(9007);
    // 300 characters are more than the name column takes, which makes the database itself refuse
    // the write.
    material->m_aName = QString(300, QLatin1Char('x'));
    material->SetbModified(true);
    EXPECT_NO_THROW(material->pSave());
    // After the refusal the object still holds what the user entered and still counts as modified,
    // so the entry can be corrected and saved again. The row keeps its old name.
    EXPECT_EQ(material->GetiID(), 9007);
    EXPECT_EQ(material->m_aName, QString(300, QLatin1Char('x')));
    EXPECT_TRUE(material->bModified());
    EXPECT_TRUE(material->strWriteError().contains(QStringLiteral("truncation"), Qt::CaseInsensitive))
        << material->strWriteError().toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT aName AS V FROM TKXBPMaterials WHERE iID = ?"), {9007}), QStringLiteral("Beton"));

    // The next save that goes through clears the report.
    material->m_aName = QStringLiteral("Beton C25");
    material->pSave();
    EXPECT_TRUE(material->strWriteError().isEmpty());
    EXPECT_FALSE(material->bModified());
}

TEST_P(MaterialListFixture, DeletingLeavesReadOnlyRowsAndDoesNothingWhileRewriting)
{
    const auto deleted = [this](int id) {
        return column(QStringLiteral("SELECT bDeleted AS V FROM TKXBPMaterials WHERE iID = ?"), {id});
    };
    auto *readOnly = object<standin::TKXBPMaterial>();
    readOnly->SetiID(9012);
    // The refusal is silent: no exception, the mark stays false and the row remains in the list.
    EXPECT_NO_THROW(catalogue->pDeleteObject(readOnly));
    EXPECT_EQ(deleted(9012), QStringLiteral("false"));
    EXPECT_TRUE(materialNames(-1, -1, QStringLiteral("nur lesen")).contains(QStringLiteral("Nur lesen")));

    auto *rewritten = object<standin::TKXBPMaterial>();
    rewritten->SetiID(9007);
    // With this flag set the deletion must not reach the row.
    rewritten->SetbRewrite(true);
    catalogue->pDeleteObject(rewritten);
    EXPECT_EQ(deleted(9007), QStringLiteral("false"));

    // The same row without the flag is deleted, which shows that the flag and not the row held the
    // deletion back above.
    auto *plain = object<standin::TKXBPMaterial>();
    plain->SetiID(9007);
    catalogue->pDeleteObject(plain);
    EXPECT_EQ(deleted(9007), QStringLiteral("true"));
    EXPECT_FALSE(materialNames(-1, -1, QString()).contains(QStringLiteral("Beton")));
}

TEST_P(CatalogueFixture, RenewalsOfAReadOnlyCatalogueAreNeverDeleted)
{
    exec("INSERT INTO TKXBPCatalogRenewals (iID, aName, bReadOnly) VALUES (92, 'Geschützt', 'true')");
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iCatalogID) VALUES (9711, '{R11}', 'Geschützt', 92)");
    // A part below the renewal is included, because deleting a package could reach its parts as
    // well. Both rows must still count as not deleted.
    exec("INSERT INTO TKXBPRenewals (iID, aGUID, aName, iParentID, iCatalogID) VALUES (9712, '{R12}', 'Geschützt Teil', 9711, 92)");
    auto *renewal = object<standin::TQDEERenewal>();
    renewal->SetiID(9711);
    catalogue->pDeleteObject(renewal);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) AS V FROM TKXBPRenewals WHERE bDeleted = 'false' AND iCatalogID = ?"), {92}),
              QStringLiteral("2"));
}

TEST_P(CatalogueFixture, ContactDeletionOnlyMarksTheRow)
{
    exec("INSERT INTO TQDContacts (iID, aGUID, aName) VALUES (9811, '{C11}', 'Alte Adresse')");
    auto *contact = object<standin::TQDContact>();
    contact->SetiID(9811);
    catalogue->pDeleteObject(contact);
    // The row can still be queried and carries the mark, while the list below no longer shows it.
    EXPECT_EQ(column(QStringLiteral("SELECT bDeleted AS V FROM TQDContacts WHERE iID = ?"), {9811}), QStringLiteral("true"));
    auto *contacts = object<standin::TQDContacts>();
    contacts->text = QStringLiteral("Alte");
    contacts->pLoad();
    EXPECT_TRUE(contacts->names.isEmpty());
}

TEST_P(CatalogueFixture, EnumerationOrdinalsSurviveWriteAndRead)
{
    // The stored number is checked between writing and reading. A shift made in one direction and
    // undone in the other would otherwise go unnoticed.
    for (int ordinal : {0, 2, 3}) {
        auto *written = object<standin::TKXBPSunProtection>();
        catalogue->pAssignNewID(written);
        written->m_aName = QStringLiteral("Markise %1").arg(ordinal);
        written->m_eShadingType = standin::TKXBPSunProtection::ShadingType(ordinal);
        written->pSave();
        ASSERT_GT(written->GetiID(), 0) << written->strWriteError().toStdString();
        EXPECT_EQ(column(QStringLiteral("SELECT eShadingType AS V FROM TKXBPSunProtection WHERE iID = ?"), {written->GetiID()}),
                  QString::number(ordinal));
        // A fresh object is used for reading, so the value cannot be left over from the one that
        // was written.
        auto *read = object<standin::TKXBPSunProtection>();
        read->SetiID(written->GetiID());
        read->pLoad();
        EXPECT_EQ(int(read->m_eShadingType), ordinal);
    }

    using Areas = standin::TQDEERenewal::UpgradingAreas;
    // The values are sets of flags: 5 is 1 + 4, and 63 has the six lowest bits set.
    for (int bits : {0, 5, 63}) {
        auto *written = object<standin::TQDEERenewal>();
        written->m_aName = QStringLiteral("Maßnahme %1").arg(bits);
        written->m_iCatalogID = 93;
        written->SeteEEUpgradingArea(Areas::fromInt(bits));
        written->pSave();
        ASSERT_GT(written->GetiID(), 0) << written->strWriteError().toStdString();
        auto *list = object<standin::TKXBPRenewals>();
        list->catalogue = 93;
        // The filter compares the whole value. When 63 is looked up, the row with 5 is already in
        // catalogue 93 and shares two bits with it, yet exactly one row is expected.
        list->area = bits;
        list->pLoad();
        // Must stop the test on failure, since first() on an empty list is not allowed.
        ASSERT_EQ(list->rows.size(), 1) << bits;
        // The list hands each row to a new entry as it was read.
        auto *read = object<standin::TQDEERenewal>();
        read->pLoadFromStrings(list->rows.first());
        EXPECT_EQ(read->GeteEEUpgradingArea().toInt(), bits);
    }
}

// Every other list of the catalogue, read from the seed and a few rows of the test's own.
TEST_P(CatalogueFixture, EveryListReadsItsRowsInGerman)
{
    exec("INSERT INTO TKXBPCatalogMaterials (iID, bReadOnly) VALUES (90, 'false')");
    // Language 1031 is German and 1033 English; the list should show the catalogue once by its
    // German name and not by the English one.
    exec("INSERT INTO TKXBPCatalogMaterialsName (iCatalogMaterials_ID, iLanguage_ID, aName) VALUES (90, 1031, 'Eigener Katalog')");
    exec("INSERT INTO TKXBPCatalogMaterialsName (iCatalogMaterials_ID, iLanguage_ID, aName) VALUES (90, 1033, 'Own catalogue')");
    exec("INSERT INTO TKXBPWindow (iID, aGUID, aName, bDeleted) VALUES (90, '{W90}', 'Altes Fenster', 'true')");
    exec("INSERT INTO TKXBPSunProtection (iID, aGUID, aName, bDeleted) VALUES (90, '{S90}', 'Alte Markise', 'true')");
    exec("INSERT INTO TQDProjects (iID, aGUID, aName) VALUES (90, '{P90}', 'Schule Nord')");

    struct Case
    {
        // A function and not an object, so that each list is created only when its turn comes.
        std::function<standin::CatalogueList *()> make;
        qint32 id;
        QStringList contains;
        QStringList lacks;
    };
    // With number 0 the lists show the top level. The two single-type classes take the number of a
    // parent and list what lies below it: 1 gives "Mauerziegel" but not "Mauerwerk". Seed rows may
    // add further names, so the cases name only what has to be there and what must not.
    const Case cases[] = {
        {[this] { return object<standin::TKXBPCatalogs>(); }, 0, {"Eigener Katalog"}, {"Own catalogue"}},
        {[this] { return object<standin::TKXBPMaterialsTypes>(); }, 0, {"Mauerwerk", "Dämmstoffe"}, {"Mauerziegel"}},
        {[this] { return object<standin::TKXBPMaterialsType>(); }, 1, {"Mauerziegel"}, {"Mauerwerk", "Mineralwolle"}},
        {[this] { return object<standin::TKXBPConstructionTypes>(); }, 0, {"Außenwand", "Dach"}, {"Außenwand gegen Erdreich"}},
        {[this] { return object<standin::TKXBPConstructionType>(); }, 1, {"Außenwand gegen Erdreich"}, {"Dach"}},
        {[this] { return object<standin::TKXBPConstructionCatalogs>(); }, 0, {"Eigene Aufbauten", "Typologie"}, {}},
        {[this] { return object<standin::TKXBPWindows>(); }, 0, {"Kunststofffenster Wärmeschutzverglasung"}, {"Altes Fenster"}},
        {[this] { return object<standin::TKXBPSunProtections>(); }, 0, {"Außenjalousie", "Innenrollo"}, {"Alte Markise"}},
        {[this] { return object<standin::TKXBPRenewalsCatalogs>(); }, 0, {"Eigene Maßnahmen", "Standardmaßnahmen"}, {}},
        {[this] { return object<standin::TQDProjects>(); }, 0, {"Schule Nord"}, {}},
    };
    for (const Case &c : cases) {
        standin::CatalogueList *list = c.make();
        // The number has to be set before loading, as it selects the parent for the type lists.
        list->SetiID(c.id);
        EXPECT_NO_THROW(list->pLoad()) << list->metaObject()->className();
        for (const QString &name : c.contains)
            EXPECT_TRUE(list->names.contains(name)) << list->metaObject()->className() << " " << name.toStdString();
        for (const QString &name : c.lacks)
            EXPECT_FALSE(list->names.contains(name)) << list->metaObject()->className() << " " << name.toStdString();
    }

    auto *constructions = object<standin::TKXBPConstructions>();
    // Type, catalogue and text apply together, and the upper-case text has to find a name in mixed
    // case. The comparison is exact, so another hit would fail.
    constructions->type = 1;
    constructions->catalogue = 1;
    constructions->text = QStringLiteral("HOLZ");
    constructions->pLoad();
    EXPECT_EQ(constructions->names, QStringList({"Holzständerwand gedämmt"}));

    auto *window = object<standin::TKXBPWindow>();
    window->SetiID(2);
    window->pLoad();
    EXPECT_EQ(window->m_aName, QStringLiteral("Kunststofffenster Wärmeschutzverglasung"));
    auto *project = object<standin::TQDProject>();
    // Only the GUID is set here, so pLoad() has to find the record without a number.
    project->SetaGUID(QStringLiteral("{P90}"));
    project->pLoad();
    EXPECT_EQ(project->m_aName, QStringLiteral("Schule Nord"));
}

// Each class's procedure stores the object under its GUID; each delete takes only its own record.
TEST_P(CatalogueFixture, EveryClassIsWrittenThroughItsProcedureAndDeletedByItsStatement)
{
    struct Case
    {
        std::function<TKXDBConnectionObject *()> make;
        const char *table;
        // Null means that the class is not deleted on its own and the test stops after writing.
        // Otherwise the field only tells marking from removal; the query below names bDeleted
        // itself.
        const char *deletedColumn;   // empty: the row goes
    };
    const Case cases[] = {
        {[this] { return object<standin::TKXBPConstruction>(); }, "TKXBPConstruction", "bDeleted"},
        {[this] { return object<standin::TKXBPConstructionLayer>(); }, "TKXBPConstructionLayer", nullptr},
        {[this] { return object<standin::TKXBPWindow>(); }, "TKXBPWindow", "bDeleted"},
        {[this] { return object<standin::TKXBPSunProtection>(); }, "TKXBPSunProtection", "bDeleted"},
        {[this] { return object<standin::TQDContact>(); }, "TQDContacts", "bDeleted"},
        {[this] { return object<standin::TQDProject>(); }, "TQDProjects", ""},
    };
    for (const Case &c : cases) {
        TKXDBConnectionObject *written = c.make();
        const char *name = written->metaObject()->className();
        // The new GUID identifies the row independently of the number that saving assigns, so the
        // number can be checked against it.
        written->SetaGUID(TKXDBObject::strNewGUID());
        // The base type is used here, so the name is set through Qt's property system. For a name
        // that is not declared Qt would only add a dynamic property, and the query for 'Neu' below
        // would find nothing.
        written->setProperty("aName", QStringLiteral("Neu"));
        catalogue->pAssignNewID(written);
        written->pSave();
        EXPECT_TRUE(written->strWriteError().isEmpty()) << name << " " << written->strWriteError().toStdString();
        const QString table = QString::fromLatin1(c.table);
        // A table name cannot be a bound parameter, so it is put into the text; it comes from the
        // fixed cases above, while the GUID is bound.
        EXPECT_EQ(column(QStringLiteral("SELECT iID AS V FROM %1 WHERE aGUID = ? AND aName = 'Neu'").arg(table), {written->GetaGUID()}),
                  QString::number(written->GetiID()))
            << name;
        if (!c.deletedColumn)
            continue;   // layers go with their construction's procedure
        // Counted before and after the deletion, so that a statement removing rows beyond its own
        // record is noticed.
        const QString others = column(QStringLiteral("SELECT COUNT(*) AS V FROM %1 WHERE aGUID <> ?").arg(table), {written->GetaGUID()});
        catalogue->pDeleteObject(written);
        // The first character decides: a marked record must read true, while for an empty string
        // the row must be gone and the count be 0.
        const QString state = *c.deletedColumn
            ? column(QStringLiteral("SELECT bDeleted AS V FROM %1 WHERE aGUID = ?").arg(table), {written->GetaGUID()})
            : column(QStringLiteral("SELECT COUNT(*) AS V FROM %1 WHERE aGUID = ?").arg(table), {written->GetaGUID()});
        EXPECT_EQ(state, QString::fromLatin1(*c.deletedColumn ? "true" : "0")) << name;
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) AS V FROM %1 WHERE aGUID <> ?").arg(table), {written->GetaGUID()}), others)
            << name;
    }
}

// Tests declared with TEST_P run only once a suite is instantiated. Both fixtures use the same
// list, so each test runs against both back ends.
INSTANTIATE_TEST_SUITE_P(BackEnds, CatalogueFixture, ::testing::ValuesIn(kBothBackEnds), BackEndName());
INSTANTIATE_TEST_SUITE_P(BackEnds, MaterialListFixture, ::testing::ValuesIn(kBothBackEnds), BackEndName());
