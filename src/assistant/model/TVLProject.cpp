#include "TVLProject.h"

#include "ProjectCalculation.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "ProjectServices.h"
#include "TKXBAObject.h"
#include "TQDBuildingConstructor.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingPart.h"
#include "TVLBuildingToHalvek18599.h"

#include <QMetaObject>

namespace {

// The pages that show the assistant's data or what it wrote reload while they are shown. The model knows
// their adapters by name only; a program without them (headless) has nothing to reload.
void pRefreshAssistantPages(const TKXBusinessObject *object)
{
    TKXObjectFactory *factory = object ? object->oGetFactory() : nullptr;
    if (!factory)
        return;
    for (const char *name : {"TBALumoraMain", "TBALumoraAssistent", "TBAZones41ConstructionElements"})
        if (QObject *adapter = factory->oGetAdapter(QLatin1String(name)))
            QMetaObject::invokeMethod(adapter, "pRefresh");
}

// The main window as the project's desktop; nil headless.
DesktopHost *oDesktopOf(const TKXBusinessObject *object)
{
    const ProjectContext *context = ProjectContext::of(object);
    return context ? context->oGetDesktop() : nullptr;
}

} // namespace

// ---- wizard -----------------------------------------------------------------------------------------------

TVLProjectWizard::TVLProjectWizard(QObject *owner) : TQDObject(owner)
{
    SetiImageIndex(5);
}

void TVLProjectWizard::pSetDefaultName()
{
    pStoreName(QStringLiteral("Geometrie Assistent"));
}

TVLProject *TVLProjectWizard::oGetProject() const
{
    return oGetChildOfClass<TVLProject>(true);
}

void TVLProjectWizard::pFillPopupMenu(KXPopupMenu &menu)
{
    TQDObject::pFillPopupMenu(menu);
    TVLProject *project = oGetProject();
    if (!project || project->GetbLocked())
        return;
    pAddPopupItem(QStringLiteral("newBuildingPart"), QStringLiteral("Neuer Gebäudeteil"), QString(), menu, [project] {
        if (TVLBuildingParts *list = project->oGetParts())
            list->OnAddChild(nullptr);
    });
}

bool TVLProjectWizard::bIsLocked() const
{
    const TVLProject *project = oGetProject();
    return project && project->GetbLocked();
}

void TVLProjectWizard::SetbLocked(bool locked)
{
    TVLProject *project = oGetProject();
    if (project && project->GetbLocked() != locked) {
        // The project's setter reloads the pages and the main window's buttons.
        project->SetbLocked(locked);
        return;
    }
    pRefreshAssistantPages(this);
    pUpdateGeoAssistantButtons(this);
}

void TVLProjectWizard::pUpdateGeoAssistantButtons(const TKXBusinessObject *object)
{
    if (DesktopHost *desktop = oDesktopOf(object))
        desktop->pUpdateGeoAssistantButtons();
}

bool TVLProjectWizard::bIsModified() const
{
    const TVLProject *project = oGetProject();
    return project && !project->GetbLocked() && (project->bIsChanged() || project->bIsTypeChanged());
}

void TVLProjectWizard::pTransferToModel()
{
    if (TVLProject *project = oGetProject())
        project->TransferToModel();
}

// ---- project ----------------------------------------------------------------------------------------------

TVLProject::TVLProject(QObject *owner) : TQDObject(owner) {}

void TVLProject::pAfterCreate()
{
    TQDObject::pAfterCreate();
    if (oGetParts())
        return;
    if (TKXObjectFactory *factory = oGetFactory())
        factory->oCreate<TVLBuildingParts>(strDBPath().isEmpty() ? QString() : strDBPath() + QStringLiteral(",Parts"),
                                           this);
}

void TVLProject::pAfterWrite(bool rewrite)
{
    TQDObject::pAfterWrite(rewrite);
    if (TVLBuildingParts *list = oGetParts())
        list->pSave();
}

TVLBuildingParts *TVLProject::oGetParts() const
{
    return oGetChildOfClass<TVLBuildingParts>(true);
}

QList<TVLBuildingPart *> TVLProject::parts() const
{
    QList<TVLBuildingPart *> list;
    if (TVLBuildingParts *partList = oGetParts())
        for (TKXDBObject *child : partList->children())
            if (auto *part = qobject_cast<TVLBuildingPart *>(child))
                list.append(part);
    return list;
}

TQDBuildingConstructor *TVLProject::oGetBuildingConstructor() const
{
    const ProjectContext *context = oGetProjectContext();
    return context ? qobject_cast<TQDBuildingConstructor *>(context->oGetBuildingConstructor()) : nullptr;
}

void TVLProject::SetbLocked(const bool &value)
{
    if (m_bLocked == value)
        return;
    pSetValue(m_bLocked, value);
    if (bReading() || bLoading())
        return;
    pRefreshAssistantPages(this);
    TVLProjectWizard::pUpdateGeoAssistantButtons(this);
}

void TVLProject::SeteBuildingType(const qint32 &value)
{
    if (m_eBuildingType == value)
        return;
    pSetValue(m_eBuildingType, value);
    // A part derives its living area from its volume and the house's type when it is rebuilt; without this
    // the area kept the old type's figure until the project was opened again.
    if (!bReading() && !bLoading())
        for (TVLBuildingPart *part : parts())
            part->pRebuild();
}

void TVLProject::SeteSurfaceNameType(const qint32 &value)
{
    if (m_eSurfaceNameType == value)
        return;
    m_eSurfaceNameType = value;
    if (!bReading() && !bLoading())
        for (TVLBuildingPart *part : parts())
            part->pRebuild();
    pChanged();
}

bool TVLProject::bIsChanged() const
{
    for (TVLBuildingPart *part : parts())
        if (part->GetbChanged())
            return true;
    return false;
}

bool TVLProject::bIsTypeChanged() const
{
    for (TVLBuildingPart *part : parts())
        if (part->GeteRoofType() != part->GeteLastRoofType() || part->GeteGroundPlanType() != part->GeteLastGroundPlanType()
            || part->GeteBasementConditionType() != part->GeteLastBasementConditionType()
            || part->GeteRoofConditionType() != part->GeteLastRoofConditionType()
            || m_eSurfaceNameType != m_eLastSurfaceNameType)
            return true;
    return false;
}

void TVLProject::TransferToModel(TQDBuilding *target)
{
    const QList<TVLBuildingPart *> list = parts();
    const ProjectContext *context = oGetProjectContext();
    const DesktopBusy hourglass(oDesktopOf(this));
    if (list.isEmpty() || (context && context->GeteAssistentType() == 1))
        return;
    TQDBuilding *own = oGetBuilding();
    TQDBuilding *building = target ? target : own;
    const bool typeChanged = bIsTypeChanged() || m_bRebuildAll;
    if (building && (typeChanged || bIsChanged())) {
        TQDZones *zones = own ? own->oGetZones() : building->oGetZones();
        if (TQDZone *zone = zones ? zones->oGetFirstZone() : nullptr) {
            TKXCurrency area;
            TKXCurrency volume;
            for (TVLBuildingPart *part : list) {
                area += part->nGetA_N();
                volume += part->GetnVolume();
            }
            zone->SetnA_NGF(area);
            zone->SetnV_e(volume);
            zone->SetiNumAppartments(list.constFirst()->GetiAppartments());
            zone->SetnH_G(list.constFirst()->GetnStoryHeight());
            zone->SetnV(volume * (zone->Getin_G() > 3 ? 0.80 : 0.76));
        }
        bool fromHere = typeChanged;
        for (int k = 0; k < list.size(); ++k) {
            TVLBuildingPart *part = list.at(k);
            if (part->GetbChanged() || fromHere) {
                part->pRebuild();
                fromHere = true;
                TVLBuildingToHalvek18599::CreateConstructionElements(part, building, k == 0);
            }
            part->SetbChanged(false);
            part->SeteLastRoofType(part->GeteRoofType());
            part->SeteLastGroundPlanType(part->GeteGroundPlanType());
            part->SeteLastBasementConditionType(part->GeteBasementConditionType());
            part->SeteLastRoofConditionType(part->GeteRoofConditionType());
        }
    }
    m_bRebuildAll = false;
    SeteLastSurfaceNameType(m_eSurfaceNameType);
    TVLProjectWizard::pUpdateGeoAssistantButtons(this);
    pRefreshAssistantPages(this);
    if (ProjectCalculation *calculation = ProjectCalculation::of(this))
        calculation->pCalculateAllVariants();
}

TVLBuildingPart *TVLProject::oAddBuildingPart()
{
    TVLBuildingParts *list = oGetParts();
    if (!list || !oGetFactory())
        return nullptr;
    auto *part = list->oCreateChild<TVLBuildingPart>();
    if (part)
        part->pAttachBuildingConstructor(oGetBuildingConstructor());
    return part;
}

TVLBuildingPart *TVLProject::oGetBuildingPart(int index) const
{
    TVLBuildingParts *list = oGetParts();
    if (!list)
        return nullptr;
    if (index == -2)
        index = m_selected;
    if (index < 0 || index >= list->iChildCount())
        return nullptr;
    return qobject_cast<TVLBuildingPart *>(list->oGetChild(index));
}

void TVLProject::pSelectBuildingPart(TVLBuildingPart *part)
{
    if (TVLBuildingParts *list = oGetParts())
        m_selected = list->iIndexOfChild(part);
}

void TVLProject::pRemoveSelectedPart()
{
    TVLBuildingPart *part = oGetBuildingPart(-2);
    if (part) {
        oGetParts()->pRemoveChild(part);
        part->pDelete();
    }
    m_selected = 0;
}

// ---- parts list -------------------------------------------------------------------------------------------

TVLBuildingParts::TVLBuildingParts(QObject *owner) : TQDObject(owner) {}

void TVLBuildingParts::OnAddChild(QObject *)
{
    auto *project = qobject_cast<TVLProject *>(oParent());
    auto *part = oCreateChild<TVLBuildingPart>();
    if (!part)
        return;
    part->SetbUseMainPartConstructions(true);
    part->pSave();
    if (project)
        part->pAttachBuildingConstructor(project->oGetBuildingConstructor());
    if (ProjectContext *context = oGetProjectContext())
        context->pSelectNavigationNode(part);
    // The new part is a change not yet taken over.
    TVLProjectWizard::pUpdateGeoAssistantButtons(this);
}
