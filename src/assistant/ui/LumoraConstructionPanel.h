#pragma once

#include <QGroupBox>
#include <QPointer>

class PageBinder;
class QComboBox;
class QMenu;
class TKXDBObject;
class TQDBuilding;
class TVLConstruction;

// The panel of one assistant construction on the "&Aufbauten" tab: how its U value is found (table,
// linked project construction, direct input), its added insulation, age class and design. Its title names
// the construction. Every input writes the construction at once.
class LumoraConstructionPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit LumoraConstructionPanel(QWidget *parent = nullptr);

    // Shows the construction; nil empties and disables the panel.
    void pLoad(TVLConstruction *construction);
    TVLConstruction *oGetConstruction() const { return m_construction.data(); }

    static QString strTitle(const TVLConstruction *construction);

signals:
    // An input changed the construction (its U value may have changed).
    void constructionChanged();

private:
    // Which inputs the construction's type and approach offer.
    void pApplyRules();
    void pFillProjectConstructions();
    void pFillMenu();
    void pLink(TKXDBObject *projectConstruction);
    void pAfterChange();
    bool bIsWindow() const;
    TQDBuilding *oGetBuilding() const;
    // The building's project constructions the list offers: transparent ones for a window.
    QList<TKXDBObject *> projectConstructions() const;

    PageBinder *m_binder;
    QPointer<TVLConstruction> m_construction;
    QComboBox *m_projectList;
    QMenu *m_menu;
    bool m_loading = false;
};
