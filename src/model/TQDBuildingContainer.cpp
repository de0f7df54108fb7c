#include "TQDBuildingContainer.h"

TQDBuildingContainer::TQDBuildingContainer(QObject *owner) : TQDObject(owner) {}

void TQDBuildingContainer::pRegisterGUID(GuidKind kind, const QString &guid, TQDObject *object)
{
    if (!guid.isEmpty())
        m_guids[int(kind)].insert(guid, object);
}

void TQDBuildingContainer::pUnregisterGUID(GuidKind kind, const QString &guid)
{
    m_guids[int(kind)].remove(guid);
}

TQDObject *TQDBuildingContainer::oGetByGUID(GuidKind kind, const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    return m_guids[int(kind)].value(guid).data();
}

void TQDBuildingContainer::pAddPending(TQDObject *object)
{
    if (object && !m_pending.contains(object))
        m_pending.append(object);
}

void TQDBuildingContainer::pRemovePending(TQDObject *object)
{
    m_pending.removeAll(object);
}

QList<TQDObject *> TQDBuildingContainer::pendingObjects() const
{
    QList<TQDObject *> result;
    for (const QPointer<TQDObject> &object : m_pending)
        if (object)
            result.append(object.data());
    return result;
}
