#pragma once

#include "OwnedEnumerations.h"
#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QPointer>

class PageBinder;
struct PageBinding;
class QAction;
class QComboBox;
class QGridLayout;
class QMenu;
class QTableWidget;
class QToolButton;
class TFrameProje20Condition;
class TKXBPConstruction;
class TKXEnergySource;
class TKXEnergySources;
class TQDBuilding;
class TQDKernelProfile;
class TQDProfileAdministration;

// Adapter of the building's boundary conditions. One adapter serves the building of every project kind:
// residential projects (kinds 1 to 3) get the residential building page, all others TFrameProje20Condition.
// Each page is made at most once while the adapter lives; a page freed on hiding is forgotten.
class TBAProje20Condition : public PageAdapterOf<TFrameProje20Condition>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProje20Condition(QObject *owner = nullptr);

    void pShow(TKXObject *object) override;
    void pCertificationModeChanged() override;

    // The non-residential page while it exists.
    TFrameProje20Condition *oGetPage() const;
    // The residential page while it exists.
    QObject *oGetResidentialPage() const { return m_residential; }

    // The page class of the residential building page; the residential pages register it (none: a
    // residential building shows no page).
    static void SetResidentialPageClass(PageClass pageClass);
    static PageClass residentialPageClass();

protected:
    void pInit() override;
    void pDone() override;

private:
    QPointer<QObject> m_residential;
    QPointer<QObject> m_nonResidential;
};

// The building's boundary conditions: name, type and year, climatic zone and the basis of the
// primary-energy factors, the simplified one-zone procedure, the geometry with the derived areas and
// volumes, and the ground and wind conditions for the heat transfer through the ground.
class TFrameProje20Condition : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameProje20Condition(QWidget *parent, TKXBAObject *adapter);
    ~TFrameProje20Condition() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    // In certificate mode the basis of the primary-energy factors is fixed to the first one.
    void pApplyCertificateRule();

    TQDBuilding *oGetBuilding() const;
    PageBinder *oGetBinder() const { return m_binder; }
    QAction *oGetPostItem() const { return m_postItem; }
    QMenu *oGetPopup() const { return m_popup; }
    // The three tabs' save buttons.
    QList<QToolButton *> saveButtons() const { return m_saveButtons; }

private:
    void buildConditionTab(QWidget *tab);
    void buildGeometryTab(QWidget *tab);
    void buildGroundTab(QWidget *tab);
    QWidget *toolBar(QWidget *tab, const char *postName, const char *menuName);
    void connectSaveState();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void pSetSaveEnabled(bool enabled);
    // The save buttons: the field being edited is left, so it writes its value.
    void pPostField();
    // "Speichern": as the buttons, then the building is saved.
    void pPost();
    void OnWritten(QWidget *control);
    void pFillClimaticZones();
    void pWriteClimaticZone();
    void pSimplifiedEnableRule();
    void pSimplifiedVisibilityRule();
    void pGroundTypeRule();
    void pLocationRule();

    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }
    // The line of a row below the grid's last row: its caption, the control and its unit (none without one), the
    // labels named after the control's name without its kind (Label_<property>, LabelUnit_<property>), under
    // which the language holds their translations; a check box spans the line. Answers the line's widgets.
    static QList<QWidget *> addNamedLine(QGridLayout *grid, const PageBinding &row);
    // The widgets of a row's line that addNamedLine made: caption, control and unit.
    QList<QWidget *> lineOf(const PageBinding &row) const;

    // ---- the lists of what the project took over: constructions, profiles, energy sources ----------------
public:
    QTableWidget *oGetConstructionGrid() const { return m_constructionGrid; }
    QTableWidget *oGetProfileGrid() const { return m_profileGrid; }
    QTableWidget *oGetEnergySourceGrid() const { return m_energySourceGrid; }
    QMenu *oGetConstructionMenu() const { return m_constructionMenu; }
    QMenu *oGetProfileMenu() const { return m_profileMenu; }
    QWidget *oGetTransparentTab() const { return m_transparentTab; }

    // One row per construction of the building's collection.
    void pLoadConstructions();
    // One row per profile of the building.
    void pLoadProfiles();
    // One row per energy source of the building; the first one's details are shown.
    void pLoadEnergySources();
    // The details of the selected energy source; "Löschen" only with an energy source.
    void pShowEnergySource();

private:
    void buildListTabs();
    void buildConstructionTab(QWidget *tab);
    void buildProfileTab(QWidget *tab);
    void buildEnergySourceTab(QWidget *tab);
    void pPrepareLists();
    void pShowTransparentConstructions();
    TKXBPConstruction *oSelectedConstruction() const;
    TQDKernelProfile *oSelectedProfile() const;
    TKXEnergySources *oGetEnergySources() const;
    TQDProfileAdministration *oGetProfileAdministration() const;
    void pUpdateConstructionMenu();
    void pUpdateProfileMenu();
    void pAddConstruction();
    void pEditConstruction();
    void pCopyConstruction();
    void pDeleteConstruction();
    void pSaveConstructionToDB();
    void pDeleteProfile();
    void pCopyProfileToDB();
    void pDeleteEnergySource();

    QTableWidget *m_constructionGrid = nullptr;
    QTableWidget *m_profileGrid = nullptr;
    QTableWidget *m_energySourceGrid = nullptr;
    QMenu *m_constructionMenu = nullptr;
    QMenu *m_profileMenu = nullptr;
    QWidget *m_constructionTab = nullptr;
    QWidget *m_transparentTab = nullptr;
    QToolButton *m_constructionDelete = nullptr;
    QToolButton *m_profileDelete = nullptr;
    QAction *m_deleteConstructionItem = nullptr;
    QAction *m_editConstructionItem = nullptr;
    QAction *m_saveConstructionItem = nullptr;
    QAction *m_saveProfileItem = nullptr;
    QAction *m_deleteEnergySource = nullptr;
    PageBinder *m_energySourceBinder = nullptr;

    PageBinder *m_binder;
    // "Speichern": the command and its item in the popup menu.
    QAction *m_post;
    QAction *m_postItem;
    QMenu *m_popup;
    QList<QToolButton *> m_saveButtons;
    QComboBox *m_climaticZone = nullptr;
    QPointer<TQDBuilding> m_building;
    OwnedEnumerations m_enums;
};
