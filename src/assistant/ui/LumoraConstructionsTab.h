#pragma once

#include "LumoraTab.h"

#include <QPointer>

class LumoraConstructionPanel;
class PageBinder;
class QMenu;
class TKXPropertyTree;
class TVLConstruction;
class TVLConstructionContainer;

// The assistant page's tab "&Aufbauten": the constructions of the selected part by group, the commands
// that add and delete one, and the panel of the selected construction. A part other than the main part
// may take the main part's constructions instead of its own.
class LumoraConstructionsTab : public LumoraTab
{
    Q_OBJECT
public:
    explicit LumoraConstructionsTab(QWidget *parent = nullptr);

    void pLoad(TVLProject *project, TVLBuildingPart *part) override;
    void pCommit() override;

    TKXPropertyTree *oGetTree() const { return m_tree; }
    LumoraConstructionPanel *oGetPanel() const { return m_panel; }
    // The construction of the tree's current row; nil for a group row or none.
    TVLConstruction *oGetSelected() const;
    void pSelect(TVLConstruction *construction);

    // A new construction in the folder of the group (the folder's single one is numbered first); it is
    // selected.
    void pInsert(int group);
    // Deletes the selected construction after the user's confirmation; a folder's last one is refused.
    void pDeleteSelected();

    static QString strLastOneText();

private:
    TVLConstructionContainer *oGetContainer() const;
    void pShowArea();
    void pFillTree();

    bool m_loading = false;
    PageBinder *m_binder;
    QPointer<TVLBuildingPart> m_part;
    QWidget *m_area;
    TKXPropertyTree *m_tree;
    LumoraConstructionPanel *m_panel;
    QMenu *m_insertMenu;
};
