#pragma once

#include "NameValueList.h"
#include "TKXCurrency.h"
#include "TKXDBConnectionObject.h"

// A catalogue-like object for the tests: a few published properties named as the material's, with iNewID
// writing iID, so rows and procedure results load into it the way they load into catalogue objects.
class TCatalogueProbe : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(QString aName READ GetaName WRITE SetaName)
    Q_PROPERTY(qint32 iNewID READ GetiID WRITE SetiID)
    Q_PROPERTY(TKXCurrency nLambda READ GetnLambda WRITE SetnLambda)
    Q_PROPERTY(qint32 iMaterialType_ID MEMBER m_iMaterialType_ID)
    Q_PROPERTY(TKXCurrency nRho READ GetnRho WRITE SetnRho)
    Q_PROPERTY(bool bReadOnly MEMBER m_bReadOnly)
    Q_PROPERTY(qint32 iCatalog_ID MEMBER m_iCatalog_ID)
public:
    Q_INVOKABLE explicit TCatalogueProbe(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}

    QString GetaName() const { return m_aName; }
    void SetaName(const QString &value) { pSetValue(m_aName, value); }
    TKXCurrency GetnLambda() const { return m_nLambda; }
    void SetnLambda(TKXCurrency value) { pSetValue(m_nLambda, value); }
    TKXCurrency GetnRho() const { return m_nRho; }
    void SetnRho(TKXCurrency value) { pSetValue(m_nRho, value); }
    bool GetbReadOnly() const { return m_bReadOnly; }
    qint32 iMaterialType() const { return m_iMaterialType_ID; }

    // Rows handed to the object one by one (the database's pReadChildren).
    QList<NameValueList> rows;
    void pAddChildFromList(const NameValueList &lines) override { rows.append(lines); }

private:
    QString m_aName;
    TKXCurrency m_nLambda;
    qint32 m_iMaterialType_ID = 0;
    TKXCurrency m_nRho;
    bool m_bReadOnly = true;
    qint32 m_iCatalog_ID = 0;
};
