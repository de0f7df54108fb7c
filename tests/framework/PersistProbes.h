#pragma once

#include "EKXException.h"
#include "TKXDBConnectionObject.h"
#include "TKXDBInterface.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

// A persistent object with one published property of every kind the codec knows.
class TPersistProbe : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    enum ProbeKind { pkNone, pkFirst, pkSecondValue };
    Q_ENUM(ProbeKind)

private:
    Q_PROPERTY(QString aText READ GetaText WRITE SetaText)
    Q_PROPERTY(bool bFlag MEMBER m_bFlag)
    Q_PROPERTY(qint32 iCount MEMBER m_iCount)
    Q_PROPERTY(qint64 iBig MEMBER m_iBig)
    Q_PROPERTY(TKXCurrency nArea READ GetnArea WRITE SetnArea)
    Q_PROPERTY(double fRatio MEMBER m_fRatio)
    Q_PROPERTY(QDateTime dCreated MEMBER m_dCreated)
    Q_PROPERTY(QDate dDay MEMBER m_dDay)
    Q_PROPERTY(ProbeKind eKind MEMBER m_eKind)
    Q_PROPERTY(QString aComputed READ GetaComputed)
    Q_PROPERTY(qint32 iStrict READ GetiStrict WRITE SetiStrict)
    Q_PROPERTY(QChar cMark MEMBER m_cMark)

public:
    Q_INVOKABLE explicit TPersistProbe(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}

    QString GetaText() const { return m_aText; }
    void SetaText(const QString &value) { pSetValue(m_aText, value); }
    TKXCurrency GetnArea() const { return m_nArea; }
    void SetnArea(TKXCurrency value) { pSetValue(m_nArea, value); }
    QString GetaComputed() const { return m_aText + "!"; }
    qint32 GetiStrict() const { return m_iStrict; }
    // A setter that refuses values, as range-checked setters of the model do.
    void SetiStrict(qint32 value)
    {
        if (value < 0)
            throw EKXOutOfRange("negative", this, "TPersistProbe.SetiStrict");
        m_iStrict = value;
    }

    int changes = 0;
    QStringList hooks;
    void pChanged() override { ++changes; }

    bool m_bFlag = false;
    qint32 m_iCount = 0;
    qint64 m_iBig = 0;
    double m_fRatio = 0;
    QDateTime m_dCreated;
    QDate m_dDay;
    ProbeKind m_eKind = pkNone;
    qint32 m_iStrict = 0;
    QChar m_cMark;

protected:
    void pInit() override
    {
        TKXDBConnectionObject::pInit();
        m_aText = "set-up";
    }
    void pLoadChildList(const QString &name, const NameValueList &list) override
    {
        hooks << "list:" + name + ":" + list.texts().join('|');
    }
    void pLoadStreamValue(const QString &name, const QByteArray &stream) override
    {
        hooks << "stream:" + name + ":" + QString::fromUtf8(stream);
    }

private:
    QString m_aText;
    TKXCurrency m_nArea;
};

// A second class to tell exact from inherited look-ups, with an object-valued property that travels as a
// stream.
class TPersistProbeChild : public TPersistProbe
{
    Q_OBJECT
public:
    enum class Shade { Light, DarkGrey };
    Q_ENUM(Shade)

private:
    Q_PROPERTY(QObject *oPicture MEMBER m_oPicture)
    Q_PROPERTY(Shade eShade MEMBER m_eShade)

public:
    Q_INVOKABLE explicit TPersistProbeChild(QObject *owner = nullptr) : TPersistProbe(owner) {}
    QByteArray picture;
    QObject *m_oPicture = nullptr;
    Shade m_eShade = Shade::Light;

protected:
    void pSaveStreamValue(const QString &name, QByteArray &stream) const override
    {
        if (name == "oPicture")
            stream = picture;
    }
};

// A container whose menu handler adds a child of its own class, as the model's lists do.
class TPersistList : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(QString aTitle MEMBER m_aTitle)
public:
    Q_INVOKABLE explicit TPersistList(QObject *owner = nullptr) : TKXDBConnectionObject(owner) {}
    ~TPersistList() override { qDeleteAll(made); }
    bool addsChildren = true;
    QList<TPersistProbe *> made;
    QString m_aTitle;
    void OnAddChild(QObject *sender) override
    {
        if (addsChildren) {
            auto *child = kxCreate<TPersistProbe>();
            made.append(child);
            pAddChild(child);
        }
        TKXDBConnectionObject::OnAddChild(sender);
    }
};

// Interface that stores objects at "<Class><iID>" below the parent's path and can be told to fail.
class ProbeInterface : public XmlPathInterface
{
    Q_OBJECT
public:
    using XmlPathInterface::XmlPathInterface;
    bool failWrites = false;
    QStringList calls;

protected:
    void pAssignDBPath(TKXDBConnectionObject *object) override
    {
        QString path;
        if (TKXDBObject *parent = object->oParent())
            path = parent->strDBPath() + ",";
        object->pSetDBPath(path + QString::fromLatin1(object->metaObject()->className()).mid(1)
                           + QString::number(object->GetiID()));
    }
    void pDoWriteObject(TKXDBConnectionObject *object) override
    {
        calls << "write:" + object->strDBPath();
        if (failWrites)
            throw EKXException("disk full", "ProbeInterface.pDoWriteObject");
        XmlPathInterface::pDoWriteObject(object);
    }
    void pDoDeleteObject(TKXDBConnectionObject *object) override
    {
        calls << "delete:" + object->strDBPath();
        XmlPathInterface::pDoDeleteObject(object);
    }
};

// Runs a piece of a test under the C locale and again under a German one (Qt's default locale and the C
// library's), so a format that leaks the process locale shows up as a failure.
class LocaleScope
{
public:
    enum Kind { C, German };
    explicit LocaleScope(Kind kind);
    ~LocaleScope();
    static const char *name(Kind kind) { return kind == C ? "C" : "de_DE"; }
    // Whether the C library could switch to German (the Qt part always can).
    static bool germanCLocaleAvailable();
};
