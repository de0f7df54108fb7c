/*
 * Runs what the user does to a zone's envelope tree: choosing which detail tabs a selected node
 * gets, enabling the menu commands that fit it, and creating, copying, moving, saving or deleting
 * its object. Selection flows from node to model object to tab kind, then to the loader for that
 * kind. Commands work on the model first and then call pLoadFromObject, which rebuilds the tree. A
 * new or copied object travels through m_elementToSelect, which has to be set before that reload.
 * Drops park source, target and both lists in members, because the drop menu's commands run only
 * after the drop handler has returned.
 */
#include "TBAZones41ConstructionElements.h"
#include "UpdatesLock.h"

#include "KeepCellsWhole.h"
#include "LanguageLink.h"
#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "PropertyValueText.h"
#include "TBAZones41InputLines.h"
#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDKernelProfile.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace ConstructionElementInputs;

namespace {

using Type = KXEnums::QDConstructionType;

// The inputs that an element lying inside a shed roof light takes from the shed's geometry.
const PageBinding kShedFixedOpaque[] = {kOpaqueArea, kOrientations, kInclines};
const PageBinding kShedFixedWindow[] = {kSill, kWindowWidth, kWindowCount, kWindowHeight};

// Counts the ancestors of a node, so a top-level node gives 0, its child 1 and its grandchild 2.
// No node also gives 0, so callers that care about the difference test for it first.
int levelOf(const QTreeWidgetItem *node)
{
    int level = 0;
    for (const QTreeWidgetItem *up = node ? node->parent() : nullptr; up; up = up->parent())
        ++level;
    return level;
}

} // namespace

// ---- page: detail tabs --------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pSetTabShown(const char *name, bool shown)
{
    // A name that matches no widget is ignored without any message, so a renamed tab simply stays
    // as it was.
    if (QWidget *tab = control<QWidget>(name))
        PageHelpers::pSetTabVisible(m_details, m_details->indexOf(tab), shown);
}

// Reads the tab's visibility flag in the pager, not whether it is the current tab. An unknown name
// counts as not shown.
bool TFrameZones41ConstructionElements::bTabShown(const char *name) const
{
    QWidget *tab = control<QWidget>(name);
    return tab && m_details->isTabVisible(m_details->indexOf(tab));
}

// Hides every tab, shows those of the kind, then adjusts the inputs that depend on the element.
// The element may be nil; the glazed-buffer tab then stays hidden and the shed-dependent inputs
// keep their enabling.
void TFrameZones41ConstructionElements::pShowDetailTabs(DetailKind kind, TQDConstructionElement *element)
{
    const UpdatesLock locked(this);
    // Starting from nothing visible lets each case below name only what it shows, whatever the
    // previous selection left open.
    for (int i = 0; i < m_details->count(); ++i)
        PageHelpers::pSetTabVisible(m_details, i, false);
    switch (kind) {
    case DomainDetails:
        pSetTabShown("AdvOfficePage_AllgemeinDomain", true);
        break;
    case FolderDetails:
        pSetTabShown("AdvOfficePage_AllgemeinDir", true);
        break;
    case OpaqueDetails:
        pSetTabShown("AdvOfficePage_OpakAllgemein", true);
        pSetTabShown("AdvOfficePage_OpakWB", m_thermalBridgeAllowed);
        pSetTabShown("AdvOfficePage_opakVerschattung", true);
        break;
    case WindowDetails:
        pSetTabShown("AdvOfficePage_TransAllgemein", true);
        pSetTabShown("AdvOfficePage_TransVerschattung", true);
        pSetTabShown("AdvOfficePage_Wintergarten", element && element->bIsWindowToGlazedBuffer());
        break;
    case NothingSelected:
        pSetTabShown("AdvOfficePage_NoSelectedElement", true);
        break;
    // Both roof-light kinds share the general tab and differ only in the construction tab, which
    // is why one branch serves them.
    case DomeDetails:
    case ShedDetails:
        pSetTabShown("AdvOfficePage_General_RoofLight", true);
        pSetTabShown(kind == DomeDetails ? "AdvOfficePage_Construction_Domelight" : "AdvOfficePage_Construction_Shed", true);
        PageHelpers::pSetLineShown(this, kRoofLightCount.control, true);
        break;
    }
    // The first visible tab in pager order becomes current, so each call brings the user back to
    // the front tab of the kind, even if a later one was open.
    for (int i = 0; i < m_details->count(); ++i)
        if (m_details->isTabVisible(i)) {
            m_details->setCurrentIndex(i);
            break;
        }
    // The inputs are shared by all elements, so they must be switched back on for a free element
    // as well as off for one inside a shed. Both tables are walked for either kind.
    if ((kind == OpaqueDetails || kind == WindowDetails) && element) {
        const bool free = !element->bIsInFlankedRoofLight();
        for (const PageBinding &row : kShedFixedOpaque)
            oControlOf<QWidget>(this, row)->setEnabled(free);
        for (const PageBinding &row : kShedFixedWindow)
            oControlOf<QWidget>(this, row)->setEnabled(free);
    }
    // Has to come after the switch, since it reads the tab visibility just set: the roof area is
    // enabled for a dome and disabled for every other kind.
    oControlOf<QWidget>(this, kRoofArea)->setEnabled(bTabShown("AdvOfficePage_Construction_Domelight"));
}

// Brings the detail pager in line with the node: the object's class, and for elements the
// construction type, picks the loader. It also decides whether the delete commands are available,
// and finishes with the catalogue links of an element.
void TFrameZones41ConstructionElements::VirtualStringTreeBauteileChange(QTreeWidgetItem *node)
{
    TKXDBObject *object = oObjectOf(node);
    // Another element's form starts at its top: left scrolled where the last one was, the field under the
    // pointer is not the one the user expects (the area typed into the surface class of a new element). The
    // same element shown again (its type changed, the list reloaded) keeps its place.
    if (object != m_shownObject) {
        m_shownObject = object;
        m_detailsPane->verticalScrollBar()->setValue(0);
        m_detailsPane->horizontalScrollBar()->setValue(0);
    }
    // Reached both without a node and when the node's object has been deleted in the meantime, as
    // oObjectOf answers nil for either.
    if (!object) {
        pShowDetailTabs(NothingSelected);
        return;
    }
    pSetTabShown("AdvOfficePage_OpakFX", false);
    // Stays set while the loaders fill the inputs. Every return below puts back the earlier value
    // rather than plain false, so a call nested in another suppressed section does not end that
    // section early.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(object)) {
        pLoadDomain(domain);
        // Enabled even for the last lighting domain; pDeleteSelected makes that check when the
        // command runs.
        m_delete->setEnabled(true);
        m_deleteEntry->setEnabled(true);
        return;
    }
    auto *element = qobject_cast<TQDConstructionElement *>(object);
    if (!element)
        return;
    pEnableOpaqueInputs(element);
    // Opaque is the fallback: any type that is not a window, dome or shed gets the opaque tabs.
    DetailKind kind = OpaqueDetails;
    if (element->bIsOfType(Type::Window))
        kind = WindowDetails;
    else if (element->bIsOfType(Type::RoofLight))
        kind = DomeDetails;
    else if (element->bIsOfType(Type::ShedRoofLight))
        kind = ShedDetails;
    if (kind == OpaqueDetails)
        pLoadOpaqueElement(element);
    else if (kind == WindowDetails)
        pLoadWindow(element);
    else
        pLoadRoofLight(element);
    // The parts of a shed roof light go only with the roof light.
    const bool deletable = !element->bIsInFlankedRoofLight();
    m_delete->setEnabled(deletable);
    m_deleteEntry->setEnabled(deletable);
    // Runs after pLoadOpaqueElement, so the type rules have the last word on the state of the
    // inputs.
    if (kind == OpaqueDetails)
        pApplyConstructionTypeRules(element);
    pShowLinks();
}

// ---- page: the element menu ---------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pEnableElementMenu(QTreeWidgetItem *node)
{
    // Looks the action up by object name; one that does not exist is skipped.
    const auto set = [this](const char *name, bool on) {
        if (auto *item = control<QAction>(name))
            item->setEnabled(on);
    };
    set("mnItemNewShedRoofLight", false);
    set("mnItemNewDomeRoofLight", false);
    set("mnItemNewDomain", true);
    set("mnItemNewElement", true);
    // Nil for no node, a gone object or a lighting domain. Only a new domain or a new element can
    // then be made, because openings and copies need an element to start from.
    auto *element = qobject_cast<TQDConstructionElement *>(oObjectOf(node));
    if (!element) {
        set("mnItemNewWindow", false);
        set("mnItemNewDoor", false);
        set("mnItemCopyElement", false);
        return;
    }
    const int type = int(element->type());
    // An element that already sits in a host takes no further openings, nor does a horizontal one
    // or one of type 20 or 21.
    const bool noOpenings = element->oGetHost() || type == 20 || type == 21
                            || element->GeteInclines() == KXEnums::QDInclines::Horizontal;
    // Windows are limited to these types, doors are not. An upright, unhosted element of type 10
    // is offered both, one of type 5 only the door, and one of type 20 neither.
    static const QList<int> kWindowHosts = {0, 1, 2, 10, 11, 15, 51};
    set("mnItemNewDoor", !noOpenings);
    set("mnItemNewWindow", !noOpenings && kWindowHosts.contains(type));
    set("mnItemCopyElement", !element->bIsInRoofLight(false));
    // Independent of noOpenings: a horizontal roof loses the window and door commands but still
    // accepts roof lights.
    const bool roof = element->bIsOfType(Type::Roof);
    set("mnItemNewShedRoofLight", roof);
    set("mnItemNewDomeRoofLight", roof);
}

// ---- page: commands -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::AdvToolBarButton_InsertClick()
{
    // Computed right before opening, so the commands match the current node and not the one of an
    // earlier opening.
    pEnableElementMenu(m_tree->currentItem());
    m_elementMenu->popup(QCursor::pos());
}

void TFrameZones41ConstructionElements::pSetModified(bool modified)
{
    m_post->setEnabled(modified);
}

void TFrameZones41ConstructionElements::pPost()
{
    // Leaving the field being edited writes it.
    m_tree->setFocus(Qt::OtherFocusReason);
    // All four binders are committed, whichever tabs are showing, and each must already exist
    // because none is tested for nil. This precedes the save so that the object holds the inputs'
    // values when it is stored.
    for (PageBinder *binder : {m_binder, m_windowBinder, m_roofBinder, m_domainBinder})
        binder->commit();
    if (TKXDBObject *object = oGetSelectedObject())
        object->pSave();
    // Comes last, so the post action ends up disabled whatever the commits above did to it.
    pSetModified(false);
}

// Asks for confirmation through the object and reloads only if something was deleted. The
// conditions are tested here again, so the method holds its rules even when it is not reached
// through an enabled button.
void TFrameZones41ConstructionElements::pDeleteSelected()
{
    TKXDBObject *object = oGetSelectedObject();
    if (!object)
        return;
    if (auto *element = qobject_cast<TQDConstructionElement *>(object); element && element->bIsInFlankedRoofLight())
        return;
    // A zone keeps at least one lighting domain.
    if (qobject_cast<TQDLighteningDomain *>(object) && object->oParent() && object->oParent()->children().size() == 1)
        return;
    // Stays false unless the object's delete reports success, so a refused deletion leaves tree
    // and selection alone. The object pointer must not be used after this call.
    bool deleted = false;
    object->pDeleteConfirmed(this, deleted);
    if (deleted)
        pLoadFromObject();
}

void TFrameZones41ConstructionElements::pSelectAfterReload(TKXDBObject *made)
{
    // Nothing made means nothing to show, so the tree is not rebuilt and the current selection
    // stays.
    if (!made)
        return;
    m_elementToSelect = made;
    pLoadFromObject();
}

void TFrameZones41ConstructionElements::mnItemNewDomainClick()
{
    // Drops an older target first; otherwise a later reload could jump to it if this command makes
    // nothing.
    m_elementToSelect = nullptr;
    TKXDBObject *shown = oGetShownObject();
    if (!shown)
        return;
    // The new domain is recognised by the growth of the child list: with 2 children before and 3
    // after, the last one is taken. This relies on new children being appended at the end. An
    // unchanged count passes nil on, so no reload happens.
    const qsizetype before = shown->children().size();
    shown->OnAddChild(this);
    const QList<TKXDBObject *> after = shown->children();
    pSelectAfterReload(after.size() > before ? after.constLast() : nullptr);
}

// Answers the first list of the zone part's first lighting domain. Asking can change the model:
// when there is no domain yet, one is created. The result is nil if no zone part is shown or the
// creation brings no domain.
TQDElementList *TFrameZones41ConstructionElements::oGetDefaultList()
{
    TKXDBObject *shown = oGetShownObject();
    if (!shown)
        return nullptr;
    // A lambda because the search runs twice, once before and once after a domain may have been
    // added.
    const auto firstDomain = [shown]() -> TQDLighteningDomain * {
        for (TKXDBObject *child : shown->children())
            if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
                return domain;
        return nullptr;
    };
    TQDLighteningDomain *domain = firstDomain();
    if (!domain) {
        shown->OnAddChild(this);
        domain = firstDomain();
    }
    return domain ? domain->oGetFirstList() : nullptr;
}

// Finds the list a new element belongs in, given where the user stands in the tree: a domain's own
// list, otherwise that of the domain above the node. Whenever that climb ends at no domain, the
// default list is used.
TQDElementList *TFrameZones41ConstructionElements::oListForNode(QTreeWidgetItem *node)
{
    if (!node)
        return oGetDefaultList();
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(oObjectOf(node)))
        return domain->oGetFirstList();
    if (!node->parent())
        return oGetDefaultList();
    QTreeWidgetItem *up = node->parent();
    // From an opening at level 2 the parent is the wall at level 1, so one more step reaches the
    // domain at level 0. From the wall itself the parent is already at level 0 and no step is
    // taken.
    if (levelOf(up) == 1)
        up = up->parent();
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(oObjectOf(up)))
        return domain->oGetFirstList();
    return oGetDefaultList();
}

void TFrameZones41ConstructionElements::mnItemNewElementClick()
{
    m_elementToSelect = nullptr;
    TQDElementList *list = oListForNode(m_tree->currentItem());
    TQDConstructionElement *element = list ? list->oAddNewElement() : nullptr;
    if (!element)
        return;
    if (TQDZone *zone = oGetZone())
        element->SetaAdjacentToZoneGUID(zone->GetaGUID());
    // Taken from the list and not from the tree node, because the list may be the default one,
    // which has nothing to do with the node.
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(list->oGetParentOfClass(&TQDLighteningDomain::staticMetaObject)))
        element->SetaAdjacentToDomainGUID(domain->GetaGUID());
    element->pSave();
    pSelectAfterReload(element);
}

// Calls the given member function on the selected element, so the commands for openings differ
// only in what they pass. With besideTheZone false the new element is neither given a zone nor
// saved here; the add function must have seen to both.
void TFrameZones41ConstructionElements::pAddIntoSelected(TQDConstructionElement *(TQDConstructionElement::*add)(),
                                                           bool besideTheZone)
{
    TQDConstructionElement *element = oSelectedElement();
    if (!element)
        return;
    m_elementToSelect = nullptr;
    TQDConstructionElement *made = (element->*add)();
    if (made && besideTheZone) {
        if (TQDZone *zone = oGetZone())
            made->SetaAdjacentToZoneGUID(zone->GetaGUID());
        made->pSave();
    }
    pSelectAfterReload(made);
}

void TFrameZones41ConstructionElements::mnItemNewWindowClick()
{
    pAddIntoSelected(&TQDConstructionElement::oAddWindow, true);
}

void TFrameZones41ConstructionElements::mnItemNewDoorClick()
{
    // A door lies beside what its wall lies beside; the model saves it as it is made.
    pAddIntoSelected(&TQDConstructionElement::oAddDoor, false);
}

void TFrameZones41ConstructionElements::mnItemNewShedClick()
{
    pAddIntoSelected(&TQDConstructionElement::oAddFlankedRoofLight, true);
}

void TFrameZones41ConstructionElements::mnItemNewDomeClick()
{
    pAddIntoSelected(&TQDConstructionElement::oAddRoofLightDome, true);
}

void TFrameZones41ConstructionElements::mnItemCopyClick()
{
    TQDConstructionElement *element = oSelectedElement();
    if (!element || !element->oParent())
        return;
    m_elementToSelect = nullptr;
    TKXDBObject *parent = element->oParent();
    // The copy is found by the grown child list, as for a new domain, since the return value of
    // oCopyTo is not used.
    const qsizetype before = parent->children().size();
    element->oCopyTo(parent);
    const QList<TKXDBObject *> after = parent->children();
    auto *copy = after.size() > before ? qobject_cast<TQDConstructionElement *>(after.constLast()) : nullptr;
    // A copy that names no domain of this zone is listed where its source is, so it does not vanish.
    if (copy && !copy->oGetHost()) {
        // The tree still shows the state before the copy, so the source's node can be looked up;
        // this has to happen before the reload at the end.
        const QTreeWidgetItem *node = oNodeOf(element);
        TQDLighteningDomain *domain = node && node->parent() ? oDomainOfParentNode(node) : nullptr;
        // If the source's row does not hang directly below a domain, the first domain of the zone
        // part takes the copy.
        if (!domain)
            for (TKXDBObject *child : oGetShownObject()->children())
                if (auto *only = qobject_cast<TQDLighteningDomain *>(child); only && !domain)
                    domain = only;
        // All domains are asked, not just the chosen one, so a copy that is already listed
        // somewhere is not added a second time.
        bool listed = false;
        for (TKXDBObject *child : oGetShownObject()->children())
            if (auto *any = qobject_cast<TQDLighteningDomain *>(child))
                listed = listed || any->bContainsElement(copy);
        if (domain && !listed)
            domain->pAddElement(copy);
    }
    // The user goes on with the copy, not with the row that was made last before it.
    if (copy)
        pSelectAfterReload(copy);
    else
        pLoadFromObject();
}

// ---- page: drag and drop ------------------------------------------------------------------------------

TQDLighteningDomain *TFrameZones41ConstructionElements::oDomainOfParentNode(const QTreeWidgetItem *node) const
{
    // A top-level node has no parent, which yields nil here just like a parent that is not a
    // domain.
    return node ? qobject_cast<TQDLighteningDomain *>(oObjectOf(node->parent())) : nullptr;
}

bool TFrameZones41ConstructionElements::VirtualStringTreeBauteileDragOver(QObject *source, const QMimeData *data,
                                                                          QTreeWidgetItem *target) const
{
    // Only nodes of this tree, carried as the tree carries its rows.
    if (!source || source != m_tree)
        return false;
    // The tree model's first MIME type is what it gives its own row drags. Data without it is
    // refused, while a nil data pointer skips the test.
    const QStringList formats = m_tree->model()->mimeTypes();
    if (data && (formats.isEmpty() || !data->hasFormat(formats.constFirst())))
        return false;
    // The dragged element is the tree's current item; nothing is read out of the MIME data.
    auto *element = qobject_cast<TQDConstructionElement *>(oObjectOf(m_tree->currentItem()));
    if (!element)
        return false;
    // A window, door or roof-light part stays with the element it sits in.
    if (element->oGetHost() && qobject_cast<TQDLighteningDomain *>(oObjectOf(target)))
        return false;
    // Targets other than domains are accepted too; the drop handler then changes no element and
    // only reloads.
    return true;
}

bool TFrameZones41ConstructionElements::VirtualStringTreeBauteileDragDrop(QObject *source, const QMimeData *data,
                                                                          QTreeWidgetItem *target,
                                                                          Qt::MouseButtons buttons,
                                                                          Qt::KeyboardModifiers modifiers)
{
    // The same test as while dragging, so a drop can never be taken where hovering would have been
    // refused.
    if (!VirtualStringTreeBauteileDragOver(source, data, target))
        return false;
    QTreeWidgetItem *dragged = m_tree->currentItem();
    auto *element = qobject_cast<TQDConstructionElement *>(oObjectOf(dragged));
    auto *domain = qobject_cast<TQDLighteningDomain *>(oObjectOf(target));
    if (element && domain) {
        TQDLighteningDomain *from = oDomainOfParentNode(dragged);
        // Kept in members because the menu opened below returns at once, and its copy or move
        // command comes later. They point to model objects and not to tree nodes, so they outlast
        // the reload at the end.
        m_dragSource = element;
        m_dragTarget = domain;
        m_sourceList = from ? from->oGetFirstList() : nullptr;
        m_targetList = domain->oGetFirstList();
        // The right button asks through the menu, Ctrl copies, Shift moves between the lists, and
        // a plain drop moves onto the domain. Ctrl is tested before Shift, so holding both copies.
        if (buttons & Qt::RightButton) {
            m_dragDropMenu->popup(QCursor::pos());
        } else if (modifiers & Qt::ControlModifier) {
            pApplyListDrop(true);
        } else if (modifiers & Qt::ShiftModifier) {
            pApplyListDrop(false);
        } else {
            // The plain move works with the local variables, so the parked drop is cleared first
            // and no later menu command can pick it up.
            pForgetDrop();
            // Dropping an element onto the domain it already hangs under leaves it unchanged.
            if (from && from != domain) {
                element->pMoveToDomain(from, domain);
                element->pSave();
            }
        }
    }
    pLoadFromObject();
    return true;
}

void TFrameZones41ConstructionElements::pForgetDrop()
{
    m_dragSource = nullptr;
    m_dragTarget = nullptr;
    m_sourceList = nullptr;
    m_targetList = nullptr;
}

// Carries out the parked drop as a copy or a move between the two lists. It does not reload; each
// caller does that afterwards.
void TFrameZones41ConstructionElements::pApplyListDrop(bool copy)
{
    // Copied to locals before the members are cleared, so a drop is applied at most once. The
    // guarded pointers turn nil if an object was deleted while the menu was open, and the test
    // below then gives up.
    const QPointer<TQDConstructionElement> element = m_dragSource;
    const QPointer<TQDLighteningDomain> target = m_dragTarget;
    const QPointer<TQDElementList> from = m_sourceList;
    const QPointer<TQDElementList> into = m_targetList;
    pForgetDrop();
    if (!element || !target || !from || !into || from == into)
        return;
    if (copy) {
        into->pCopyElement(from, element);
        return;
    }
    into->pMoveElement(from, element);
    // The element's domain references follow its list, as a move onto the domain does.
    auto *source = qobject_cast<TQDLighteningDomain *>(from->oGetParentOfClass(&TQDLighteningDomain::staticMetaObject));
    // Only references that name the source domain are rewritten. Moved from A to B, an element
    // with A and C ends with B and C, and one with A on both sides ends with B on both. Without a
    // source domain the text is empty and both references stay.
    const QString old = source ? source->GetaGUID() : QString();
    if (!old.isEmpty() && element->GetaAdjacentToDomainGUID() == old)
        element->SetaAdjacentToDomainGUID(target->GetaGUID());
    if (!old.isEmpty() && element->GetaOtherAdjacentToDomainGUID() == old)
        element->SetaOtherAdjacentToDomainGUID(target->GetaGUID());
    element->pSave();
}

void TFrameZones41ConstructionElements::mnItemDropCopyClick()
{
    pApplyListDrop(true);
    pLoadFromObject();
}

void TFrameZones41ConstructionElements::mnItemDropMoveClick()
{
    pApplyListDrop(false);
    pLoadFromObject();
}

void TFrameZones41ConstructionElements::pDragStarted()
{
    // Keeps the tree's own popup from opening during a right-button drag, which ends in the drop
    // menu instead. pDragEnded must follow, or the tree is left without its context menu.
    m_tree->setContextMenuPolicy(Qt::NoContextMenu);
}

void TFrameZones41ConstructionElements::pDragEnded()
{
    // Once the events the drag left behind are handled.
    QTimer::singleShot(0, this, [this] { m_tree->setContextMenuPolicy(Qt::CustomContextMenu); });
}
