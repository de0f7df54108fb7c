#include "TKXBPConstruction.h"

#include "TKXBPMaterial.h"

TKXBPConstructionLayer::TKXBPConstructionLayer(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstructionLayer::pInit()
{
    TKXBPBasicObject::pInit();
    if (!m_material) {
        m_material = kxCreate<TKXBPMaterial>(this);
        m_material->SetoParent(this);
    }
}

void TKXBPConstructionLayer::pDone()
{
    kxFree(m_material);
    m_material = nullptr;
    TKXBPBasicObject::pDone();
}

QList<TKXBPConstructionLayer *> TKXBPConstructionLayer::subLayers() const
{
    QList<TKXBPConstructionLayer *> list;
    for (TKXDBObject *child : children())
        if (auto *layer = qobject_cast<TKXBPConstructionLayer *>(child))
            list.append(layer);
    return list;
}

void TKXBPConstructionLayer::AssignTo(TKXBPConstructionLayer *target) const
{
    if (!target || target == this)
        return;
    TKXBPBasicObject::AssignTo(target);
    if (m_material && target->m_material)
        m_material->TKXDBObject::AssignTo(target->m_material);
}

TKXBPConstruction::TKXBPConstruction(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstruction::pInit()
{
    TKXBPBasicObject::pInit();
    SetAdapterClass(QStringLiteral("TKXBPBAConstruction"));
}

QList<TKXBPConstructionLayer *> TKXBPConstruction::layers() const
{
    QList<TKXBPConstructionLayer *> list;
    for (TKXDBObject *child : children())
        if (auto *layer = qobject_cast<TKXBPConstructionLayer *>(child))
            list.append(layer);
    return list;
}

TKXBPConstructionLayer *TKXBPConstruction::oAddLayer(TKXBPConstructionLayer *parentLayer)
{
    // Layers belong to the construction's owner like the construction itself.
    auto *layer = kxCreate<TKXBPConstructionLayer>(parent());
    layer->pSetFactory(oGetFactory());
    layer->SetoDBInterface(oDBInterface());
    TKXBPBasicObject *below = parentLayer ? static_cast<TKXBPBasicObject *>(parentLayer) : this;
    below->pAddCatalogueChild(layer);
    layer->SetnThickness(1.0);
    layer->SetnWidth(1.0);
    return layer;
}

void TKXBPConstruction::AssignTo(TKXBPConstruction *target) const
{
    if (!target || target == this)
        return;
    TKXBPBasicObject::AssignTo(target);
    for (TKXBPConstructionLayer *layer : layers()) {
        TKXBPConstructionLayer *copy = target->oAddLayer();
        layer->AssignTo(copy);
        for (TKXBPConstructionLayer *subLayer : layer->subLayers())
            subLayer->AssignTo(target->oAddLayer(copy));
    }
}

#include "moc_TKXBPConstruction.cpp"
