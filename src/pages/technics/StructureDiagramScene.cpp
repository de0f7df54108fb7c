#include "StructureDiagramScene.h"

#include "StructureDiagram.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr qreal kCornerRadius = 8;
constexpr qreal kTextIndent = 4;

class NodeItem : public QGraphicsItem
{
public:
    NodeItem(const StructureDiagram &diagram, int index) : m_diagram(diagram), m_index(index) {}

    QRectF boundingRect() const override { return node().rect.adjusted(-1, -1, 1, 1); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const DiagramNode &box = node();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (box.rounded) {
            painter->setPen(QPen(DiagramColour::black, 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(box.rect, kCornerRadius, kCornerRadius);
        }
        painter->setFont(StructureDiagram::font());
        painter->setPen(box.fontColour);
        const qreal top = box.rect.top() + 3;
        for (int i = 0; i < box.lines.size(); ++i) {
            const QRectF line(box.rect.left() + kTextIndent, top + i * StructureDiagram::kLineHeight,
                              box.rect.width() - 2 * kTextIndent, StructureDiagram::kLineHeight);
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, box.lines.at(i));
        }
        painter->restore();
    }
    int index() const { return m_index; }

private:
    const DiagramNode &node() const { return m_diagram.nodes().at(m_index); }
    const StructureDiagram &m_diagram;
    int m_index;
};

class ConnectionItem : public QGraphicsItem
{
public:
    ConnectionItem(const StructureDiagram &diagram, int index) : m_diagram(diagram), m_index(index) {}

    QRectF boundingRect() const override
    {
        const DiagramConnection &c = connection();
        const qreal margin = StructureDiagram::kArrowSize + 2;
        return QRectF(m_diagram.startPoint(c), m_diagram.endPoint(c)).normalized().adjusted(-margin, -margin, margin, margin);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const DiagramConnection &c = connection();
        const QPointF start = m_diagram.startPoint(c);
        const QPointF end = m_diagram.endPoint(c);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (c.line != Qt::NoPen) {
            painter->setPen(QPen(c.colour, c.width, c.line));
            painter->drawLine(start, end);
        }
        drawArrow(painter, c.startArrow, c.startSize, c.startColour, start, end);
        drawArrow(painter, c.endArrow, c.endSize, c.endColour, end, start);
        painter->restore();
    }

private:
    // An arrow head at the point, pointing away from the other end of the line.
    static void drawArrow(QPainter *painter, DiagramArrow arrow, int size, const QColor &colour, QPointF at, QPointF from)
    {
        if (arrow == DiagramArrow::None || size <= 0)
            return;
        painter->setPen(QPen(colour, 1));
        painter->setBrush(colour);
        if (arrow == DiagramArrow::Circle) {
            painter->drawEllipse(at, size / 2.0, size / 2.0);
            return;
        }
        const QLineF line(at, from);
        if (line.length() <= 0)
            return;
        const QPointF unit = (from - at) / line.length();
        const QPointF normal(-unit.y(), unit.x());
        const QPointF base = at + unit * size;
        painter->drawPolygon(QPolygonF{at, base + normal * size / 2.0, base - normal * size / 2.0});
    }
    const DiagramConnection &connection() const { return m_diagram.connections().at(m_index); }
    const StructureDiagram &m_diagram;
    int m_index;
};

} // namespace

StructureDiagramScene::StructureDiagramScene(const StructureDiagram &diagram, QObject *parent)
    : QGraphicsScene(parent), m_diagram(diagram)
{
    setBackgroundBrush(Qt::white);
}

void StructureDiagramScene::pBuild()
{
    clear();
    m_nodeItems.clear();
    m_connectionItems.clear();
    for (int i = 0; i < m_diagram.connections().size(); ++i) {
        auto *item = new ConnectionItem(m_diagram, i);
        addItem(item);
        m_connectionItems.append(item);
    }
    for (int i = 0; i < m_diagram.nodes().size(); ++i) {
        auto *item = new NodeItem(m_diagram, i);
        item->setZValue(1);
        addItem(item);
        m_nodeItems.append(item);
    }
    setSceneRect(pictureArea());
    pRefresh();
}

void StructureDiagramScene::pRefresh()
{
    for (int i = 0; i < m_nodeItems.size(); ++i)
        m_nodeItems.at(i)->setVisible(m_diagram.nodes().at(i).visible);
    for (int i = 0; i < m_connectionItems.size(); ++i)
        m_connectionItems.at(i)->setVisible(m_diagram.bDrawn(m_diagram.connections().at(i)));
    update();
}

int StructureDiagramScene::iNodeAt(const QPointF &point) const
{
    for (QGraphicsItem *item : items(point))
        if (auto *node = dynamic_cast<NodeItem *>(item); node && node->isVisible())
            return node->index();
    return -1;
}

QRectF StructureDiagramScene::pictureArea() const
{
    return m_diagram.boundingRect().adjusted(-10, -10, 10, 10);
}

void StructureDiagramScene::pRenderPicture(QPainter &painter, const QRectF &target)
{
    render(&painter, target, pictureArea(), Qt::KeepAspectRatio);
}

// ---- view -----------------------------------------------------------------------------------------------

StructureDiagramView::StructureDiagramView(QWidget *parent) : QGraphicsView(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
}

void StructureDiagramView::pResetView()
{
    resetTransform();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void StructureDiagramView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const auto *diagram = qobject_cast<StructureDiagramScene *>(scene());
    const int node = diagram ? diagram->iNodeAt(mapToScene(event->position().toPoint())) : -1;
    if (node >= 0)
        emit nodeDoubleClicked(node);
    else
        pResetView();
    event->accept();
}

#include "moc_StructureDiagramScene.cpp"
