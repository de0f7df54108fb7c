/*
 * Links one business object to another by GUID and caches the object found. The pointer comes from
 * a scan of the factory's objects, made when the GUID changes and repeated by GetoLink while it is
 * still null, so a target created later is found. The list of links saves itself when a child is
 * added outside tree building.
 */
#include "TKXLinkedObject.h"

#include "TKXObjectFactory.h"

TKXLinkedObject::TKXLinkedObject(QObject *owner) : TKXBusinessObject(owner) {}

TKXBusinessObject *TKXLinkedObject::GetoLink() const
{
    // The look-up only fills the cache; the published state (the GUID) stays as it is.
    if (!m_link && !m_aLinkedGuid.isEmpty())
        const_cast<TKXLinkedObject *>(this)->pResolveLink();
    return m_link.data();
}

void TKXLinkedObject::SetaLinkedGuid(const QString &guid)
{
    if (guid == m_aLinkedGuid)
        return;
    const QString old = m_aLinkedGuid;
    // The hook runs while m_aLinkedGuid still holds the old value; resolving has to wait until the
    // new one is stored.
    OnLinkGuidChanging(guid, old);
    m_aLinkedGuid = guid;
    m_link = nullptr;
    pResolveLink();
    pChanged();
    OnLinkChanged();
}

void TKXLinkedObject::pResolveLink()
{
    m_link = nullptr;
    if (m_aLinkedGuid.isEmpty())
        return;
    // The scan has no early exit: if two objects shared the GUID, the last would win.
    if (TKXObjectFactory *factory = oGetFactory())
        for (TKXDataObject *object : factory->objects())
            if (auto *business = qobject_cast<TKXBusinessObject *>(object);
                business && business != this && business->GetaGUID() == m_aLinkedGuid)
                m_link = business;
}

void TKXLinkedObject::pChanged()
{
    TKXBusinessObject::pChanged();
    if (TKXObjectFactory *factory = oGetFactory())
        factory->OnObjectModified(this);
    // Setting the GUID during loading, reading or creating resolves the link without saving it.
    if (!bLoading() && !bReading() && !bCreating())
        pSave();
}

bool TKXLinkedObject::bApplyUndo(TKXUndoRecord *)
{
    return true;
}

TKXLinkedObjects::TKXLinkedObjects(QObject *owner) : TKXBusinessObject(owner) {}

TKXLinkedObject *TKXLinkedObjects::oFindLinkTo(const TKXBusinessObject *object) const
{
    TKXLinkedObject *found = nullptr;
    for (TKXDBObject *child : children())
        if (auto *link = qobject_cast<TKXLinkedObject *>(child); link && link->GetoLink() == object)
            found = link;
    return found;
}

void TKXLinkedObjects::OnChildAdded(TKXDBObject *child)
{
    TKXBusinessObject::OnChildAdded(child);
    if (TKXObjectFactory *factory = oGetFactory(); factory && factory->bBuildingTree())
        return;
    TKXDBObject *parent = oParent();
    if (!parent)
        return;
    if (parent->strDBPath().isEmpty())
        parent->pSave();
    pSave();
}

#include "moc_TKXLinkedObject.cpp"
