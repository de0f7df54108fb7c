/*
 * Checks how a building's energy-source list joins the carriers of the master database with the
 * entries a project keeps for itself. The fixture puts a context on an in-memory project document
 * and the master database, then builds variants, variant, building and carrier list, each below
 * the one before. The tests go through the context's energySources() or straight to the list, and
 * compare objects with stored lines or database records. Master carriers and project copies are
 * two lists of one object, and a copy refers back to its master through aGUID_DB. The last test
 * needs neither database nor context.
 */
#include "MasterDataFixture.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"

#include "FactoryLanguage.h"
#include "ProjectContextFakes.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TXMLProjectDB18599.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesLighting.h"

#include <QBuffer>
#include <QRegularExpression>

namespace later {

// A zone with the values the seed rules look at.
class TQDZone : public fake::TQDObject
{
    Q_OBJECT
    Q_PROPERTY(TKXCurrency nA_NGF MEMBER m_nA_NGF)
    Q_PROPERTY(TKXCurrency nV_Net MEMBER m_nV_Net)
    Q_PROPERTY(TKXCurrency nV_Gross MEMBER m_nV_Gross)
public:
    Q_INVOKABLE explicit TQDZone(QObject *owner = nullptr) : fake::TQDObject(owner) {}
    TKXCurrency m_nA_NGF;
    TKXCurrency m_nV_Net;
    TKXCurrency m_nV_Gross;
};

}

namespace {

// Kind 8 is in the set too, so a carrier of that kind missing from a result was held back by the
// list itself and not by this filter.
const QSet<int> kAllKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// A project context on the fresh master database with one variant and its building, whose energy-source
// list reads the master carriers through the context's master-data interface.
class EnergySourcesFixtureBase : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // The base set-up can end a test early; nothing below may then run. GoogleTest still calls
        // TearDown in that case, so the pointers there can be the nullptr they were initialised
        // with.
        if (bSetUpEnded())
            return;
        // The node paths and roles come with the model's registration; a test run on its own needs it too.
        registerModelClasses(ClassRegistry::instance());
        // The buffer is opened before the document gets it, and as a member it outlives the
        // document, which TearDown frees.
        stream.open(QIODevice::ReadWrite);
        projectDocument = kxCreate<TXMLProjectDB18599>(nullptr, 1, nullptr, &stream);
        ProjectContextOptions o;
        o.projectDatabase = projectDocument;
        o.masterDatabase = db;
        o.kernelFactory = &kernel;
        o.navigation = &navigation;
        o.resultViews = &views;
        o.messageView = &views;
        context = kxCreate<TQDObjectFactory>(o);
        // A fatal assertion in SetUp keeps the test body from running, so the tests can use the
        // context and the list without checking them again.
        ASSERT_FALSE(context->bSetupFailed());
        variants = context->oCreate<fake::TQDVariants>(QString(), nullptr);
        variant = context->oCreate<fake::TQDVariant>(QString(), variants);
        building = context->oCreate<fake::TQDBuilding>(QString(), variant);
        sources = context->oCreate<TKXEnergySources>(QString(), building);
        ASSERT_NE(sources, nullptr);
        // The tests find the 21 master carriers without loading them themselves, so this has to be
        // the last step, once the list has its place below the building.
        sources->pSetMasterDataInterface(context->catalogues().oGetMasterDataInterface());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the context was handed the document and the master database, so it
        // goes first, then the document, and the base class cleans up last.
        kxFree(context);
        kxFree(projectDocument);
        MasterDataFixture::TearDown();
    }

    // Searches the master list only, so it still answers the master carrier when a project copy
    // with the same kernel identifier exists. Answers nullptr when no carrier matches, which the
    // deletion test relies on.
    TKXEnergySource *master(const QString &kernelID) const
    {
        for (TKXEnergySource *source : sources->masterList())
            if (source->GetaKernelIDConst() == kernelID)
                return source;
        return nullptr;
    }
    // Builds a project entry with the values of another carrier by sending them through the name
    // and value lines. The entry is created directly below the list, so none of the look-ups that
    // search for an equal entry first are involved.
    TKXEnergySource *projectEntry(TKXEnergySource *like)
    {
        auto *entry = context->oCreate<TKXEnergySource>(QString(), sources);
        NameValueList lines;
        like->pSaveToStrings(lines);
        // The saved lines hold the GUID and the number of the carrier as well. Without this step
        // the entry would take over the identity of its model.
        entry->pRemoveIdentityValues(lines);
        // Name and number are put back by hand, so the entry has both from its model whatever the
        // removal above took out.
        lines.appendNameValue("aName", like->GetaName());
        entry->pLoadFromStrings(lines);
        entry->SetiID(like->GetiID());
        return entry;
    }
    static QStringList names(const TKXEnergySources::EntryList &list)
    {
        QStringList result;
        for (const auto &entry : list)
            result.append(entry.name);
        return result;
    }

    QBuffer stream;
    TXMLProjectDB18599 *projectDocument = nullptr;
    fake::KernelFactory kernel;
    fake::Navigation navigation;
    fake::Views views;
    TQDObjectFactory *context = nullptr;
    fake::TQDVariants *variants = nullptr;
    fake::TQDVariant *variant = nullptr;
    fake::TQDBuilding *building = nullptr;
    TKXEnergySources *sources = nullptr;
};

}

using EnergySourcesFixture = OnBothBackEnds<EnergySourcesFixtureBase>;

// No project entry exists yet, so every look-up here has to fall through to the master carriers.
TEST_P(EnergySourcesFixture, MasterCarriersReachTheBuildingsListWithTheirCategories)
{
    EXPECT_EQ(context->energySources().oGetEnergySources(), sources);
    EXPECT_EQ(sources->masterList().size(), 21);
    EXPECT_TRUE(sources->projectList().isEmpty());
    TKXEnergySource *gas = context->energySources().oGetEnergySourceByKernelID("id_NaturalGas");
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(gas->iCategory(), 6);
    EXPECT_EQ(gas->GetnF_p(), TKXCurrency(1.1));
    EXPECT_EQ(gas->GetnF_HS_HI(), TKXCurrency(1.11));
    EXPECT_EQ(gas->GeteTypeOfPrimaryEnergyFactor(), KXEnums::QDTypeOfPrimaryEnergyFactor::NonRenewable);
    EXPECT_EQ(gas->GetaGUID(), QStringLiteral("{2C0E5F10-0001-4B7A-9E11-000000000002}"));
    EXPECT_EQ(context->energySources().strGetEnergySourceGUID("id_Electrical"), QStringLiteral("{2C0E5F10-0001-4B7A-9E11-000000000003}"));

    // What a boiler lists (gas) and what a chiller finds (electricity).
    TKXEnergySources::EntryList gases;
    // Category 6 is gas and 3 is electricity. The names are compared as a list, so their order
    // counts as well: "Erdgas L" comes after "Flüssiggas", which no sort by name would give.
    context->energySources().pGetEnergySources(gases, 6, true, kAllKinds);
    EXPECT_EQ(names(gases), QStringList({"Erdgas H", "Flüssiggas", "Erdgas L"}));
    TKXEnergySources::EntryList electric;
    context->energySources().pGetEnergySources(electric, 3, true, kAllKinds);
    EXPECT_EQ(names(electric), QStringList({"Strom-Mix", "Strom"}));
}

// Loading works on another interface than the list's own, so a read that throws halfway must still
// put the own one back. The connection is cut only around the load, and afterwards the list must
// still answer its 21 carriers.
TEST_P(EnergySourcesFixture, FailedMasterReadRaisesAndGivesTheListItsOwnInterfaceBack)
{
    TKXDBInterface *own = sources->oDBInterface();
    db->SetbConnected(false);
    EXPECT_ANY_THROW(sources->pLoadMasterData());
    db->SetbConnected(true);
    EXPECT_EQ(sources->oDBInterface(), own);
    EXPECT_EQ(sources->masterList().size(), 21);
}

TEST_P(EnergySourcesFixture, EmptyKeysFindNothing)
{
    EXPECT_EQ(context->energySources().oGetEnergySource(QString()), nullptr);
    EXPECT_EQ(context->energySources().oGetEnergySourceByKernelID(QString()), nullptr);
    EXPECT_EQ(context->energySources().oGetProjectEnergySource(QString()), nullptr);
    EXPECT_TRUE(context->energySources().strGetEnergySourceGUID(QString()).isEmpty());
    EXPECT_EQ(context->energySources().oGetProjectEnergySource(QStringLiteral("{00000000-0000-0000-0000-000000000000}")), nullptr);
}

// Asking for a project entry by a master GUID makes a copy on the first call. The copy gets a GUID
// of its own and keeps the master's in aGUID_DB, so both keys lead to it later, and a look-up by
// kernel identifier prefers it to the master.
TEST_P(EnergySourcesFixture, ProjectEntryWinsByKernelIdentifierAndByGUID)
{
    TKXEnergySource *oil = master("id_FuelOil");
    ASSERT_NE(oil, nullptr);
    TKXEnergySource *copy = context->energySources().oGetProjectEnergySource(oil->GetaGUID());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, oil);
    EXPECT_EQ(copy->oParent(), sources);
    EXPECT_EQ(copy->GetaGUID_DB(), oil->GetaGUID());
    EXPECT_NE(copy->GetaGUID(), oil->GetaGUID());
    EXPECT_EQ(context->energySources().oGetEnergySourceByKernelID("id_FuelOil"), copy);
    // The caller points its reference to the copy, and the next call answers the same copy.
    EXPECT_EQ(context->energySources().oGetProjectEnergySource(copy->GetaGUID()), copy);
    EXPECT_EQ(context->energySources().oGetProjectEnergySource(oil->GetaGUID()), copy);
    // Three calls, one entry: neither the copy's own GUID nor the repeated master GUID made a
    // second copy.
    EXPECT_EQ(sources->projectList().size(), 1);

    // A project entry normally has its own GUID. Here it is given the master's, so one key matches
    // in both lists and the result shows which list is asked first.
    TKXEnergySource *wood = master("id_Wood");
    TKXEnergySource *sameGUID = projectEntry(wood);
    sameGUID->SetaGUID(wood->GetaGUID());
    EXPECT_EQ(context->energySources().oGetEnergySource(wood->GetaGUID()), sameGUID);
}

// Two equal entries are there at first, and the earlier one has to be answered. Once the master's
// price is 0.99 neither entry equals it any more, so a third one is made: 2 + 1 = 3.
TEST_P(EnergySourcesFixture, ProjectCopyIsTheFirstEqualEntryOrANewOne)
{
    TKXEnergySource *gas = master("id_NaturalGas");
    TKXEnergySource *first = projectEntry(gas);
    projectEntry(gas);
    EXPECT_EQ(sources->oGetProjectCopy(gas), first);

    gas->SetnUnitPrice(TKXCurrency(0.99));
    TKXEnergySource *copy = sources->oGetProjectCopy(gas);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->GetaGUID_DB(), gas->GetaGUID());
    EXPECT_EQ(copy->GetnUnitPrice(), TKXCurrency(0.99));
    EXPECT_EQ(sources->projectList().size(), 3);
    EXPECT_EQ(sources->oGetProjectCopy(nullptr), nullptr);
}

// The test never saves the copy itself, so the lines it finds in the document were written while
// the copy was made.
TEST_P(EnergySourcesFixture, ProjectCopyIsStoredBelowTheBuildingsCarrierList)
{
    TKXEnergySource *electricity = master("id_Electrical");
    TKXEnergySource *copy = context->energySources().oGetProjectEnergySource(electricity->GetaGUID());
    ASSERT_NE(copy, nullptr);
    const QString path = copy->strDBPath();
    EXPECT_TRUE(path.startsWith(sources->strDBPath() + ",EnergySource")) << path.toStdString();
    // The variant's number is left open in the pattern because it is given at run time; the rest
    // of the path is fixed.
    EXPECT_TRUE(QRegularExpression("^Variants,Variant\\d+,Building,Database,EnergySources,").match(path).hasMatch())
        << path.toStdString();

    NameValueList stored;
    projectDocument->pReadValues(path, stored);
    EXPECT_EQ(stored.value("aGUID_DB"), electricity->GetaGUID());
    EXPECT_EQ(stored.value("aKernelIDConst"), QStringLiteral("id_Electrical"));
    auto *read = kxCreate<TKXEnergySource>();
    read->pLoadFromStrings(stored);
    // The object read back has the copy's GUID and not the master's, yet counts as the same
    // carrier: the comparison is about values, not identity.
    EXPECT_TRUE(TKXEnergySources::bSameEnergySource(read, electricity));
    EXPECT_EQ(read->GetaGUID(), copy->GetaGUID());
    // Created without a parent, so the test has to free it itself.
    read->Free();
}

// One carrier is switched to kind 8 and has to vanish from the list of its category and from the
// full master list, 21 - 1 = 20, although the filter lets kind 8 pass.
TEST_P(EnergySourcesFixture, CalculationKindEightIsNeverListed)
{
    TKXEnergySource *coal = master("id_MineralCoal");
    coal->SetbLoading(true);
    coal->SeteEnergySourceCalculation(static_cast<KXEnums::KXEnergySourceCalculation>(8));
    coal->SetbLoading(false);
    TKXEnergySources::EntryList solid;
    context->energySources().pGetEnergySources(solid, 0, true, kAllKinds);
    EXPECT_EQ(names(solid), QStringList({"Braunkohle", "Koks"}));
    TKXEnergySources::EntryList all;
    context->energySources().pGetMasterEnergySources(all, kAllKinds);
    EXPECT_EQ(all.size(), 20);
    EXPECT_FALSE(names(all).contains("Steinkohle"));
    TKXEnergySources::EntryList demandOnly;
    // The filter is really applied: no master carrier has kind 0, so the result is empty and not
    // the full list.
    context->energySources().pGetMasterEnergySources(demandOnly, {0});
    EXPECT_TRUE(demandOnly.isEmpty());
}

// A stored aKernelID must not win over the derived one, neither for a master carrier, which
// answers its fixed identifier, nor for a new one, which builds its own from the GUID.
TEST_P(EnergySourcesFixture, KernelIdentifierIsDerivedOnEveryRead)
{
    TKXEnergySource *oil = master("id_FuelOil");
    EXPECT_EQ(oil->GetaKernelID(), QStringLiteral("id_FuelOil"));
    oil->pLoadFromStrings(NameValueList{QStringLiteral("aKernelID=id_Gas")});
    EXPECT_EQ(oil->GetaKernelID(), QStringLiteral("id_FuelOil"));

    TKXEnergySource *own = sources->oAddNewEnergySource();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(QRegularExpression("^id[0-9A-F]{32}$").match(own->GetaKernelID()).hasMatch())
        << own->GetaKernelID().toStdString();
    // mid(1, 36) cuts off the braces and remove takes the hyphens, which leaves 32 digits:
    // {2C0E5F10-0001-4B7A-9E11-000000000002} would give id2C0E5F1000014B7A9E11000000000002.
    EXPECT_EQ(own->GetaKernelID(), "id" + own->GetaGUID().mid(1, 36).remove('-'));
    own->pLoadFromStrings(NameValueList{QStringLiteral("aKernelID=id_FuelOil")});
    EXPECT_NE(own->GetaKernelID(), QStringLiteral("id_FuelOil"));
}

// A new carrier joins the master list at once, 21 + 1 = 22, but has the number -1 until it is
// saved.
TEST_P(EnergySourcesFixture, NewCarrierDefaultsAndCategoryLookUps)
{
    TKXEnergySource *own = sources->oAddNewEnergySource();
    EXPECT_EQ(own->iCategory(), 0);
    EXPECT_EQ(own->GeteTypeOfPrimaryEnergyFactor(), KXEnums::QDTypeOfPrimaryEnergyFactor::NonRenewable);
    EXPECT_EQ(own->iCalculation(), 2);
    EXPECT_EQ(own->GetiID(), -1);
    EXPECT_EQ(sources->masterList().size(), 22);

    own->SeteEnergySourceCategory(KXEnums::KXEnergySourceCategory::Gas);
    // The kernel's categories are numbered differently: gas is category 6 here and 0 there.
    EXPECT_EQ(own->iGetKernelCategory(), 0);
    EXPECT_EQ(own->iGetCategoryColor(), 0xD7C9AAu);   // 215, 201, 170
    EXPECT_EQ(master("id_CoGen_Fossil")->iGetKernelCategory(), 2);
}

TEST_P(EnergySourcesFixture, NewCarrierIsNumberedByTheProcedure)
{
    TKXEnergySource *own = sources->oAddNewEnergySource();
    own->SetaName("Pellets vom Hof");
    own->SeteEnergySourceCategory(KXEnums::KXEnergySourceCategory::Biomass);
    own->pSave();
    // The highest number this file knows from the master data is 12, so only a larger one is asked
    // for, not an exact value.
    EXPECT_GT(own->GetiID(), 12);
    EXPECT_EQ(value("SELECT aName FROM TKXEnergySource WHERE iID = ?", {own->GetiID()}, "ANAME"),
              QStringLiteral("Pellets vom Hof"));
    // The enumeration is stored as its number, and Biomass is 7.
    EXPECT_EQ(value("SELECT eEnergySourceCategory FROM TKXEnergySource WHERE iID = ?", {own->GetiID()},
                    "EENERGYSOURCECATEGORY"),
              QStringLiteral("7"));
}

// Deleting marks the record with bDeleted and leaves it in the table, while the object leaves the
// list. The flag starts as true, so answering No has to reset it.
TEST_P(EnergySourcesFixture, MasterCarrierIsDeletedWithItsRecordOnlyAfterYes)
{
    TKXEnergySource *environmental = master("id_Environmental");
    // The SQL further down names record 12 directly, so the test stops here if the carrier has
    // another number.
    ASSERT_EQ(environmental->GetiID(), 12);
    bool deleted = true;
    dialogs.answer(KXModalResult::No);
    sources->pDeleteEnergySource(environmental, deleted);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(master("id_Environmental"), environmental);

    dialogs.answer(KXModalResult::Yes);
    sources->pDeleteEnergySource(environmental, deleted);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(master("id_Environmental"), nullptr);
    // A count of 1 shows that the answer No marked nothing and that Yes marked no other record.
    EXPECT_EQ(value("SELECT COUNT(*) AS N FROM TKXEnergySource WHERE bDeleted = 'true'", {}, "N"), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT bDeleted FROM TKXEnergySource WHERE iID = 12", {}, "BDELETED"), QStringLiteral("true"));

    // Read again, the master list no longer has it.
    sources->pLoadMasterData();
    EXPECT_EQ(sources->masterList().size(), 20);
    EXPECT_EQ(master("id_Environmental"), nullptr);
}

// Messages gather on the variant with a leading level: "2: " goes with a failed check, "1: " with
// a passed one. They are cleared between the steps, or an older message would be taken for a new
// one.
TEST_P(EnergySourcesFixture, ConsistencyRulesOfTheMasterDatabasePostTheirMessages)
{
    auto *zone = context->oCreate<later::TQDZone>(QString(), building);
    ASSERT_NE(zone, nullptr);
    // nA_NGF keeps its default here; giving it a value is what lets the next check pass.
    zone->m_nV_Net = TKXCurrency(100);
    zone->m_nV_Gross = TKXCurrency(120);
    EXPECT_FALSE(context->bCheckConsistency(zone));
    ASSERT_FALSE(variant->events.isEmpty());
    EXPECT_TRUE(variant->events.first().startsWith("2: ")) << variant->events.first().toStdString();

    // A zone without a name passes with a warning; named, it passes silently.
    variant->events.clear();
    zone->m_nA_NGF = TKXCurrency(50);
    zone->setProperty("aName", QString());
    EXPECT_TRUE(context->bCheckConsistency(zone));
    ASSERT_EQ(variant->events.size(), 1);
    EXPECT_TRUE(variant->events.first().startsWith("1: ")) << variant->events.first().toStdString();
    variant->events.clear();
    zone->setProperty("aName", QStringLiteral("Büro"));
    EXPECT_TRUE(context->bCheckConsistency(zone));
    EXPECT_TRUE(variant->events.isEmpty()) << variant->events.join(" / ").toStdString();
}

TEST_P(EnergySourcesFixture, ProjectEntryIsDeletedThroughItsListAndOtherParentsAreLeftAlone)
{
    TKXEnergySource *copy = context->energySources().oGetProjectEnergySource(master("id_Wood")->GetaGUID());
    bool deleted = false;
    dialogs.answer(KXModalResult::Yes);
    sources->pDeleteEnergySource(copy, deleted);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(sources->projectList().isEmpty());

    // This carrier hangs below the building and not below the list. The list must refuse it before
    // any question is shown, so the dialog count stays the same, and the flag, still true from the
    // first deletion, has to be reset.
    auto *stranger = context->oCreate<TKXEnergySource>(QString(), building);
    const int asked = dialogs.shown().size();
    sources->pDeleteEnergySource(stranger, deleted);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(dialogs.shown().size(), asked);
    EXPECT_EQ(stranger->oParent(), building);
}

// Unlike projectEntry, the full lines are loaded here, so GUID and number must come back as well.
// The two values set first differ from the master data, so a field left out of the lines would
// show.
TEST_P(EnergySourcesFixture, CarrierValuesSurviveTheirLines)
{
    TKXEnergySource *gas = master("id_NaturalGas");
    gas->SetbLoading(true);
    gas->SetaGUID_DB(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    gas->SetnCostDevelopmentPercent(TKXCurrency(2.5));
    gas->SetbLoading(false);
    NameValueList lines;
    gas->pSaveToStrings(lines);
    auto *read = kxCreate<TKXEnergySource>();
    read->pLoadFromStrings(lines);
    EXPECT_TRUE(TKXEnergySources::bSameEnergySource(read, gas));
    EXPECT_EQ(read->GetaGUID(), gas->GetaGUID());
    EXPECT_EQ(read->GetiID(), gas->GetiID());
    EXPECT_EQ(read->GetaKernelIDConst(), QStringLiteral("id_NaturalGas"));
    EXPECT_EQ(read->GetaGUID_DB(), gas->GetaGUID_DB());
    EXPECT_EQ(read->GetaUnitI(), gas->GetaUnitI());
    EXPECT_EQ(read->GetnCostDevelopmentPercent(), TKXCurrency(2.5));
    EXPECT_EQ(read->GetbReadOnly(), true);
    read->Free();
}

// Without a language there are no enumeration objects, but the value set before is kept and shows
// up once they exist: 5 for fuel oil, then 6 after the change to gas.
TEST(EnergySource, EnumerationObjectsComeWithTheLanguageAndFollowTheValues)
{
    FactoryLanguage language;
    auto *source = kxCreate<TKXEnergySource>();
    EXPECT_EQ(source->oGetCategory(), nullptr);
    source->SeteEnergySourceCategory(KXEnums::KXEnergySourceCategory::FuelOil);
    source->pSetLanguage(language.language);
    ASSERT_NE(source->oGetCategory(), nullptr);
    ASSERT_NE(source->oGetTypeOfPrimaryEnergyFactor(), nullptr);
    ASSERT_NE(source->oGetCalculation(), nullptr);
    EXPECT_EQ(source->oGetCategory()->GeteValue(), 5);
    EXPECT_EQ(source->oGetCalculation()->GeteValue(), 2);
    source->SeteEnergySourceCategory(KXEnums::KXEnergySourceCategory::Gas);
    EXPECT_EQ(source->oGetCategory()->GeteValue(), 6);
    source->Free();
}

#include "EnergySourcesTest.moc"

// The TEST_P cases above run only through this line, once for each back end, with the back end in
// the test's name.
INSTANTIATE_TEST_SUITE_P(BackEnds, EnergySourcesFixture, ::testing::ValuesIn(kBothBackEnds), BackEndName());
