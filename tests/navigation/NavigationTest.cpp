#include "NavigationFixture.h"

#include "TKXUndo.h"

using namespace navtest;

namespace {

// The blocks the trees are made of, for the hand-written project (two zones, every list of technics).
const Nodes kHead = {{"TQDProjectGeneral", ""}, {"TQDProjectData", ""}, {"TQDConsumptionSurvey", ""}, {"TQDBuilding", ""}};

Nodes zone(bool residential = false)
{
    Nodes nodes = {{"TQDZone", ""}, {"TQDConstructionElements", ""}};
    if (!residential)
        nodes.append(Node("TQDLightening", ""));
    return nodes + Nodes{{"TQDVentilation", ""}, {"TQDZoneResults", ""}};
}

const Nodes kTechnics = {
    {"TQDTechnic", ""},          {"TQDGenerationUnits", ""},   {"TQDGUsHeating", ""},
    {"TQDGUHeating", ""},        {"TQDGUsDHW", ""},            {"TQDGUDHW", ""},
    {"TQDGUsCooling", ""},       {"TQDGUCooling", ""},         {"TQDGUsACS", ""},
    {"TQDGUACS", ""},            {"TQDCircuits", ""},          {"TQDCircuitsHeat", ""},
    {"TQDCircuitHeat", ""},      {"TQDCircuitsDHW", ""},       {"TQDCircuitDHW", ""},
    {"TQDCircuitsCold", ""},     {"TQDCircuitCold", ""},       {"TQDCircuitsHeatAir", ""},
    {"TQDCircuitHeatAir", ""},   {"TQDCircuitsColdAir", ""},   {"TQDCircuitColdAir", ""},
    {"TQDCircuitsTechnic", ""},  {"TQDCircuitsHeatWaterAC", ""}, {"TQDCircuitHeatWaterAC", ""},
    {"TQDCircuitsColdWaterAC", ""}, {"TQDCircuitColdWaterAC", ""}, {"TQDCircuitsHeatWaterChiller", ""},
    {"TQDCircuitHeatWaterChiller", ""},
};

// The lists of the technic helper have no node of their own; their entries hang below the helper.
const Nodes kTechnicHelper = {{"TQDTechnicHelper", ""}, {"TQDTechnicHelperGUHeatingDHW", ""}};
// The single upgrading offers have no node of their own either.
const Nodes kEconomicEfficiency = {{"TQDEconomicEfficiency", ""}, {"TQDEEUpgradingOffers", ""}, {"TQDEERenewals", ""},
                                   {"TQDEEResults", ""}};
const Nodes kGeneralResults = {{"TQDResultsGeneral", ""}, {"TQDResultsGeneralOverview", ""}, {"TQDResultsGeneralEnEV", ""}};
const Nodes kResultsBelowDetails = {{"TQDDetailResults", ""}, {"TQDRefBuilding", ""},
                                    {"TQDResultsGeneralOverview", "TQDDetailResults"},
                                    {"TQDResultsGeneralEnEV", "TQDDetailResults"}};
const Nodes kAssistant = {{"TVLProjectWizard", "TQDBuilding"}, {"TVLBuildingPart", ""}};

struct KindCase
{
    int kind;
    int assistant;
    Nodes expected;
    int hidden;   // times the desktop hides the commands of kinds 3 to 5
};

void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << "kind " << c.kind << " assistant " << c.assistant;
}

std::string text(const Nodes &nodes)
{
    QStringList lines;
    for (const Node &node : nodes)
        lines.append(node.first + (node.second.isEmpty() ? QString() : " < " + node.second));
    return lines.join('\n').toStdString();
}

class NavigationByKind : public NavigationTest, public ::testing::WithParamInterface<KindCase>
{
};

} // namespace

TEST_P(NavigationByKind, EveryVariantsTreeHoldsTheNodesOfItsKindInOrder)
{
    open(projectOfKind(GetParam().kind, GetParam().assistant));
    // The reference building's results belong to the results library; made here by hand, then all is built anew.
    for (int v = 0; v < 2; ++v)
        context->oCreateObject(ClassRegistry::instance().find("TQDResultsRefBuilding"), QString(),
                               find(variant(v), "TQDRefBuilding"));
    context->navigator().pBuildNavigation();
    for (int v = 0; v < 2; ++v)
        EXPECT_EQ(text(nodesOf(v)), text(GetParam().expected)) << "variant " << v + 1;
    EXPECT_EQ(desktop.hidden, GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NavigationByKind,
    ::testing::Values(
        KindCase{1, 0,
                 kHead + Nodes{{"TQDConstructionElements", "TQDBuilding"}} + kTechnicHelper + kEconomicEfficiency
                     + kGeneralResults,
                 0},
        KindCase{2, 2,
                 kHead + kAssistant + Nodes{{"TQDConstructionElements", "TQDBuilding"}} + kTechnicHelper
                     + kEconomicEfficiency + kGeneralResults,
                 0},
        KindCase{3, 0,
                 kHead + Nodes{{"TQDZones", ""}} + zone() + zone() + kTechnics
                     + Nodes{{"TQDDetailResults", ""}, {"TQDRefBuilding", ""}, {"TQDResultsRefBuilding", ""}}
                     + kGeneralResults,
                 1},
        KindCase{3, 2,
                 kHead + kAssistant + Nodes{{"TQDZones", ""}} + zone() + zone() + kTechnicHelper + kTechnics
                     + Nodes{{"TQDDetailResults", ""}, {"TQDRefBuilding", ""}, {"TQDResultsRefBuilding", ""}}
                     + kGeneralResults,
                 1},
        KindCase{4, 0,
                 kHead + Nodes{{"TQDStructurViewer", ""}, {"TQDSolarProtectionSystem", ""}, {"TQDZones", ""}} + zone()
                     + zone() + kTechnics + kResultsBelowDetails,
                 1},
        KindCase{5, 2,
                 kHead + Nodes{{"TQDStructurViewer", ""}} + kAssistant + zone() + zone() + kTechnics
                     + kResultsBelowDetails,
                 1},
        KindCase{0, 0, {}, 0}, KindCase{6, 2, {}, 0}));

TEST_F(NavigationTest, TheTreeShowsAResidentialZoneWithoutLightingAndGivesEveryNodeTheFlag)
{
    open(projectOfKind(4));
    TKXBusinessObject *first = atPath("Variants,Variant1,Building,Zones,Zone1,Condition");
    ASSERT_NE(first, nullptr);
    first->setProperty("bIsResidental", true);
    context->navigator().pBuildVariantNavigation(variant(0));
    const Nodes nodes = nodesOf(0);
    ASSERT_GE(nodes.size(), 16);
    EXPECT_EQ(text(nodes.mid(6, 10)), text(Nodes{{"TQDZones", ""}} + zone(true) + zone()));
    EXPECT_FALSE(navigation.flags.contains(false));
}

TEST_F(NavigationTest, KindOnePutsTheFirstZonesConstructionElementsUnderTheBuilding)
{
    open(projectOfKind(1));
    const QList<TKXBusinessObject *> objects = navigation.objects.value(variant(0));
    const int at = int(nodesOf(0).indexOf(Node{"TQDConstructionElements", "TQDBuilding"}));
    ASSERT_GE(at, 0);
    TKXBusinessObject *zone = atPath("Variants,Variant1,Building,Zones,Zone1,Condition");
    EXPECT_EQ(objects.at(at), find(zone, "TQDConstructionElements"));
    EXPECT_EQ(objects.at(3), find(variant(0), "TQDBuilding"));
}

TEST_F(NavigationTest, ObjectsReadByTheTreeGetTheirNodesOnlyWhenTheTreesAreBuilt)
{
    open(projectOfKind(4));
    // Each variant's tree is emptied before it gets its first node.
    for (int v = 0; v < 2; ++v) {
        const QString name = variant(v)->GetaName();
        const qsizetype cleared = navigation.events.indexOf("clear " + name);
        ASSERT_GE(cleared, 0);
        for (qsizetype i = 0; i < cleared; ++i)
            EXPECT_FALSE(navigation.events.at(i).startsWith("node " + name + ' ')) << navigation.events.at(i).toStdString();
    }
    EXPECT_EQ(navigation.events.count("clear " + variant(0)->GetaName()), 1);
}

TEST_F(NavigationTest, AnObjectMadeLaterAppearsInTheTreeOfItsOwnVariant)
{
    open(projectOfKind(4));
    navigation.pForgetNodes();
    TKXBusinessObject *zones = find(find(variant(1), "TQDBuilding"), "TQDZones");
    ASSERT_NE(zones, nullptr);
    variants()->pSetCurrentVariant(0);
    TKXDataObject *zone = context->oCreateObject(ClassRegistry::instance().find("TQDZone"), QString(), zones);
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(nodesOf(0).isEmpty());
    ASSERT_FALSE(nodesOf(1).isEmpty());
    EXPECT_EQ(nodesOf(1).first(), Node("TQDZone", "")) << text(nodesOf(1));
    EXPECT_EQ(navigation.objects.value(variant(1)).first(), zone) << text(nodesOf(1));

    // An object of a class without a node of its own is offered and gets none.
    navigation.pForgetNodes();
    context->oCreateObject(ClassRegistry::instance().find("TQDPartialUses"), QString(), zones);
    EXPECT_TRUE(nodesOf(1).isEmpty());
}

TEST_F(NavigationTest, TheProjectWideObjectsGetANodeOnlyInTheVariantNamedForThem)
{
    open(projectOfKind(4));
    navigation.pForgetNodes();
    TKXBusinessObject *general = context->oGetProjectGeneral();
    ASSERT_NE(general, nullptr);
    context->navigator().pAddToNavigation(general);
    context->navigator().pAddToNavigation(general, nullptr, -1);
    EXPECT_TRUE(navigation.nodes.isEmpty());
    context->navigator().pAddToNavigation(general, nullptr, 1);
    EXPECT_TRUE(nodesOf(0).isEmpty());
    EXPECT_EQ(nodesOf(1), Nodes({{"TQDProjectGeneral", ""}}));
    // No variant of that place, no tree.
    context->navigator().pAddToNavigation(general, nullptr, 2);
    context->navigator().pAddToNavigation(nullptr, nullptr, 1);
    EXPECT_EQ(nodesOf(1).size(), 1);
}

TEST_F(NavigationTest, AnUndoneZoneDeletionOffersTheZoneAndItsChildrenAgain)
{
    open(projectOfKind(4));
    auto *zone = atPath("Variants,Variant2,Building,Zones,Zone1,Condition");
    ASSERT_NE(zone, nullptr);
    TKXDBObject *zones = zone->oParent();
    zones->pRemoveChild(zone);
    navigation.pForgetNodes();
    TKXUndoRecord record(zone, TKXUndoRecord::ObjectDeleted);
    context->bRestoreObject(&record);
    EXPECT_TRUE(nodesOf(0).isEmpty());
    EXPECT_EQ(text(nodesOf(1)), text(Nodes{{"TQDZone", ""},
                                           {"TQDConstructionElements", "TQDZone"},
                                           {"TQDLightening", "TQDZone"},
                                           {"TQDVentilation", "TQDZone"},
                                           {"TQDZoneResults", "TQDZone"}}));
}

TEST_F(NavigationTest, SelectingAnObjectSelectsItsOwnNodeOrTheNodeOfWhatItBelongsTo)
{
    open(projectOfKind(4));
    variants()->pSetCurrentVariant(0);
    const QString b = "Variants,Variant1,Building,";
    TKXBusinessObject *zone = atPath(b + "Zones,Zone1,Condition");
    ASSERT_NE(zone, nullptr);
    TKXBusinessObject *wall = atPath(b + "Database,ConstructionElements,Element1");
    ASSERT_NE(wall, nullptr);
    // The window reads the zone it borders on from the wall it sits in.
    wall->setProperty("aAdjacentToZoneGUID", zone->GetaGUID());
    TKXBusinessObject *heatingUnit = atPath(b + "Technics,GenerationUnits,Heating,Unit1");
    TKXBusinessObject *coolingUnit = atPath(b + "Technics,GenerationUnits,Cooling,Unit1");
    TKXBusinessObject *heatingCircuit = atPath(b + "Technics,Circuits,Heating,Circuit1");
    const QString d = b + "Technics,Circuits,Heating,Circuit1,Distributions,Distribution1";
    const struct
    {
        const char *what;
        TKXBusinessObject *object;
        TKXBusinessObject *selects;   // nil: nothing is selected
    } cases[] = {
        {"zone", zone, zone},
        {"window", atPath(b + "Database,ConstructionElements,Element1,Elements,Element2"), find(zone, "TQDConstructionElements")},
        {"wall", wall, find(zone, "TQDConstructionElements")},
        {"element without adjacent zone", atPath(b + "Database,ConstructionElements,Element3"), nullptr},
        {"generator", atPath(b + "Technics,GenerationUnits,Heating,Unit1,Generators,Generator1"), heatingUnit},
        {"generator type", find(atPath(b + "Technics,GenerationUnits,Heating,Unit1,Generators,Generator1"), "TQDGeneratorTypeBoiler"), heatingUnit},
        {"distribution", atPath(d), heatingCircuit},
        {"pipe", atPath(d + ",Pipes,Pipe1"), heatingCircuit},
        {"pump of a circuit", atPath(d + ",Pumps,Pump1"), heatingCircuit},
        {"pump of a unit", atPath(b + "Technics,GenerationUnits,Cooling,Unit1,PumpsPrimaryCircuit,Pump1"), coolingUnit},
    };
    ASSERT_NE(heatingUnit, nullptr);
    ASSERT_NE(coolingUnit, nullptr);
    ASSERT_NE(heatingCircuit, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.object, nullptr);
        navigation.selected.clear();
        context->navigator().pSelectNavigationNode(c.object);
        if (!c.selects) {
            EXPECT_TRUE(navigation.selected.isEmpty());
            continue;
        }
        ASSERT_EQ(navigation.selected.size(), 1);
        EXPECT_EQ(navigation.selected.first().first, variant(0));
        EXPECT_EQ(navigation.selected.first().second, c.selects)
            << className(navigation.selected.first().second).toStdString();
    }
    navigation.selected.clear();
    context->navigator().pSelectNavigationNode(static_cast<TKXBusinessObject *>(nullptr));
    EXPECT_TRUE(navigation.selected.isEmpty());
}

TEST_F(NavigationTest, ResultsReferenceBuildingAndContextHelpGoToTheCurrentVariantsTree)
{
    open(projectOfKind(3));
    TKXDataObject *results = context->oCreateObject(ClassRegistry::instance().find("TQDResults"), QString(), nullptr);
    variants()->pSetCurrentVariant(1);
    navigation.selected.clear();
    context->navigator().pSelectRefBuilding();
    context->navigator().pSelectResults();
    ASSERT_EQ(navigation.selected.size(), 2);
    EXPECT_EQ(navigation.selected.at(0).first, variant(1));
    EXPECT_EQ(navigation.selected.at(0).second, find(variant(1), "TQDRefBuilding"));
    EXPECT_EQ(navigation.selected.at(1).second, results);

    context->navigator().pShowNavigationInfoAt(12, 34);
    EXPECT_EQ(navigation.events.last(), "info " + variant(1)->GetaName() + " 12,34");
}

TEST_F(NavigationTest, WithoutATreeNothingIsAddedOrSelected)
{
    stream.setData(projectOfKind(4));
    stream.open(QIODevice::ReadWrite);
    ProjectContextOptions options;   // no navigation at all
    opened = OpenedProject::open(&stream, options);
    context = opened->context;
    context->navigator().pBuildNavigation();
    context->navigator().pAddToNavigation(context->oGetProjectGeneral(), nullptr, 0);
    context->navigator().pSelectNavigationNode(atPath("Variants,Variant1,Building,Zones,Zone1,Condition"));
    context->navigator().pShowNavigationInfoAt(1, 1);
    EXPECT_TRUE(navigation.events.isEmpty());
    EXPECT_EQ(desktop.hidden, 0);
}

TEST_F(NavigationTest, ANewVariantGetsItsTreeBuiltAfterItsContentsAreRead)
{
    open(projectOfKind(4));
    navigation.events.clear();
    navigation.pForgetNodes();
    TQDVariant *created = context->variants().pNewVariant(&TQDProjectTree::pReadVariantContents);
    ASSERT_NE(created, nullptr);
    const QString name = created->GetaName();
    const qsizetype cleared = navigation.events.indexOf("clear " + name);
    ASSERT_GE(cleared, 0);
    // Read by the tree: no node before the tree is built (the project-wide objects are named for it first).
    for (qsizetype i = 0; i < cleared; ++i)
        EXPECT_FALSE(navigation.events.at(i).startsWith("node " + name + " TQDZone")) << navigation.events.at(i).toStdString();
    EXPECT_EQ(text(navigation.nodes.value(static_cast<TKXBusinessObject *>(created))), text(nodesOf(0)));
    // The commands of the kind were hidden once, with the first trees.
    EXPECT_EQ(desktop.hidden, 1);
}
