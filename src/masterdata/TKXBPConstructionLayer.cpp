#include "TKXBPConstruction.h"

#include "ClassIdentity.h"
#include "EKXException.h"
#include "TKXBPMaterial.h"
#include "TKXDBInterface.h"
#include "TKXLanguageObject.h"
#include "TQDDBInterface.h"

const QString TKXBPConstructionLayer::kNoLayerChild =
    QStringLiteral("It's supposed that only the sub-ConstructionLayer can be as children of ConstructionLayer");

TKXBPConstructionLayer::TKXBPConstructionLayer(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstructionLayer::pInit()
{
    TKXBPBasicObject::pInit();
    SetbMovable(true);
    if (!m_material) {
        m_material = kxCreate<TKXBPMaterial>(this);
        m_material->SetoDBInterface(oDBInterface());
        m_material->SetoParent(this);
    }
}

void TKXBPConstructionLayer::pDone()
{
    try {
        kxFree(m_material);
    } catch (...) {
        logSwallowedError("TKXBPConstructionLayer::pDone");
    }
    m_material = nullptr;
    TKXBPBasicObject::pDone();
}

void TKXBPConstructionLayer::OnDBInterfaceChanged()
{
    TKXBPBasicObject::OnDBInterfaceChanged();
    // The material is read and written where its layer is.
    if (m_material)
        m_material->SetoDBInterface(oDBInterface());
}

void TKXBPConstructionLayer::pMarkModified(bool unlessCreating)
{
    if (unlessCreating && bCreating())
        return;
    SetbModified(true);
}

#define KX_LAYER_SETTER(Type, Name, UnlessCreating)                                                         \
    void TKXBPConstructionLayer::Set##Name(const Type &value)                                               \
    {                                                                                                       \
        if (m_##Name == value)                                                                              \
            return;                                                                                         \
        pSetValue(m_##Name, value);                                                                         \
        pMarkModified(UnlessCreating);                                                                      \
    }
KX_LAYER_SETTER(TKXCurrency, nThickness, true)
KX_LAYER_SETTER(TKXCurrency, nOrientation, false)
KX_LAYER_SETTER(TKXCurrency, nWidth, false)
KX_LAYER_SETTER(qint32, iTreeNode, false)
KX_LAYER_SETTER(qint32, iTreeChild, false)
#undef KX_LAYER_SETTER

TKXBPConstruction *TKXBPConstructionLayer::oGetConstruction() const
{
    for (TKXDBObject *above = oParent(); above; above = above->oParent()) {
        if (auto *construction = qobject_cast<TKXBPConstruction *>(above))
            return construction;
        if (!qobject_cast<TKXBPConstructionLayer *>(above))
            return nullptr;
    }
    return nullptr;
}

qint32 TKXBPConstructionLayer::GetiConstruction_ID() const
{
    const TKXBPConstruction *construction = oGetConstruction();
    return construction ? construction->GetiID() : m_iConstruction_ID;
}

qint32 TKXBPConstructionLayer::GetiMaterials_ID() const
{
    return m_material ? m_material->GetiID() : 0;
}

void TKXBPConstructionLayer::SetiMaterials_ID(const qint32 &value)
{
    if (!m_material || m_material->GetiID() == value)
        return;
    pMarkModified(false);
    m_material->SetiID(value);
    // Always the whole record: a layer never carries a material of which only the number is known, so
    // saving it can never write empty columns over a catalogue material.
    m_material->pLoad();
    if (GetaName().isEmpty())
        SetaName(m_material->GetaName());
}

qint32 TKXBPConstructionLayer::GetiTreeNode() const
{
    const TKXDBObject *parent = oParent();
    if (auto *layer = qobject_cast<const TKXBPConstructionLayer *>(parent))
        return layer->GetiTreeNode();
    if (qobject_cast<const TKXBPConstruction *>(parent))
        return parent->iIndexOfChild(this);
    return m_iTreeNode;
}

qint32 TKXBPConstructionLayer::GetiTreeChild() const
{
    const TKXDBObject *parent = oParent();
    if (qobject_cast<const TKXBPConstructionLayer *>(parent))
        return parent->iIndexOfChild(this);
    if (qobject_cast<const TKXBPConstruction *>(parent))
        return -1;
    return m_iTreeChild;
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
    // The material first: the copied number is then the target's own and loads nothing.
    if (m_material && target->m_material)
        m_material->TKXDBObject::AssignTo(target->m_material);
    TKXBPBasicObject::AssignTo(target);
}

void TKXBPConstructionLayer::OnAddChild(QObject *)
{
    TKXBPConstruction *construction = oGetConstruction();
    if (!construction)
        return;
    if (construction->oAddLayer(this))
        pNotifyObservers(this, KXNotify::ChildCreated);
}

void TKXBPConstructionLayer::OnNotify(TKXObject *sender, quint8 code)
{
    if (qobject_cast<TKXLanguageObject *>(sender))
        pTranslate();
    pNotifyObservers(sender ? sender : this, code);
}

void TKXBPConstructionLayer::pBeforeWrite(bool &rewrite)
{
    TKXBPBasicObject::pBeforeWrite(rewrite);
    // A new material of its own is written before the layer, so that the layer's row names its number.
    if (m_material && oDBInterface() && m_material->GetiID() < 1 && !m_material->GetaName().isEmpty()
        && !m_material->GetbReadOnly()) {
        m_material->SetoDBInterface(oDBInterface());
        oDBInterface()->pAssignNewID(m_material);
        m_material->pSave();
    }
}

void TKXBPConstructionLayer::pAfterWrite(bool rewrite)
{
    TKXBPBasicObject::pAfterWrite(rewrite);
    TKXDBInterface *dbInterface = oDBInterface();
    const bool inProject = dbInterface && bIsExactlyA<TQDDBInterface>(dbInterface);
    // An unset material (no number, no name) is nothing to keep.
    const bool materialSet = m_material && (m_material->GetiID() > 0 || !m_material->GetaName().isEmpty());
    if (materialSet && (inProject || !m_material->GetbReadOnly()))
        m_material->pSave();
    for (TKXDBObject *child : children()) {
        if (!qobject_cast<TKXBPConstructionLayer *>(child)) {
            pReportWriteFailure(kNoLayerChild);
            throw EKXException(kNoLayerChild, QStringLiteral("TKXBPConstructionLayer.pAfterWrite"));
        }
    }
    for (TKXDBObject *child : children()) {
        auto *subLayer = static_cast<TKXBPConstructionLayer *>(child);
        if (subLayer->GetiID() < 1 && subLayer->oDBInterface())
            subLayer->oDBInterface()->pAssignNewID(subLayer);
        subLayer->pSave();
    }
}
