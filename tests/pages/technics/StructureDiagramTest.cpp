/*
 * Tests the structure diagram from its measures up to its filter. The first tests call the column
 * and text functions or prepare a bare diagram; the later ones add zones, units and circuits to a
 * project, join them with link() and emission(), and call build() to lay them out. The diagram
 * does not follow the model, so build() has to come after the last change. Boxes and connections
 * refer to each other by node index, with the fixed nodes at 0 to 7, and a filter changes which of
 * them are shown without a rebuild.
 */
#include "StructureFixture.h"

#include <QSet>

using namespace structuretest;

namespace {

// ---- columns and text, without a project ---------------------------------------------------------------------

TEST(StructureColumns, WidthIsTheViewLessScrollBarAndGapsInFourWithoutMinimum)
{
    struct Case
    {
        int view, scrollBar, expected;
    };
    // The expected values follow (view - scrollBar - 158) / 4 in whole numbers: 1000 - 17 - 158 =
    // 825 gives 206, and 158 without a scroll bar gives 0. For 100 and 17 it is -75 / 4, which
    // becomes -18, where rounding down would give -19.
    const Case cases[] = {
        {1000, 17, 206},
        {1000, 0, 210},
        {800, 17, 156},
        {158, 0, 0},
        {100, 17, -18},   // a narrow view: the division rounds toward zero and the columns overlap
    };
    for (const Case &c : cases)
        EXPECT_EQ(StructureDiagram::iColumnWidth(c.view, c.scrollBar), c.expected) << c.view << " / " << c.scrollBar;
}

TEST(StructureColumns, FixedNodesStandAtTheColumnsAndTheSupplyNodesBelowTheUnitsHead)
{
    StructureDiagram diagram;
    // 206 is the column width of a view of 1000 with a scroll bar of 17, the first case above.
    diagram.pPrepare(206);
    ASSERT_EQ(diagram.nodes().size(), 8);
    struct Case
    {
        StructureDiagram::Fixed node;
        const char *caption;
        qreal x;
        QColor colour;
    };
    // Columns start 50 more than the width apart, the first one moved to 1: 206 + 50 = 256, 2 *
    // 206 + 100 = 512 and 3 * 206 + 150 = 768. The four supply nodes share the units' column,
    // hence 512 again.
    const Case cases[] = {
        {StructureDiagram::ZonesRoot, "Zonen", 1, DiagramColour::black},
        {StructureDiagram::CircuitsRoot, "Kreise", 256, DiagramColour::black},
        {StructureDiagram::UnitsRoot, "Erzeugungseinheiten", 512, DiagramColour::black},
        {StructureDiagram::TechnicRoot, "Technikkreise", 768, DiagramColour::black},
        {StructureDiagram::HeatSupply, "EE Wärme", 512, DiagramColour::red},
        {StructureDiagram::ColdSupply, "EE Kälte", 512, DiagramColour::navy},
        {StructureDiagram::DHWSupply, "EE Warmwasser", 512, DiagramColour::orange},
        {StructureDiagram::ACSSupply, "RLT", 512, DiagramColour::green},
    };
    for (const Case &c : cases) {
        const DiagramNode &node = diagram.fixed(c.node);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(node.text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(node.rect.left(), c.x);
        EXPECT_EQ(node.fontColour, c.colour);
        EXPECT_FALSE(node.rounded);
        EXPECT_TRUE(node.visible);
    }
    for (auto root : {StructureDiagram::ZonesRoot, StructureDiagram::CircuitsRoot, StructureDiagram::UnitsRoot,
                      StructureDiagram::TechnicRoot})
        EXPECT_EQ(diagram.fixed(root).rect.top(), 0);
    // The supply nodes hang under the units' head, one below the other in the order heat, cold, DHW, air.
    EXPECT_GT(diagram.fixed(StructureDiagram::HeatSupply).rect.top(), diagram.fixed(StructureDiagram::UnitsRoot).rect.bottom());
    EXPECT_GT(diagram.fixed(StructureDiagram::ColdSupply).rect.top(), diagram.fixed(StructureDiagram::HeatSupply).rect.bottom());
    EXPECT_GT(diagram.fixed(StructureDiagram::DHWSupply).rect.top(), diagram.fixed(StructureDiagram::ColdSupply).rect.bottom());
    EXPECT_GT(diagram.fixed(StructureDiagram::ACSSupply).rect.top(), diagram.fixed(StructureDiagram::DHWSupply).rect.bottom());
    EXPECT_TRUE(diagram.connections().isEmpty());

    // Preparing again starts from nothing.
    diagram.pPrepare(100);
    EXPECT_EQ(diagram.nodes().size(), 8);
    // 3 * 100 + 150 = 450, so the positions come from the new width, and the count above shows
    // that the first eight nodes were dropped.
    EXPECT_EQ(diagram.fixed(StructureDiagram::TechnicRoot).rect.left(), 450);
}

TEST(StructureText, LinesOfAtMost24CharactersBrokenAfterBlankTabOrHyphen)
{
    struct Case
    {
        const char *text;
        QStringList lines;
    };
    // A blank at a break is dropped, while a hyphen stays at the end of its line.
    // "Lüftungs-anlage-mit-" has 20 characters and the next word 18 more, so the break falls
    // behind the last hyphen that fits. A tab inside a line is kept and counts as one character. A
    // carriage return with a line feed is one break, not two, and text of blanks alone gives no
    // line at all.
    const Case cases[] = {
        {"Wärmeerzeugungseinheit Nord-Ost", {"Wärmeerzeugungseinheit", "Nord-Ost"}},
        {"Heizkreis Nord", {"Heizkreis Nord"}},
        {"Lüftungs-anlage-mit-Wärmerückgewinnung", {"Lüftungs-anlage-mit-", "Wärmerückgewinnung"}},
        {"Kessel\tim\tKeller des Hauses Nummer 7", {"Kessel\tim\tKeller des", "Hauses Nummer 7"}},
        // exactly 24 characters, then a blank: the blank goes, the line stays whole
        {"abcdefghijklmnopqrstuvwx yz", {"abcdefghijklmnopqrstuvwx", "yz"}},
        // a word longer than a line stays whole
        {"Donaudampfschifffahrtsgesellschaft Kapitän", {"Donaudampfschifffahrtsgesellschaft", "Kapitän"}},
        // the line breaks of the text are kept
        {"NGF: 250,00 m² \rBüro und Verwaltung", {"NGF: 250,00 m²", "Büro und Verwaltung"}},
        {"eins\r\nzwei\ndrei", {"eins", "zwei", "drei"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StructureDiagram::wrap(QString::fromUtf8(c.text)), c.lines) << c.text;
}

// ---- the diagram of the project --------------------------------------------------------------------------

class StructureDiagramOfProject : public StructureProject
{
};

TEST_F(StructureDiagramOfProject, EveryZoneUnitAndCircuitIsABoxInItsColumnInModelOrder)
{
    TQDZone *first = newZone("Zone West");
    TQDZone *second = newZone("Zone Ost");
    TQDGUHeating *heating = heatingUnit("Kessel");
    TQDGUDHW *dhw = dhwUnit("Speicher");
    TQDGUCooling *cooling = coolingUnit("Kältemaschine");
    TQDGUACS *acs = acsUnit("Zuluftgerät");
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Radiatoren");
    TQDBasicCircuit *technic = newCircuit("TQDCircuitHeatWaterAC", "Register");
    ASSERT_TRUE(first && second && heating && dhw && cooling && acs && circuit && technic);
    // Called once everything has been added; an object made after this would have no box.
    build();

    // Has to equal the width build() prepares the diagram with, as the left edges below are worked
    // out from it.
    const qreal w = 206;
    struct Case
    {
        const TKXDBObject *object;
        StructureDiagram::Fixed parent;
        qreal left;
        QColor colour;
    };
    // A unit hangs under the supply node of its kind and not under the units' head, and takes that
    // node's colour. Zones and circuits hang directly under the head of their column.
    const Case cases[] = {
        {first, StructureDiagram::ZonesRoot, 1, DiagramColour::black},
        {heating, StructureDiagram::HeatSupply, 2 * w + 100, DiagramColour::red},
        {dhw, StructureDiagram::DHWSupply, 2 * w + 100, DiagramColour::orange},
        {cooling, StructureDiagram::ColdSupply, 2 * w + 100, DiagramColour::navy},
        {acs, StructureDiagram::ACSSupply, 2 * w + 100, DiagramColour::green},
        {circuit, StructureDiagram::CircuitsRoot, w + 50, DiagramColour::red},
        {technic, StructureDiagram::TechnicRoot, 3 * w + 150, DiagramColour::red},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object->property("aName").toString().toStdString());
        const DiagramNode &box = node(c.object);
        // The parent is stored as a node index, and the enum value of a fixed node is its index,
        // so the two can be compared as numbers.
        EXPECT_EQ(box.parent, int(c.parent));
        EXPECT_EQ(box.rect.left(), c.left);
        EXPECT_EQ(box.rect.width(), 19 + w);
        EXPECT_EQ(box.fontColour, c.colour);
        EXPECT_TRUE(box.rounded);
        // Holds because these names fit into one line; a name of more than 24 characters with a
        // break in it would spread over several.
        EXPECT_EQ(box.lines.first(), c.object->property("aName").toString());
        EXPECT_GT(box.rect.top(), diagram.nodes().at(box.parent).rect.bottom());
    }
    // The zones of the hand-written project come first, ours after them, one below the other.
    EXPECT_GT(node(second).rect.top(), node(first).rect.bottom());
    const DiagramNode &unitBox = node(heating);
    // The units of one kind stand between their supply node and the next one, so the cold node has
    // to begin below the heating unit's box.
    EXPECT_LT(unitBox.rect.bottom(), diagram.fixed(StructureDiagram::ColdSupply).rect.top());
    // A supply node's units are joined to it by a line that draws nothing.
    const auto supplyLines = diagram.connectionsBetween(StructureDiagram::HeatSupply, at(heating));
    // The line is a real entry among the connections although it has neither pen nor arrows; code
    // that goes through them has to expect such entries.
    ASSERT_EQ(supplyLines.size(), 1);
    EXPECT_EQ(supplyLines.first()->line, Qt::NoPen);
    EXPECT_EQ(supplyLines.first()->startArrow, DiagramArrow::None);
    EXPECT_EQ(supplyLines.first()->endArrow, DiagramArrow::None);
}

TEST_F(StructureDiagramOfProject, TextIsNameAndSummaryAndOnlyUnitsAndCircuitsGrowBeyond80)
{
    TQDGUHeating *unit = heatingUnit("Wärmeerzeugungseinheit Nord-Ost");
    ASSERT_NE(unit, nullptr);
    // Read before the rename. The test counts on the summary not changing with the name, and
    // compares the box with this copy at the end.
    const QStringList summary = StructureDiagram::wrap(unit->strGetSummary());
    // Words added to the name until name and summary make seven lines.
    QString name = QStringLiteral("Wärmeerzeugungseinheit Nord-Ost");
    // The count cannot jump past seven. An added word has 11 characters, so two of them with a
    // blank make 23 and fit one line, and a single word opens at most one new line. Should the
    // summary be too long from the start, the loop does nothing and the ASSERT below reports it.
    while (StructureDiagram::wrap(name).size() + summary.size() < 7)
        name += QStringLiteral(" Gebäudeteil");
    unit->SetaName(name);
    ASSERT_EQ(StructureDiagram::wrap(name).size() + summary.size(), 7);

    TQDZone *zone = newZone(name);
    const QStringList zoneLines = StructureDiagram::wrap(name) + StructureDiagram::wrap(zone->strGetSummary());
    // Guards the height check further down: at 14 a line, five lines take 70 and fit into 80
    // anyway, so only a zone with six or more shows that its box does not grow.
    ASSERT_GT(zoneLines.size(), 5);
    TQDBasicCircuit *shortCircuit = newCircuit("TQDCircuitCold", "Kühldecke");
    ASSERT_TRUE(zone && shortCircuit);
    build();

    const DiagramNode &unitBox = node(unit);
    EXPECT_EQ(unitBox.lines, StructureDiagram::wrap(name) + summary);
    EXPECT_EQ(unitBox.lines.first(), "Wärmeerzeugungseinheit");
    // Only the start is compared, as the first added word shares the line with it: "Nord-Ost
    // Gebäudeteil" has 20 characters.
    EXPECT_TRUE(unitBox.lines.at(1).startsWith("Nord-Ost"));
    // Seven lines at 14 each make 98, which is above the least height of 80.
    EXPECT_EQ(unitBox.rect.height(), 98);
    EXPECT_EQ(node(zone).lines, zoneLines);
    EXPECT_EQ(node(zone).rect.height(), 80);
    // The other end of the rule: a circuit with little text is not made smaller than 80.
    EXPECT_EQ(node(shortCircuit).rect.height(), 80);
}

TEST_F(StructureDiagramOfProject, ZoneNeedsAreMarkedByCirclesWithoutLine)
{
    struct Mark
    {
        // The zone's own index is known only after build(), so the table needs a placeholder for a
        // mark that starts and ends at the same zone.
        StructureDiagram::Fixed from;   // ZonesRoot here stands for the zone itself
        QColor colour;
        qreal height;
    };
    struct Case
    {
        const char *name;
        // In both numbers 0 stands for no need, and in statics 1 is heating, 2 cooling and 3 both.
        // In air 1 is ventilation alone, 2 adds heating and 3 heating and cooling.
        int statics, air;
        bool dhw;
        QList<Mark> marks;
    };
    // The first case expects no connection whatever, so unlike a unit a zone is not joined to the
    // head of its column. Air cooling gets a mark of its own from the zone to itself, since the
    // connection from the air supply node already carries the red one for heating.
    const Case cases[] = {
        {"keine", 0, 0, false, {}},
        {"statisch beheizt", 1, 0, false, {{StructureDiagram::HeatSupply, DiagramColour::red, 17}}},
        {"statisch gekühlt", 2, 0, false, {{StructureDiagram::ColdSupply, DiagramColour::navy, 33}}},
        {"beides", 3, 0, false,
         {{StructureDiagram::HeatSupply, DiagramColour::red, 17}, {StructureDiagram::ColdSupply, DiagramColour::navy, 33}}},
        {"Warmwasser", 0, 0, true, {{StructureDiagram::DHWSupply, DiagramColour::orange, 50}}},
        {"nur Lüftung", 0, 1, false, {{StructureDiagram::ACSSupply, DiagramColour::grey, 67}}},
        {"Luftheizung", 0, 2, false, {{StructureDiagram::ACSSupply, DiagramColour::red, 67}}},
        {"Luftheizung und -kühlung", 0, 3, false,
         {{StructureDiagram::ACSSupply, DiagramColour::red, 67}, {StructureDiagram::ZonesRoot, DiagramColour::lightGreen, 83}}},
    };
    QList<TQDZone *> made;
    for (const Case &c : cases) {
        TQDZone *zone = newZone(QString::fromUtf8(c.name), c.statics, c.air);
        ASSERT_NE(zone, nullptr);
        // The demand is an entry in a list of the zone and not a value newZone() can set. It is
        // added before build(), and the check of bHasDHWDemand() below confirms that the zone
        // counts it.
        if (c.dhw)
            ASSERT_NE(added(zone->oGetDHWDemands()), nullptr);
        made.append(zone);
    }
    build();
    for (int i = 0; i < made.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(made.at(i)->bHasDHWDemand(), c.dhw);
        const int zone = at(made.at(i));
        QList<const DiagramConnection *> marks;
        // Selects by the end of the connection, which also finds the marks a zone has with itself.
        for (const DiagramConnection &connection : diagram.connections())
            if (connection.to == zone)
                marks.append(&connection);
        // Has to be fatal: with fewer marks than expected, or more, the loop below would index one
        // of the lists past its end or leave marks unchecked.
        ASSERT_EQ(marks.size(), c.marks.size());
        // Compared position by position, so the order in which the diagram adds the marks is part
        // of what is tested.
        for (int k = 0; k < marks.size(); ++k) {
            const DiagramConnection &m = *marks.at(k);
            const int from = c.marks.at(k).from == StructureDiagram::ZonesRoot ? zone : int(c.marks.at(k).from);
            EXPECT_EQ(m.from, from);
            EXPECT_EQ(m.line, Qt::NoPen);
            EXPECT_EQ(m.startArrow, DiagramArrow::None);
            EXPECT_EQ(m.endArrow, DiagramArrow::Circle);
            EXPECT_EQ(m.endSize, 8);
            EXPECT_EQ(m.endColour, c.marks.at(k).colour);
            // The points are percentages of the box. The end at 95 puts the circle just inside the
            // zone's right edge, at a height that tells the kinds of need apart.
            EXPECT_EQ(m.fromAt, QPointF(100, c.marks.at(k).height));
            EXPECT_EQ(m.toAt, QPointF(95, c.marks.at(k).height));
        }
    }
}

TEST_F(StructureDiagramOfProject, CircuitsTakeColourAndHeightOfTheirKindAndLinesToUnitsAndZones)
{
    struct Case
    {
        const char *className;
        QColor colour;
        qreal height;
        bool technic;
    };
    // The height is where lines meet the box at their end, in percent from the top, so that lines
    // of different kinds do not run into the same point. Ordinary circuits share the heights of
    // the zone marks for the same need: 17, 33, 50, 67 and 83.
    const Case cases[] = {
        {"TQDCircuitHeat", DiagramColour::red, 17, false},
        {"TQDCircuitCold", DiagramColour::navy, 33, false},
        {"TQDCircuitDHW", DiagramColour::orange, 50, false},
        {"TQDCircuitHeatAir", DiagramColour::red, 67, false},
        {"TQDCircuitColdAir", DiagramColour::lightGreen, 83, false},
        {"TQDCircuitHeatWaterAC", DiagramColour::red, 20, true},
        {"TQDCircuitColdWaterAC", DiagramColour::navy, 80, true},
        {"TQDCircuitHeatWaterChiller", DiagramColour::black, 50, true},
    };
    // One cooling unit feeds circuits of every kind in the table, heating ones too. The feeding
    // line therefore has to be navy throughout, whatever colour its circuit has.
    TQDGUCooling *unit = coolingUnit("Versorger");
    TQDGUACS *served = acsUnit("Versorgt");
    TQDZone *zone = newZone("Versorgte Zone");
    ASSERT_TRUE(unit && served && zone);
    QList<TQDBasicCircuit *> made;
    for (const Case &c : cases) {
        TQDBasicCircuit *circuit = newCircuit(c.className, QString::fromLatin1(c.className));
        ASSERT_NE(circuit, nullptr) << c.className;
        ASSERT_NE(link(circuit, unit), nullptr);
        // The target depends on the circuit: a technic circuit serves a unit, an ordinary one
        // serves a zone. The cast gives both branches of the choice a common type.
        ASSERT_NE(emission(circuit, c.technic ? static_cast<TKXDBObject *>(served) : zone), nullptr);
        made.append(circuit);
    }
    build();
    for (int i = 0; i < made.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.className);
        const int circuit = at(made.at(i));
        EXPECT_EQ(diagram.nodes().at(circuit).fontColour, c.colour);
        EXPECT_EQ(diagram.nodes().at(circuit).parent,
                  int(c.technic ? StructureDiagram::TechnicRoot : StructureDiagram::CircuitsRoot));
        const auto feeds = diagram.connectionsBetween(at(unit), circuit);
        // The indices run from the supplier to the supplied: unit to circuit, then circuit to zone
        // or air unit.
        const auto serves = diagram.connectionsBetween(circuit, c.technic ? at(served) : at(zone));
        ASSERT_EQ(feeds.size(), 1);
        ASSERT_EQ(serves.size(), 1);
        const Qt::PenStyle pattern = c.technic ? Qt::DashLine : Qt::SolidLine;
        EXPECT_EQ(feeds.first()->line, pattern);
        EXPECT_EQ(serves.first()->line, pattern);
        // Circuits stand left of the units and technic circuits right of them, so the line leaves
        // the unit's left edge at 0 or its right edge at 100, at half height. It ends one percent
        // outside the facing edge of the circuit, at 101 or -1.
        EXPECT_EQ(feeds.first()->fromAt, c.technic ? QPointF(100, 50) : QPointF(0, 50));
        EXPECT_EQ(feeds.first()->toAt, c.technic ? QPointF(-1, c.height) : QPointF(101, c.height));
        // The same for both kinds, because the target lies to the left in either case: zones are
        // left of the circuits, and units left of the technic circuits.
        EXPECT_EQ(serves.first()->fromAt, QPointF(0, 50));
        EXPECT_EQ(serves.first()->toAt, QPointF(101, c.height));
        // Every line takes the colour of its start, with a circle at the start and an arrow at the end.
        for (const auto &[line, colour] : {std::pair{feeds.first(), DiagramColour::navy}, std::pair{serves.first(), c.colour}}) {
            EXPECT_EQ(line->colour, colour);
            EXPECT_EQ(line->startColour, colour);
            EXPECT_EQ(line->endColour, colour);
            EXPECT_EQ(line->width, 1);
            EXPECT_EQ(line->startArrow, DiagramArrow::Circle);
            EXPECT_EQ(line->startSize, 8);
            EXPECT_EQ(line->endArrow, DiagramArrow::Solid);
            EXPECT_EQ(line->endSize, 8);
        }
        // The line ends lie on the boxes where the percentages put them.
        const QRectF circuitBox = diagram.nodes().at(circuit).rect;
        // Turns the percentage into a position: in a box 80 high, a height of 17 lies 13.6 below
        // the top. The actual height is read from the box, since circuits may grow with their
        // text.
        EXPECT_NEAR(diagram.endPoint(*feeds.first()).y(), circuitBox.top() + circuitBox.height() * c.height / 100, 1e-9);
    }
}

TEST_F(StructureDiagramOfProject, LinksAndEmissionsNamingNothingThatExistsDrawNothing)
{
    TQDGUHeating *unit = heatingUnit("Kessel");
    TQDZone *zone = newZone("Zone");
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis ohne Ziele");
    TQDBasicCircuit *technic = newCircuit("TQDCircuitColdWaterAC", "Technikkreis ohne Ziele");
    ASSERT_TRUE(unit && zone && circuit && technic);
    // A unit that was deleted, an emission naming no zone, one naming a zone that is gone, one naming a unit
    // where a zone belongs; the technic circuit's emission names a zone where a unit belongs.
    const QString gone = TKXDBObject::strNewGUID();
    // A freshly made GUID stands for the deleted unit: well formed, but belonging to no object of
    // the project.
    ASSERT_NE(link(circuit, gone), nullptr);
    ASSERT_NE(link(technic, gone), nullptr);
    ASSERT_NE(emission(circuit, QString()), nullptr);
    ASSERT_NE(emission(circuit, TKXDBObject::strNewGUID()), nullptr);
    // The id exists here, but names an object of the wrong kind. Finding something under the id is
    // not enough, it has to be what this kind of circuit can serve.
    ASSERT_NE(emission(circuit, unit), nullptr);
    ASSERT_NE(emission(technic, zone), nullptr);
    ASSERT_NE(emission(technic, QString()), nullptr);
    build();
    // Counts lines at either end of the box, so a line drawn in the wrong direction would be
    // noticed too.
    EXPECT_EQ(connectionsAt(at(circuit)), 0);
    EXPECT_EQ(connectionsAt(at(technic)), 0);
    // Drawn or not, the boxes are there.
    EXPECT_TRUE(shown(circuit));
    EXPECT_TRUE(shown(technic));
}

TEST_F(StructureDiagramOfProject, WithoutViewerOnlyTheFixedNodesStand)
{
    diagram.pPrepare(206);
    // A null object is accepted and adds nothing to what pPrepare() has set up.
    diagram.pLoadFromObject(nullptr);
    EXPECT_EQ(diagram.nodes().size(), 8);
    EXPECT_TRUE(diagram.connections().isEmpty());
}

// ---- filter --------------------------------------------------------------------------------------------

// Heating: a boiler feeds the radiators of the office, which a cooling circuit also serves, and the heating
// water of an absorption chiller. Cooling: a chiller that no technic circuit serves feeds the chilled
// ceiling of the server room, which needs static cooling only.
class StructureFilter : public StructureProject
{
protected:
    void SetUp() override
    {
        StructureProject::SetUp();
        // Stops before zones and units are added to a project the base could not open.
        if (HasFatalFailure())
            return;
        office = newZone("Büro", 1, 0);
        serverRoom = newZone("Serverraum", 2, 0);
        boiler = heatingUnit("Kessel");
        chiller = coolingUnit("Kompressionskälte");
        absorber = coolingUnit("Absorptionskälte");
        radiators = newCircuit("TQDCircuitHeat", "Heizkörper");
        ceiling = newCircuit("TQDCircuitCold", "Kühldecke");
        driver = newCircuit("TQDCircuitHeatWaterChiller", "Austreiber");
        ASSERT_TRUE(office && serverRoom && boiler && chiller && absorber && radiators && ceiling && driver);
        link(radiators, boiler);
        emission(radiators, office);
        link(ceiling, chiller);
        emission(ceiling, serverRoom);
        // The second target of the ceiling circuit gives the office a way in through cooling,
        // which keeps it shown when heat is switched off.
        emission(ceiling, office);
        link(driver, boiler);
        // Joins the two networks: through this circuit the absorption chiller is reached from the
        // boiler, even with cooling switched off.
        emission(driver, absorber);
        // The links and emissions have to be in the model by now, as they become connections only
        // during the build.
        build();
    }
    // Looks at the visibility of the boxes and not of the lines. Tests that want to know about
    // lines ask bDrawn().
    QSet<int> hidden() const
    {
        QSet<int> indices;
        for (int i = 0; i < diagram.nodes().size(); ++i)
            if (!diagram.nodes().at(i).visible)
                indices.insert(i);
        return indices;
    }

    TQDZone *office = nullptr;
    TQDZone *serverRoom = nullptr;
    TQDGUHeating *boiler = nullptr;
    TQDGUCooling *chiller = nullptr;
    TQDGUCooling *absorber = nullptr;
    TQDBasicCircuit *radiators = nullptr;
    TQDBasicCircuit *ceiling = nullptr;
    TQDBasicCircuit *driver = nullptr;
};

TEST_F(StructureFilter, ReleasingColdHidesWhatOnlyTheUnservedChillersReachAndKeepsTheSupplyNodes)
{
    // A new filter has its toggles on, so a test switches off just what it is about.
    DiagramFilter filter;
    filter.cold = false;
    diagram.pFilter(filter);

    // Hidden: the chiller no technic circuit serves, its ceiling circuit and the room only it reaches.
    EXPECT_FALSE(shown(chiller));
    EXPECT_FALSE(shown(ceiling));
    EXPECT_FALSE(shown(serverRoom));
    // Shown: the heating network; the absorption chiller the driver circuit serves (its cooling network is
    // not followed, as its supply node is off); the office the radiators serve.
    for (const TKXDBObject *object : std::initializer_list<const TKXDBObject *>{boiler, radiators, driver, absorber, office})
        EXPECT_TRUE(shown(object)) << object->property("aName").toString().toStdString();
    // The fixed nodes stay visible even if their own toggle is off, the cold supply node included.
    for (int fixed = 0; fixed < 8; ++fixed)
        EXPECT_TRUE(diagram.nodes().at(fixed).visible) << fixed;
    // A line is drawn only between shown boxes.
    EXPECT_FALSE(diagram.bDrawn(*diagram.connectionsBetween(at(chiller), at(ceiling)).first()));
    EXPECT_TRUE(diagram.bDrawn(*diagram.connectionsBetween(at(boiler), at(radiators)).first()));

    // All down again: everything is shown.
    diagram.pFilter(DiagramFilter());
    // Filtering starts afresh on each call: the boxes the last filter hid come back without
    // another build().
    EXPECT_TRUE(hidden().isEmpty());
}

TEST_F(StructureFilter, ReleasingHeatKeepsTheOfficeReachedThroughTheCoolingCeiling)
{
    DiagramFilter filter;
    filter.heat = false;
    diagram.pFilter(filter);
    // The boiler is reached from the heat supply node alone, and the radiators and the driver
    // circuit from the boiler alone, so the three go together. The office stays because the
    // chiller reaches it by way of the ceiling circuit.
    EXPECT_FALSE(shown(boiler));
    EXPECT_FALSE(shown(radiators));
    EXPECT_FALSE(shown(driver));
    EXPECT_TRUE(shown(chiller));
    EXPECT_TRUE(shown(ceiling));
    EXPECT_TRUE(shown(office));
    EXPECT_TRUE(shown(serverRoom));
    // The absorption chiller hangs under the cooling supply node, which is down.
    EXPECT_TRUE(shown(absorber));
}

TEST_F(StructureFilter, AirTechnicsShowsWhatFeedsTheAirHandlingUnitsUpstream)
{
    TQDGUACS *airUnit = acsUnit("Zentrale RLT");
    TQDBasicCircuit *coil = newCircuit("TQDCircuitColdWaterAC", "Kühlregister");
    TQDGUCooling *coilChiller = coolingUnit("Kältemaschine RLT");
    TQDBasicCircuit *airCircuit = newCircuit("TQDCircuitColdAir", "Zuluft kalt");
    // The hall has no needs of its own and is served by the air circuit alone, so whether it is
    // shown depends on the air network.
    TQDZone *hall = newZone("Halle", 0, 0);
    ASSERT_TRUE(airUnit && coil && coilChiller && airCircuit && hall);
    link(coil, coilChiller);
    emission(coil, airUnit);
    link(airCircuit, airUnit);
    emission(airCircuit, hall);
    // SetUp has already built the diagram, but without these five objects.
    build();

    struct Case
    {
        const char *name;
        bool acs, acsTechnic;
        bool airUnitShown, coilShown, coilChillerShown, hallShown;
    };
    // The second and third cases differ in acsTechnic alone. With it the walk goes from the air
    // unit back against the lines, to the coil and on to its chiller; without it the whole air
    // network is hidden.
    const Case cases[] = {
        // Only the cold toggle up: the air supply reaches the hall; its unit's feeders come from upstream.
        {"Kälte aus", true, true, true, true, true, true},
        // Air supply up: the unit and its feeders come only from the upstream walk, the hall stays hidden.
        {"RLT - Versorgung aus", false, true, true, true, true, false},
        // Both up: nothing reaches the air network.
        {"beide RLT aus", false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DiagramFilter filter;
        // Off in each case. Otherwise the chiller of the coil would be reached from the cold
        // supply node, and the upstream walk would prove nothing.
        filter.cold = false;
        filter.acs = c.acs;
        filter.acsTechnic = c.acsTechnic;
        diagram.pFilter(filter);
        EXPECT_EQ(shown(airUnit), c.airUnitShown);
        EXPECT_EQ(shown(coil), c.coilShown);
        EXPECT_EQ(shown(coilChiller), c.coilChillerShown);
        EXPECT_EQ(shown(hall), c.hallShown);
    }
}

TEST_F(StructureFilter, AFileWhoseTechnicCircuitServesTheUnitFeedingItFiltersAndReturns)
{
    // A damaged file: the chilled-water circuit is fed by the chiller it serves, and the heating-water
    // circuit of the air-handling unit is fed by that unit itself.
    TQDGUACS *airUnit = acsUnit("Kreisgerät");
    TQDBasicCircuit *loop = newCircuit("TQDCircuitColdWaterAC", "Kreis im Kreis");
    TQDBasicCircuit *airLoop = newCircuit("TQDCircuitHeatWaterAC", "Register im Kreis");
    ASSERT_TRUE(airUnit && loop && airLoop);
    // The chiller feeds the loop and is served by it, so a walk along the lines comes back to
    // where it began. Unless it notices boxes it has already visited, it would not end, and the
    // test would hang instead of failing.
    link(loop, chiller);
    emission(loop, chiller);
    link(airLoop, airUnit);
    emission(airLoop, airUnit);
    build();

    // The values are given by position, so a change in the order of DiagramFilter's fields would
    // change these two cases without a word from the compiler.
    for (const DiagramFilter &filter : {DiagramFilter{true, true, true, true, false}, DiagramFilter{false, true, true, false, true}}) {
        diagram.pFilter(filter);
        EXPECT_TRUE(shown(airUnit));
        EXPECT_TRUE(shown(airLoop));
    }
    DiagramFilter heatOff;
    heatOff.heat = false;
    diagram.pFilter(heatOff);
    // The cold supply node still leads to the chiller and from there into its loop, which has to
    // be shown and left again.
    EXPECT_TRUE(shown(chiller));
    EXPECT_TRUE(shown(loop));
}

TEST_F(StructureFilter, ADoubleClickedNodeSwitchesTheLinesStartingThereOffAndOn)
{
    const int unit = at(boiler);
    // Reads the connections anew on each call, so the same lambda gives the state before and after
    // a toggle. The answers come in the order of the connections.
    const auto lines = [&] {
        QList<bool> drawn;
        for (const DiagramConnection &c : diagram.connections())
            if (c.from == unit)
                drawn.append(diagram.bDrawn(c));
        return drawn;
    };
    // The lines to the radiators and to the chiller's driver circuit start here; the supply line ends here.
    ASSERT_EQ(lines(), (QList<bool>{true, true}));
    // The invisible line from the supply node ends at the boiler. bDrawn() says yes for it
    // although it has no pen, since that answer concerns filter and toggle and not the pen style.
    const auto into = diagram.connectionsBetween(StructureDiagram::HeatSupply, unit);
    diagram.pToggleConnectionsOf(unit);
    EXPECT_EQ(lines(), (QList<bool>{false, false}));
    EXPECT_TRUE(diagram.bDrawn(*into.first()));
    // The same call switches back, so the state is kept for the node between calls. Here no box is
    // hidden, so the change in the answers comes from the toggle alone.
    diagram.pToggleConnectionsOf(unit);
    EXPECT_EQ(lines(), (QList<bool>{true, true}));
}

} // namespace
