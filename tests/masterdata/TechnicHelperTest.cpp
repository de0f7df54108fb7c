/*
 * Exercises the table-method helper of a building: the root, the lists below it and the heating,
 * hot-water, ventilation and cooling units in those lists. Units come from oAddUnit, a menu
 * command, the root's own choices or an import, and the tests then check the defaults, carriers
 * and flags they ended up with. Installation type and generator type steer most of this, so many
 * tests walk a table of such pairs on one reused unit. Energy carriers come from the master list,
 * and the project keeps its own copies of the ones in use, which the tests count. The last tests
 * save and reopen a project and check which groups the installation page shows.
 */
#include "TechnicUnitsFixture.h"

#include "TQDProjectTree.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGU.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TechnicHelperRules.h"
#include "SkeletonDocument.h"

#include <QLocale>

#include <array>

namespace {

// The building of the fixture with its table-method root, on the master carriers of the script.
class TechnicHelperFixture : public TechnicUnitsFixture
{
protected:
    void SetUp() override
    {
        TechnicUnitsFixture::SetUp();
        // The root hangs below the fixture's building. That position is what later lets it make
        // units and gives them a database path.
        helper = context->oCreate<TQDTechnicHelper>(QString(), building);
        ASSERT_NE(helper, nullptr);
    }

    TQDTechnicHelperGUHeatingDHW *installation()
    {
        // The first template argument is the list class, the second the unit class. The list is
        // created with its first unit and reused afterwards.
        return helper->oAddUnit<TQDTechnicHelperGUsHeatingDHW, TQDTechnicHelperGUHeatingDHW>();
    }
    // Gives null as long as no unit of that kind was added, which the menu test relies on.
    template <class List> List *list() const { return helper->oGetChildOfClass<List>(true); }
    QList<TQDTechnicHelperGUHeatingDHW *> installations() const
    {
        QList<TQDTechnicHelperGUHeatingDHW *> result;
        // Without a list the result is simply empty. Otherwise it follows the child order, so the
        // newest installation is the last one.
        if (auto *made = list<TQDTechnicHelperGUsHeatingDHW>())
            for (TKXDBObject *child : made->children())
                result.append(qobject_cast<TQDTechnicHelperGUHeatingDHW *>(child));
        return result;
    }
    TKXBusinessObject *addZone()
    {
        auto *zones = building->oGetChildOfClass<TQDZones>(true);
        // The zone list is created at the first call only, so two calls put two zones into the
        // same list.
        if (!zones)
            zones = context->oCreate<TQDZones>(QString(), building);
        zones->OnAddChild(zones);
        // OnAddChild hands nothing back to the caller. The new zone is picked up as the last
        // child, which has to happen before anything else is added.
        return qobject_cast<TKXBusinessObject *>(zones->oGetLastChild());
    }
    // The categories of a list's carriers, in order.
    static QList<int> categories(const TKXEnergySources::EntryList &list)
    {
        QList<int> result;
        for (const auto &entry : list)
            result.append(entry.source ? entry.source->iCategory() : -1);
        return result;
    }
    // What the master data give for the categories asked in turn: every carrier of each category (kinds 0
    // and 2), so the list's categories follow the order asked.
    QList<int> expectedCategories(const QList<int> &asked) const
    {
        QList<int> result;
        for (int category : asked) {
            // A fresh list for each category, so the inner loop counts the carriers of that
            // category alone. If category 5 had two carriers and 6 had one, asking for {5, 6}
            // would give 5, 5, 6.
            TKXEnergySources::EntryList entries;
            sources->pGetEnergySourcesFiltered(entries, category, {0, 2}, true);
            for (qsizetype i = 0; i < entries.size(); ++i)
                result.append(category);
        }
        return result;
    }
    static NameValueList record(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        NameValueList lines;
        // Names are plain Latin-1 keys, while values are read as UTF-8 because some of them carry
        // umlauts or ß.
        for (const auto &[name, value] : values)
            lines.appendNameValue(QString::fromLatin1(name), QString::fromUtf8(value));
        return lines;
    }
    QString masterGUID(const char *kernelID) const
    {
        TKXEnergySource *source = master(QString::fromLatin1(kernelID));
        // An unknown kernel ID gives an empty string and not a crash, so a comparison with it can
        // still fail in a readable way.
        return source ? source->GetaGUID() : QString();
    }

    TQDTechnicHelper *helper = nullptr;
};

} // namespace

// --- the root ---------------------------------------------------------------------------------------------------

TEST_F(TechnicHelperFixture, TheGeneratorTypePicksTheFirstCarrierOfItsCategoryTypeEightTheSecond)
{
    // Generator type 0 at creation: the first master carrier of category 5, of which the project holds a copy.
    ASSERT_NE(masterOfCategory(5), nullptr);
    EXPECT_EQ(helper->GetaEnergySourceID(), masterOfCategory(5)->GetaGUID());
    // Creating the root already chose a carrier, and that choice alone put one copy into the
    // project.
    EXPECT_EQ(sources->projectList().size(), 1);

    helper->SeteGeneratorType(4);
    ASSERT_NE(masterOfCategory(3), nullptr);
    EXPECT_EQ(helper->GetaEnergySourceID(), masterOfCategory(3)->GetaGUID());
    EXPECT_EQ(helper->oGetEnergySource()->iCategory(), 3);

    TKXEnergySources::EntryList gases;
    sources->pGetEnergySourcesFiltered(gases, 6, {0, 2}, true);
    // Type 8 takes the second carrier of category 6, so the list must have an entry at index 1.
    ASSERT_GE(gases.size(), 2);
    helper->SeteGeneratorType(8);
    EXPECT_EQ(helper->GetaEnergySourceID(), gases.at(1).source->GetaGUID());

    // Types above 10 leave the root's carrier as it is.
    helper->SeteGeneratorType(11);
    EXPECT_EQ(helper->GetaEnergySourceID(), gases.at(1).source->GetaGUID());
}

TEST_F(TechnicHelperFixture, OfferedCarriersFollowTheTablesOfRootInstallationAndUnits)
{
    // The numbers are carrier categories in the order they must be offered, and an empty list
    // means nothing is offered. The last column belongs to the heating unit, whose number is a
    // generator kind with a numbering of its own: as a type 4 means categories 3 and 6 for the
    // root, as a kind it means 7.
    struct Row
    {
        int type;
        QList<int> root;
        QList<int> installation;
        QList<int> ventilation;
        QList<int> unit;
    };
    // The order counts as well as the content. For type 4 the root offers 3 before 6, while
    // installation and ventilation offer 6 before 3.
    const Row rows[] = {
        {0, {5, 6, 0, 7}, {0, 5, 6, 7}, {0, 5, 6, 7}, {0, 5, 6, 7}},
        {1, {5, 6, 0, 7}, {0, 5, 6, 7}, {0, 5, 6, 7}, {}},
        {2, {7}, {7}, {7}, {0, 5, 6, 7}},
        {3, {1, 2}, {1, 2}, {1, 2}, {7}},
        {4, {3, 6}, {6, 3}, {6, 3}, {7}},
        {5, {5, 6, 1}, {1, 5, 6}, {1, 5, 6}, {1, 2}},
        {6, {3}, {3}, {3}, {1, 5, 6}},
        {7, {3, 6}, {3, 6}, {3, 6}, {3}},
        {8, {5, 6, 0, 7}, {0, 5, 6, 7}, {0, 5, 6, 7}, {3}},
        {9, {3}, {3}, {3}, {3}},
        {10, {6}, {6}, {}, {6}},
        {11, {5, 6, 0, 7}, {0, 5, 6, 7}, {}, {6, 3}},
        {12, {}, {}, {}, {}},
    };
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    auto *ventilation = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    auto *heating = helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
    ASSERT_TRUE(unit && ventilation && heating);
    for (const Row &row : rows) {
        // Four separate lists for each row, so neither the previous row nor another object's offer
        // can leak into a comparison.
        TKXEnergySources::EntryList root, own, air, generator;
        helper->pGetEnergySourcesForGeneratorType(row.type, &root, true);
        unit->pGetEnergySourcesForGeneratorType(row.type, &own, true);
        ventilation->pGetEnergySourcesForGeneratorType(row.type, &air, true);
        // The unit is asked through a method of its own, by generator kind and not by generator
        // type.
        heating->pGetEnergySourcesForGenerator(row.type, &generator, true);
        EXPECT_EQ(categories(root), expectedCategories(row.root)) << "root, type " << row.type;
        EXPECT_EQ(categories(own), expectedCategories(row.installation)) << "installation, type " << row.type;
        EXPECT_EQ(categories(air), expectedCategories(row.ventilation)) << "ventilation, type " << row.type;
        EXPECT_EQ(categories(generator), expectedCategories(row.unit)) << "unit, kind " << row.type;
    }
    // The project's own entries are asked for separately: the copy of the root's default is one of them.
    TKXEnergySources::EntryList project;
    helper->pGetEnergySourcesForGeneratorType(0, &project, false);
    // One entry is expected although the installation made above also starts with a carrier of
    // category 5.
    EXPECT_EQ(categories(project), QList<int>({5}));
    helper->pGetEnergySourcesForGeneratorType(0, nullptr, true); // a nil list is ignored
}

TEST_F(TechnicHelperFixture, MenuAddsTheVentilationListOnceAndAUnitEachTime)
{
    KXPopupMenu menu;
    // Filled while no ventilation list exists yet. The same menu object is used again after the
    // list was made, so its command has to look for the list each time it runs.
    helper->pFillPopupMenu(menu);
    ASSERT_NE(menu.find("AddUnitHeatingDHW"), nullptr);
    EXPECT_EQ(menu.find("AddUnitHeatingDHW")->caption, "Neue Anlagentechnik Heizung/Warmwasser");
    ASSERT_NE(menu.find("AddUnitACS"), nullptr);
    EXPECT_EQ(menu.find("AddUnitACS")->caption, "Neue Anlagentechnik Lüftung");

    EXPECT_EQ(list<TQDTechnicHelperGUsACS>(), nullptr);
    ASSERT_TRUE(menu.trigger("AddUnitACS"));
    auto *ventilation = list<TQDTechnicHelperGUsACS>();
    ASSERT_NE(ventilation, nullptr);
    EXPECT_EQ(ventilation->strDBPath(), "Variants,Variant1,Building,TechnicHelper,TechnicHelperACS");
    EXPECT_EQ(ventilation->iChildCount(), 1);
    ASSERT_TRUE(menu.trigger("AddUnitACS"));
    // The same pointer as before: the second command found the existing list and only added a unit
    // to it.
    EXPECT_EQ(list<TQDTechnicHelperGUsACS>(), ventilation);
    EXPECT_EQ(ventilation->iChildCount(), 2);
    // Counts the lists directly below the root, because a lookup by class would not show a second
    // one beside the first.
    int lists = 0;
    for (TKXDBObject *child : helper->children())
        lists += qobject_cast<TQDTechnicHelperGUsACS *>(child) ? 1 : 0;
    EXPECT_EQ(lists, 1);

    // The list's own menu adds a unit of its kind; a unit's menu deletes it.
    KXPopupMenu listMenu;
    ventilation->pFillPopupMenu(listMenu);
    // The entry name is built from "AddUnit" and the class name of the list, which keeps the
    // entries of different lists apart in one menu.
    ASSERT_NE(listMenu.find("AddUnitTQDTechnicHelperGUsACS"), nullptr);
    EXPECT_EQ(listMenu.find("AddUnitTQDTechnicHelperGUsACS")->caption, "Neue Erzeugereinheit");
    listMenu.trigger("AddUnitTQDTechnicHelperGUsACS");
    EXPECT_EQ(ventilation->iChildCount(), 3);
    KXPopupMenu unitMenu;
    qobject_cast<TQDTechnicHelperGUACS *>(ventilation->oGetLastChild())->pFillPopupMenu(unitMenu);
    EXPECT_EQ(unitMenu.names(), QStringList({"DelUnit"}));

    // An installation's menu holds its list's entry first, then its own delete.
    ASSERT_TRUE(menu.trigger("AddUnitHeatingDHW"));
    KXPopupMenu installationMenu;
    installations().value(0)->pFillPopupMenu(installationMenu);
    EXPECT_EQ(installationMenu.names(), QStringList({"AddUnitTQDTechnicHelperGUsHeatingDHW", "delete_GUHeatingDHW"}));
    EXPECT_EQ(installationMenu.find("delete_GUHeatingDHW")->caption, "Anlage löschen");
}

TEST_F(TechnicHelperFixture, ARootOutsideAVariantMakesNoUnit)
{
    // No parent, so there is no variant above this root in which a unit could be stored.
    auto *loose = context->oCreate<TQDTechnicHelper>(QString(), nullptr);
    ASSERT_NE(loose, nullptr);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((loose->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>()), nullptr);
    // The refusal must come before the list is created, otherwise an empty list would stay behind.
    EXPECT_FALSE(loose->bHasChildren());
}

TEST_F(TechnicHelperFixture, AnInstallationFromTheRootsChoicesKeepsTheChosenCarrier)
{
    helper->SeteInstallationType(2);
    helper->SeteGeneratorType(4);
    // Has to follow SeteGeneratorType, because a change of generator type replaces the carrier
    // with that type's default.
    helper->SetaEnergySourceID(masterGUID("id_Electrical"));
    auto *made = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(helper->pAddUnitFromDefaults());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GeteInstallationType(), 2);
    EXPECT_EQ(made->GeteGeneratorType(), 4);
    EXPECT_EQ(made->GetaEnergySourceID(), masterGUID("id_Electrical"));
    // The project holds its own copy of the chosen carrier.
    bool copied = false;
    // The copies are compared by kernel ID, which a copy shares with its master entry. The
    // installation itself keeps the GUID of the master carrier.
    for (TKXEnergySource *source : sources->projectList())
        copied = copied || source->GetaKernelIDConst() == "id_Electrical";
    EXPECT_TRUE(copied);
}

// --- the installation ------------------------------------------------------------------------------------------

TEST_F(TechnicHelperFixture, ANewInstallationStartsWithTheTableMethodsDefaults)
{
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    ASSERT_NE(unit, nullptr);
    // These values come from creation alone; nothing has been set on the unit so far.
    EXPECT_EQ(unit->GeteSystemTemperature(), 2);
    EXPECT_EQ(unit->GeteHeatingEmissionControl(), 2);
    EXPECT_EQ(unit->GeteOperationMode(), 1);
    EXPECT_EQ(unit->GetnEmissionFactorHeating(), TKXCurrency(100.0));
    EXPECT_EQ(unit->GetnEmissionFactorDHW(), TKXCurrency(100.0));
    EXPECT_EQ(unit->GetiNumberOfLivingUnitsWithIdenticalHVSystem(), 1);
    EXPECT_EQ(unit->GeteSolarType(), 1);
    EXPECT_EQ(unit->GeteAdditionalSystemTemperature(), 1);
    ASSERT_NE(unit->oGetEnergySource(), nullptr);
    EXPECT_EQ(unit->oGetEnergySource()->iCategory(), 5);
    // The list contributes one path segment and the unit a second one with its id appended, so two
    // installations of one list never share a path.
    EXPECT_EQ(unit->strDBPath(), "Variants,Variant1,Building,TechnicHelper,TechnicHelperHeatingDHW,TechnicHelperHeatingDHW"
                                 + QString::number(unit->GetiID()));
    // The enumeration objects show the installation's ordinals.
    ASSERT_NE(unit->GetoSystemTemperature(), nullptr);
    // The enumeration object is a view of the installation's number, so both must agree without
    // any call that synchronises them.
    EXPECT_EQ(unit->GetoSystemTemperature()->GeteValue(), 2);
    EXPECT_EQ(unit->GetoHeatingEmissionControl()->GeteValue(), 2);
    EXPECT_EQ(unit->GetoSystemTemperature()->strGetText(2), "Systemtemperatur 55/35 °C");

    // The texts say what the rules fix for the stored ordinals.
    const struct
    {
        TKXEnumObject *object;
        int ordinal;
        const char *text;
    } texts[] = {
        {unit->GetoInstallationType(), 1, "Heizung und Trinkwarmwasser"},
        {unit->GetoInstallationType(), 2, "Trinkwarmwasser"},
        {unit->GetoInstallationType(), 3, "dezentrale Systeme"},
        {unit->GetoGeneratorType(), 7, "dezentraler Warmwasserbereiter (Strom oder Gas)"},
        {unit->GetoGeneratorType(), 11, "Heizkessel für Brennstoffe"},
        {unit->GetoSystemTemperature(), 3, "Systemtemperatur 35/28 °C"},
    };
    for (const auto &t : texts) {
        ASSERT_NE(t.object, nullptr);
        EXPECT_EQ(t.object->strGetText(t.ordinal), QString::fromUtf8(t.text));
    }

    // The default name is made from the id at the moment of the call, so the id has to be set
    // first: 5 gives "Anlage Wärme 5".
    unit->SetiID(5);
    unit->pSetDefaultName();
    EXPECT_EQ(unit->GetaName(), "Anlage Wärme 5");
}

TEST_F(TechnicHelperFixture, HeatPumpsAndStoragesNeedOneOfTheLowerSystemTemperatures)
{
    const QString heatPump = QStringLiteral("Eine Wärmepumpe kann im Tabellenverfahren nur bei einer Systemtemperatur von "
                                            "55/35 oder 35/28 berechnet werden.");
    const QString storage = QStringLiteral("Ein Speicher kann im Tabellenverfahren nur bei einer Systemtemperatur von "
                                           "55/35 oder 35/28 berechnet werden.");
    // Temperatures 2 and 3 are 55/35 and 35/28, the only ones a heat pump (generator 4) or a
    // storage accepts. With 0 or 1 each of the two raises its own message.
    struct Case
    {
        int generator;
        bool storage;
        int temperature;
        QStringList messages;
    };
    // A heat pump with a storage at temperature 0 gives both messages, the heat pump's first.
    // Generator 0 without storage may run at temperature 0, so a low ordinal by itself is no
    // error.
    const Case cases[] = {
        {4, false, 1, {heatPump}}, {4, false, 2, {}},         {4, false, 3, {}},
        {0, true, 0, {storage}},   {0, true, 2, {}},          {4, true, 0, {heatPump, storage}},
        {0, false, 0, {}},         {4, true, 3, {}},
    };
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    ASSERT_NE(unit, nullptr);
    for (const Case &c : cases) {
        // Messages gather across checks, so they are cleared to leave only those of the current
        // case in headers().
        clearEvents();
        unit->SeteGeneratorType(c.generator);
        unit->SetbStorageAvailable(c.storage);
        unit->SeteSystemTemperature(c.temperature);
        // Starts as true because the check reports a problem by clearing it. A case without
        // messages must find it unchanged.
        bool ok = true;
        unit->pCheckInput(ok);
        EXPECT_EQ(ok, c.messages.isEmpty()) << c.generator << c.storage << c.temperature;
        EXPECT_EQ(headers(), c.messages) << c.generator << c.storage << c.temperature;
    }
}

TEST_F(TechnicHelperFixture, PredicatesFollowInstallationAndGeneratorType)
{
    // Per installation type 0..3 and generator type: solar, DHW distribution, heating distribution, DHW
    // emission, heating emission, emission group, distribution, decentral DHW distribution, peak generator.
    struct Case
    {
        int installationType;
        int generator;
        QString expected;
    };
    // A small d marks something that is missing although its counterpart is there: hot-water
    // distribution beside solar support, or hot-water emission beside heating distribution. For
    // {0, 0} this reads solar yes, no hot-water distribution, heating distribution yes, no
    // hot-water emission, then heating emission, emission group and distribution.
    const Case cases[] = {
        {0, 0, "SdHdHGD--"}, {1, 0, "SDHEHGD--"}, {2, 0, "SD-E--D--"}, {3, 0, "---------"},
        {0, 4, "SdHdHGD-P"}, {1, 6, "SDHEHGD--"}, {3, 7, "---E--DX-"}, {3, 9, "---E--DX-"},
        {3, 6, "----HG---"}, {3, 8, "----H----"}, {3, 4, "---------"}, {2, 5, "SD-E--D-P"},
    };
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    ASSERT_NE(unit, nullptr);
    for (const Case &c : cases) {
        // One unit serves all the cases. Both types are set each time, so nothing of the previous
        // case decides the answer.
        unit->SeteInstallationType(c.installationType);
        unit->SeteGeneratorType(c.generator);
        QString got;
        got += unit->bCanHaveSolarSupport() ? 'S' : '-';
        // Three outcomes in one place, so an installation with solar support but without hot-water
        // distribution differs in the string from one that has neither.
        got += unit->bHasDHWDistribution() ? 'D' : (unit->bCanHaveSolarSupport() && !unit->bHasDHWDistribution() ? 'd' : '-');
        got += unit->bHasHeatingDistribution() ? 'H' : '-';
        got += unit->bHasDHWEmission() ? 'E' : (unit->bHasHeatingDistribution() && !unit->bHasDHWEmission() ? 'd' : '-');
        got += unit->bHasHeatingEmission() ? 'H' : '-';
        got += unit->bHasEmissionGroup() ? 'G' : '-';
        got += unit->bHasDistribution() ? 'D' : '-';
        got += unit->bHasDecentralDHWDistribution() ? 'X' : '-';
        got += unit->bCanHaveAdditionalGenerator() ? 'P' : '-';
        EXPECT_EQ(got, c.expected) << c.installationType << "/" << c.generator;
        EXPECT_EQ(unit->bIsInstallationType1(), c.installationType == 1);
        EXPECT_EQ(unit->bIsInstallationType3(), c.installationType == 3);
        EXPECT_EQ(unit->bIsGeneratorType6(), c.generator == 6);
        EXPECT_EQ(unit->bIsHeatPump(), c.generator == 4);
        QStringList peakTypes;
        unit->pGetAdditionalGeneratorTypes(peakTypes);
        // The list of peak generators has to agree with the predicate: two entries where one is
        // possible, none otherwise.
        EXPECT_EQ(peakTypes.size(), unit->bCanHaveAdditionalGenerator() ? 2 : 0);
    }
}

TEST_F(TechnicHelperFixture, SumsCountTheFactorsOfInstallationsWithThatEmission)
{
    TQDTechnicHelperGUHeatingDHW *first = installation();
    TQDTechnicHelperGUHeatingDHW *second = installation();
    TQDTechnicHelperGUHeatingDHW *ventilationOnly = installation();
    ASSERT_TRUE(first && second && ventilationOnly);
    // Type 1 heats rooms and water, so both of its factors count.
    first->SeteInstallationType(1);
    first->SetnEmissionFactorHeating(60.0);
    first->SetnEmissionFactorDHW(30.0);
    // Type 0 heats rooms only. Its 40 goes into the heating sum, while its 45 for hot water has to
    // be left out.
    second->SeteInstallationType(0);
    second->SetnEmissionFactorHeating(40.0);
    second->SetnEmissionFactorDHW(45.0);
    // Type 3 with the starting generator has neither emission, so its two values of 50 count
    // nowhere. That leaves 60 + 40 = 100 for heating and 30 for hot water.
    ventilationOnly->SeteInstallationType(3);
    ventilationOnly->SetnEmissionFactorHeating(50.0);
    ventilationOnly->SetnEmissionFactorDHW(50.0);
    // The sums run over the installations of the list, so each of them has to report the same
    // totals, even the one that contributes nothing.
    for (TQDTechnicHelperGUHeatingDHW *unit : {first, second, ventilationOnly}) {
        EXPECT_EQ(unit->GetnEmissionFaktorHeatingSum(), TKXCurrency(100.0));
        EXPECT_EQ(unit->GetnEmissionFaktorDHWSum(), TKXCurrency(30.0)); // only the first heats hot water
    }
    // The same sum read by property name, the way code that does not know the class would fetch
    // it.
    EXPECT_EQ(first->property("nEmissionFaktorHeatingSum").value<TKXCurrency>(), TKXCurrency(100.0));
}

TEST_F(TechnicHelperFixture, AGeneratorChangeReplacesTheChosenCarrier)
{
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    ASSERT_NE(unit, nullptr);
    // A carrier chosen by hand, so that the next change has something to replace.
    unit->SetaEnergySourceID(masterGUID("id_Wood"));
    EXPECT_EQ(unit->GetaEnergySourceID(), masterGUID("id_Wood"));
    unit->SeteGeneratorType(4);
    // The earlier choice is not kept, even though it was made explicitly. Whoever wants both has
    // to set the generator type first and the carrier second.
    EXPECT_EQ(unit->GetaEnergySourceID(), masterOfCategory(3)->GetaGUID());
    unit->SeteAdditionalGeneratorType(10);
    // The peak generator has its own carrier, chosen by its own type: type 10 leads to category 6.
    EXPECT_EQ(unit->oGetAdditionalEnergySource()->iCategory(), 6);
    // Type 11 has a default of its own in the installation (the root has none).
    unit->SeteGeneratorType(11);
    EXPECT_EQ(unit->oGetEnergySource()->iCategory(), 5);
    unit->SeteGeneratorType(12);
    // Nothing is offered for type 12, so the carrier becomes empty and the previous one is not
    // kept.
    EXPECT_EQ(unit->GetaEnergySourceID(), QString());
}

TEST_F(TechnicHelperFixture, FlagsOnTheirOwnReportTheirChange)
{
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    auto *heating = helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
    auto *ventilation = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    ASSERT_TRUE(unit && heating && ventilation);
    // Each of these flags has its own setter path, so each needs its own proof that a change is
    // noticed and stored.
    const struct
    {
        TKXDBObject *object;
        const char *property;
    } flags[] = {
        {unit, "bDecentralSystem"},
        {heating, "bStorageSeriesConnection"},
        {heating, "bCombinedWithBiomasse"},
        {heating, "bWithSolarCirculation"},
        {ventilation, "bWRGIsCorrect"},
    };
    for (const auto &flag : flags) {
        // Both marks are cleared before each flag, otherwise the change made by the previous one
        // would satisfy the check.
        building->SetbCalculate(false);
        flag.object->SetbModified(false);
        // setProperty returns true only for a declared property. A misspelt name would just create
        // a dynamic one, return false and stop the test here.
        ASSERT_TRUE(flag.object->setProperty(flag.property, true));
        EXPECT_TRUE(building->GetbCalculate()) << flag.property;
        // Saved at once: the stored line holds the new value.
        NameValueList lines;
        // Read from the project document by path and not from the object, which would show the new
        // value even if nothing had been saved.
        projectDocument->pReadValues(flag.object->strDBPath(), lines);
        EXPECT_EQ(lines.value(QString::fromLatin1(flag.property)), "true") << flag.property;
    }
}

// --- the units -----------------------------------------------------------------------------------------------------

TEST_F(TechnicHelperFixture, NewUnitsStartWithTheirDefaults)
{
    auto *heating = helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
    auto *ventilation = helper->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    auto *dhw = helper->oAddUnit<TQDTechnicHelperGUsDHW, TQDTechnicHelperGUDHW>();
    auto *cooling = helper->oAddUnit<TQDTechnicHelperGUsCooling, TQDTechnicHelperGUCooling>();
    ASSERT_TRUE(heating && ventilation && dhw && cooling);
    EXPECT_EQ(heating->GetnBasicGeneratorPortion(), TKXCurrency(1.0));
    EXPECT_EQ(heating->GetnPeakGeneratorPortion(), TKXCurrency());
    EXPECT_EQ(heating->GetnSolarGeneratorPortion(), TKXCurrency());
    // The basic portion is 1 and the other two are 0, so a new unit starts with its demand fully
    // covered.
    EXPECT_EQ(heating->nGetPortionSum(), TKXCurrency(1.0));
    EXPECT_TRUE(heating->GetbRegulatedPump());
    EXPECT_EQ(heating->GeteTHHeatingController(), 6);
    EXPECT_EQ(heating->GeteTHHeatingSysTemperature(), 1);
    EXPECT_EQ(heating->GeteTHHeatCircuitTemperature(), 2);
    EXPECT_EQ(heating->GetnAreaCovermentPart(), TKXCurrency(100.0));
    EXPECT_EQ(ventilation->GetnEta_air(), TKXCurrency(21.0));
    EXPECT_EQ(cooling->GetnAreaCovermentPart(), TKXCurrency(100.0));
    // The adapter class is given as text, so renaming a class does not change it and this
    // comparison is what ties the two together.
    EXPECT_EQ(heating->strAdapterClass(), "TBATechnicHelperGUHeating");
    EXPECT_EQ(dhw->strAdapterClass(), "TBATechnicHelperGUDHW");
    EXPECT_EQ(ventilation->strAdapterClass(), "TBATechnicHelperGUACS");
    EXPECT_EQ(heating->strDBPath(), "Variants,Variant1,Building,TechnicHelper,TechnicHelperHeating,TechnicHelperHeating"
                                        + QString::number(heating->GetiID()));

    // A decentral distribution of a hot-water unit holds no value.
    dhw->setProperty("eTHDecentralDistribution", 2);
    EXPECT_EQ(dhw->property("eTHDecentralDistribution").toInt(), 0);

    // Heat exchanger, heat pump and heating coil of a ventilation unit.
    ventilation->SeteVentilationGeneration(1);
    EXPECT_TRUE(ventilation->bHasHeatExchanger());
    EXPECT_FALSE(ventilation->bHasHeatPump());
    ventilation->SeteVentilationGeneration(0);
    // With generation 0 the heat pump comes from this flag alone, which is why the heat exchanger
    // is absent again.
    ventilation->SetbAdditionalHeatPump(true);
    EXPECT_TRUE(ventilation->bHasHeatPump());
    EXPECT_FALSE(ventilation->bHasHeatExchanger());
    // The additional heat pump is still switched on here; the heating coil follows from generation
    // 3.
    ventilation->SeteVentilationGeneration(3);
    EXPECT_TRUE(ventilation->bHasHeatRegister());
}

TEST_F(TechnicHelperFixture, ReadingANewUnitsCarrierGivesTheProjectsNaturalGasWithoutAChange)
{
    auto *heating = helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
    ASSERT_NE(heating, nullptr);
    // Creating the unit may have marked it as modified. The mark is cleared so that only the read
    // below could set it.
    heating->SetbModified(false);
    // The root's default is already among the copies, so the test counts from here and not from
    // zero.
    const int copies = int(sources->projectList().size());
    // This read has a side effect: with no carrier set, it puts a copy of natural gas into the
    // project and lets the unit refer to it. Showing a unit must not make the project look
    // changed, so the modified mark and the stored line stay as they were.
    TKXEnergySource *source = heating->oGetEnergySource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetaKernelIDConst(), "id_NaturalGas");
    EXPECT_TRUE(isProjectCopy(source->GetaGUID()));
    EXPECT_EQ(heating->GetaEnergySourceGUID(), source->GetaGUID());
    EXPECT_EQ(int(sources->projectList().size()), copies + 1);
    // The unit reports no change: it stays unmodified and its stored line keeps no carrier.
    EXPECT_FALSE(heating->bModified());
    NameValueList stored;
    projectDocument->pReadValues(heating->strDBPath(), stored);
    EXPECT_EQ(stored.value("aEnergySourceGUID"), QString());
    // Asked again: the same copy.
    EXPECT_EQ(heating->oGetEnergySource(), source);
    EXPECT_EQ(int(sources->projectList().size()), copies + 1);

    // A master carrier chosen for the unit brings its project copy along.
    heating->SetaEnergySourceGUID(masterGUID("id_Wood"));
    // One more than after the read: the project now holds a copy of wood beside the one of natural
    // gas.
    EXPECT_EQ(int(sources->projectList().size()), copies + 2);
    stored.clear();
    projectDocument->pReadValues(heating->strDBPath(), stored);
    // A chosen carrier is stored with the GUID of the master entry, while the default taken by the
    // read refers to the project's copy.
    EXPECT_EQ(stored.value("aEnergySourceGUID"), masterGUID("id_Wood"));
}

TEST_F(TechnicHelperFixture, WhichHeatingUnitsCanHeatHotWater)
{
    struct Case
    {
        int generator;
        const char *kernelID;
        bool serves;
    };
    // The generator kind decides which carrier fits. Kind 0 needs a fuel such as gas and refuses
    // electricity, kinds 6 and 11 work the other way round for electricity, and kind 2 does not
    // serve even with gas.
    const Case cases[] = {
        {0, "id_NaturalGas", true},   {0, "id_Electrical", false}, {6, "id_Electrical", true},
        {11, "id_Electrical", true},  {11, "id_NaturalGas", false}, {2, "id_NaturalGas", false},
    };
    auto *heating = helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
    ASSERT_NE(heating, nullptr);
    for (const Case &c : cases) {
        // The unit is reused, so generator and carrier are both set anew in each case.
        heating->SeteGenerator(c.generator);
        heating->SetaEnergySourceGUID(masterGUID(c.kernelID));
        EXPECT_EQ(heating->bCanServeDHW(), c.serves) << c.generator << " " << c.kernelID;
    }
    // Category 5 serves too (through the standard boiler).
    heating->SeteGenerator(0);
    heating->SetaEnergySourceGUID(masterOfCategory(5)->GetaGUID());
    EXPECT_TRUE(heating->bCanServeDHW());
}

TEST_F(TechnicHelperFixture, AllowedCarriersAreThoseOfferedForTheGeneratorKind)
{
    auto *heating = helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
    ASSERT_NE(heating, nullptr);
    // Goes through the complete master list, so carriers that must be refused are tested as well
    // as those that are allowed.
    for (TKXEnergySource *source : sources->masterList()) {
        // Repeats the rule behind the offer for kind 0: one of four categories and a calculation
        // kind of 0 or 2. A carrier of the right category with another calculation kind is
        // refused.
        const bool offered = QList<int>({0, 5, 6, 7}).contains(source->iCategory())
                             && (source->iCalculation() == 0 || source->iCalculation() == 2);
        EXPECT_EQ(heating->bIsEnergySourceAllowed(source->GetaGUID(), 0), offered) << source->GetaName().toStdString();
        EXPECT_EQ(heating->bIsEnergySourceAllowed(source->GetaGUID(), 7), source->iCategory() == 3
                                                                                 && (source->iCalculation() == 0
                                                                                     || source->iCalculation() == 2));
        // Kind 1 has an empty offer in the table of offered carriers, so no carrier may pass.
        EXPECT_FALSE(heating->bIsEnergySourceAllowed(source->GetaGUID(), 1));
    }
    EXPECT_TRUE(heating->bIsEnergySourceAllowed(masterGUID("id_NaturalGas"), 0));
    EXPECT_FALSE(heating->bIsEnergySourceAllowed(QStringLiteral("{00000000-0000-0000-0000-000000000000}"), 0));
}

// --- the import ---------------------------------------------------------------------------------------------------

TEST_F(TechnicHelperFixture, ImportedInstallationsShareTheDemandEqually)
{
    struct Case
    {
        int records;
        int emptyEntries;
        TKXCurrency share;
    };
    // The share is 100 divided by the number of records: 4 give 25 each. For 3 it is 33.3333,
    // written as the raw value 333333 because the currency type counts in steps of 0.0001.
    const Case cases[] = {{4, 0, TKXCurrency(25.0)}, {1, 0, TKXCurrency(100.0)}, {3, 1, TKXCurrency::fromRaw(333333)}};
    for (const Case &c : cases) {
        if (auto *old = list<TQDTechnicHelperGUsHeatingDHW>())
            for (TKXDBObject *child : old->children())
                old->pRemoveChild(child);
        NameValueList entries;
        // An entry without a list behind it. It goes in front of the records and is taken out
        // again below for the cases that want none.
        entries.append(QStringLiteral("Leer"));
        for (int i = 0; i < c.records; ++i)
            entries.appendList(QStringLiteral("Unit"), record({{"TechnicType", "1"}}));
        // Starts at 1 because the first empty entry is already in the list.
        for (int i = 1; i < c.emptyEntries; ++i)
            entries.append(QStringLiteral("Leer"));
        if (c.emptyEntries == 0)
            entries.removeAt(0);
        // In the third case four entries arrive but only three are records. The share has to be
        // 100 / 3 and not 100 / 4.
        helper->pImportGenerationUnits(entries);
        const auto made = installations();
        ASSERT_EQ(made.size(), c.records);
        for (TQDTechnicHelperGUHeatingDHW *unit : made) {
            EXPECT_EQ(unit->GetnEmissionFactorHeating(), c.share) << c.records;
            EXPECT_EQ(unit->GetnEmissionFactorDHW(), c.share) << c.records;
            // An import works in the loading state. It has to be left again at the end, or later
            // changes would be treated as part of the load.
            EXPECT_FALSE(unit->bLoading());
        }
    }
    // The records of a data file arrive as a list of records.
    QList<NameValueList> records = {record({{"Type", "A"}}), record({{"Type", "B"}})};
    helper->pImportGenerationUnits(records);
    const auto made = installations();
    // The three installations of the last case are still there and the two new ones follow them at
    // positions 3 and 4.
    ASSERT_EQ(made.size(), 5);
    EXPECT_EQ(made.at(3)->GetaBoilerType(), "A");
    // The share counts the records of this import only: 100 / 2 = 50, not a fifth for each of the
    // five installations.
    EXPECT_EQ(made.at(4)->GetnEmissionFactorHeating(), TKXCurrency(50.0));
}

TEST_F(TechnicHelperFixture, ImportedValuesFallBackToTheirDefaults)
{
    // Each case is one imported record with a function that looks at the installation made from
    // it. The name only serves the trace output.
    struct Case
    {
        const char *name;
        NameValueList record;
        std::function<void(TQDTechnicHelperGUHeatingDHW *)> check;
    };
    // Covers three sorts of input: numbers in either notation, text or numbers that cannot be
    // used, and missing fields. Numbers outside their range fall back to 0, as with generator 300,
    // type 7 and age 70000.
    const QList<Case> cases = {
        {"no storage", record({{"StorageVolume", "0"}}),
         [](auto *u) {
             // A volume of zero counts as no storage at all. The flag is derived from the volume,
             // since the record has no field for it here.
             EXPECT_FALSE(u->GetbStorageAvailable());
             EXPECT_EQ(u->GetnSorageVolume(), TKXCurrency());
         }},
        {"comma", record({{"StorageVolume", "150,5"}}),
         [](auto *u) {
             EXPECT_TRUE(u->GetbStorageAvailable());
             // Raw values count ten-thousandths, so 150.5 is 1505000. Comma and point have to lead
             // to the same number.
             EXPECT_EQ(u->GetnSorageVolume().raw(), 1505000);
         }},
        {"point", record({{"StorageVolume", "150.5"}}),
         [](auto *u) {
             EXPECT_TRUE(u->GetbStorageAvailable());
             EXPECT_EQ(u->GetnSorageVolume().raw(), 1505000);
         }},
        {"grouped", record({{"StorageVolume", "1.150,5"}}),
         [](auto *u) {
             EXPECT_TRUE(u->GetbStorageAvailable());
             // Here the point separates thousands because a comma follows: "1.150,5" is 1150.5. In
             // the next case the group has only two digits, so the text is refused as a whole and
             // no storage results.
             EXPECT_EQ(u->GetnSorageVolume().raw(), 11505000);
         }},
        {"misgrouped", record({{"StorageVolume", "1.15,5"}}), [](auto *u) { EXPECT_FALSE(u->GetbStorageAvailable()); }},
        {"negative", record({{"StorageVolume", "-5"}}), [](auto *u) { EXPECT_FALSE(u->GetbStorageAvailable()); }},
        {"carrier text", record({{"EnergySource", "abc"}}), [](auto *u) { EXPECT_EQ(u->GetaEnergySourceID(), QString()); }},
        {"carrier missing", record({{"Type", "x"}}), [](auto *u) { EXPECT_EQ(u->GetaEnergySourceID(), QString()); }},
        {"carrier 1", record({{"EnergySource", "1"}}),
         [this](auto *u) { EXPECT_EQ(kernelIDOf(u->GetaEnergySourceID()), "id_NaturalGas"); }},
        {"carrier 12", record({{"GeneratorType", "4"}, {"EnergySource", "12"}}),
         [this](auto *u) { EXPECT_EQ(u->GetaEnergySourceID(), masterOfCategory(3)->GetaGUID()); }},
        {"control 1", record({{"ControlType", "1"}}),
         [](auto *u) {
             // One field of the record feeds two values, the emission control and the operation
             // mode.
             EXPECT_EQ(u->GeteHeatingEmissionControl(), 1);
             EXPECT_EQ(u->GeteOperationMode(), 1);
         }},
        {"control missing", record({}),
         [](auto *u) {
             EXPECT_EQ(u->GeteHeatingEmissionControl(), 2);
             // Differs from a newly added installation, which starts with operation mode 1.
             // Without a control type the import sets 0, while the emission control keeps the
             // usual 2.
             EXPECT_EQ(u->GeteOperationMode(), 0);
             EXPECT_EQ(u->GeteInstallationType(), 0);
             EXPECT_EQ(u->GetiAge(), 0);
             EXPECT_EQ(u->GetaManufactorer(), QString());
         }},
        {"generator 300", record({{"GeneratorType", "300"}}), [](auto *u) { EXPECT_EQ(u->GeteGeneratorType(), 0); }},
        {"technic 7", record({{"TechnicType", "7"}}), [](auto *u) { EXPECT_EQ(u->GeteInstallationType(), 0); }},
        {"age 70000", record({{"Age", "70000"}}), [](auto *u) { EXPECT_EQ(u->GetiAge(), 0); }},
        {"values",
         record({{"TechnicType", "2"}, {"GeneratorType", "5"}, {"Manufactorer", "Vießmann"}, {"Type", "V200"},
                 {"Flat", "EG links"}, {"QdotNTill", "24,5"}, {"QdotNFrom", "8.25"}, {"Age", "1998"}, {"Q_a", "7"}}),
         [](auto *u) {
             EXPECT_EQ(u->GeteInstallationType(), 2);
             EXPECT_EQ(u->GeteGeneratorType(), 5);
             EXPECT_EQ(u->GetaManufactorer(), "Vießmann");
             EXPECT_EQ(u->GetaBoilerType(), "V200");
             EXPECT_EQ(u->GetaAppartment(), "EG links");
             // One record may mix both notations: "24,5" here and "8.25" in the next field.
             EXPECT_EQ(u->GetnQdotNTill(), TKXCurrency(24.5));
             EXPECT_EQ(u->GetnQdotNFrom(), TKXCurrency(8.25));
             EXPECT_EQ(u->GetiAge(), 1998);
             EXPECT_EQ(u->GetnQ_a(), TKXCurrency(7.0));
         }},
    };
    // Each case runs under a default locale with a decimal comma and under one with a decimal
    // point. The result must depend on the text of the record alone.
    for (const char *localeName : {"de_DE", "C"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));
        for (const Case &c : cases) {
            helper->pImportGenerationUnits(QList<NameValueList>{c.record});
            // Installations pile up over the cases, so the one just imported is the last.
            TQDTechnicHelperGUHeatingDHW *unit = installations().last();
            SCOPED_TRACE(std::string(c.name) + " " + localeName);
            c.check(unit);
            // Stored as imported.
            NameValueList lines;
            projectDocument->pReadValues(unit->strDBPath(), lines);
            // Compares the stored line with the object, which shows that the import itself saved
            // and that no later save is needed.
            EXPECT_EQ(lines.value("aEnergySourceID"), unit->GetaEnergySourceID());
            EXPECT_EQ(lines.value("aZoneGUID"), QString()); // the building has no zone
        }
    }
    // The default locale belongs to the whole process, so it is set back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(TechnicHelperFixture, AnUnknownCarrierIsReportedAndTheTypesDefaultTaken)
{
    // A number that matches no carrier is treated differently from text or a missing field. Those
    // leave the carrier empty without a default, while -1 falls back to the default of the
    // generator type and is reported.
    helper->pImportGenerationUnits(QList<NameValueList>{record({{"GeneratorType", "4"}, {"EnergySource", "-1"}})});
    TQDTechnicHelperGUHeatingDHW *unit = installations().value(0);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetaEnergySourceID(), masterOfCategory(3)->GetaGUID());
    const QStringList messages = headers();
    // Exactly one message is expected for the one installation with an unknown carrier.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0), QStringLiteral("Beim Erzeuger %1 konnte kein Energieträger zugeordnet werden. Es wird der "
                                             "Standardenergieträger verwendet!")
                                  .arg(unit->GetaName()));
    // The message quotes the name of the installation, so the default name has to be set before
    // the carrier is looked up.
    EXPECT_TRUE(unit->GetaName().startsWith("Anlage Wärme "));
}

TEST_F(TechnicHelperFixture, ImportedInstallationsServeTheFirstZone)
{
    // The zones must exist before the import, since the zone is assigned while the records are
    // read.
    TKXBusinessObject *first = addZone();
    TKXBusinessObject *second = addZone();
    ASSERT_TRUE(first && second);
    // Neither record says anything about a zone, and both still have to end up with the first one
    // and not be spread over the two.
    helper->pImportGenerationUnits(QList<NameValueList>{record({}), record({})});
    for (TQDTechnicHelperGUHeatingDHW *unit : installations()) {
        EXPECT_EQ(unit->GetaZoneGUID(), first->GetaGUID());
        EXPECT_EQ(unit->oGetZone(), first);
    }
}

// --- saved and reopened ---------------------------------------------------------------------------------------------

namespace {

// Collects what an object would write to the document. Comparing these lines covers each stored
// value without naming the fields one by one.
NameValueList storedValues(TKXDBObject *object)
{
    NameValueList lines;
    object->pSaveToStrings(lines);
    return lines;
}

} // namespace

TEST_F(TechnicHelperFixture, InstallationsAndUnitsKeepEveryValueWhenSavedAndReopened)
{
    // The project lives in a memory buffer, so the test needs no file. The buffer is declared
    // before the project and therefore outlives it.
    QBuffer first;
    first.setData(skeletonDocument());
    first.open(QIODevice::ReadWrite);
    ProjectContextOptions options;
    options.masterDatabase = db;
    options.language = texts.language;
    std::unique_ptr<OpenedProject> opened = OpenedProject::open(&first, options);
    // This is the building of the newly opened project, not the one the fixture provides, so all
    // units below are made under its own root.
    TQDBuilding *openedBuilding = opened->context->oGetCurrentBuilding();
    ASSERT_NE(openedBuilding, nullptr);
    auto *root = openedBuilding->oGetChildOfClass<TQDTechnicHelper>(true);
    ASSERT_NE(root, nullptr);

    auto *unit = root->oAddUnit<TQDTechnicHelperGUsHeatingDHW, TQDTechnicHelperGUHeatingDHW>();
    auto *ventilation = root->oAddUnit<TQDTechnicHelperGUsACS, TQDTechnicHelperGUACS>();
    auto *cooling = root->oAddUnit<TQDTechnicHelperGUsCooling, TQDTechnicHelperGUCooling>();
    ASSERT_TRUE(unit && ventilation && cooling);
    unit->SeteInstallationType(1);
    unit->SeteGeneratorType(4);
    // The values set here differ from the starting ones, for example temperature 3 instead of 2. A
    // value lost on the way would come back as its default and show up as a difference.
    unit->SeteSystemTemperature(3);
    unit->SetbDecentralSystem(true);
    unit->SetnSorageVolume(TKXCurrency(150.5));
    unit->SetaAppartment("OG rechts");
    // Uses all four decimals of the currency type, so rounding on the way to the file and back
    // would be noticed.
    unit->SetnEmissionFactorHeating(TKXCurrency(33.3333));
    ventilation->SeteVentilationGeneration(2);
    ventilation->SetnEta_air(TKXCurrency(19.5));
    ventilation->SetbWRGIsCorrect(true);
    cooling->SetnAreaCovermentPart(TKXCurrency(40.0));
    root->SeteInstallationType(2);
    // Taken before saving and in the order root, installation, ventilation, cooling. The second
    // list has to keep that order because they are compared by index.
    const QList<NameValueList> before = {storedValues(root), storedValues(unit), storedValues(ventilation),
                                         storedValues(cooling)};
    ASSERT_TRUE(opened->context->pSaveAll());
    // The bytes are taken over before the project is closed, so the second buffer does not depend
    // on the first.
    const QByteArray saved = first.data();
    // Destroys the first project and with it the objects behind unit, ventilation and cooling.
    // None of these pointers may be used from here on.
    opened.reset();

    QBuffer second;
    second.setData(saved);
    second.open(QIODevice::ReadWrite);
    std::unique_ptr<OpenedProject> reopened = OpenedProject::open(&second, options);
    TQDBuilding *again = reopened->context->oGetCurrentBuilding();
    ASSERT_NE(again, nullptr);
    auto *rootAgain = again->oGetChildOfClass<TQDTechnicHelper>(true);
    ASSERT_NE(rootAgain, nullptr);
    auto *installationsAgain = rootAgain->oGetChildOfClass<TQDTechnicHelperGUsHeatingDHW>(true);
    auto *ventilationAgain = rootAgain->oGetChildOfClass<TQDTechnicHelperGUsACS>(true);
    auto *coolingAgain = rootAgain->oGetChildOfClass<TQDTechnicHelperGUsCooling>(true);
    ASSERT_TRUE(installationsAgain && ventilationAgain && coolingAgain);
    // Exactly one unit per list: neither lost nor doubled by the load. This also guards the access
    // to child 0 below.
    ASSERT_EQ(installationsAgain->iChildCount(), 1);
    ASSERT_EQ(ventilationAgain->iChildCount(), 1);
    ASSERT_EQ(coolingAgain->iChildCount(), 1);
    const QList<NameValueList> after = {storedValues(rootAgain), storedValues(installationsAgain->oGetChild(0)),
                                        storedValues(ventilationAgain->oGetChild(0)),
                                        storedValues(coolingAgain->oGetChild(0))};
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after.at(i).texts(), before.at(i).texts()) << i;
    auto *unitAgain = qobject_cast<TQDTechnicHelperGUHeatingDHW *>(installationsAgain->oGetChild(0));
    // Two values are read through their getters as well, because equal lines alone would not show
    // that the object took them over.
    EXPECT_EQ(unitAgain->GeteSystemTemperature(), 3);
    EXPECT_TRUE(unitAgain->GetbDecentralSystem());
}

// --- what the installation page shows ------------------------------------------------------------------------

TEST_F(TechnicHelperFixture, GeneratorListsAndShownGroupsFollowInstallationAndGenerator)
{
    // The order is that of the selection list on the page and is not numerical, so it is compared
    // as it stands.
    EXPECT_EQ(TechnicHelperRules::generatorTypesFor(0), (QList<int>{0, 1, 11, 2, 3, 5, 4, 10}));
    EXPECT_EQ(TechnicHelperRules::generatorTypesFor(2), TechnicHelperRules::generatorTypesFor(1));
    EXPECT_EQ(TechnicHelperRules::generatorTypesFor(3), (QList<int>{8, 6, 7, 9}));
    // Only the installation types 0 to 3 have generators. Numbers on either side give an empty
    // list and no error.
    EXPECT_TRUE(TechnicHelperRules::generatorTypesFor(4).isEmpty());
    EXPECT_TRUE(TechnicHelperRules::generatorTypesFor(-1).isEmpty());

    // Flags in the order: distribution tab, peak-load group, decentral hot water, hot-water distribution,
    // heating distribution, hot-water share, heating share, emission control, emission group, operation mode and
    // storage, solar group, solar use.
    struct Row
    {
        int installationType;
        int generatorType;
        std::array<bool, 12> view;
    };
    // For {2, 4}, hot water by heat pump, the hot-water flags and the peak-load group are on while
    // the heating ones are off. The emission control stays visible in each row except {3, 6},
    // which shows the emission group in its place.
    const Row rows[] = {
        {0, 0, {true, false, false, false, true, false, true, true, true, true, true, false}},
        {1, 0, {true, false, false, true, true, true, true, true, true, true, true, true}},
        {2, 4, {true, true, false, true, false, true, false, true, false, true, true, false}},
        {1, 5, {true, true, false, true, true, true, true, true, true, true, true, true}},
        {3, 7, {true, false, true, true, false, true, false, true, false, false, false, false}},
        {3, 9, {true, false, true, true, false, true, false, true, false, false, false, false}},
        {3, 6, {false, false, false, false, false, false, true, false, true, false, false, false}},
        {3, 8, {false, false, false, false, false, false, true, true, false, false, false, false}},
        {3, 4, {false, false, false, false, false, false, false, true, false, false, false, false}},
    };
    TQDTechnicHelperGUHeatingDHW *unit = installation();
    ASSERT_NE(unit, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "installation " << row.installationType << " generator " << row.generatorType);
        // Both types are set in each row because the same unit is reused throughout the table.
        unit->SeteInstallationType(qint16(row.installationType));
        unit->SeteGeneratorType(qint16(row.generatorType));
        const TechnicHelperRules::HeatingDHWView v = TechnicHelperRules::viewOf(*unit);
        // The flags are copied in the order named above the table. A new flag has to be added at
        // the same position here and in each row.
        const std::array<bool, 12> got = {v.distributionTab, v.additionalGroup, v.decentralDHW, v.dhwDistribution,
                                          v.heatingDistribution, v.dhwShare, v.heatingShare, v.emissionControl,
                                          v.emissionGroup, v.operationModeAndStorage, v.solarGroup, v.solarUseWithSolar};
        EXPECT_EQ(got, row.view);
        // The selection for the additional generator is tied to its group: the two types 0 and 1
        // where the group is shown, otherwise nothing.
        EXPECT_EQ(TechnicHelperRules::additionalGeneratorTypesOf(*unit),
                  (v.additionalGroup ? QList<int>{0, 1} : QList<int>{}));
    }
}
