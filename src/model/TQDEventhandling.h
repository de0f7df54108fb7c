#pragma once

#include "TQDObject.h"

class TQDVariant;

// One message of a variant's list: from the input checks of the model (kinds 0 to 2) or from the
// calculation kernel (kinds 3 and 4), optionally about a model object. Never saved or reported.
class TQDEvent : public TQDObject
{
    Q_OBJECT
    Q_PROPERTY(QString aKernelID READ GetaKernelID WRITE SetaKernelID)
    Q_PROPERTY(qint32 iIconIndex READ GetiIconIndex WRITE SetiIconIndex)
    Q_PROPERTY(QString aHeader READ GetaHeader WRITE SetaHeader)
    Q_PROPERTY(QString aEventText READ GetaEventText WRITE SetaEventText)
    Q_PROPERTY(QString aEventCode READ GetaEventCode WRITE SetaEventCode)
    Q_PROPERTY(QString aEventAdditional READ GetaEventAdditional WRITE SetaEventAdditional)
    Q_PROPERTY(QString aEventObjectName READ GetaEventObjectName WRITE SetaEventObjectName)
    Q_PROPERTY(QString aMessage READ GetaMessage WRITE SetaMessage)
    Q_PROPERTY(QString aEventMessage READ GetaEventMessage)
public:
    Q_INVOKABLE explicit TQDEvent(QObject *owner = nullptr);

    QString GetaKernelID() const { return m_aKernelID; }
    void SetaKernelID(const QString &value) { m_aKernelID = value; }
    qint32 GetiIconIndex() const { return m_iIconIndex; }
    void SetiIconIndex(qint32 value) { m_iIconIndex = value; }
    QString GetaHeader() const { return m_aHeader; }
    void SetaHeader(const QString &value) { m_aHeader = value; }
    QString GetaEventText() const { return m_aEventText; }
    void SetaEventText(const QString &value) { m_aEventText = value; }
    QString GetaEventCode() const { return m_aEventCode; }
    void SetaEventCode(const QString &value) { m_aEventCode = value; }
    QString GetaEventAdditional() const { return m_aEventAdditional; }
    void SetaEventAdditional(const QString &value) { m_aEventAdditional = value; }
    QString GetaEventObjectName() const { return m_aEventObjectName; }
    void SetaEventObjectName(const QString &value) { m_aEventObjectName = value; }
    QString GetaMessage() const { return m_aMessage; }
    // An empty explanation, or one that only repeats the header, reads as "no further information".
    void SetaMessage(const QString &value);
    QString GetaEventMessage() const { return m_aMessage + QChar(13) + m_aEventObjectName; }

    quint8 GetiKind() const { return m_iKind; }
    void SetiKind(quint8 value) { m_iKind = value; }
    // Only model objects are kept.
    void SetoObject(TKXObject *object);
    TQDObject *oGetObject() const { return m_object.data(); }
    void pSelectObject();

    void pChanged() override {}

private:
    QString m_aKernelID;
    qint32 m_iIconIndex = 0;
    QString m_aHeader;
    QString m_aEventText;
    QString m_aEventCode;
    QString m_aEventAdditional;
    QString m_aEventObjectName;
    QString m_aMessage;
    quint8 m_iKind = 0;
    QPointer<TQDObject> m_object;
};

// A variant's message list: its children are its messages in the order added, with one counter each for
// information, warnings and errors.
class TQDEventhandling : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEventhandling(QObject *owner = nullptr);

    void pAddEvent(quint8 kind, const QString &header, const QString &message, const QString &code,
                   const QString &objectName, TQDObject *object);
    // Kernel messages (kinds 3 and 4) with the same code about the same object are listed once.
    bool bIsDuplicate(quint8 kind, const QString &code, const TQDObject *object) const;
    void pClearEvents();
    void pShowEvents();
    void pShowEvent(TQDEvent *event);

    int iGetInfoCount() const { return m_iInfoCount; }
    int iGetWarningCount() const { return m_iWarningCount; }
    int iGetErrorCount() const { return m_iErrorCount; }
    QList<TQDEvent *> events() const;

    // The model object a kernel message about an element identifier belongs to: searched in the given
    // variant first, then among the objects outside every variant; the last match wins. A code with "P3"
    // about a zone means the zone's ventilation.
    TQDObject *oFindKernelObject(TQDVariant *variant, const QString &elementID, const QString &code) const;

    void pChanged() override {}

private:
    bool bIsCurrent() const;

    int m_iInfoCount = 0;
    int m_iErrorCount = 0;
    int m_iWarningCount = 0;
};
