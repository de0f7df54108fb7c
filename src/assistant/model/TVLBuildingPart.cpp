#include "TVLBuildingPart.h"

#include "ClassRegistry.h"
#include "EKXException.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDBCBuildingContainer.h"
#include "TQDBuildingConstructor.h"
#include "TQDBuildingContainer.h"
#include "TQDBuilding.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLConstruction.h"
#include "TVLGeometricParameter.h"
#include "TVLProject.h"

#include <QHash>

TVLBuildingPart::TVLBuildingPart(QObject *owner) : TVLVolumeBody(owner)
{
    m_eRoofType = 1;
    SetiImageIndex(1);
}

bool TVLBuildingPart::bQuiet() const
{
    return bLoading() || bReading() || bCreating();
}

void TVLBuildingPart::pMarkChanged()
{
    SetbChanged(true);
}

void TVLBuildingPart::SetbChanged(const bool &value)
{
    if (m_bChanged == value)
        return;
    pSetValue(m_bChanged, value);
    if (!bQuiet())
        TVLProjectWizard::pUpdateGeoAssistantButtons(this);
}

void TVLBuildingPart::pSetDefaultName()
{
    pStoreName(QStringLiteral("Gebäudeteil ") + QString::number(GetiID()));
}

template <class T> T *TVLBuildingPart::oOwnedChild(const char *suffix)
{
    if (T *child = oGetChildOfClass<T>(true))
        return child;
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    // A part read from the document reads its lists at their nodes; a new part's lists get theirs when saved.
    const QString path = strDBPath().isEmpty() ? QString() : strDBPath() + QLatin1String(suffix);
    return factory->oCreate<T>(path, this);
}

void TVLBuildingPart::pAfterCreate()
{
    TVLVolumeBody::pAfterCreate();
    const bool stored = !strDBPath().isEmpty();
    TVLConstructionContainer *constructions = oOwnedChild<TVLConstructionContainer>(",Constructions");
    oOwnedChild<TVLParameterSides>(",ParameterSides");
    oOwnedChild<TVLParameterRoof>(",ParameterRoof");
    if (TKXObjectFactory *factory = oGetFactory()) {
        if (!m_levels) {
            m_levels = factory->oCreate<TVLBuldingPartLevel>(QString(), this);
            if (m_levels)
                m_levels->pStoreLevelName(QStringLiteral("Ignore"));
        }
        // The surfaces live in their own library; the part makes their container when it is there.
        if (const QMetaObject *surfaces = ClassRegistry::instance().find(QStringLiteral("TVLSurfaceContainer"));
            surfaces && !oGetChildOfClass(surfaces, true))
            factory->oCreateObject(surfaces, stored ? strDBPath() + QStringLiteral(",Surfaces") : QString(), this);
    }
    if (stored)
        return;
    // A new part: its default constructions, the building's year and the change marks of a part never taken
    // over (its roof type differs from the last one taken over).
    if (constructions)
        constructions->pAddDefaultFolders();
    if (TQDBuildingContainer *building = oGetBuildingContainer(); building && building->GetiBuildingAge() > 0)
        m_iBuildingAge = building->GetiBuildingAge();
    m_bChanged = true;
}

void TVLBuildingPart::pAfterWrite(bool rewrite)
{
    TVLVolumeBody::pAfterWrite(rewrite);
    if (TVLConstructionContainer *constructions = oGetConstructions()) {
        constructions->pSave();
        for (TKXDBObject *folder : constructions->children()) {
            folder->pSave();
            for (TKXDBObject *construction : folder->children())
                construction->pSave();
        }
    }
    for (TKXDBObject *list : {static_cast<TKXDBObject *>(oGetSides()), static_cast<TKXDBObject *>(oGetRoofParameters())})
        if (list)
            list->pSave();
}

// ---- children ---------------------------------------------------------------------------------------------

TVLConstructionContainer *TVLBuildingPart::oGetConstructions() const
{
    return oGetChildOfClass<TVLConstructionContainer>(true);
}

TVLConstructionContainer *TVLBuildingPart::oGetUsedConstructions() const
{
    if (m_bUseMainPartConstructions)
        if (TVLProject *project = oGetProject())
            if (TVLBuildingPart *main = project->oGetBuildingPart(0))
                return main->oGetConstructions();
    return oGetConstructions();
}

TVLParameterSides *TVLBuildingPart::oGetSides() const
{
    return oGetChildOfClass<TVLParameterSides>(true);
}

TVLParameterRoof *TVLBuildingPart::oGetRoofParameters() const
{
    return oGetChildOfClass<TVLParameterRoof>(true);
}

QList<TVLBuldingPartLevel *> TVLBuildingPart::levels() const
{
    QList<TVLBuldingPartLevel *> list;
    if (m_levels)
        for (TKXDBObject *child : m_levels->children())
            if (auto *level = qobject_cast<TVLBuldingPartLevel *>(child))
                list.append(level);
    return list;
}

TVLBuldingPartLevel *TVLBuildingPart::oGetLevel(const QString &kind) const
{
    for (TVLBuldingPartLevel *level : levels())
        if (level->GetaName() == kind)
            return level;
    return nullptr;
}

TVLProject *TVLBuildingPart::oGetProject() const
{
    return static_cast<TVLProject *>(oGetParentOfType(&TVLProject::staticMetaObject));
}

TVLGroundPlanEdge *TVLBuildingPart::oFindEdge(const QString &edgeName) const
{
    TVLParameterSides *sides = oGetSides();
    return sides ? qobject_cast<TVLGroundPlanEdge *>(sides->oGetParameterByName(edgeName)) : nullptr;
}

TKXCurrency TVLBuildingPart::GetnPerimeter() const
{
    TKXCurrency sum;
    if (TVLParameterSides *sides = oGetSides())
        for (TKXDBObject *child : sides->children())
            if (auto *side = qobject_cast<TVLGroundPlanEdge *>(child))
                sum += side->nGetValue();
    return sum;
}

// ---- constructor ------------------------------------------------------------------------------------------

void TVLBuildingPart::pAttach()
{
    const ProjectContext *context = oGetProjectContext();
    pAttachBuildingConstructor(context ? qobject_cast<TQDBuildingConstructor *>(context->oGetBuildingConstructor()) : nullptr);
}

void TVLBuildingPart::pAttachBuildingConstructor(TQDBuildingConstructor *constructor)
{
    if (!constructor || (constructor == m_constructor && m_body))
        return;
    if (m_body) {
        if (m_constructor)
            m_constructor->pRemoveChild(m_body);
        m_body->deleteLater();
    }
    m_constructor = constructor;
    try {
        m_body = constructor->oAddBuildingContainer(m_eGroundPlanType, m_eRoofType);
    } catch (...) {
        // The constructor refused the shapes (a pent roof on a T form); the part stays without body.
        logSwallowedError("TVLBuildingPart::pAttachBuildingConstructor");
        m_body = nullptr;
    }
    if (!m_body)
        return;
    m_bodyGroundPlan = qint8(m_eGroundPlanType);
    m_bodyRoof = qint8(m_eRoofType);
    if (TQDBCGroundPlan *plan = m_body->oGetGroundPlan()) {
        plan->SetnRoomHeight(m_nStoryHeight);
        plan->SetiFloorQuantity(m_iStorys);
    }
    if (TQDBCRoof *roof = m_body->oGetRoof())
        roof->SetnRoomHeight(m_nRoofStoryHeight);
    pTransferParameters();
    pRebuild();
}

void TVLBuildingPart::pTransferParameters()
{
    if (!m_body)
        return;
    const auto transfer = [](TKXDBObject *list, TQDBCVolumeBody *unit) {
        if (!list || !unit)
            return;
        for (TKXDBObject *child : list->children())
            if (auto *parameter = qobject_cast<TVLGeometricParameter *>(child))
                if (TQDBCGeometricParam *handle = unit->oFindParam(parameter->GetaName()))
                    parameter->pBindConstructorParameter(unit, handle);
    };
    transfer(oGetSides(), m_body->oGetGroundPlan());
    transfer(oGetRoofParameters(), m_body->oGetRoof());
}

void TVLBuildingPart::pRebuild()
{
    TVLConstructionContainer *constructions = oGetConstructions();
    if (!m_body || !constructions || constructions->iChildCount() <= 4)
        return;
    TQDBCRoof *roof = m_body->oGetRoof();
    if (roof) {
        switch (m_eRoofConditionType) {
        case 0:
            roof->SetnRoomHeight(TKXCurrency());
            break;
        case 1:
            roof->SetnRoomHeight(TKXCurrency(20.0));
            // The roof limits the height to its own. Stored directly: the setter would rebuild again and
            // mark the part changed by its own rebuild.
            if (m_nRoofStoryHeight != roof->GetnRoomHeight()) {
                m_nRoofStoryHeight = roof->GetnRoomHeight();
                if (!bQuiet())
                    pSave();
            }
            break;
        case 2:
            roof->SetnRoomHeight(m_nRoofStoryHeight);
            break;
        default:
            break;
        }
    }
    if (TQDBCBasement *basement = m_body->oGetBasement())
        basement->SetnBasementHeight(m_eBasementConditionType == 2 ? m_nBasement : TKXCurrency());
    pRebuildBody();
    // Parameters the shapes have and the lists do not yet: one per non-empty handle, bound to it.
    const auto complete = [](TVLParameterList *list, TQDBCVolumeBody *unit, const QMetaObject *meta) {
        if (!list || !unit || unit->iParamCount() == list->iChildCount())
            return;
        for (int i = 0; i < unit->iParamCount(); ++i) {
            TQDBCGeometricParam *handle = unit->oGetParam(i);
            if (!handle || handle->aPropertyName().isEmpty() || list->oGetParameterByName(handle->aPropertyName()))
                continue;
            if (auto *parameter = qobject_cast<TVLGeometricParameter *>(list->oCreateChild(meta)))
                parameter->pBindConstructorParameter(unit, handle);
        }
    };
    complete(oGetSides(), m_body->oGetGroundPlan(), &TVLGroundPlanEdge::staticMetaObject);
    complete(oGetRoofParameters(), roof, &TVLGeometricParameter::staticMetaObject);
    pBuildLevels();
    if (m_bAW2WindowArea)
        pDistributeWindowsFromAW();
    if (TVLProject *project = oGetProject()) {
        const double divisor = project->GeteBuildingType() == 0 ? 1.35 : 1.2;
        SetnAW(TKXCurrency(0.32 * nGetVolume().toDouble() / divisor));
    }
    pBuildSurfaces();
}

void TVLBuildingPart::pRebuildBody()
{
    try {
        m_body->pRebuild();
    } catch (...) {
        // A shape the constructor cannot build leaves the bodies after the failing one without levels; the
        // part goes on with what was built and the log says why.
        logSwallowedError("TVLBuildingPart::pRebuildBody");
    }
}

void TVLBuildingPart::pBuildLevels()
{
    if (!m_levels)
        return;
    QHash<QString, TVLBuldingPartLevel *> remembered;
    for (TVLBuldingPartLevel *level : levels()) {
        remembered.insert(level->GetaName(), level);
        m_levels->pRemoveChild(level);
    }
    pSetConstructorBody(m_body);
    m_levels->pSetConstructorBody(m_body);
    pClearBodyList();
    if (!m_body)
        return;
    const QList<TQDBCHorizontalLevel *> constructorLevels = m_body->levelList();
    if (constructorLevels.size() < 2)
        return;
    TKXObjectFactory *factory = oGetFactory();
    for (TQDBCHorizontalLevel *constructorLevel : constructorLevels) {
        bool heated = false;
        const QString kind = TVLBuildingToHalvek18599::strGetLevelKind(constructorLevel, heated);
        TVLBuldingPartLevel *level = oGetLevel(kind);
        if (!level) {
            level = remembered.take(kind);
            if (!level && factory)
                level = factory->oCreate<TVLBuldingPartLevel>();
            if (!level)
                continue;
            level->pStoreLevelName(kind);
            level->pClearBodyList();
            m_levels->pAddChild(level);
        }
        level->pAppendBody(constructorLevel);
        level->pSetConstructorBody(constructorLevel);
        level->SetbIsHeated(heated);
        // The part's own body list holds all its levels, so that its envelope area is theirs.
        pAppendBody(constructorLevel);
    }
    for (TVLBuldingPartLevel *unused : std::as_const(remembered))
        if (m_levels && !unused->oParent())
            unused->deleteLater();
}

TKXCurrency TVLBuildingPart::nGetVolume() const
{
    TKXCurrency sum;
    const QList<TVLBuldingPartLevel *> list = levels();
    for (TVLBuldingPartLevel *level : list) {
        if (!level->GetbIsHeated())
            continue;
        if (m_eRoofConditionType == 0 && level->GetaName() == QLatin1String("Dach"))
            continue;
        sum += level->nGetVolume();
    }
    // A slab of 0,2 m below the lowest level.
    if (!list.isEmpty())
        sum += list.constFirst()->GetnBaseArea() * 0.2;
    return sum;
}

TKXCurrency TVLBuildingPart::nGetA_N() const
{
    const double volume = nGetVolume().toDouble();
    const double h = m_nStoryHeight.toDouble();
    ProjectContext *context = oGetProjectContext();
    // Storey heights outside 2,5 to 3,0 m take the height into account; inside, the flat factor holds.
    if (context && context->oGetCurrentBuilding() && ((h > 0 && h < 2.5) || h > 3.0))
        return TKXCurrency(volume * (1.0 / h - 0.04));
    return TKXCurrency(0.32 * volume);
}

void TVLBuildingPart::pDistributeWindowsFromAW()
{
    const double perimeter = GetnPerimeter().toDouble();
    // Without a perimeter there is no share to give; the areas stay.
    if (perimeter <= 0)
        return;
    SetnWindowsArea(m_nAW * 0.2);
    const double total = m_nWindowsArea.toDouble();
    if (TVLParameterSides *sides = oGetSides())
        for (TKXDBObject *child : sides->children())
            if (auto *side = qobject_cast<TVLGroundPlanEdge *>(child))
                side->SetnWindowsArea(TKXCurrency(total * side->nGetValue().toDouble()
                                                  * (1.0 - side->GetnPercentCovered().toDouble() / 100.0) / perimeter));
}

void TVLBuildingPart::pSetZone(TKXBusinessObject *zone)
{
    TVLVolumeBody::pSetZone(zone);
    for (TVLBuldingPartLevel *level : levels())
        level->pSetZone(zone);
}

// ---- setters ----------------------------------------------------------------------------------------------

void TVLBuildingPart::SeteGroundPlanType(const qint32 &value)
{
    if (m_eGroundPlanType == value)
        return;
    if (bQuiet()) {
        pSetValue(m_eGroundPlanType, value);
        return;
    }
    m_eGroundPlanType = value;
    // The T form takes no pent roof.
    if (value == 3 && m_eRoofType == 3)
        SeteRoofType(1);
    if (m_body && m_body->GeteGroundPlanType() != value) {
        const TKXCurrency area = m_body->nGetGroundArea();
        m_body->SeteGroundPlanType(value);
        m_bodyGroundPlan = qint8(value);
        if (TQDBCGroundPlan *plan = m_body->oGetGroundPlan()) {
            plan->pSetFloorArea(area);
            plan->SetnRoomHeight(m_nStoryHeight);
            plan->SetiFloorQuantity(m_iStorys);
        }
        pRebuildBody();
        if (TVLParameterSides *sides = oGetSides())
            sides->pDeleteAll();
        pRebuild();
    }
    SetbChanged(true);
    pChanged();
}

void TVLBuildingPart::SeteRoofType(const qint32 &value)
{
    if (m_eRoofType == value)
        return;
    if (bQuiet()) {
        pSetValue(m_eRoofType, value);
        return;
    }
    m_eRoofType = value;
    if (m_body && m_body->GeteRoofType() != value) {
        if (TVLParameterRoof *parameters = oGetRoofParameters())
            parameters->pDeleteAll();
        m_body->SeteRoofType(value);
        m_bodyRoof = qint8(value);
        pRebuildBody();
        pRebuild();
    }
    SetbChanged(true);
    pChanged();
}

void TVLBuildingPart::SeteBasementConditionType(const qint32 &value)
{
    pSetGeometry(m_eBasementConditionType, value, [] {});
}

void TVLBuildingPart::SeteRoofConditionType(const qint32 &value)
{
    pSetGeometry(m_eRoofConditionType, value, [] {});
}

template <class T, class ToBody> void TVLBuildingPart::pSetGeometry(T &field, const T &value, ToBody toBody)
{
    if (field == value)
        return;
    if (bQuiet()) {
        pSetValue(field, value);
        return;
    }
    // Stored first and saved last, so that the rebuild works with the new value and the save sees its result.
    field = value;
    if (m_body)
        toBody();
    SetbChanged(true);
    pRebuild();
    pChanged();
}

void TVLBuildingPart::SetiStorys(const qint32 &value)
{
    const qint32 storeys = qMax(1, value);
    pSetGeometry(m_iStorys, storeys, [&] {
        if (TQDBCGroundPlan *plan = m_body->oGetGroundPlan())
            plan->SetiFloorQuantity(storeys);
    });
}

void TVLBuildingPart::SetnStoryHeight(const TKXCurrency &value)
{
    pSetGeometry(m_nStoryHeight, value, [&] {
        if (TQDBCGroundPlan *plan = m_body->oGetGroundPlan())
            plan->SetnRoomHeight(value);
    });
}

void TVLBuildingPart::SetnBasement(const TKXCurrency &value)
{
    if (m_nBasement == value)
        return;
    if (bQuiet()) {
        pSetValue(m_nBasement, value);
        return;
    }
    m_nBasement = value;
    if (m_body) {
        if (TQDBCBasement *basement = m_body->oGetBasement())
            basement->SetnBasementHeight(value);
        pRebuildBody();
        SetbChanged(true);
        pRebuild();
    }
    pChanged();
}

void TVLBuildingPart::SetnRoofStoryHeight(const TKXCurrency &value)
{
    pSetGeometry(m_nRoofStoryHeight, value, [&] {
        if (TQDBCRoof *roof = m_body->oGetRoof())
            roof->SetnRoomHeight(value);
    });
}

void TVLBuildingPart::SetiBuildingAge(const qint32 &value)
{
    const qint32 old = m_iBuildingAge;
    if (old == value)
        return;
    pSetValue(m_iBuildingAge, value);
    if (bQuiet())
        return;
    // The constructions that followed the part's year follow it on.
    if (TVLConstructionContainer *constructions = oGetConstructions())
        for (TVLConstruction *construction : constructions->constructions())
            if (construction->GetiBuildingAge() == old)
                construction->SetiBuildingAge(value);
}

#define KX_CHANGE_MARKING_SETTER(Name)                                                                        \
    void TVLBuildingPart::Set##Name(const bool &value)                                                        \
    {                                                                                                         \
        if (m_##Name == value)                                                                                \
            return;                                                                                           \
        pSetValue(m_##Name, value);                                                                           \
        if (!bQuiet())                                                                                        \
            SetbChanged(true);                                                                                \
    }
KX_CHANGE_MARKING_SETTER(bV2AW)
KX_CHANGE_MARKING_SETTER(bMakeAWHeater)
KX_CHANGE_MARKING_SETTER(bAW2WindowArea)
KX_CHANGE_MARKING_SETTER(bMakeAWRLK)
KX_CHANGE_MARKING_SETTER(bDachgaubenSimple)
KX_CHANGE_MARKING_SETTER(bKellerabgaengeSimple)
#undef KX_CHANGE_MARKING_SETTER

// ---- menu -------------------------------------------------------------------------------------------------

void TVLBuildingPart::pFillPopupMenu(KXPopupMenu &menu)
{
    TVLVolumeBody::pFillPopupMenu(menu);
    TVLProject *project = oGetProject();
    // The main part stays, and a locked assistant changes nothing.
    if (GetiID() == 1 || (project && project->GetbLocked()))
        return;
    pAddPopupItem(QStringLiteral("deleteBuildingPart"), QStringLiteral("Gebäudeteil löschen"), QString(), menu,
                  [this] { pDeletePart(); });
}

void TVLBuildingPart::pDeletePart()
{
    if (TVLProject *project = oGetProject())
        if (project->oGetBuildingPart(-2) == this) {
            project->pRemoveSelectedPart();
            return;
        }
    if (TKXDBObject *list = oParent())
        list->pRemoveChild(this);
    pDelete();
}

void TVLBuildingPart::pDelete()
{
    TVLVolumeBody::pDelete();
    if (m_body && m_constructor) {
        m_constructor->pRemoveChild(m_body);
        m_body->deleteLater();
    }
    m_body = nullptr;
}

void TVLBuildingPart::pTranslatePart(TQDBuilding *building)
{
    TVLBuildingToHalvek18599::CreateConstructionElements(this, building ? building : oGetBuilding(), true);
}
