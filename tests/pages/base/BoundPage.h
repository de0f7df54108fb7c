#pragma once

#include "PageBinder.h"
#include "TBAQDBasicFrameObject.h"
#include "TFrameQDParent.h"
#include "TKXBusinessObject.h"
#include "TKXCurrency.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// A model object with one property of each kind a page binds; counts its change reports.
class BoundRoom : public TKXBusinessObject
{
    Q_OBJECT
    Q_PROPERTY(TKXCurrency nF_p_Total READ GetnF_p_Total WRITE SetnF_p_Total)
    Q_PROPERTY(double fHeight READ GetfHeight WRITE SetfHeight)
    Q_PROPERTY(TKXCurrency nVolume READ GetnVolume WRITE SetnVolume)
    Q_PROPERTY(qint32 eKind READ GeteKind WRITE SeteKind)
    Q_PROPERTY(bool bHeated READ GetbHeated WRITE SetbHeated)
    Q_PROPERTY(QString aRemark READ GetaRemark WRITE SetaRemark)
    // Derived: a page can show it, never write it.
    Q_PROPERTY(QString aSummary READ GetaSummary)
public:
    Q_INVOKABLE explicit BoundRoom(QObject *owner = nullptr) : TKXBusinessObject(owner) {}

    TKXCurrency GetnF_p_Total() const { return m_nF_p_Total; }
    void SetnF_p_Total(TKXCurrency value) { pSetCurrency(m_nF_p_Total, value); }
    TKXCurrency GetnVolume() const { return m_nVolume; }
    void SetnVolume(TKXCurrency value) { pSetCurrency(m_nVolume, value); }
    double GetfHeight() const { return m_fHeight; }
    void SetfHeight(double value) { pSetValue(m_fHeight, value); }
    qint32 GeteKind() const { return m_eKind; }
    void SeteKind(qint32 value) { pSetInteger(m_eKind, value); }
    bool GetbHeated() const { return m_bHeated; }
    void SetbHeated(bool value) { pSetBoolean(m_bHeated, value); }
    QString GetaRemark() const { return m_aRemark; }
    void SetaRemark(const QString &value) { pSetString(m_aRemark, value); }
    QString GetaSummary() const { return m_aRemark + QStringLiteral(", ") + QString::number(m_fHeight); }

    int changes = 0;
    void pChanged() override
    {
        ++changes;
        TKXBusinessObject::pChanged();
    }

protected:
    void pInit() override
    {
        TKXBusinessObject::pInit();
        SetAdapterClass(QStringLiteral("BoundPageAdapter"));
    }

private:
    TKXCurrency m_nF_p_Total;
    TKXCurrency m_nVolume;
    double m_fHeight = 0;
    qint32 m_eKind = 0;
    bool m_bHeated = false;
    QString m_aRemark;
};

// An input page bound through a table; its own change handlers count the runs that were not suppressed.
class BoundPage : public TFrameQDParent
{
    Q_OBJECT
public:
    BoundPage(QWidget *parent, TKXBAObject *adapter);

    static const PageBinding kBindings[];

    QLineEdit *total;
    QLineEdit *height;
    QLineEdit *remark;
    QLineEdit *volume;
    QComboBox *kind;
    QCheckBox *heated;
    PageBinder binder;
    int handlerRuns = 0;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
};

// Adapter of the bound page; its texts are those of "FrameProjectData" in the language fixture.
class BoundPageAdapter : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit BoundPageAdapter(QObject *owner = nullptr) : TBAQDBasicFrameObject(owner) {}
    QString strGetGUIName() const override { return QStringLiteral("FrameProjectData"); }
    QStringList infosAsked;
    void pShowInfo(const QString &name) override
    {
        infosAsked << name;
        TBAQDBasicFrameObject::pShowInfo(name);
    }

protected:
    void pInit() override;
};
