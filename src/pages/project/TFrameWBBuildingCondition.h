#pragma once

#include "OwnedEnumerations.h"
#include "TFrameQDParent.h"

#include <QPointer>

#include <functional>

class PageBinder;
class QAction;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolButton;
class TKXBPConstruction;
class TKXWBKernelProfile;
class TQDBuilding;
class TQDZone;

// The building page of a residential project: the building, its single zone and the zone's residential
// profile on one page. The general data of the dwelling, the thermal boundary conditions, geometry and
// volumes with their default ratios, ventilation and gains, the lower building closure, and the lists of the
// project's opaque and transparent constructions. Each of the three objects has its own binding table.
class TFrameWBBuildingCondition : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameWBBuildingCondition(QWidget *parent, TKXBAObject *adapter);
    ~TFrameWBBuildingCondition() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDBuilding *oGetBuilding() const;
    TQDZone *oGetZone() const;
    TKXWBKernelProfile *oGetProfile() const;
    QAction *oGetPostAction() const { return m_post; }
    QMenu *oGetPopup() const { return m_popup; }
    QTableWidget *oGetConstructionGrid() const { return m_constructionGrid; }
    QWidget *oGetLowerClosureTab() const { return m_groundTab; }
    QWidget *oGetConstructionTab() const { return m_constructionTab; }
    QWidget *oGetTransparentTab() const { return m_transparentTab; }

    // One row per construction of the building's collection.
    void pLoadConstructions();

private:
    void buildConditionTab(QWidget *tab);
    void buildGeometryTab(QWidget *tab);
    void buildProfileTab(QWidget *tab);
    void buildGroundTab(QWidget *tab);
    void buildConstructionTab(QWidget *tab);
    QWidget *newTab(const char *name, const QString &caption);
    QWidget *toolBar(QWidget *tab, const char *postName, const char *menuName);
    void connectSaveState();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void pRemember();
    void pFillCombos();
    void pShowLowerClosureTab(bool visible);
    void pShowTransparentConstructions();
    void pLeaveFocusedField();
    void pPost();
    void OnWritten(QWidget *control);

    // The rules of the page.
    void pCWirkRule();
    void pThermalBridgeRule();
    void pVentilationRule();
    void pOutdoorAirRule();
    void pSystemAirRule();
    void pNetVolumeRule();
    void pDefaultNetVolume();
    void pGrossVolumeRule();
    void pGroundRule();
    void pOrientationRule();
    void pRunCalculator(const std::function<void(TQDZone *)> &calculator, bool net);

    // The opaque constructions.
    TKXBPConstruction *oSelectedConstruction() const;
    void pAddConstruction();
    void pEditConstruction();
    void pDeleteConstruction();

    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    PageBinder *m_buildingBinder;
    PageBinder *m_zoneBinder;
    PageBinder *m_profileBinder;
    QAction *m_post;
    QMenu *m_popup;
    QWidget *m_groundTab = nullptr;
    QWidget *m_constructionTab = nullptr;
    QWidget *m_transparentTab = nullptr;
    // The ventilation's panels: the system's air change or the windows'.
    QWidget *m_systemPanel = nullptr;
    QWidget *m_windowPanel = nullptr;
    QTableWidget *m_constructionGrid = nullptr;
    QToolButton *m_constructionDelete = nullptr;
    QPointer<TQDBuilding> m_building;
    QPointer<TQDZone> m_zone;
    OwnedEnumerations m_enums;
    bool m_groundRuleRunning = false;
};
