#include "TKXBPConstruction.h"

#include "ClassIdentity.h"
#include "EKXException.h"
#include "TKXBPDBInterface.h"
#include "TKXBPMaterial.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDDBInterface.h"

const QString TKXBPConstruction::kNoLayerChild =
    QStringLiteral("It's supposed that only the ConstructionLayer can be as children of Construction");

TKXBPConstruction::TKXBPConstruction(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPConstruction::pInit()
{
    TKXBPBasicObject::pInit();
    SetAdapterClass(QStringLiteral("TKXBPBAConstruction"));
    m_protocol.clear();
}

std::function<void(TKXBPConstruction *)> &TKXBPConstruction::layerLoader()
{
    static std::function<void(TKXBPConstruction *)> loader;
    return loader;
}

void TKXBPConstruction::pMarkModified()
{
    if (!bCreating())
        SetbModified(true);
}

#define KX_CONSTRUCTION_SETTER(Type, Name)                                                                  \
    void TKXBPConstruction::Set##Name(const Type &value)                                                    \
    {                                                                                                       \
        if (m_##Name == value)                                                                              \
            return;                                                                                         \
        pSetValue(m_##Name, value);                                                                         \
        pMarkModified();                                                                                    \
    }
KX_CONSTRUCTION_SETTER(TKXCurrency, nRsi)
KX_CONSTRUCTION_SETTER(TKXCurrency, nRse)
KX_CONSTRUCTION_SETTER(TKXCurrency, nFG)
KX_CONSTRUCTION_SETTER(TKXCurrency, nFS)
KX_CONSTRUCTION_SETTER(TKXCurrency, nFRahmen)
KX_CONSTRUCTION_SETTER(QString, aDescription)
KX_CONSTRUCTION_SETTER(qint32, iBuildingArea)
KX_CONSTRUCTION_SETTER(qint32, iSourceID)
KX_CONSTRUCTION_SETTER(QString, aGUID_DB)
#undef KX_CONSTRUCTION_SETTER

TKXCurrency TKXBPConstruction::GetnUsedArea() const
{
    for (TKXDBObject *above = oParent(); above; above = above->oParent())
        if (const auto *usage = dynamic_cast<const ConstructionUsage *>(above))
            return usage->nUsedArea(this);
    return TKXCurrency();
}

QList<TKXBPConstructionLayer *> TKXBPConstruction::layers() const
{
    QList<TKXBPConstructionLayer *> list;
    for (TKXDBObject *child : children())
        if (auto *layer = qobject_cast<TKXBPConstructionLayer *>(child))
            list.append(layer);
    return list;
}

TKXBPConstructionLayer *TKXBPConstruction::oCreateLayer(TKXBPBasicObject *below)
{
    TKXBPConstructionLayer *layer = nullptr;
    if (TKXObjectFactory *factory = oGetFactory()) {
        layer = factory->oCreate<TKXBPConstructionLayer>(QString(), below);
        if (!layer)
            return nullptr;
        layer->pSetLanguage(oGetLanguage());
    } else {
        // Without a factory the layer belongs to the construction's owner like the construction itself.
        layer = kxCreate<TKXBPConstructionLayer>(parent());
        below->pAddCatalogueChild(layer);
    }
    layer->SetoDBInterface(oDBInterface());
    // Adding numbered the layer among its siblings; stored, it needs a number of the store, or its row
    // would take the place of another construction's layer of that number. Unbound (in the editor) it is
    // marked as not yet stored: its first write asks the store for its number then.
    if (oDBInterface())
        oDBInterface()->pAssignNewID(layer);
    else
        layer->SetiID(-1);
    return layer;
}

namespace {

// The copy keeps its own identity: two layers of one GUID or number would be one row in the store.
void pCopyLayer(const TKXBPConstructionLayer *source, TKXBPConstructionLayer *copy)
{
    const qint32 id = copy->GetiID();
    const QString guid = copy->GetaGUID();
    source->AssignTo(copy);
    copy->SetiID(id);
    copy->SetaGUID(guid);
}

}

TKXBPConstructionLayer *TKXBPConstruction::oAddLayer(TKXBPConstructionLayer *parentLayer)
{
    TKXBPBasicObject *below = parentLayer ? static_cast<TKXBPBasicObject *>(parentLayer) : this;
    TKXBPConstructionLayer *layer = oCreateLayer(below);
    if (!layer)
        return nullptr;
    layer->SetnThickness(1.0);
    layer->SetnWidth(1.0);
    return layer;
}

void TKXBPConstruction::AssignTo(TKXBPConstruction *target) const
{
    if (!target || target == this)
        return;
    TKXBPBasicObject::AssignTo(target);
    // Copies are added without the editor's announcement: nobody is asked for a material.
    for (TKXBPConstructionLayer *layer : layers()) {
        TKXBPConstructionLayer *copy = target->oAddLayer();
        if (!copy)
            continue;
        pCopyLayer(layer, copy);
        for (TKXBPConstructionLayer *subLayer : layer->subLayers())
            if (TKXBPConstructionLayer *subCopy = target->oAddLayer(copy))
                pCopyLayer(subLayer, subCopy);
    }
}

void TKXBPConstruction::OnAddChild(QObject *)
{
    if (!oAddLayer())
        return;
    pNotifyObservers(this, KXNotify::ChildCreated);
    pMarkModified();
}

void TKXBPConstruction::OnNotify(TKXObject *sender, quint8 code)
{
    if (qobject_cast<TKXLanguageObject *>(sender))
        pTranslate();
    pNotifyObservers(sender ? sender : this, code);
}

void TKXBPConstruction::pClearLayers()
{
    // Freed, not removed: removing a child saves the construction, which must not happen while it is read.
    const QList<TKXDBObject *> old = children();
    for (TKXDBObject *child : old)
        kxFree(child);
}

void TKXBPConstruction::pLoadFromStrings(const NameValueList &lines)
{
    const bool layerRows = lines.isEmpty() || lines.at(0).list;
    if (!layerRows) {
        TKXBPBasicObject::pLoadFromStrings(lines);
        return;
    }
    if (bLoading())
        pClearLayers();
    TKXBPConstructionLayer *lastLayer = nullptr;
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        auto *layer = kxCreate<TKXBPConstructionLayer>(parent());
        layer->SetoDBInterface(oDBInterface());
        layer->pSetFactory(oGetFactory());
        layer->pSetLanguage(oGetLanguage());
        layer->pLoadFromStrings(*line.list);
        layer->SetbCreating(false);
        // A sub-layer row without a layer before it is kept as a layer rather than lost.
        if (layer->GetiTreeChild() == -1 || !lastLayer) {
            pAddCatalogueChild(layer);
            lastLayer = layer;
        } else {
            lastLayer->pAddCatalogueChild(layer);
        }
    }
}

void TKXBPConstruction::pAddChildFromList(const NameValueList &lines)
{
    auto *layer = kxCreate<TKXBPConstructionLayer>(parent());
    layer->SetoDBInterface(oDBInterface());
    layer->pSetFactory(oGetFactory());
    layer->pSetLanguage(oGetLanguage());
    layer->pLoadFromStrings(lines);
    layer->SetbCreating(false);
    pAddCatalogueChild(layer);
}

void TKXBPConstruction::pLoadByGUID(const QString &guid)
{
    TKXDBInterface *dbInterface = oDBInterface();
    if (!dbInterface || !bIsExactlyA<TKXBPDBInterface>(dbInterface))
        return;
    const bool wasLoading = bLoading();
    SetbLoading(true);
    try {
        dbInterface->pReadByGUID(this, guid);
    } catch (...) {
        // A read error costs the refresh only; the construction keeps what it had.
        logSwallowedError("TKXBPConstruction::pLoadByGUID");
    }
    SetbLoading(wasLoading);
}

void TKXBPConstruction::pReplaceForeignLayers()
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return;
    const QList<TKXBPConstructionLayer *> current = layers();
    for (TKXBPConstructionLayer *layer : current) {
        TKXObjectFactory *theirs = layer->oGetFactory();
        if (theirs && theirs->metaObject() == factory->metaObject())
            continue;
        const int position = iIndexOfChild(layer);
        TKXBPConstructionLayer *copy = oAddLayer();
        if (!copy)
            continue;
        pCopyLayer(layer, copy);
        for (TKXBPConstructionLayer *subLayer : layer->subLayers())
            if (TKXBPConstructionLayer *subCopy = oAddLayer(copy))
                pCopyLayer(subLayer, subCopy);
        for (int at = iIndexOfChild(copy); at > position; --at)
            pMoveChild(copy, true);
        m_replacing = true;
        pRemoveChild(layer);
        m_replacing = false;
        kxFree(layer);
    }
}

void TKXBPConstruction::OnChildRemoved(TKXDBObject *child)
{
    // A layer replaced during a write is no removal by the user: nothing is saved for it.
    if (m_replacing)
        return;
    TKXBPBasicObject::OnChildRemoved(child);
}

void TKXBPConstruction::pBeforeWrite(bool &rewrite)
{
    TKXBPBasicObject::pBeforeWrite(rewrite);
    bAdoptParent();
    if (TKXDBInterface *dbInterface = oDBInterface(); dbInterface && bIsExactlyA<TQDDBInterface>(dbInterface))
        rewrite = true;
    pReplaceForeignLayers();
}

void TKXBPConstruction::pAfterWrite(bool rewrite)
{
    TKXBPBasicObject::pAfterWrite(rewrite);
    // A construction whose row was refused (another user changed it meanwhile) keeps the stored layers too:
    // they belong to the other user's version.
    if (!strWriteError().isEmpty())
        return;
    for (TKXDBObject *child : children()) {
        if (!qobject_cast<TKXBPConstructionLayer *>(child)) {
            pReportWriteFailure(kNoLayerChild);
            throw EKXException(kNoLayerChild, QStringLiteral("TKXBPConstruction.pAfterWrite"));
        }
    }
    for (TKXDBObject *child : children()) {
        auto *layer = static_cast<TKXBPConstructionLayer *>(child);
        if (layer->GetiID() < 1 && layer->oDBInterface())
            layer->oDBInterface()->pAssignNewID(layer);
        layer->pSave();
        if (!layer->strWriteError().isEmpty())
            pReportWriteFailure(layer->strWriteError());
    }
}

void TKXBPConstruction::pBeforeShow()
{
    TKXBPBasicObject::pBeforeShow();
    // Edits in the editor are not written through: the editor's save binds the construction again.
    pSetDBInterfaceRecursive(nullptr);
}

void TKXBPConstruction::pAfterShow()
{
    TKXBPBasicObject::pAfterShow();
    // Still unbound: nothing was saved, so the stored state comes back.
    if (!bAdoptParent() || GetiID() == -1)
        return;
    pLoad();
    if (bIsExactlyA<TQDDBInterface>(oDBInterface()) && layerLoader())
        layerLoader()(this);
}

#include "moc_TKXBPConstruction.cpp"
