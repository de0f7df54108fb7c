#include "StructureDiagram.h"

#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDGenerationUnit.h"
#include "TQDStructurViewer.h"
#include "TQDTechnic.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool isBreakBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isBreak(QChar c)
{
    return isBreakBlank(c) || c == QLatin1Char('-');
}

QString trimmedEnd(QString text)
{
    while (!text.isEmpty() && isBreakBlank(text.back()))
        text.chop(1);
    return text;
}

QString trimmedStart(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBreakBlank(text.at(i)))
        ++i;
    return text.mid(i);
}

// What a circuit of exactly that class looks like: its font colour and the height of its lines in
// percent of the box.
struct CircuitLook
{
    const char *className;
    QColor colour;
    qreal height;
};

const CircuitLook kCircuitLooks[] = {
    {"TQDCircuitHeat", DiagramColour::red, 17},
    {"TQDCircuitCold", DiagramColour::navy, 33},
    {"TQDCircuitDHW", DiagramColour::orange, 50},
    {"TQDCircuitHeatAir", DiagramColour::red, 67},
    {"TQDCircuitColdAir", DiagramColour::lightGreen, 83},
};

const CircuitLook kTechnicLooks[] = {
    {"TQDCircuitHeatWaterAC", DiagramColour::red, 20},
    {"TQDCircuitColdWaterAC", DiagramColour::navy, 80},
};

template <std::size_t N>
CircuitLook lookOf(const QObject *circuit, const CircuitLook (&looks)[N])
{
    for (const CircuitLook &look : looks)
        if (ClassRegistry::bIsExactly(circuit, look.className))
            return look;
    return {"", DiagramColour::black, 50};
}

// Every circuit of the circuit lists below the root (nothing without a root), in model order.
template <class Visit>
void forEachCircuit(const TKXDBObject *root, Visit visit)
{
    if (!root)
        return;
    for (TKXDBObject *list : root->children()) {
        if (!qobject_cast<TQDBasicCircuits *>(list))
            continue;
        for (TKXDBObject *child : list->children())
            if (auto *circuit = qobject_cast<TQDBasicCircuit *>(child))
                visit(circuit);
    }
}

} // namespace

QFont StructureDiagram::font()
{
    QFont font;
    font.setPixelSize(11);
    return font;
}

int StructureDiagram::iColumnWidth(int viewWidth, int scrollBarExtent)
{
    // C++ integer division rounds toward zero, as the columns need for a very narrow view too.
    return (viewWidth - scrollBarExtent - 8 - 3 * kColumnGap) / 4;
}

QStringList StructureDiagram::wrap(const QString &text, int width)
{
    QStringList lines;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &paragraph : text.split(lineBreak)) {
        QString rest = trimmedStart(paragraph);
        while (rest.size() > width) {
            // The last break that keeps the line within the width: a blank may stand just behind it, as it
            // is dropped; a hyphen stays on the line.
            qsizetype at = -1;
            for (qsizetype i = std::min<qsizetype>(width, rest.size() - 1); i > 0 && at < 0; --i)
                if (isBreakBlank(rest.at(i)) || (rest.at(i) == QLatin1Char('-') && i < width))
                    at = i;
            // A word longer than the width stays whole, up to its first break.
            for (qsizetype i = width; at < 0 && i < rest.size(); ++i)
                if (isBreak(rest.at(i)))
                    at = i;
            if (at < 0)
                break;
            lines.append(trimmedEnd(rest.left(at + 1)));
            rest = trimmedStart(rest.mid(at + 1));
        }
        rest = trimmedEnd(rest);
        if (!rest.isEmpty())
            lines.append(rest);
    }
    return lines;
}

// ---- building -------------------------------------------------------------------------------------------

void StructureDiagram::pPrepare(int columnWidth)
{
    m_nodes.clear();
    m_connections.clear();
    m_width = columnWidth;
    const qreal w = columnWidth;
    addFixed(QStringLiteral("Zonen"), 1, DiagramColour::black, -1);
    const int units = addFixed(QStringLiteral("Erzeugungseinheiten"), 2 * w + 2 * kColumnGap, DiagramColour::black, -1);
    addFixed(QStringLiteral("EE Wärme"), 0, DiagramColour::red, units);
    addFixed(QStringLiteral("EE Kälte"), 0, DiagramColour::navy, units);
    addFixed(QStringLiteral("EE Warmwasser"), 0, DiagramColour::orange, units);
    addFixed(QStringLiteral("RLT"), 0, DiagramColour::green, units);
    addFixed(QStringLiteral("Kreise"), w + kColumnGap, DiagramColour::black, -1);
    addFixed(QStringLiteral("Technikkreise"), 3 * w + 3 * kColumnGap, DiagramColour::black, -1);
    pLayout();
}

void StructureDiagram::pLoadFromObject(const TQDStructurViewer *viewer)
{
    if (!viewer)
        return;
    pAddZones(viewer);
    pAddGenerationUnits(viewer);
    pAddCircuits(viewer);
    pAddTechnicCircuits(viewer);
    pStyleConnections();
    pLayout();
}

int StructureDiagram::addFixed(const QString &caption, qreal x, const QColor &colour, int parent)
{
    DiagramNode node;
    node.lines = QStringList{caption};
    node.fontColour = colour;
    node.parent = parent;
    const QFontMetricsF metrics(font());
    const qreal left = parent >= 0 ? m_nodes.at(parent).rect.left() : x;
    node.rect = QRectF(left, 0, metrics.horizontalAdvance(caption) + 8, kLineHeight + 6);
    m_nodes.append(node);
    return int(m_nodes.size()) - 1;
}

int StructureDiagram::addModelNode(TQDObject *object, int parent, const QColor &colour, bool mayGrow)
{
    DiagramNode node;
    node.object = object;
    node.parent = parent;
    node.fontColour = colour;
    node.rounded = true;
    node.lines = wrap(object->GetaName()) + wrap(object->strGetSummary());
    // The box reaches from the column's left edge to where a new child is first placed, plus a column.
    const qreal left = m_nodes.at(parent).rect.left();
    const qreal right = left + kChildIndent + m_width;
    const int lineCount = int(node.lines.size());
    const qreal height = mayGrow && lineCount >= kTallFrom ? qreal(kLineHeight * lineCount) : qreal(kNodeHeight);
    node.rect = QRectF(left, 0, right - left, height);
    m_nodes.append(node);
    return int(m_nodes.size()) - 1;
}

int StructureDiagram::addConnection(int from, int to, QPointF fromAt, QPointF toAt)
{
    DiagramConnection connection;
    connection.from = from;
    connection.to = to;
    connection.fromAt = fromAt;
    connection.toAt = toAt;
    m_connections.append(connection);
    return int(m_connections.size()) - 1;
}

int StructureDiagram::iNodeOfGuid(const QString &guid) const
{
    if (guid.isEmpty())
        return -1;
    for (int i = 0; i < m_nodes.size(); ++i)
        if (const TQDObject *object = m_nodes.at(i).object.data(); object && object->GetaGUID() == guid)
            return i;
    return -1;
}

int StructureDiagram::iNodeOf(const QObject *object) const
{
    if (!object)
        return -1;
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes.at(i).object.data() == object)
            return i;
    return -1;
}

void StructureDiagram::pAddZones(const TQDStructurViewer *viewer)
{
    const TQDZones *zones = viewer->oGetZones();
    if (!zones)
        return;
    for (TKXDBObject *child : zones->children()) {
        if (!bIsExactlyA<TQDZone>(child))
            continue;
        auto *zone = static_cast<TQDZone *>(child);
        const int node = addModelNode(zone, ZonesRoot, DiagramColour::black, false);
        // A need is a line without pen from the supply node, with only a circle at the zone's end.
        auto mark = [&](int from, const QColor &colour, qreal height) {
            DiagramConnection &c = m_connections[addConnection(from, node, {100, height}, {95, height})];
            c.line = Qt::NoPen;
            c.endArrow = DiagramArrow::Circle;
            c.endSize = kArrowSize;
            c.endColour = colour;
            c.colour = colour;
        };
        const int statics = int(zone->GeteConditioningByStaticSystems());
        if (statics == 1 || statics == 3)
            mark(HeatSupply, DiagramColour::red, 17);
        if (statics == 2 || statics == 3)
            mark(ColdSupply, DiagramColour::navy, 33);
        if (zone->bHasDHWDemand())
            mark(DHWSupply, DiagramColour::orange, 50);
        const int air = int(zone->GeteAirConditioning());
        if (air != 0)
            mark(ACSSupply, air == 1 ? DiagramColour::grey : DiagramColour::red, 67);
        if (air == 3)
            mark(node, DiagramColour::lightGreen, 83);
    }
}

void StructureDiagram::pAddGenerationUnits(const TQDStructurViewer *viewer)
{
    const TQDGenerationUnits *units = viewer->oGetGenerationUnits();
    if (!units)
        return;
    const struct
    {
        const char *className;
        Fixed supply;
    } kinds[] = {{"TQDGUHeating", HeatSupply}, {"TQDGUDHW", DHWSupply}, {"TQDGUCooling", ColdSupply}, {"TQDGUACS", ACSSupply}};
    for (TKXDBObject *list : units->children())
        for (TKXDBObject *child : list->children())
            for (const auto &kind : kinds) {
                if (!ClassRegistry::bIsExactly(child, kind.className))
                    continue;
                const int supply = int(kind.supply);
                const int node = addModelNode(static_cast<TQDObject *>(child), supply, m_nodes.at(supply).fontColour, true);
                DiagramConnection &c = m_connections[addConnection(supply, node, {100, 50}, {0, 50})];
                c.line = Qt::NoPen;
                break;
            }
}

void StructureDiagram::pAddCircuitNode(TQDBasicCircuit *circuit, int root, const QColor &font, qreal height, bool technic)
{
    const int node = addModelNode(circuit, root, font, true);
    const Qt::PenStyle pattern = technic ? Qt::DashLine : Qt::SolidLine;
    // The lines end only at units and zones: a link or emission naming anything else draws nothing.
    auto unitNode = [this](const QString &guid) {
        const int found = iNodeOfGuid(guid);
        return found >= 0 && bIsSupply(m_nodes.at(found).parent) ? found : -1;
    };
    auto zoneNode = [this](const QString &guid) {
        const int found = iNodeOfGuid(guid);
        return found >= 0 && m_nodes.at(found).parent == ZonesRoot ? found : -1;
    };
    if (const auto *links = circuit->oGetChildOfClass<TQDLinkedGUs>(true))
        for (TKXDBObject *child : links->children()) {
            if (!bIsExactlyA<TQDLinkedGenerator>(child))
                continue;
            const int unit = unitNode(static_cast<TQDLinkedGenerator *>(child)->GetaLinkedGuid());
            if (unit < 0)
                continue;
            const int made = technic ? addConnection(unit, node, {100, 50}, {-1, height})
                                     : addConnection(unit, node, {0, 50}, {101, height});
            m_connections[made].line = pattern;
        }
    const auto *emissions = circuit->oGetChildOfClass<TQDCircuitEmissions>(false);
    if (!emissions)
        return;
    for (TKXDBObject *child : emissions->children()) {
        int target = -1;
        if (technic) {
            if (const auto *emission = qobject_cast<TQDCircuitEmissionWaterForAC *>(child))
                target = unitNode(emission->GetaDemandACS());
        } else if (const auto *emission = qobject_cast<TQDCircuitEmission *>(child)) {
            target = zoneNode(emission->GetaDemandZone());
        }
        if (target >= 0)
            m_connections[addConnection(node, target, {0, 50}, {101, height})].line = pattern;
    }
}

void StructureDiagram::pAddCircuits(const TQDStructurViewer *viewer)
{
    forEachCircuit(viewer->oGetCircuits(), [this](TQDBasicCircuit *circuit) {
        const CircuitLook look = lookOf(circuit, kCircuitLooks);
        pAddCircuitNode(circuit, CircuitsRoot, look.colour, look.height, false);
    });
}

void StructureDiagram::pAddTechnicCircuits(const TQDStructurViewer *viewer)
{
    forEachCircuit(viewer->oGetTechnicCircuits(), [this](TQDBasicCircuit *circuit) {
        const CircuitLook look = lookOf(circuit, kTechnicLooks);
        pAddCircuitNode(circuit, TechnicRoot, look.colour, look.height, true);
    });
}

void StructureDiagram::pStyleConnections()
{
    for (DiagramConnection &c : m_connections) {
        if (bIsSupply(c.from) || bIsSupply(c.to) || c.from == c.to)
            continue;
        const QColor colour = m_nodes.at(c.from).fontColour;
        c.colour = colour;
        c.startColour = colour;
        c.endColour = colour;
        c.width = 1;
        c.startArrow = DiagramArrow::Circle;
        c.startSize = kArrowSize;
        c.endArrow = DiagramArrow::Solid;
        c.endSize = kArrowSize;
    }
}

// Children stand below their parent, one under the other in the order they were made, each followed by
// its own children.
void StructureDiagram::pLayout()
{
    for (int i = 0; i < m_nodes.size(); ++i)
        if (m_nodes.at(i).parent < 0)
            pLayoutChildren(i, m_nodes.at(i).rect.bottom() + kVerticalGap);
}

qreal StructureDiagram::pLayoutChildren(int parent, qreal top)
{
    qreal cursor = top;
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).parent != parent)
            continue;
        m_nodes[i].rect.moveTop(cursor);
        cursor = pLayoutChildren(i, m_nodes.at(i).rect.bottom() + kVerticalGap);
    }
    return cursor;
}

// ---- showing ----------------------------------------------------------------------------------------------

void StructureDiagram::pShowAll()
{
    for (DiagramNode &node : m_nodes)
        node.visible = true;
}

void StructureDiagram::pFilter(const DiagramFilter &filter)
{
    if (filter.bAllDown()) {
        pShowAll();
        return;
    }
    for (DiagramNode &node : m_nodes)
        node.visible = false;
    for (Fixed root : {UnitsRoot, ZonesRoot, CircuitsRoot, TechnicRoot})
        m_nodes[root].visible = true;
    m_nodes[HeatSupply].visible = filter.heat;
    m_nodes[DHWSupply].visible = filter.dhw;
    m_nodes[ColdSupply].visible = filter.cold;
    m_nodes[ACSSupply].visible = filter.acs;
    // Each node is walked once: the links come from the project file, and a damaged one could close a
    // circle (a technic circuit serving the unit that feeds it).
    QSet<int> walked;
    for (Fixed supply : {HeatSupply, DHWSupply, ColdSupply, ACSSupply})
        pShowDownstream(supply, walked);
    if (filter.acsTechnic) {
        QSet<int> walkedUp;
        for (int i = 0; i < m_nodes.size(); ++i)
            if (m_nodes.at(i).parent == ACSSupply) {
                m_nodes[i].visible = true;
                pShowUpstream(i, walkedUp);
            }
    }
    for (Fixed supply : {HeatSupply, DHWSupply, ColdSupply, ACSSupply})
        m_nodes[supply].visible = true;
}

void StructureDiagram::pShowDownstream(int node, QSet<int> &walked)
{
    const DiagramNode &here = m_nodes.at(node);
    // A node reached under a hidden supply node is shown, but its network is not followed.
    if (!here.visible || (here.parent >= 0 && !m_nodes.at(here.parent).visible) || walked.contains(node))
        return;
    walked.insert(node);
    for (const DiagramConnection &c : std::as_const(m_connections)) {
        if (c.from != node || c.to == node)
            continue;
        m_nodes[c.to].visible = true;
        pShowDownstream(c.to, walked);
    }
}

void StructureDiagram::pShowUpstream(int node, QSet<int> &walked)
{
    if (!m_nodes.at(node).visible || walked.contains(node))
        return;
    walked.insert(node);
    for (const DiagramConnection &c : std::as_const(m_connections)) {
        if (c.to != node || c.from == node)
            continue;
        m_nodes[c.from].visible = true;
        pShowUpstream(c.from, walked);
    }
}

void StructureDiagram::pToggleConnectionsOf(int node)
{
    for (DiagramConnection &c : m_connections)
        if (c.from == node)
            c.visible = !c.visible;
}

// ---- geometry ---------------------------------------------------------------------------------------------

QList<const DiagramConnection *> StructureDiagram::connectionsBetween(int from, int to) const
{
    QList<const DiagramConnection *> found;
    for (const DiagramConnection &c : m_connections)
        if (c.from == from && c.to == to)
            found.append(&c);
    return found;
}

static QPointF pointIn(const QRectF &rect, QPointF percent)
{
    return {rect.left() + rect.width() * percent.x() / 100.0, rect.top() + rect.height() * percent.y() / 100.0};
}

QPointF StructureDiagram::startPoint(const DiagramConnection &connection) const
{
    return pointIn(m_nodes.at(connection.from).rect, connection.fromAt);
}

QPointF StructureDiagram::endPoint(const DiagramConnection &connection) const
{
    return pointIn(m_nodes.at(connection.to).rect, connection.toAt);
}

bool StructureDiagram::bDrawn(const DiagramConnection &connection) const
{
    return connection.visible && m_nodes.at(connection.from).visible && m_nodes.at(connection.to).visible;
}

QRectF StructureDiagram::boundingRect() const
{
    QRectF area;
    for (const DiagramNode &node : m_nodes)
        area = area.united(node.rect);
    return area;
}
