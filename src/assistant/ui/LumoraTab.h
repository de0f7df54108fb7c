#pragma once

#include <QWidget>

class TPanelBCViewerD3D;
class TVLBuildingPart;
class TVLProject;

// One tab of the modelling assistant's page over the selected building part. The page loads every tab when
// the selection or the project changes and commits them when it is left; while the project is locked the page
// disables the tabs' contents itself.
class LumoraTab : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // part: the selected part, null when the project has none selected.
    virtual void pLoad(TVLProject *project, TVLBuildingPart *part) = 0;
    // Writes pending edits into the part.
    virtual void pCommit() {}

    // The page's three-dimensional view; null in tests and where the page made none.
    void setView(TPanelBCViewerD3D *view) { m_view = view; }
    TPanelBCViewerD3D *view() const { return m_view; }

signals:
    // An edit changed the part's body: the page shows it again and refreshes its totals.
    void partChanged();

protected:
    TPanelBCViewerD3D *m_view = nullptr;
};
