#pragma once

#include "LumoraTab.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class TKXPropertyTree;
class TVLSurface;

// The assistant page's tab "Erzeugte Flächen": the surfaces made from the selected part with their
// openings, areas and U values, and the construction of the selected surface, chosen among its folder's.
// Showing the tab builds the part's surfaces again.
class LumoraSurfacesTab : public LumoraTab
{
    Q_OBJECT
public:
    explicit LumoraSurfacesTab(QWidget *parent = nullptr);

    void pLoad(TVLProject *project, TVLBuildingPart *part) override;

    TKXPropertyTree *oGetTree() const { return m_tree; }
    // The surface (or opening) of the tree's current row; nil for none.
    TVLSurface *oGetSelected() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Rebuilds the part and shows its surfaces.
    void pShowSurfaces();
    void pShowSelected();
    void pChooseConstruction(int index);

    bool m_loading = false;
    QPointer<TVLBuildingPart> m_part;
    TKXPropertyTree *m_tree;
    QLineEdit *m_name;
    QComboBox *m_constructions;
};
