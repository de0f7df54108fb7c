#include "TQDContact.h"

#include "ClassRegistry.h"
#include "TStructContact.h"

TQDContact::TQDContact(QObject *owner) : TQDObject(owner) {}

void TQDContact::pInit()
{
    TQDObject::pInit();
    SetiImageIndex(1);
    m_contact = kxCreate<TStructContact>(this);
    SetAdapterClass(ClassRegistry::instance().adapterOf(metaObject()));
}

void TQDContact::pDone()
{
    if (m_contact) {
        m_contact->Free();
        m_contact = nullptr;
    }
    TQDObject::pDone();
}

QString TQDContact::strContactValue(const char *name) const
{
    return m_contact ? m_contact->property(name).toString() : QString();
}

QString TQDContact::strAdressValue(const char *name) const
{
    return m_contact && m_contact->oGetAdress() ? m_contact->oGetAdress()->property(name).toString() : QString();
}

QString TQDContact::strCommunicationValue(const char *name) const
{
    return m_contact && m_contact->oGetCommunication() ? m_contact->oGetCommunication()->property(name).toString()
                                                        : QString();
}

void TQDContact::pSetRecordValue(QObject *record, const char *name, const QString &value)
{
    if (!record || record->property(name).toString() == value)
        return;
    record->setProperty(name, value);
    pChanged();
}

void TQDContact::pSetContactValue(const char *name, const QString &value)
{
    pSetRecordValue(m_contact, name, value);
}

void TQDContact::pSetAdressValue(const char *name, const QString &value)
{
    pSetRecordValue(m_contact ? m_contact->oGetAdress() : nullptr, name, value);
}

void TQDContact::pSetCommunicationValue(const char *name, const QString &value)
{
    pSetRecordValue(m_contact ? m_contact->oGetCommunication() : nullptr, name, value);
}

void TQDContact::pSaveToStrings(NameValueList &lines) const
{
    TQDObject::pSaveToStrings(lines);
    if (m_contact)
        m_contact->pSaveToStrings(lines);
}

void TQDContact::pLoadFromStrings(const NameValueList &lines)
{
    TQDObject::pLoadFromStrings(lines);
    if (m_contact)
        m_contact->pLoadFromStrings(lines);
}

void TQDContact::AssignTo(TKXDBObject *destination) const
{
    auto *contact = qobject_cast<TQDContact *>(destination);
    if (!contact || !ClassRegistry::inheritsFrom(destination->metaObject(), metaObject()))
        return;
    NameValueList lines;
    pSaveToStrings(lines);
    // The destination keeps its identity.
    for (int i = lines.count() - 1; i >= 0; --i)
        if (QStringList{"iID", "aGUID", "iMaxChildID"}.contains(lines.name(i)))
            lines.removeAt(i);
    contact->pLoadFromStrings(lines);
}

#include "moc_TQDContact.cpp"
