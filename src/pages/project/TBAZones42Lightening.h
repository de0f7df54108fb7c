#pragma once

#include "PageAdapterOf.h"
#include "PageListTab.h"
#include "TFrameQDParent.h"

#include <QPointer>

#include <functional>

class PageBinder;
struct PageBinding;
class QAction;
class QGroupBox;
class QTableWidget;
class TKXCurrency;
class TQDLightening;
class TQDLighteningArtificialLight;
class TQDLighteningDomain;
class TFrameZones42Lightening;

// Adapter of the zone's lighting page: one page serves the lighting of every zone. Language changes need no
// reload of its own (the page is translated by the caption layer) and other notifications change nothing.
class TBAZones42Lightening : public PageAdapterOf<TFrameZones42Lightening>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAZones42Lightening(QObject *owner = nullptr);
};

// The lighting domains of one zone in a grid, the selected domain's usage data, room index and controls
// below it, and the artificial lighting of the domain's first system. Plain fields are bound by two tables
// (one on the domain, one on its system); the page's own code keeps the grid, the area rule, the room-index
// rule and the visibility of the inputs.
class TFrameZones42Lightening : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameZones42Lightening(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDLightening *oGetLightening() const;
    TQDLighteningDomain *oGetDomain() const;
    TQDLighteningArtificialLight *oGetArtificialLight() const;
    QTableWidget *oGetDomainGrid() const { return m_domains.grid; }
    // Refills the system grid when the domain's systems no longer match its rows.
    void pSetObject(TQDLighteningDomain *domain);

    // The rules of the page, each run again by the choices it depends on.
    void pRoomIndexRule();
    void pVisibilityRule();
    void pSetKunstlichtGrid();
    void pSwitchMethodGroups();

private:
    void buildGeneralTab(QWidget *tab);
    void buildArtificialTab(QWidget *tab);
    void buildControlTab(QWidget *tab);
    void connectSaveState();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void pLoadDomain();
    void pLoadSystem();
    void pShowAreaAndShare();
    void pUpdateRow(int row);
    void pSetDomainEditing(bool editing);
    void pEnableEfficiencies();

    void OnDomainWritten(QWidget *control);
    void OnLightWritten(QWidget *control);
    void pAreaExit();
    void pShareExit();
    // Runs the domain's area rule on the number shown in the field, then shows what the domain holds.
    void pAreaRuleExit(const PageBinding &field,
                       const std::function<void(TQDLighteningDomain *, const TKXCurrency &)> &apply);
    void pProfileChosen();
    void pInsertDomain();
    void pDeleteDomain();
    void pPostDomain();
    void pInsertArtificial();
    void pDeleteArtificial();
    void pPostArtificial();

    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    PageBinder *m_domainBinder;
    PageBinder *m_lightBinder;
    PageListTab m_domains;
    QAction *m_artificialInsert = nullptr;
    QAction *m_artificialPost = nullptr;
    QAction *m_artificialDelete = nullptr;
    QTableWidget *m_systemGrid = nullptr;
    QWidget *m_domainToolBar = nullptr;
    // The panel of the system list, hidden whatever the domain shows.
    QGroupBox *m_systemPanel = nullptr;
    QPointer<TQDLighteningDomain> m_domain;
    QPointer<TQDLighteningArtificialLight> m_light;
};
