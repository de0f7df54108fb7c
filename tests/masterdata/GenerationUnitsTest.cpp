/*
 * Tests the generation units for heating, hot water, cooling and air handling: the child lists
 * they are created with, their menus, their input checks, the numbering of boilers and what a
 * deletion leaves behind. Units refer to circuits and circuits to units by GUID through link
 * objects, so many tests build such links first and then ask from the other side. The input checks
 * share one pattern: clear the events, set ok to true, call pCheckInput, and compare both the flag
 * and the posted headers. Exact German texts are expected, so a changed message has to be changed
 * here too.
 */
#include "TechnicUnitsFixture.h"

#include "TQDVentilation.h"
#include "TQDZone.h"

namespace {

// The pump lists of a cooling unit until their classes exist: stand-ins under the same names, registered only
// while the real classes are not.
class TQDCircuitPumpsPrimaryCircuit : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPumpsPrimaryCircuit(QObject *owner = nullptr) : TQDBuildingPart(owner) {}
};

// A type of its own is needed although it adds nothing, since the lists are registered and looked
// up by class name.
class TQDCircuitPumpsReCooling : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPumpsReCooling(QObject *owner = nullptr) : TQDBuildingPart(owner) {}
};

// Gives the children's class names in child order without their namespace, so "later::TQDZone"
// becomes "TQDZone". The result is compared as a list, which makes the order of creation part of
// the check.
QStringList childClasses(const TKXDBObject *object)
{
    QStringList names;
    for (const TKXDBObject *child : object->children())
        names.append(QString::fromLatin1(child->metaObject()->className()).section("::", -1));
    return names;
}

class GenerationUnits : public TechnicUnitsFixture
{
protected:
    // The registry is one shared instance, so the look-up before each add also keeps a repeated
    // call from registering a class twice.
    void pRegisterLaterClasses() override
    {
        ClassRegistry &registry = ClassRegistry::instance();
        if (!registry.find(QStringLiteral("TQDCircuitPumpsPrimaryCircuit")))
            registry.add<TQDCircuitPumpsPrimaryCircuit>({.path = {NodePathRule::Scope::Unstored}});
        if (!registry.find(QStringLiteral("TQDCircuitPumpsReCooling")))
            registry.add<TQDCircuitPumpsReCooling>({.path = {NodePathRule::Scope::Unstored}});
    }
    // A heat circuit of the building whose link list links the unit.
    TQDCircuitHeat *circuitLinking(TQDBasicGU *unit)
    {
        auto *circuit = context->oCreate<TQDCircuitHeat>(QString(), technic);
        // The link holds only the unit's GUID and no pointer. A deleted unit therefore does not
        // drop out of its circuits by itself; its links have to be searched for and removed.
        auto *list = circuit->oGetChildOfClass<TQDLinkedGUs>(true);
        auto *link = context->oCreate<TQDLinkedGenerator>(QString(), list);
        link->SetaLinkedGuid(unit->GetaGUID());
        return circuit;
    }
    // Counts the links by GUID. The comparison gives 0 or 1 and is added up, so duplicates show as
    // 2 and a removed link as 0.
    int linksTo(TQDBasicCircuit *circuit, const TKXBusinessObject *unit)
    {
        int count = 0;
        for (TKXDBObject *child : circuit->oGetChildOfClass<TQDLinkedGUs>(true)->children())
            count += qobject_cast<TKXLinkedObject *>(child)->GetaLinkedGuid() == unit->GetaGUID();
        return count;
    }
};

} // namespace

// No list is asked for before the children are read, so they must have been made together with the
// unit. The cooling unit has the common lists first and its two pump lists after them.
TEST_F(GenerationUnits, ANewUnitHasItsListsAtOnceAndACoolingUnitItsPumpListsWithTheirPages)
{
    QStringList expected = {"TQDGenerators", "TQDStorages", "TQDCircuitDistributions", "TQDLinkedCircuits"};
    // Distributions come with their class.
    if (!ClassRegistry::instance().find(QStringLiteral("TQDCircuitDistributions")))
        expected.removeAll("TQDCircuitDistributions");
    // The casts give the elements of the braced list one common type, without which the loop would
    // not compile.
    for (TQDBasicGU *unit : {static_cast<TQDBasicGU *>(heatingUnit()), static_cast<TQDBasicGU *>(dhwUnit()),
                             static_cast<TQDBasicGU *>(acsUnit())}) {
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(childClasses(unit), expected) << unit->metaObject()->className();
    }
    TQDGUCooling *cooling = coolingUnit();
    ASSERT_NE(cooling, nullptr);
    const QStringList coolingLists = expected + QStringList{"TQDCircuitPumpsPrimaryCircuit", "TQDCircuitPumpsReCooling"};
    EXPECT_EQ(childClasses(cooling), coolingLists);
    auto *primary = qobject_cast<TKXBusinessObject *>(cooling->oGetChildList("TQDCircuitPumpsPrimaryCircuit"));
    auto *reCooling = qobject_cast<TKXBusinessObject *>(cooling->oGetChildList("TQDCircuitPumpsReCooling"));
    ASSERT_TRUE(primary && reCooling);
    EXPECT_EQ(primary->strAdapterClass(), "TBACircu51CircuitPumpPrimaryCircuit");
    EXPECT_EQ(reCooling->strAdapterClass(), "TBACircu51CircuitPumpReCooling");

    // The lists lie below the container under their nodes, once each.
    auto *list = units->oGetChildOfClass<TQDGUsHeating>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->strDBPath(),
              QStringLiteral("Variants,Variant%1,Building,Technics,GenerationUnits,Heating").arg(variant->GetiID()));
    // A second heating unit must go into the list that is already there: that list now has 2
    // units, while the container still has its 4 lists, one for each kind.
    heatingUnit();
    EXPECT_EQ(list->iChildCount(), 2);
    EXPECT_EQ(units->iChildCount(), 4);
    EXPECT_EQ(list->oGetChild(0)->metaObject(), &TQDGUHeating::staticMetaObject);
    EXPECT_EQ(cooling->strAdapterClass(), "TBAGener61CoolingGU");
}

// One menu object is filled three times, and each time the names are compared in full, so filling
// must replace the entries of the call before. The entries are triggered as well, and the growing
// child count shows that each adds a unit to the same list: 1, 2, 3.
TEST_F(GenerationUnits, TheMenusOfferTheUnitKindsAndTheUnitsDeletion)
{
    KXPopupMenu menu;
    units->pFillPopupMenu(menu);
    EXPECT_EQ(menu.names(), (QStringList{"AddUnitHeating", "AddUnitDHW", "AddUnitCooling", "AddUnitACS"}));
    EXPECT_EQ(menu.find("AddUnitCooling")->caption, QStringLiteral("Neue Erzeugereinheit Kälte"));
    ASSERT_TRUE(menu.trigger("AddUnitACS"));
    auto *list = units->oGetChildOfClass<TQDGUsACS>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->iChildCount(), 1);

    list->pFillPopupMenu(menu);
    EXPECT_EQ(menu.names(), QStringList{"AddUnitTQDGUsACS"});
    menu.trigger("AddUnitTQDGUsACS");
    EXPECT_EQ(list->iChildCount(), 2);

    auto *unit = qobject_cast<TQDGUACS *>(list->oGetChild(0));
    unit->pFillPopupMenu(menu);
    EXPECT_EQ(menu.names(), (QStringList{"mnItemAddGU", "mnItem_GU", "mnItemDeleteGU"}));
    EXPECT_TRUE(menu.items().at(1).bIsSeparator());
    EXPECT_EQ(menu.find("mnItemDeleteGU")->caption, QStringLiteral("Erzeugereinheit löschen"));
    // The unit's own entry adds a sibling to the list it lies in, not a child to the unit.
    menu.trigger("mnItemAddGU");
    EXPECT_EQ(list->iChildCount(), 3);
}

// Which circuits a cooling unit has follows from its two enumerations. With the defaults, system 0
// and chiller 2, there is a primary circuit only; chiller 0 adds the re-cooling circuit and allows
// kind 1, and system 1 takes that permission away again.
TEST_F(GenerationUnits, ANewCoolingUnitHasAPrimaryCircuitOnly)
{
    TQDGUCooling *unit = coolingUnit();
    EXPECT_EQ(int(unit->GeteCoolingSystem()), 0);
    EXPECT_EQ(int(unit->GeteCompressionChiller()), 2);
    EXPECT_TRUE(unit->bHasPrimaryCircuit());
    EXPECT_FALSE(unit->bHasReCoolingCircuit());
    EXPECT_FALSE(unit->bAllowsChillerKind1());
    EXPECT_EQ(unit->GetnTheta_VA(), TKXCurrency(6.0));
    EXPECT_EQ(unit->GetnTheta_RA_ReCooling(), TKXCurrency(33.0));
    unit->SeteCompressionChiller(KXEnums::QDCompressionChiller(0));
    EXPECT_TRUE(unit->bHasReCoolingCircuit());
    EXPECT_TRUE(unit->bAllowsChillerKind1());
    unit->SeteCoolingSystem(KXEnums::QDCoolingSystem(1));
    EXPECT_FALSE(unit->bAllowsChillerKind1());
}

// While the flag is set the unit answers the building's measures. Clearing it keeps the last
// values instead of going back to old ones or following on: the length stays 24.5 when the
// building changes to 30, and from then on the unit's own setter counts.
TEST_F(GenerationUnits, AUnitAdoptsTheBuildingsGeometryWhileItsFlagIsSet)
{
    building->SetnL(TKXCurrency(24.5));
    building->SetnB(TKXCurrency(12.0));
    building->Setin_G(3);
    TQDGUHeating *unit = heatingUnit();
    EXPECT_TRUE(unit->GetbAdoptBuildingGeometry());
    EXPECT_EQ(unit->GetnL(), TKXCurrency(24.5));
    EXPECT_EQ(unit->GetnB(), TKXCurrency(12.0));
    EXPECT_EQ(unit->Getin_G(), 3);
    // This height is not set anywhere in the test, so 3.0 is what a building starts with.
    EXPECT_EQ(unit->Getnh_G(), TKXCurrency(3.0));
    unit->SetbAdoptBuildingGeometry(false);
    building->SetnL(TKXCurrency(30.0));
    EXPECT_EQ(unit->GetnL(), TKXCurrency(24.5));
    unit->SetnL(TKXCurrency(10.0));
    EXPECT_EQ(unit->GetnL(), TKXCurrency(10.0));
}

namespace {
// One row for the simplified procedure: how many units of a class are added and which message the
// check of their list has to post.
struct SimplifiedCase
{
    const char *unitClass;
    int units;
    const char *header;   // empty: no message
};
} // namespace

// Each row is checked with the flag off and on. Two heating units, for example, pass while it is
// off and fail with their message while it is on; a single cooling unit already fails.
TEST_F(GenerationUnits, TheSimplifiedProcedureAllowsOneUnitPerKindAndNoCooling)
{
    const SimplifiedCase cases[] = {
        {"TQDGUHeating", 1, ""},
        {"TQDGUHeating", 2, "Im vereinfachten Verfahren kann nur eine Erzeugungseinheit für Heizung berechnet werden!"},
        {"TQDGUDHW", 2, "Im vereinfachten Verfahren kann nur eine Erzeugungseinheit für Warmwasser berechnet werden!"},
        {"TQDGUCooling", 1, "Im vereinfachten Verfahren kann keine Kühlung berechnet werden."},
        {"TQDGUACS", 1, ""},
        {"TQDGUACS", 2, "Im vereinfachten Verfahren kann nur eine RLT Einheit berechnet werden!"},
    };
    const QHash<QString, QString> lists = {{"TQDGUHeating", "TQDGUsHeating"}, {"TQDGUDHW", "TQDGUsDHW"},
                                           {"TQDGUCooling", "TQDGUsCooling"}, {"TQDGUACS", "TQDGUsACS"}};
    for (const SimplifiedCase &c : cases) {
        // Kept in a variable because constData points into it and is used on each pass of the loop
        // below.
        const QByteArray listClass = lists.value(c.unitClass).toLatin1();
        TKXBusinessObject *unit = nullptr;
        for (int i = 0; i < c.units; ++i)
            unit = units->oAddUnit(listClass.constData(), c.unitClass);
        ASSERT_NE(unit, nullptr);
        // All units of a row go into the same list, so the parent of the last one is the list to
        // check.
        auto *list = qobject_cast<TQDBasicGUs *>(unit->oParent());
        for (bool simplified : {false, true}) {
            building->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(simplified);
            // Without this the second pass would still see the messages of the first.
            clearEvents();
            bool ok = true;
            list->pCheckInput(ok);
            // An empty header starts with the terminating zero, which reads as false: such a row
            // expects no message in either pass.
            const bool expected = simplified && *c.header;
            EXPECT_EQ(ok, !expected) << c.unitClass << " " << c.units;
            EXPECT_EQ(headers(), expected ? QStringList{QString::fromUtf8(c.header)} : QStringList())
                << c.unitClass << " " << c.units;
        }
        // The next case starts from an empty list.
        const auto made = list->children();
        // The loop runs over a copy of the children, because removing a child changes the list
        // itself. If the units stayed, the row with two heating units would be checked with three.
        for (TKXDBObject *child : made)
            list->pRemoveChild(child);
    }
}

namespace {
// One row of the heat unit check: the generators by type number, the settings given to them and
// the headers expected, in order.
struct CheckCase
{
    const char *name;
    bool dhwUnit;
    QList<int> types;
    double beta;          // the load ratio of the first generator's CHP parameters
    bool bivalent;        // the heat pump's bivalent heating operation
    QStringList headers;
};
} // namespace

// The rows come in groups where one value changes and the message with it: load ratio 0.8 reports
// missing coverage and 1.0 does not, and the same 0.8 is accepted for type 16 in a hot water unit.
// With two heat pumps the bivalent operation is switched on, so that the message about the second
// pump stands alone.
TEST_F(GenerationUnits, AHeatUnitChecksCombinedBoilersCHPCoverageAndHeatPumps)
{
    const QString combined = "Kombinierte Mehrkesselanlagen können nicht berechnet werden!";
    const QString coverage = "Heizungswärmebedarf wird nicht vollständig gedeckt!";
    const QString onePump = "Innerhalb einer Einheit ist nur eine Wärmepumpe erlaubt!";
    const QString bivalent = "Bei der Wärmepumpe den bivalenten Betrieb aktivieren!";
    const CheckCase cases[] = {
        {"two combined boilers", false, {12, 12}, 1.0, false, {combined}},
        {"a combined boiler and a boiler", false, {12, 0}, 1.0, false, {}},
        {"two boilers", false, {0, 0}, 1.0, false, {}},
        {"CHP below full load", false, {6}, 0.8, false, {coverage}},
        {"CHP at full load", false, {6}, 1.0, false, {}},
        {"combined CHP in a heating unit", false, {16}, 0.8, false, {coverage}},
        {"combined CHP in a DHW unit", true, {16}, 0.8, false, {}},
        {"heat pump beside a boiler", false, {5, 0}, 1.0, false, {bivalent}},
        {"bivalent heat pump beside a boiler", false, {5, 0}, 1.0, true, {}},
        {"two heat pumps", false, {5, 15}, 1.0, true, {onePump}},
        {"a heat pump alone", false, {5}, 1.0, false, {}},
        // A DHW-only heat pump is tested on its DHW flag, which is set by default.
        {"DHW heat pump beside a boiler", true, {5, 0}, 1.0, false, {}},
    };
    for (const CheckCase &c : cases) {
        // Each row gets a new unit, so generators of earlier rows do not count. The cast gives
        // both branches of the condition the same type.
        TQDGUHeat *unit = c.dhwUnit ? static_cast<TQDGUHeat *>(dhwUnit()) : heatingUnit();
        for (int type : c.types) {
            TQDGeneratorHeat *made = generator(unit, type);
            // The cast gives nullptr for parameters of another class, so every generator takes
            // only the setting that belongs to it, and a plain boiler takes neither.
            if (auto *chp = qobject_cast<TQDCombinedHeatPowerGeneration *>(made->oGetParameters()))
                chp->SetnBeta(TKXCurrency(c.beta));
            if (auto *pump = qobject_cast<TQDGeneratorTypeHeatPump *>(made->oGetParameters()))
                pump->SetbBivalentOperationHeating(c.bivalent);
        }
        clearEvents();
        bool ok = true;
        unit->pCheckInput(ok);
        EXPECT_EQ(headers(), c.headers) << c.name;
        EXPECT_EQ(ok, c.headers.isEmpty()) << c.name;
    }
}

// Both pump lists get one entry. That is fine for cooling system 0 and wrong for system 1, the
// direct evaporator, where each filled list is reported by itself, the primary circuit first.
TEST_F(GenerationUnits, ADirectEvaporatorWithPumpsReportsEachCircuit)
{
    TQDGUCooling *unit = coolingUnit();
    for (const char *name : {"TQDCircuitPumpsPrimaryCircuit", "TQDCircuitPumpsReCooling"}) {
        auto *list = qobject_cast<TKXBusinessObject *>(unit->oGetChildList(name));
        ASSERT_NE(list, nullptr);
        context->oCreate<TQDBuildingPart>(QString(), list);
    }
    bool ok = true;
    unit->pCheckInput(ok);
    EXPECT_TRUE(ok);
    unit->SeteCoolingSystem(KXEnums::QDCoolingSystem(1));
    unit->pCheckInput(ok);
    EXPECT_FALSE(ok);
    // The events are not cleared between the two checks, so exactly two headers also means that
    // the first check posted nothing.
    EXPECT_EQ(headers(), (QStringList{"Primärkreis in Direktverdampfer definiert!",
                                      "Rückkühlkreis in Direktverdampfer definiert!"}));
}

// Renumbering sorts the boilers by their present number and counts them from 0 without gaps.
// Swapping settles the case where two boilers have the same number after an entry by hand.
TEST_F(GenerationUnits, BoilersOfAPlantAreNumberedInOrderComparingTheirNumbersAsNumbers)
{
    TQDGUHeating *unit = heatingUnit();
    QList<TQDGeneratorHeat *> boilers;
    for (int i = 0; i < 3; ++i)
        boilers.append(generator(unit));
    // A boiler with -1 counts as not yet numbered and goes to the end, so it becomes 2 and not 0.
    boilers[2]->SetiMultiGeneratorSequence(-1);
    unit->oGetGenerators()->pRenumberBoilers();
    EXPECT_EQ(boilers[0]->GetiMultiGeneratorSequence(), 0);
    EXPECT_EQ(boilers[1]->GetiMultiGeneratorSequence(), 1);
    EXPECT_EQ(boilers[2]->GetiMultiGeneratorSequence(), 2);

    // The page gave the third boiler number 0: the first boiler takes its old number.
    boilers[2]->SetiMultiGeneratorSequence(0);
    // The second argument is the number the boiler had before. Boiler 0 now shares number 0 with
    // it and is given the free 2, while boiler 1 is not involved and keeps 1.
    unit->oGetGenerators()->pSwapSequence(boilers[2], 2);
    EXPECT_EQ(boilers[0]->GetiMultiGeneratorSequence(), 2);
    EXPECT_EQ(boilers[1]->GetiMultiGeneratorSequence(), 1);
    unit->oGetGenerators()->pRenumberBoilers();
    EXPECT_EQ(boilers[2]->GetiMultiGeneratorSequence(), 0);
    EXPECT_EQ(boilers[1]->GetiMultiGeneratorSequence(), 1);
    EXPECT_EQ(boilers[0]->GetiMultiGeneratorSequence(), 2);

    // Eleven boilers keep their order: 10 comes after 9, not before 2.
    TQDGUHeating *plant = heatingUnit();
    QList<TQDGeneratorHeat *> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append(generator(plant));
    // Sorted as text the numbers would run 0, 1, 10, 2, and the eleventh boiler would become
    // number 2.
    plant->oGetGenerators()->pRenumberBoilers();
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(eleven[i]->GetiMultiGeneratorSequence(), i);

    // Outside a plant the number reads 0 whatever is stored.
    TQDGUHeating *single = heatingUnit();
    // A heat pump beside one boiler does not make a plant, which takes more than one boiler.
    TQDGeneratorHeat *pump = generator(single, 5);
    generator(single, 0);
    EXPECT_EQ(pump->GetiMultiGeneratorSequence(), 0);
    EXPECT_FALSE(single->oGetGenerators()->bHasMultiBoilerMember());
}

// The summary names the plant first, then the boilers, and the storages at the end as one sum: 300
// + 300 gives 600 l. Without a storage the word is left out, and without generators only the
// storage part remains, leading space included.
TEST_F(GenerationUnits, TheSummaryShowsThePlantAndTheStorageVolume)
{
    TQDGUHeating *unit = heatingUnit();
    generator(unit);
    generator(unit);
    const QString summary = unit->strGetSummary();
    EXPECT_TRUE(summary.startsWith(QStringLiteral(" Mehrkesselanlage Parallelbetrieb "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Heizkessel Erdgas H 0 kW "))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("Speicher")));
    storage(unit, 300);
    storage(unit, 300);
    EXPECT_TRUE(unit->strGetSummary().endsWith(QStringLiteral(" Speicher 600 l")))
        << unit->strGetSummary().toStdString();

    TQDGUDHW *dhw = dhwUnit();
    storage(dhw, 300);
    storage(dhw, 200);
    EXPECT_EQ(dhw->strGetSummary(), QStringLiteral(" Speicher 500 l"));
}

// The unit finds its zones over several steps, and each has to be built here: the unit's link
// leads by GUID to a circuit, the circuit's emissions lead by GUID to the zones, and each zone's
// ventilation holds the values that are compared.
TEST_F(GenerationUnits, AnAirHandlingUnitReportsEveryZoneWithOtherConditions)
{
    TQDGUACS *unit = acsUnit();
    auto *circuit = context->oCreate<TQDCircuitHeatWaterAC>(QString(), technic);
    auto *emissions = context->oCreate<later::TQDCircuitEmissions>(QString(), circuit);
    auto *links = qobject_cast<TKXBusinessObject *>(unit->oGetChildList("TQDLinkedCircuits"));
    auto *link = context->oCreate<TQDLinkedCircuit>(QString(), links);
    link->SetaLinkedGuid(circuit->GetaGUID());
    // Zone name, heat-recovery rate, humidification type.
    const struct
    {
        const char *name;
        double rate;
        int humidification;
    } zones[] = {{"A", 0.6, 0}, {"B", 0.6, 0}, {"C", 0.7, 0}, {"D", 0.6, 9999}, {"E", 0.8, 0}};
    for (const auto &z : zones) {
        auto *zone = context->oCreate<TQDZone>(QString(), building);
        zone->SetaName(z.name);
        auto *ventilation = context->oCreate<TQDVentilation>(QString(), zone);
        // The check reads its values from the zone's ventilation, so the zone must know it before
        // the values mean anything.
        ASSERT_EQ(zone->oGetVentilation(), ventilation);
        // The kind of heat recovery is the same in all zones, which leaves the rate and the
        // humidification as the differences.
        ventilation->SeteTypeHeatRecovery(KXEnums::QDTypeHeatRecovery(1));
        ventilation->SetnHeatRecoveryRate(TKXCurrency(z.rate));
        ventilation->SeteTypeHumidification(KXEnums::QDTypeHumidification(z.humidification));
        auto *emission = context->oCreate<later::TQDCircuitEmission>(QString(), emissions);
        emission->SetaDemandZone(zone->GetaGUID());
    }
    bool ok = true;
    unit->pCheckInput(ok);
    EXPECT_FALSE(ok);
    // The same header twice shows that the check goes on after its first message.
    EXPECT_EQ(headers(), (QStringList{"Zonen mit unterschiedlichen Randbedingungen bei RLT",
                                      "Zonen mit unterschiedlichen Randbedingungen bei RLT"}));
}

// The unit is linked from two circuits, and the second also links another unit, which makes 3
// links. After No they must all still be there; after Yes both links to the deleted unit are gone
// and the one to the other unit remains, 3 - 2 = 1.
TEST_F(GenerationUnits, ADeletedUnitLeavesEveryCircuitsLinks)
{
    TQDGUHeating *unit = heatingUnit();
    TQDGUHeating *other = heatingUnit();
    TQDCircuitHeat *first = circuitLinking(unit);
    TQDCircuitHeat *second = circuitLinking(unit);
    auto *otherLink = context->oCreate<TQDLinkedGenerator>(QString(), second->oGetChildOfClass<TQDLinkedGUs>(true));
    otherLink->SetaLinkedGuid(other->GetaGUID());
    EXPECT_TRUE(first->bIsLinkedToUnit(unit));
    EXPECT_EQ(building->linkedGenerators().size(), 3);

    // Fetched before the deletion, because afterwards the unit no longer lies in this list, which
    // is what the last line checks.
    TKXDBObject *list = unit->oParent();
    dialogs.answer(KXModalResult::No);
    unit->OnDelete(unit);
    EXPECT_EQ(linksTo(first, unit), 1);
    EXPECT_EQ(building->oGetGenerationUnitByGUID(unit->GetaGUID()), unit);

    dialogs.answer(KXModalResult::Yes);
    unit->OnDelete(unit);
    EXPECT_EQ(linksTo(first, unit), 0);
    EXPECT_EQ(linksTo(second, unit), 0);
    EXPECT_FALSE(second->bIsLinkedToUnit(unit));
    EXPECT_TRUE(second->bIsLinkedToUnit(other));
    EXPECT_EQ(building->oGetGenerationUnitByGUID(unit->GetaGUID()), nullptr);
    EXPECT_EQ(building->linkedGenerators().size(), 1);
    EXPECT_EQ(list->iIndexOfChild(unit), -1);
}

#include "GenerationUnitsTest.moc"
