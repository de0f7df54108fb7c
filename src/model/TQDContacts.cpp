#include "TQDContacts.h"

#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"
#include "TQDContact.h"

TQDContacts::TQDContacts(QObject *owner) : TQDObject(owner) {}

void TQDContacts::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAContacts"));
}

TQDContact *TQDContacts::oMakeContact()
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *contact = qobject_cast<TQDContact *>(factory->oCreateObject(&TQDContact::staticMetaObject, QString(), this));
    if (!contact)
        return nullptr;
    // Known by name even where the model's classes are not registered (the program's catalogue commands).
    contact->SetAdapterClass(QStringLiteral("TBAContact"));
    contact->pFindAdapter(factory->adapters());
    if (!contact->oDBInterface())
        contact->SetoDBInterface(oDBInterface());
    return contact;
}

void TQDContacts::pBeforeRead()
{
    TQDObject::pBeforeRead();
    m_chosen = nullptr;
    // Freed, not deleted: a read is no removal by the user.
    const QList<TKXDBObject *> old = children();
    for (TKXDBObject *child : old)
        kxFree(child);
}

void TQDContacts::pAfterRead()
{
    TQDObject::pAfterRead();
    m_searchText.clear();
}

void TQDContacts::pLoadFromStrings(const NameValueList &lines)
{
    TQDObject::pLoadFromStrings(lines);
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        if (TQDContact *contact = oMakeContact()) {
            contact->pLoadFromStrings(*line.list);
            // The row is the stored state: nothing to save.
            contact->SetbModified(false);
        }
    }
}

TQDContact *TQDContacts::oCreateContact()
{
    TQDContact *contact = oMakeContact();
    if (!contact)
        return nullptr;
    contact->SetbLoading(true);
    contact->SetiID(-1);
    if (TKXDBInterface *dbInterface = contact->oDBInterface())
        dbInterface->pAssignNewID(contact);
    return contact;
}

#include "moc_TQDContacts.cpp"
