#include "TKXBusinessObject.h"

#include "ClassRegistry.h"
#include "CopiedValues.h"
#include "EKXException.h"

#include "LanguageLink.h"
#include "TKXBAObject.h"
#include "TKXObjectFactory.h"

TKXBusinessObject::TKXBusinessObject(QObject *owner) : TKXDataObject(owner)
{
}

void TKXBusinessObject::pInit()
{
    TKXDataObject::pInit();
    SetbRewrite(false);
    m_containerClass = nullptr;
}

void TKXBusinessObject::SetaName(const QString &value)
{
    if (value == m_aName)
        return;
    m_aName = value;
    pChanged();
    OnNameChanged();
}

void TKXBusinessObject::pSetFactory(TKXObjectFactory *factory)
{
    m_factory = factory;
    OnFactorySet();
}

TKXObjectFactory *TKXBusinessObject::oGetFactory() const
{
    return m_factory.data();
}

TKXBAObject *TKXBusinessObject::oGetAdapter() const
{
    return m_adapter.data();
}

void TKXBusinessObject::pSetAdapter(TKXBAObject *adapter)
{
    m_adapter = adapter;
    OnAdapterSet();
}

QString TKXBusinessObject::strAdapterClass() const
{
    return m_adapterClass.isEmpty() ? ClassRegistry::instance().adapterOf(metaObject()) : m_adapterClass;
}

void TKXBusinessObject::pFindAdapter(const QList<TKXBAObject *> &adapters)
{
    // Exact class only: an adapter derived from the adapter class shows other pages.
    const QString adapterClass = strAdapterClass();
    for (TKXBAObject *adapter : adapters)
        if (adapter && !adapterClass.isEmpty()
            && QLatin1String(adapter->metaObject()->className()) == adapterClass) {
            pSetAdapter(adapter);
            return;
        }
}

void TKXBusinessObject::pShow()
{
    TKXBAObject *adapter = oGetAdapter();
    if (!adapter)
        return;
    pBeforeShow();
    adapter->pShow(this);
    pAfterShow();
}

void TKXBusinessObject::pHide()
{
    pBeforeHide();
    TKXBAObject *adapter = oGetAdapter();
    // The adapter serves every object of the class: when it shows another one by now, that page stays.
    if (!adapter || (adapter->oGetObject() && adapter->oGetObject() != this))
        return;
    // A page that fails while it goes must not keep the user from moving on.
    try {
        adapter->pHide();
    } catch (...) {
        logSwallowedError("TKXBusinessObject::pHide");
    }
}

bool TKXBusinessObject::bConfirmDelete(bool &confirmed)
{
    const bool answer = TKXDataObject::bConfirmDelete(confirmed);
    // The page goes before the object leaves the tree: its pending edits would otherwise be written into
    // an object that is deleted, and saved again under its old path.
    TKXBAObject *adapter = oGetAdapter();
    if (confirmed && adapter && adapter->bActive() && adapter->oGetObject() == this)
        pHide();
    return answer;
}

void TKXBusinessObject::pBeforeHide()
{
    if (bModified())
        pSave();
}

TKXBusinessObject *TKXBusinessObject::oCreateChild(const QMetaObject *meta)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *child = qobject_cast<TKXBusinessObject *>(factory->oCreateObject(meta, QString(), this));
    if (!child)
        return nullptr;
    // While this object is still being made, its own save writes the children and nobody is told yet.
    if (!bCreating())
        child->pSave();
    OnChildCreated(child);
    if (!bCreating())
        pNotifyObservers(this, KXNotify::ChildCreated);
    return child;
}

void TKXBusinessObject::oCopyTo(TKXDBObject *target)
{
    if (!target)
        return;
    if (m_containerClass) {
        target = target->oGetChildOfClass(m_containerClass, true);
        if (!target)
            return;
    }
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return;
    auto *copy = qobject_cast<TKXBusinessObject *>(factory->oCreateObject(metaObject(), QString(), target));
    if (!copy)
        return;
    // The copy keeps the identity the factory gave it.
    NameValueList lines;
    pSaveToStrings(lines);
    for (int i = lines.count() - 1; i >= 0; --i) {
        const QString name = lines.name(i);
        if (name == QLatin1String("iID") || name == QLatin1String("aGUID"))
            lines.removeAt(i);
    }
    loadCopiedValues(copy, lines);
    pAfterCopy(copy);
}

void TKXBusinessObject::pAfterCopy(TKXBusinessObject *copy)
{
    if (copy)
        copy->pSave();
}

void TKXBusinessObject::pCopyChildrenTo(TKXDBObject *target)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory || !target || target->metaObject() != metaObject())
        return;
    const QList<TKXDBObject *> sources = children();
    for (TKXDBObject *source : sources) {
        TKXDataObject *copy = factory->oCreateObject(source->metaObject(), QString(), target);
        // pCopyFrom keeps the copy's own ID and GUID: a plain assignment would give two objects of the
        // project the same GUID, and links by GUID would no longer know which one they mean.
        if (copy)
            copy->pCopyFrom(source);
    }
}

void TKXBusinessObject::pSetDefaultName()
{
    if (TKXLanguageObject *language = oGetLanguage()) {
        // A class without a caption of its own is named like the nearest class it derives from that has
        // one; the internal class name is never shown to the user.
        QString caption;
        for (const QMetaObject *meta = metaObject(); meta && caption.isEmpty() && meta != &staticMetaObject;
             meta = meta->superClass())
            caption = LanguageLink::strConstant(language, QString::fromLatin1(meta->className()));
        if (caption.isEmpty())
            caption = QStringLiteral("Objekt");
        m_aName = caption + QLatin1Char(' ') + QString::number(GetiID());
    }
}

void TKXBusinessObject::pSetDBInterfaceRecursive(TKXDBInterface *dbInterface)
{
    const QList<TKXDBObject *> list = children();
    for (TKXDBObject *child : list) {
        if (auto *business = qobject_cast<TKXBusinessObject *>(child))
            business->pSetDBInterfaceRecursive(dbInterface);
        else if (auto *connected = qobject_cast<TKXDBConnectionObject *>(child))
            connected->SetoDBInterface(dbInterface);
    }
    SetoDBInterface(dbInterface);
}

bool TKXBusinessObject::bApplyUndo(TKXUndoRecord *)
{
    return false;
}

PropertyEvent TKXBusinessObject::GetPropertyEvent(const QString &) const
{
    return {};
}

void TKXBusinessObject::OnChildRemoved(TKXDBObject *child)
{
    TKXDataObject::OnChildRemoved(child);
    pSave();
    // A child that leaves is no value change of its own: the pages listing it are told here.
    if (TKXObjectFactory *factory = oGetFactory())
        factory->pLetViewsFollow();
}

#include "moc_TKXBusinessObject.cpp"
