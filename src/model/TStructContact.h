#pragma once

#include "KXProperty.h"
#include "TKXStructObject.h"

#include <utility>

// Base of the contact records: their setters store the value and report nothing (a record is no
// persistent object; the contact that owns it reports its changes).
class ContactRecord : public TKXStructObject
{
    Q_OBJECT
public:
    explicit ContactRecord(QObject *owner = nullptr) : TKXStructObject(owner) {}

    template <class T, class V> void pSetValue(T &field, V &&value) { field = std::forward<V>(value); }
};

class TStructAdress : public ContactRecord
{
    Q_OBJECT
    KX_PROPERTY(QString, aStreetNumber)
    KX_PROPERTY(QString, aStreet)
    KX_PROPERTY(QString, aPostCode)
    KX_PROPERTY(QString, aCity)
public:
    Q_INVOKABLE explicit TStructAdress(QObject *owner = nullptr) : ContactRecord(owner) {}
};

class TStructCommunication : public ContactRecord
{
    Q_OBJECT
    KX_PROPERTY(QString, aTelPrivate)
    KX_PROPERTY(QString, aTelOffice)
    KX_PROPERTY(QString, aFaxPrivate)
    KX_PROPERTY(QString, aFaxOffice)
    KX_PROPERTY(QString, aMobile)
    KX_PROPERTY(QString, aEmail)
    KX_PROPERTY(QString, aWebsite)
public:
    Q_INVOKABLE explicit TStructCommunication(QObject *owner = nullptr) : ContactRecord(owner) {}
};

// Name, address and communication data of a person or firm. Its lines are its own followed by those of the
// address and of the communication record, in one list; reading takes them from the same list.
class TStructContact : public ContactRecord
{
    Q_OBJECT
    KX_PROPERTY(QString, aName1)
    KX_PROPERTY(QString, aName2)
    KX_PROPERTY(QString, aName3)
    KX_PROPERTY(QString, aDescription)
public:
    Q_INVOKABLE explicit TStructContact(QObject *owner = nullptr) : ContactRecord(owner) {}

    TStructAdress *oGetAdress() const { return m_adress; }
    TStructCommunication *oGetCommunication() const { return m_communication; }

    void pSaveToStrings(NameValueList &lines) const override;
    void pLoadFromStrings(const NameValueList &lines) override;

protected:
    void pInit() override;
    void pDone() override;

private:
    TStructAdress *m_adress = nullptr;
    TStructCommunication *m_communication = nullptr;
};
