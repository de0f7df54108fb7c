#include "TVLGaubenModel.h"

#include "ClassRegistry.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDBCDormer.h"
#include "TQDBuildingConstructor.h"
#include "TVLBuildingPart.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLConstruction.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"

#include <cmath>

namespace {

// The group of each construction a dormer holds: side walls, roof, front window.
constexpr qint32 kGroups[3] = {AssistantGroup::DormerSideWall, AssistantGroup::DormerRoof, AssistantGroup::Window};

} // namespace

TVLGaubenModel::TVLGaubenModel(QObject *owner) : TVLVolumeBody(owner)
{
    m_iGaubenTyp = GeometryEnums::dtGable;
}

bool TVLGaubenModel::bQuiet() const
{
    return bLoading() || bReading() || bCreating();
}

void TVLGaubenModel::pMarkPartChanged()
{
    if (bQuiet())
        return;
    if (auto *part = static_cast<TVLBuildingPart *>(oGetParentOfType(&TVLBuildingPart::staticMetaObject)))
        part->SetbChanged(true);
}

void TVLGaubenModel::pAfterCreate()
{
    TVLVolumeBody::pAfterCreate();
    const QString path = strDBPath();
    if (const ProjectContext *context = oGetProjectContext())
        if (auto *constructor = qobject_cast<TQDBuildingConstructor *>(context->oGetBuildingConstructor()))
            if (!m_dormer) {
                m_dormer = constructor->oAddDormer();
                if (m_dormer)
                    m_dormer->SeteDormerType(GeometryEnums::TQDEnumDormerType(m_iGaubenTyp));
            }
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return;
    m_parameters = oGetChildOfClass<TVLParameterGaube>(true);
    if (!m_parameters)
        m_parameters = factory->oCreate<TVLParameterGaube>(path.isEmpty() ? QString() : path + QStringLiteral(",ParameterGaube"),
                                                          this);
    if (const QMetaObject *surfaces = ClassRegistry::instance().find(QStringLiteral("TVLSurfaceContainer"));
        surfaces && !oGetChildOfClass(surfaces, true))
        factory->oCreateObject(surfaces, path.isEmpty() ? QString() : path + QStringLiteral(",Surfaces"), this);
}

QObject *TVLGaubenModel::GetoGeometricParameterGaube() const
{
    return oGetParameters();
}

TVLParameterGaube *TVLGaubenModel::oGetParameters() const
{
    return m_parameters.data();
}

QObject *TVLGaubenModel::GetoBCDormer() const
{
    return m_dormer.data();
}

QObject *TVLGaubenModel::GetoBCBuildingConstructor() const
{
    return m_dormer ? m_dormer->oParent() : nullptr;
}

void TVLGaubenModel::SetiGaubenAnzahl(const qint32 &value)
{
    const qint32 count = qMax(1, value);
    if (m_iGaubenAnzahl == count)
        return;
    pSetValue(m_iGaubenAnzahl, count);
    pMarkPartChanged();
}

void TVLGaubenModel::SetnA_Fenster(const TKXCurrency &value)
{
    const TKXCurrency area = qMax(TKXCurrency(), value);
    if (m_nA_Fenster == area)
        return;
    pSetValue(m_nA_Fenster, area);
    pMarkPartChanged();
}

qint32 TVLGaubenModel::GetiGaubenTyp() const
{
    return m_dormer ? qint32(m_dormer->GeteDormerType()) : 0;
}

void TVLGaubenModel::SetiGaubenTyp(const qint32 &value)
{
    // Kept for a dormer read before its constructor dormer exists.
    m_iGaubenTyp = value;
    if (!m_dormer || qint32(m_dormer->GeteDormerType()) == value)
        return;
    m_dormer->SeteDormerType(GeometryEnums::TQDEnumDormerType(value));
    pChanged();
    pMarkPartChanged();
}

TVLConstruction *TVLGaubenModel::oGetConstruction(int which) const
{
    if (m_constructions[which])
        return m_constructions[which].data();
    const QString guids[3] = {m_aConstructionGaubenwandGUID, m_aConstructionGaubenDachGUID, m_aConstructionFensterGUID};
    auto *part = static_cast<TVLBuildingPart *>(oGetParentOfType(&TVLBuildingPart::staticMetaObject));
    TVLConstructionContainer *constructions = part ? part->oGetUsedConstructions() : nullptr;
    if (!constructions)
        return nullptr;
    if (guids[which].isEmpty())
        return constructions->oGetConstructionOfGroup(kGroups[which]);
    m_constructions[which] = constructions->oFindConstruction(guids[which]);
    return m_constructions[which].data();
}

void TVLGaubenModel::pSetConstruction(int which, QObject *construction)
{
    auto *typed = qobject_cast<TVLConstruction *>(construction);
    if (m_constructions[which] == typed)
        return;
    m_constructions[which] = typed;
    // The choice is kept by its GUID, so that it outlives saving and opening the project.
    QString *guids[3] = {&m_aConstructionGaubenwandGUID, &m_aConstructionGaubenDachGUID, &m_aConstructionFensterGUID};
    pSetValue(*guids[which], typed ? typed->GetaGUID() : QString());
    pMarkPartChanged();
}

QObject *TVLGaubenModel::GetoConstructionGaubenwand() const { return oGetConstruction(0); }
void TVLGaubenModel::SetoConstructionGaubenwand(QObject *construction) { pSetConstruction(0, construction); }
QObject *TVLGaubenModel::GetoConstructionGaubenDach() const { return oGetConstruction(1); }
void TVLGaubenModel::SetoConstructionGaubenDach(QObject *construction) { pSetConstruction(1, construction); }
QObject *TVLGaubenModel::GetoConstructionFenster() const { return oGetConstruction(2); }
void TVLGaubenModel::SetoConstructionFenster(QObject *construction) { pSetConstruction(2, construction); }

#define KX_DORMER_GUID_SETTER(Name, Index)                                                                    \
    void TVLGaubenModel::Set##Name(const QString &value)                                                      \
    {                                                                                                         \
        if (m_##Name == value)                                                                                \
            return;                                                                                           \
        m_constructions[Index] = nullptr;                                                                     \
        pSetValue(m_##Name, value);                                                                           \
        pMarkPartChanged();                                                                                   \
    }
KX_DORMER_GUID_SETTER(aConstructionGaubenwandGUID, 0)
KX_DORMER_GUID_SETTER(aConstructionGaubenDachGUID, 1)
KX_DORMER_GUID_SETTER(aConstructionFensterGUID, 2)
#undef KX_DORMER_GUID_SETTER

void TVLGaubenModel::pRebuildDormer()
{
    if (!m_dormer || !m_parameters)
        return;
    m_dormer->pClearParamList();
    m_dormer->pCreateParamList();
    m_parameters->pDeleteAll();
    for (int i = 0; i < m_dormer->iParamCount(); ++i) {
        TQDBCGeometricParam *handle = m_dormer->oGetParam(i);
        if (!handle || handle->aPropertyName().isEmpty())
            continue;
        if (auto *parameter = m_parameters->oCreateChild<TVLGeometricParameter>())
            parameter->pBindConstructorParameter(m_dormer, handle);
    }
    m_dormer->pBuildSurfaces();
    pBuildDormerSurfaces();
}

TVLSurfaceContainer *TVLGaubenModel::oGetSurfaces() const
{
    return oGetChildOfClass<TVLSurfaceContainer>(true);
}

void TVLGaubenModel::pBuildDormerSurfaces()
{
    TVLSurfaceContainer *container = oGetSurfaces();
    if (!m_dormer || !container)
        return;
    TVLSurfaceBuild build(container, nullptr);
    const qint32 offset = iGetDirectionOffset() - 180;
    const NamedList<TQDBCSurface> &list = m_dormer->oGetSurfaces();
    QHash<QString, TVLSurface *> byConstructorName;
    for (int i = list.count() - 1; i >= 0; --i) {
        TQDBCSurface *constructorSurface = list.item(i);
        const QString constructorName = constructorSurface->GetaName();
        TVLSurface *surface = byConstructorName.value(constructorName);
        const bool roof = constructorSurface->GeteTypeCode() == GeometryEnums::stDormerRoof;
        if (!surface) {
            const qint32 azimuth = TVLBuildingToHalvek18599::iAddOffset(
                qint32(std::nearbyint(constructorSurface->GetnOrientationHorizontal().toDouble())), offset);
            surface = build.oTake(constructorName + QLatin1Char(' ') + TVLBuildingToHalvek18599::strGetOrientationName(azimuth),
                                  nullptr);
            if (!surface)
                continue;
            byConstructorName.insert(constructorName, surface);
            // The dormer's constructions as it holds them now.
            if (TVLConstruction *construction = oGetConstruction(roof ? 1 : 0);
                construction != surface->oGetConstruction())
                surface->pSetConstruction(construction);
        }
        surface->pAppendConstructorSurface(constructorSurface);
        if (constructorSurface->GeteTypeCode() == GeometryEnums::stDormerFrontWall && m_nA_Fenster != TKXCurrency())
            if (TVLSurface *window = build.oTakeOpening(surface, QStringLiteral("Gaubenfrontfenster"), nullptr, m_nA_Fenster))
                if (TVLConstruction *construction = oGetConstruction(2); construction != window->oGetConstruction())
                    window->pSetConstruction(construction);
    }
    build.pFinish();
}

void TVLGaubenModel::pTransferParameters()
{
    if (!m_dormer || !m_parameters)
        return;
    m_dormer->pClearParamList();
    m_dormer->pCreateParamList();
    for (TKXDBObject *child : m_parameters->children())
        if (auto *parameter = qobject_cast<TVLGeometricParameter *>(child))
            if (TQDBCGeometricParam *handle = m_dormer->oFindParam(parameter->GetaName()))
                parameter->pBindConstructorParameter(m_dormer, handle);
    // The cut-out and volume are read from the built dormer.
    m_dormer->pBuildSurfaces();
    pBuildDormerSurfaces();
}

TKXCurrency TVLGaubenModel::nGetRoofCutOut() const
{
    const TQDBCSurface *cutOut = m_dormer ? m_dormer->oGetRoofCutOut() : nullptr;
    return cutOut ? cutOut->GetnArea() * double(m_iGaubenAnzahl) : TKXCurrency();
}

TVLGroundPlanEdge *TVLGaubenModel::oGetSide() const
{
    return static_cast<TVLGroundPlanEdge *>(oGetParentOfType(&TVLGroundPlanEdge::staticMetaObject));
}

qint32 TVLGaubenModel::iGetDirectionOffset() const
{
    TVLGroundPlanEdge *side = oGetSide();
    return side ? side->GetiDirectionOffset() : 0;
}

TKXCurrency TVLGaubenModel::nGetVolume() const
{
    return m_dormer ? m_dormer->nGetVolume() * double(m_iGaubenAnzahl) : TKXCurrency();
}

void TVLGaubenModel::pDelete()
{
    TVLVolumeBody::pDelete();
    if (m_dormer) {
        if (TKXDBObject *constructor = m_dormer->oParent())
            constructor->pRemoveChild(m_dormer);
        m_dormer->deleteLater();
    }
    m_dormer = nullptr;
}

// ---- container --------------------------------------------------------------------------------------------

TVLGaubenContainer::TVLGaubenContainer(QObject *owner) : TQDObject(owner) {}

QList<TVLGaubenModel *> TVLGaubenContainer::dormers() const
{
    QList<TVLGaubenModel *> list;
    for (TKXDBObject *child : children())
        if (auto *dormer = qobject_cast<TVLGaubenModel *>(child))
            list.append(dormer);
    return list;
}

TKXCurrency TVLGaubenContainer::GetnGaubenArea() const
{
    TKXCurrency sum;
    for (TVLGaubenModel *dormer : dormers())
        if (dormer->oGetDormer())
            sum += dormer->nGetRoofCutOut();
    return sum;
}

TVLGaubenModel *TVLGaubenContainer::oAddDormer()
{
    auto *dormer = oCreateChild<TVLGaubenModel>();
    if (!dormer)
        return nullptr;
    dormer->pRebuildDormer();
    return dormer;
}

void TVLGaubenContainer::OnAddChild(QObject *)
{
    if (TVLGaubenModel *dormer = oAddDormer())
        dormer->pShow();
}

void TVLGaubenContainer::OnShowPopup(KXPopupMenu &menu)
{
    menu.clear();
    const QList<TVLGaubenModel *> list = dormers();
    for (int i = 0; i < list.size(); ++i) {
        TVLGaubenModel *dormer = list.at(i);
        const QString tag = QString::number(i);
        menu.append({QStringLiteral("Gaube") + tag, dormer->GetaName(), QString(), i, {}});
        menu.append({QStringLiteral("Gaube_bearbeiten") + tag, QStringLiteral("Gaube bearbeiten"), dormer->GetaName(), i,
                     [dormer] { dormer->pShow(); }});
        menu.append({QStringLiteral("Gaube_loeschen") + tag, QStringLiteral("Gaube löschen"), dormer->GetaName(), i,
                     [this, dormer] {
                         pRemoveChild(dormer);
                         dormer->pDelete();
                     }});
    }
    menu.append({QStringLiteral("Neue_Gaube"), QStringLiteral("Neue Gaube"), QString(), 0, [this] { OnAddChild(nullptr); }});
}
