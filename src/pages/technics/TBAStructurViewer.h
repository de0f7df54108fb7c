#pragma once

#include "StructureDiagram.h"
#include "TBAQDBasicFrameObject.h"
#include "TFrameQDParent.h"

class QToolBar;
class QToolButton;
class StructureDiagramScene;
class StructureDiagramView;

// Adapter of the structure viewer: one page for every variant, made once and rebuilt on every showing.
class TBAStructurViewer : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAStructurViewer(QObject *owner = nullptr);

    QString strGetGUIName() const override;
    class TFrameQDGuiStructurViewer *oGetPage() const;

protected:
    void pInit() override;
};

// The plant of a variant as one diagram: zones, distribution circuits, generation units and technic
// circuits in four columns with their connections and the zones' needs. Five toggles reduce it to the
// networks of chosen supply kinds; it can be saved as a picture and printed. It changes nothing.
class TFrameQDGuiStructurViewer : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiStructurViewer(QWidget *parent, TKXBAObject *adapter);

    // Empties the diagram and makes its fixed nodes for the view's width.
    void pPrepare() override;
    // The viewer's zones, units, circuits and technic circuits; every node shown whatever the toggles say.
    void pLoadFromObject() override;

    // The filter toggles' click: keeps the networks of the supply kinds whose toggles are down.
    void AdvToolBarButtonHeatClick();
    // Saves the diagram as a picture: the file dialog chooses the file, its ending the kind (SVG, PDF, PNG).
    void AdvToolBarButton2Click();
    // Prints the diagram on the printer the printer service sets up.
    void AdvToolBarButton_PrintClick();
    // A node's double click: shows or hides the connections that start at it.
    void TreeNodeShapeDblClick(int node);

    // Writes the diagram to the file, in the kind its ending names ("svg", "pdf" or "png"); false when the
    // ending names none of them or the file cannot be written.
    bool bSavePicture(const QString &fileName);

    const StructureDiagram &diagram() const { return m_diagram; }
    StructureDiagramView *oGetView() const { return m_view; }
    StructureDiagramScene *oGetScene() const { return m_scene; }
    QToolButton *oGetToggle(const QString &name) const;

private:
    DiagramFilter currentFilter() const;
    QToolButton *addToggle(QToolBar *bar, const char *name, const QString &caption);

    StructureDiagram m_diagram;
    StructureDiagramScene *m_scene;
    StructureDiagramView *m_view;
    QList<QToolButton *> m_toggles;
};
