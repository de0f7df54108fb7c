#pragma once

#include "TQDObject.h"

class TStructContact;

// A person or firm: names, address and communication data, kept in one contact record. The published
// values are views on that record, so they are written by hand: each reads and writes the record's field
// (aDescr and aDescription are the same field, aWeb is the record's aWebsite). The project data owns an
// architect, an owner and a processor; the address book of the master data holds plain contacts.
class TQDContact : public TQDObject
{
    Q_OBJECT
    Q_PROPERTY(QString aName1 READ GetaName1 WRITE SetaName1)
    Q_PROPERTY(QString aName2 READ GetaName2 WRITE SetaName2)
    Q_PROPERTY(QString aName3 READ GetaName3 WRITE SetaName3)
    Q_PROPERTY(QString aStreet READ GetaStreet WRITE SetaStreet)
    Q_PROPERTY(QString aPostCode READ GetaPostCode WRITE SetaPostCode)
    Q_PROPERTY(QString aCity READ GetaCity WRITE SetaCity)
    Q_PROPERTY(QString aDescr READ GetaDescr WRITE SetaDescr)
    Q_PROPERTY(QString aTelPrivate READ GetaTelPrivate WRITE SetaTelPrivate)
    Q_PROPERTY(QString aTelOffice READ GetaTelOffice WRITE SetaTelOffice)
    Q_PROPERTY(QString aFaxPrivate READ GetaFaxPrivate WRITE SetaFaxPrivate)
    Q_PROPERTY(QString aFaxOffice READ GetaFaxOffice WRITE SetaFaxOffice)
    Q_PROPERTY(QString aEmail READ GetaEmail WRITE SetaEmail)
    Q_PROPERTY(QString aWeb READ GetaWeb WRITE SetaWeb)
    Q_PROPERTY(QString aMobile READ GetaMobile WRITE SetaMobile)
    Q_PROPERTY(QString aDescription READ GetaDescription WRITE SetaDescription)
public:
    Q_INVOKABLE explicit TQDContact(QObject *owner = nullptr);

    QString GetaName1() const { return strContactValue("aName1"); }
    void SetaName1(const QString &value) { pSetContactValue("aName1", value); }
    QString GetaName2() const { return strContactValue("aName2"); }
    void SetaName2(const QString &value) { pSetContactValue("aName2", value); }
    QString GetaName3() const { return strContactValue("aName3"); }
    void SetaName3(const QString &value) { pSetContactValue("aName3", value); }
    QString GetaDescr() const { return strContactValue("aDescription"); }
    void SetaDescr(const QString &value) { pSetContactValue("aDescription", value); }
    QString GetaDescription() const { return strContactValue("aDescription"); }
    void SetaDescription(const QString &value) { pSetContactValue("aDescription", value); }
    QString GetaStreet() const { return strAdressValue("aStreet"); }
    void SetaStreet(const QString &value) { pSetAdressValue("aStreet", value); }
    QString GetaPostCode() const { return strAdressValue("aPostCode"); }
    void SetaPostCode(const QString &value) { pSetAdressValue("aPostCode", value); }
    QString GetaCity() const { return strAdressValue("aCity"); }
    void SetaCity(const QString &value) { pSetAdressValue("aCity", value); }
    QString GetaTelPrivate() const { return strCommunicationValue("aTelPrivate"); }
    void SetaTelPrivate(const QString &value) { pSetCommunicationValue("aTelPrivate", value); }
    QString GetaTelOffice() const { return strCommunicationValue("aTelOffice"); }
    void SetaTelOffice(const QString &value) { pSetCommunicationValue("aTelOffice", value); }
    QString GetaFaxPrivate() const { return strCommunicationValue("aFaxPrivate"); }
    void SetaFaxPrivate(const QString &value) { pSetCommunicationValue("aFaxPrivate", value); }
    QString GetaFaxOffice() const { return strCommunicationValue("aFaxOffice"); }
    void SetaFaxOffice(const QString &value) { pSetCommunicationValue("aFaxOffice", value); }
    QString GetaEmail() const { return strCommunicationValue("aEmail"); }
    void SetaEmail(const QString &value) { pSetCommunicationValue("aEmail", value); }
    QString GetaWeb() const { return strCommunicationValue("aWebsite"); }
    void SetaWeb(const QString &value) { pSetCommunicationValue("aWebsite", value); }
    QString GetaMobile() const { return strCommunicationValue("aMobile"); }
    void SetaMobile(const QString &value) { pSetCommunicationValue("aMobile", value); }

    TStructContact *oGetContact() const { return m_contact; }

    // The published values, then the record's own lines (names, address, communication, the house number
    // that has no property of its own).
    void pSaveToStrings(NameValueList &lines) const override;
    void pLoadFromStrings(const NameValueList &lines) override;
    // Every value, the address and communication data included, into a contact of this class or a
    // descendant; identity (iID, aGUID) stays.
    void AssignTo(TKXDBObject *destination) const;

protected:
    void pInit() override;
    void pDone() override;

private:
    QString strContactValue(const char *name) const;
    QString strAdressValue(const char *name) const;
    QString strCommunicationValue(const char *name) const;
    void pSetContactValue(const char *name, const QString &value);
    void pSetAdressValue(const char *name, const QString &value);
    void pSetCommunicationValue(const char *name, const QString &value);
    // A different value is written into the record and reported; an equal one does nothing.
    void pSetRecordValue(QObject *record, const char *name, const QString &value);

    TStructContact *m_contact = nullptr;
};

class TQDArchitect : public TQDContact
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDArchitect(QObject *owner = nullptr) : TQDContact(owner) {}
};

class TQDOwner : public TQDContact
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDOwner(QObject *owner = nullptr) : TQDContact(owner) {}
};
