#pragma once

#include "KXPopupMenu.h"
#include "PageAdapterOf.h"
#include "TKXCurrency.h"
#include "TFrameQDParent.h"

#include <QHash>
#include <QPointer>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QMimeData;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKXDBObject;
class TQDBuilding;
class TQDConstructionElement;
class TQDConstructionElementDir;
class TQDElementList;
class TQDLighteningDomain;
class TQDZone;
class TFrameZones41ConstructionElements;
class PageBinder;
struct PageBinding;

// Adapter of the construction-elements page of a zone: one page serves the zone parts of all zones. It
// ignores the language object's notifications (the captions are applied when the page is made).
class TBAZones41ConstructionElements : public PageAdapterOf<TFrameZones41ConstructionElements>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAZones41ConstructionElements(QObject *owner = nullptr);

    void OnNotify(TKXObject *sender, quint8 code) override;
    // Reloads the page while it is shown (the modelling assistant calls it by name after a translation).
    Q_INVOKABLE void pRefresh();
};

// Reloads the construction-elements page when it exists and is visible (after the modelling assistant
// wrote elements into the model).
void pRefreshConstructionElementsPage();

// The envelope of one zone: the tree of its lighting domains and their elements (windows, doors and roof
// lights below the element they sit in) with the commands that create, copy, move and delete them, and
// below it the detail pager whose tabs follow the kind of the selected node. The tree is rebuilt from the
// model on every showing and after every command that changes the structure; it never owns its objects.
class TFrameZones41ConstructionElements : public TFrameQDParent
{
    Q_OBJECT
public:
    // What the selected node is, and so which detail tabs show.
    enum DetailKind : quint8 {
        DomainDetails = 0,
        FolderDetails = 1,
        OpaqueDetails = 2,
        WindowDetails = 3,
        NothingSelected = 4,
        DomeDetails = 5,
        ShedDetails = 6,
    };
    enum Column : quint8 { NameColumn, GrossAreaColumn, NetAreaColumn, UValueColumn, ZoneColumn, OrientationColumn };

    TFrameZones41ConstructionElements(QWidget *parent, TKXBAObject *adapter);
    ~TFrameZones41ConstructionElements() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    // Every row shows its element as it is now (an edit of an element changes its host's net area, a
    // renamed zone the zone column).
    void pFollowModel() override;
    void pLeave() override;

    // The zone part shown and its zone.
    TKXDBObject *oGetShownObject() const;
    TQDZone *oGetZone() const;

    QTreeWidget *oGetTree() const { return m_tree; }
    QTabWidget *oGetDetailPager() const { return m_details; }
    QMenu *oGetElementMenu() const { return m_elementMenu; }
    QMenu *oGetPopupMenu() const { return m_popup; }
    QMenu *oGetDragDropMenu() const { return m_dragDropMenu; }
    QAction *oGetPostAction() const { return m_post; }
    QAction *oGetDeleteAction() const { return m_delete; }
    // The object of a node; nil for none or once the object is gone.
    TKXDBObject *oObjectOf(const QTreeWidgetItem *node) const;
    // The node of an object in the tree as it is now; nil when it has none.
    QTreeWidgetItem *oNodeOf(const TKXDBObject *object) const;
    TKXDBObject *oGetSelectedObject() const;
    TKXDBObject *oGetElementToSelect() const;
    bool bThermalBridgeTabAllowed() const { return m_thermalBridgeAllowed; }
    TQDBuilding *oGetBuilding() const;
    // The grid of a detail tab that its inputs go into.
    QGridLayout *oGetTabGrid(QWidget *tab) const;
    // The grid of the detail tab of that name.
    QGridLayout *oTabGrid(const char *tab) const;

    // The column texts, the image of a node and the widths on resizing.
    QString VirtualStringTreeBauteileGetText(const QTreeWidgetItem *node, int column) const;
    int VirtualStringTreeBauteileGetImageIndex(const QTreeWidgetItem *node) const;
    void VirtualStringTreeBauteileResize(int width);
    // Shows the details of the node (nil: the note how to start).
    void VirtualStringTreeBauteileChange(QTreeWidgetItem *node);
    void pShowDetailTabs(DetailKind kind, TQDConstructionElement *element = nullptr);
    // Sets the element menu's commands for the node (nil: no node).
    void pEnableElementMenu(QTreeWidgetItem *node);

    // Commands.
    void AdvToolBarButton_InsertClick();
    void pPost();
    void pDeleteSelected();
    void mnItemNewDomainClick();
    void mnItemNewElementClick();
    void mnItemNewWindowClick();
    void mnItemNewDoorClick();
    void mnItemNewShedClick();
    void mnItemNewDomeClick();
    void mnItemCopyClick();
    void pSetModified(bool modified);

    // The opaque element's inputs: the enabling on every selection, the loading, and the rules by
    // construction type (on loading and whenever the type changes).
    void pEnableOpaqueInputs(TQDConstructionElement *element);
    void pLoadOpaqueElement(TQDConstructionElement *element);
    void pApplyConstructionTypeRules(TQDConstructionElement *element);
    // The zone on the other side chosen (the domain list follows), a domain chosen.
    void AdvComboBox_ZoneChange();
    void AdvComboBox_DomainChange();
    // The element whose inputs the opaque tabs show (nil when none is loaded).
    TQDConstructionElement *oGetOpaqueElement() const;

    // Windows, roof lights and lighting domains: loading, and the geometry rules of a window that run on
    // the exit of its sill, height and width (each ends with the area rule).
    void pLoadWindow(TQDConstructionElement *window);
    void pLoadRoofLight(TQDConstructionElement *roofLight);
    void pLoadDomain(TQDLighteningDomain *domain);
    void AdvEdit_nOrigin_yExit();
    void AdvEdit_nWindowHeightExit();
    void AdvEdit_nfwExit();
    // An area taken from outside (the calculator): default height and sill where missing, width from it.
    void pTakeWindowArea(const TKXCurrency &area);
    void CheckBox_bUseWhichObstructionClick();
    void AdvEdit_nAreaLightingDomainExit();
    void AdvEdit_nPartZoneAreaExit();
    TQDConstructionElement *oGetWindowElement() const;
    TQDLighteningDomain *oGetDomain() const;

    // The catalogue links of the element shown: labels, the three menus (built afresh at each opening)
    // and the area calculator.
    void pShowLinks();
    KXPopupMenu ProjectConstructionsMenu();
    KXPopupMenu ProjectTransparentConstructionMenu();
    KXPopupMenu GlazedBufferMenu();
    void LabelConstructionLink_1Click();
    void Label_BPTransparentConstructionClick();
    void Label_GlazedBufferConstructionClick();
    void SpeedButton_AreaCalculatorClick();
    void SpeedButton_AreaCalculatorWindowClick();
    // "Flache vom Kalkulator übernehmen"; opener: the control the menu was opened on, which tells the tab.
    void pTakeAreaFromCalculator(QWidget *opener);
    QMenu *oGetShapeCalculateMenu() const { return m_shapeMenu; }

    // Drag and drop inside the tree. source: what the drop event names as the drag's source (nil for
    // another application); target: the node under the pointer (nil: the empty area).
    bool VirtualStringTreeBauteileDragOver(QObject *source, const QMimeData *data, QTreeWidgetItem *target) const;
    // Answers whether the drop was taken.
    bool VirtualStringTreeBauteileDragDrop(QObject *source, const QMimeData *data, QTreeWidgetItem *target,
                                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void pDragStarted();
    void pDragEnded();
    TQDConstructionElement *oGetDragSource() const;
    TQDLighteningDomain *oGetDragTarget() const;
    void mnItemDropCopyClick();
    void mnItemDropMoveClick();

private:
    void buildTreeTab(QWidget *content);
    void buildOpaqueTabs();
    void pFillOpaqueCombos(TQDConstructionElement *element);
    void pFillAdjacentZones();
    void pFillAdjacentDomains(TQDZone *zone);
    void pSelectFarSideDomain(TQDConstructionElement *element);
    void pApplyAdjacencyRules(TQDConstructionElement *element);
    void pApplyWallCeilingRule(TQDConstructionElement *element);
    void pShowFxInputs(TQDConstructionElement *element);
    void pShowThermalBridge(TQDConstructionElement *element);
    void pLoadShadingInputs(TQDConstructionElement *element);
    void pSetInputShown(const PageBinding &row, bool shown);
    void pReloadInput(const PageBinding &row);
    void pRepaintSelected();
    void OnOpaqueWritten(QWidget *control);
    // The inclination that follows a newly chosen orientation, for every orientation combo of the page.
    void pCoupleInclineToOrientation(TQDConstructionElement *element);
    QWidget *newDetailTab(const char *name, const QString &caption);
    void buildDetailTabs();
    QTreeWidgetItem *pAddElementNode(QTreeWidgetItem *parent, TQDConstructionElement *element);
    QTreeWidgetItem *newNode(QTreeWidgetItem *parent, TKXDBObject *object);
    void pPaintNode(QTreeWidgetItem *node);
    void pFillProfiles(TQDZone *zone);
    void pSetTabShown(const char *name, bool shown);
    bool bTabShown(const char *name) const;
    TQDElementList *oGetDefaultList();
    TQDElementList *oListForNode(QTreeWidgetItem *node);
    TQDLighteningDomain *oDomainOfParentNode(const QTreeWidgetItem *node) const;
    TQDConstructionElement *oSelectedElement() const;
    // Remembers the new element (nil: nothing made) and reloads so its node is selected.
    void pSelectAfterReload(TKXDBObject *made);
    // Adds an opening of the kind `add` makes into the selected element (set beside the zone shown when asked)
    // and selects it.
    void pAddIntoSelected(TQDConstructionElement *(TQDConstructionElement::*add)(), bool besideTheZone);
    void pApplyListDrop(bool copy);
    void pForgetDrop();

    void buildTransparentTabs();
    void buildLinkControls();
    void OnTransparentWritten(QWidget *control);
    TQDConstructionElement *oLinkElement() const;
    void pShowWindowHeight();
    void pWindowAreaRule();
    void pShowWindowTotal();
    void pCommitNumber(const PageBinding &row, const TKXCurrency &value);
    TKXCurrency nShownNumber(const PageBinding &row) const;
    void pRepaintRoofLight();
    void pShowDomainValues();
    void pFillMenu(QMenu *menu, const KXPopupMenu &entries);
    KXPopupMenu transparentMenu(bool glazedBuffer);
    bool eventFilter(QObject *watched, QEvent *event) override;

    template <class T> T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    QTreeWidget *m_tree = nullptr;
    QTabWidget *m_details = nullptr;
    // The pane the detail tabs scroll in, and what it last showed: another object's form starts at its top.
    QScrollArea *m_detailsPane = nullptr;
    QPointer<TKXDBObject> m_shownObject;
    QMenu *m_elementMenu = nullptr;
    QMenu *m_popup = nullptr;
    QMenu *m_dragDropMenu = nullptr;
    QAction *m_insert = nullptr;
    QAction *m_post = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_deleteEntry = nullptr;
    QHash<const QTreeWidgetItem *, QPointer<TKXDBObject>> m_objects;
    QTreeWidgetItem *m_nodeToSelect = nullptr;
    QPointer<TKXDBObject> m_elementToSelect;
    QPointer<TQDConstructionElement> m_dragSource;
    QPointer<TQDLighteningDomain> m_dragTarget;
    QPointer<TQDElementList> m_sourceList;
    QPointer<TQDElementList> m_targetList;
    QPointer<TQDBuilding> m_building;
    bool m_thermalBridgeAllowed = true;
    PageBinder *m_binder = nullptr;
    QPointer<TQDConstructionElement> m_opaque;
    PageBinder *m_windowBinder = nullptr;
    PageBinder *m_roofBinder = nullptr;
    PageBinder *m_domainBinder = nullptr;
    QPointer<TQDConstructionElement> m_window;
    QPointer<TQDConstructionElement> m_roofLight;
    QPointer<TQDLighteningDomain> m_domain;
    QMenu *m_shapeMenu = nullptr;
    QPointer<QWidget> m_shapeOpener;
};
