#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

class QObject;
class TQDBasicCircuit;
class TQDObject;
class TQDStructurViewer;

// The colours of the diagram: each supply kind has its own, and the lines take the colour of the node they
// start at.
namespace DiagramColour {
inline const QColor red{255, 0, 0};
inline const QColor navy{0, 0, 128};
inline const QColor orange{255, 102, 0};
inline const QColor green{0, 128, 0};
inline const QColor grey{128, 128, 128};
inline const QColor lightGreen{153, 204, 0};
inline const QColor black{0, 0, 0};
}

enum class DiagramArrow { None, Circle, Solid };

// A box of the diagram: a column head, a supply kind, or a zone, circuit or generation unit.
struct DiagramNode
{
    QStringList lines;        // the text, one entry per line
    QRectF rect;
    QColor fontColour = DiagramColour::black;
    int parent = -1;          // the node it hangs under; -1 for a column head
    QPointer<TQDObject> object;
    bool rounded = false;     // model nodes: rounded corners and a border; the fixed nodes have neither
    bool visible = true;

    QString text() const { return lines.join(QStringLiteral("\r\n")); }
};

// A line between two boxes. Its ends are given in percent of each box (0/0 top left, 100/100 bottom right).
struct DiagramConnection
{
    int from = -1;
    int to = -1;
    QPointF fromAt;
    QPointF toAt;
    Qt::PenStyle line = Qt::SolidLine;   // Qt::NoPen: only the arrows are drawn
    QColor colour = DiagramColour::black;
    int width = 1;
    DiagramArrow startArrow = DiagramArrow::None;
    DiagramArrow endArrow = DiagramArrow::None;
    int startSize = 0;
    int endSize = 0;
    QColor startColour = DiagramColour::black;
    QColor endColour = DiagramColour::black;
    bool visible = true;   // switched by a double click on the node it starts at
};

// Which supply kinds the filter buttons keep ("down" = true).
struct DiagramFilter
{
    bool heat = true;
    bool dhw = true;
    bool cold = true;
    bool acs = true;
    bool acsTechnic = true;

    bool bAllDown() const { return heat && dhw && cold && acs && acsTechnic; }
};

// The plant of a building as a diagram: four columns (zones, distribution circuits, generation units,
// technic circuits) of boxes, marks on each zone for what it needs, and lines from each unit to the
// circuits it feeds, from each circuit to the zones it serves and between technic circuits and the units
// they serve. It computes every box, text, line and colour and the filter walks; drawing is the view's.
class StructureDiagram
{
public:
    // The fixed nodes, in the order they are made.
    enum Fixed { ZonesRoot, UnitsRoot, HeatSupply, ColdSupply, DHWSupply, ACSSupply, CircuitsRoot, TechnicRoot };

    static constexpr int kColumnGap = 50;
    static constexpr int kChildIndent = 19;   // where a new child is first placed, right of its parent
    static constexpr int kNodeHeight = 80;
    static constexpr int kLineHeight = 14;
    static constexpr int kTallFrom = 6;       // lines from which a unit or circuit grows beyond the height
    static constexpr int kWrapWidth = 24;
    static constexpr int kVerticalGap = 10;
    static constexpr int kArrowSize = 8;

    // The font of every text of the diagram; its lines are kLineHeight apart.
    static QFont font();
    // The width of a column for a view of that width: (width - scroll bar - 8 - 3 gaps) div 4. Narrow
    // views give narrow (even overlapping) columns; there is no minimum.
    static int iColumnWidth(int viewWidth, int scrollBarExtent);
    // The text broken into lines of at most the width, after a tab, blank or hyphen; a word longer than the
    // width stays whole. Line breaks of the text are kept; blanks at a break are dropped.
    static QStringList wrap(const QString &text, int width = kWrapWidth);

    // Empties the diagram and makes the column heads and supply nodes for that column width.
    void pPrepare(int columnWidth);
    // Adds the viewer's zones, units, circuits and technic circuits with their lines (nothing without one).
    void pLoadFromObject(const TQDStructurViewer *viewer);

    // Shows every node, or keeps the networks of the supply kinds the filter keeps.
    void pFilter(const DiagramFilter &filter);
    void pShowAll();
    // Shows or hides every line that starts at the node.
    void pToggleConnectionsOf(int node);

    const QList<DiagramNode> &nodes() const { return m_nodes; }
    const QList<DiagramConnection> &connections() const { return m_connections; }
    int iColumnWidth() const { return m_width; }
    int iFixed(Fixed which) const { return int(which); }
    const DiagramNode &fixed(Fixed which) const { return m_nodes.at(int(which)); }
    // The node that carries the object; -1 for none.
    int iNodeOf(const QObject *object) const;
    // The connections from one node to another, in the order they were made.
    QList<const DiagramConnection *> connectionsBetween(int from, int to) const;
    // The ends of a connection on the diagram.
    QPointF startPoint(const DiagramConnection &connection) const;
    QPointF endPoint(const DiagramConnection &connection) const;
    // A connection is drawn when it is switched on and both its nodes are shown.
    bool bDrawn(const DiagramConnection &connection) const;
    // The area every node lies in.
    QRectF boundingRect() const;

private:
    int addFixed(const QString &caption, qreal x, const QColor &colour, int parent);
    int addModelNode(TQDObject *object, int parent, const QColor &colour, bool mayGrow);
    int addConnection(int from, int to, QPointF fromAt, QPointF toAt);
    // The model node whose object has this GUID; -1 for none or an empty GUID.
    int iNodeOfGuid(const QString &guid) const;
    void pAddZones(const TQDStructurViewer *viewer);
    void pAddGenerationUnits(const TQDStructurViewer *viewer);
    void pAddCircuits(const TQDStructurViewer *viewer);
    void pAddTechnicCircuits(const TQDStructurViewer *viewer);
    void pAddCircuitNode(TQDBasicCircuit *circuit, int root, const QColor &font, qreal height, bool technic);
    void pStyleConnections();
    void pLayout();
    qreal pLayoutChildren(int parent, qreal top);
    bool bIsSupply(int node) const { return node >= HeatSupply && node <= ACSSupply; }
    void pShowDownstream(int node, QSet<int> &walked);
    void pShowUpstream(int node, QSet<int> &walked);

    QList<DiagramNode> m_nodes;
    QList<DiagramConnection> m_connections;
    int m_width = 0;
};
