#include "TVLSurface.h"

#include "TKXCalculatorRows.h"
#include "TQDBCSurface.h"
#include "TVLBuildingPart.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"

namespace {

// The objects of a guarded list that still exist.
template <class T> QList<T *> liveOf(const QList<QPointer<T>> &guarded)
{
    QList<T *> list;
    for (const QPointer<T> &object : guarded)
        if (object)
            list.append(object.data());
    return list;
}

} // namespace

TVLSurface::TVLSurface(QObject *owner) : TQDObject(owner) {}

QString TVLSurface::GetaConstructionGUID() const
{
    const TVLConstruction *construction = oGetConstruction();
    return construction ? construction->GetaGUID() : QString();
}

void TVLSurface::SetaConstructionGUID(const QString &value)
{
    if (m_constructionGUID == value)
        return;
    m_construction = nullptr;
    pSetValue(m_constructionGUID, value);
}

void TVLSurface::SetnWindowsArea(const TKXCurrency &value)
{
    m_nWindowsArea = value;
}

void TVLSurface::SetnGoundArea(const TKXCurrency &value)
{
    m_nGoundArea = value;
}

void TVLSurface::SetnGaubenArea(const TKXCurrency &value)
{
    m_nGaubenArea = value;
}

TKXCurrency TVLSurface::GetnWallArea() const
{
    if (constructorSurfaces().isEmpty())
        return m_nGoundArea;
    TKXCurrency sum;
    for (const TQDBCSurface *surface : constructorSurfaces())
        sum += surface->GetnArea() * (1.0 - surface->GetnPercentCovered().toDouble() / 100.0);
    return sum;
}

TKXCurrency TVLSurface::GetnWallAreaCovered() const
{
    TKXCurrency sum;
    for (const TQDBCSurface *surface : constructorSurfaces())
        sum += surface->GetnArea() * (surface->GetnPercentCovered().toDouble() / 100.0);
    return sum;
}

TKXCurrency TVLSurface::GetnWallAreaNetto() const
{
    // The covered share is already outside the gross area; only openings and dormer cut-outs come off.
    TKXCurrency net = GetnWallArea();
    for (const TVLSurface *opening : openings())
        net -= opening->GetnWallArea();
    for (const TVLGaubenModel *dormer : dormers())
        net -= dormer->nGetRoofCutOut();
    return net;
}

TKXCurrency TVLSurface::GetnU() const
{
    const TVLConstruction *construction = oGetConstruction();
    return construction ? construction->GetnUTotal() : TKXCurrency();
}

TVLConstructionContainer *TVLSurface::oGetConstructionContainer() const
{
    auto *part = static_cast<TVLBuildingPart *>(oGetParentOfType(&TVLBuildingPart::staticMetaObject));
    return part ? part->oGetUsedConstructions() : nullptr;
}

TVLConstruction *TVLSurface::oGetConstruction() const
{
    if (m_construction || m_constructionGUID.isEmpty())
        return m_construction.data();
    if (TVLConstructionContainer *constructions = oGetConstructionContainer())
        m_construction = constructions->oFindConstruction(m_constructionGUID);
    return m_construction.data();
}

void TVLSurface::pSetConstruction(TVLConstruction *construction)
{
    m_construction = construction;
    m_constructionGUID = construction ? construction->GetaGUID() : QString();
    pSave();
}

QList<TVLGaubenModel *> TVLSurface::dormers() const
{
    return liveOf(m_dormers);
}

void TVLSurface::pAddDormer(TVLGaubenModel *dormer)
{
    if (dormer && !dormers().contains(dormer))
        m_dormers.append(dormer);
}

QList<TVLSurface *> TVLSurface::openings() const
{
    QList<TVLSurface *> list;
    for (TKXDBObject *child : children())
        if (auto *opening = qobject_cast<TVLSubSurface *>(child))
            list.append(opening);
    return list;
}

void TVLSurface::pSetShapes(TKXShapes *shapes)
{
    m_shapes = shapes;
}

TKXShapes *TVLSurface::oGetShapes() const
{
    return qobject_cast<TKXShapes *>(m_shapes.data());
}

QList<TQDBCSurface *> TVLSurface::constructorSurfaces() const
{
    return liveOf(m_constructorSurfaces);
}

TVLSubSurface::TVLSubSurface(QObject *owner) : TVLSurface(owner) {}

TVLSurfaceContainer::TVLSurfaceContainer(QObject *owner) : TQDObject(owner) {}

QList<TVLSurface *> TVLSurfaceContainer::surfaces() const
{
    QList<TVLSurface *> list;
    for (TKXDBObject *child : children())
        if (auto *surface = qobject_cast<TVLSurface *>(child))
            list.append(surface);
    return list;
}

TVLSurface *TVLSurfaceContainer::oGetSurface(const QString &name) const
{
    for (TVLSurface *surface : surfaces())
        if (surface->GetaName() == name)
            return surface;
    return nullptr;
}

void TVLSurfaceContainer::pSetDefaultName()
{
    pStoreName(qobject_cast<TVLGaubenModel *>(oParent()) ? QStringLiteral("IgnoreFolder") : QStringLiteral("Flächen"));
}

// ---- build ------------------------------------------------------------------------------------------------

TVLSurfaceBuild::TVLSurfaceBuild(TVLSurfaceContainer *container, TVLConstructionContainer *constructions)
    : m_container(container), m_constructions(constructions)
{
    for (TVLSurface *surface : container->surfaces())
        m_old.insert(surface->GetaName(), surface);
}

TVLConstruction *TVLSurfaceBuild::oOfGroup(qint32 group) const
{
    return m_constructions ? m_constructions->oGetConstructionOfGroup(group) : nullptr;
}

TVLSurface *TVLSurfaceBuild::oTake(const QString &name, TVLConstruction *chosen)
{
    if (TVLSurface *surface = m_new.value(name))
        return surface;
    TVLSurface *surface = m_old.take(name);
    if (surface) {
        pKeepOrReplace(surface, chosen);
        for (TVLSurface *opening : surface->openings()) {
            surface->pRemoveChild(opening);
            m_oldOpenings.insert(opening->GetaName(), opening);
        }
        surface->pClearConstructorSurfaces();
        surface->pClearDormers();
        surface->SetnGaubenArea(TKXCurrency());
    } else {
        surface = m_container->oCreateChild<TVLSurface>();
        if (!surface)
            return nullptr;
        surface->SetaName(name);
        surface->pSetConstruction(chosen);
    }
    m_new.insert(name, surface);
    m_order.append(surface);
    return surface;
}

TVLSurface *TVLSurfaceBuild::oTakeOpening(TVLSurface *surface, const QString &name, TVLConstruction *chosen, TKXCurrency area)
{
    if (TVLSurface *opening = m_openings.value(name))
        return opening;
    TVLSurface *opening = m_oldOpenings.take(name);
    if (opening && opening->oParent() && opening->oParent() != surface) {
        // Stored below another surface: the new place takes its values.
        TVLSurface *moved = surface->oCreateChild<TVLSubSurface>();
        if (moved) {
            moved->SetaName(name);
            moved->SetaConstructionElementBackLink(opening->GetaConstructionElementBackLink());
            moved->pSetConstruction(opening->oGetConstruction());
        }
        pDrop(opening);
        opening = moved;
    } else if (opening) {
        surface->pAddChild(opening);
    }
    if (opening) {
        pKeepOrReplace(opening, chosen);
    } else {
        opening = surface->oCreateChild<TVLSubSurface>();
        if (!opening)
            return nullptr;
        opening->SetaName(name);
        opening->pSetConstruction(chosen);
    }
    opening->SetnWindowsArea(area);
    m_openings.insert(name, opening);
    return opening;
}

void TVLSurfaceBuild::pFinish()
{
    for (TVLSurface *opening : std::as_const(m_oldOpenings))
        pDrop(opening);
    for (TVLSurface *surface : std::as_const(m_old)) {
        for (TVLSurface *opening : surface->openings())
            pDrop(opening);
        pDrop(surface);
    }
    for (TVLSurface *surface : m_container->surfaces())
        m_container->pRemoveChild(surface);
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
        m_container->pAddChild(*it);
    for (TVLSurface *surface : std::as_const(m_order)) {
        surface->pSave();
        for (TVLSurface *opening : surface->openings())
            opening->pSave();
    }
}

// A reused surface keeps its construction when it lies in the chosen one's folder.
void TVLSurfaceBuild::pKeepOrReplace(TVLSurface *surface, TVLConstruction *chosen)
{
    TVLConstruction *current = surface->oGetConstruction();
    if (!chosen || (current && current->oParent() == chosen->oParent()))
        return;
    surface->pSetConstruction(chosen);
}

void TVLSurfaceBuild::pDrop(TVLSurface *surface)
{
    if (TKXDBObject *parent = surface->oParent())
        parent->pRemoveChild(surface);
    surface->pDelete();
    surface->deleteLater();
}

