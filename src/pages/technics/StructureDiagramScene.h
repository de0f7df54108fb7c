#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>

class QGraphicsItem;
class StructureDiagram;

// Draws a structure diagram: one item per node and per connection, shown as the diagram says. It draws only;
// every position, text and colour comes from the diagram.
class StructureDiagramScene : public QGraphicsScene
{
    Q_OBJECT
public:
    StructureDiagramScene(const StructureDiagram &diagram, QObject *parent = nullptr);

    // Makes the items anew for the diagram as it is now.
    void pBuild();
    // Shows and hides the items as the diagram's nodes and connections are shown now.
    void pRefresh();
    // The node whose box is drawn at the point; -1 for none.
    int iNodeAt(const QPointF &point) const;
    // The diagram's area with a margin: what a picture or print of it holds.
    QRectF pictureArea() const;
    // Draws the diagram's area into the target of the painter (whole device when the target is empty).
    void pRenderPicture(QPainter &painter, const QRectF &target = QRectF());

private:
    const StructureDiagram &m_diagram;
    QList<QGraphicsItem *> m_nodeItems;
    QList<QGraphicsItem *> m_connectionItems;
};

// The view of the diagram: a double click on a node tells the page; one elsewhere resets zoom and offsets.
class StructureDiagramView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StructureDiagramView(QWidget *parent = nullptr);

    // No zoom and the diagram's top left corner in view.
    void pResetView();

signals:
    void nodeDoubleClicked(int node);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
