#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesCircuit.h"

#include <QStringList>

// A distribution's pipe sections; only water distributions of heating and hot water make them.
class TQDCircuitPipes : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPipes(QObject *owner = nullptr);

    // Menu handler: a new pipe section in a heating or hot-water distribution; nothing in other ones.
    void OnAddChild(QObject *sender) override;

protected:
    void pInit() override;
};

// A pipe node without data of its own.
class TQDCircuitPipe : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitPipe(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// Base of the pipe sections: the building geometry the pipe lengths are estimated from, followed from the
// circuit while bAdoptGeometry is set.
class TQDCircuitPipeBasic : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(bool, bAdoptGeometry)
    // Written by hand: the reads copy the owning circuit's values first while bAdoptGeometry is set.
    Q_PROPERTY(TKXCurrency nL READ GetnL WRITE SetnL)
    Q_PROPERTY(TKXCurrency nB READ GetnB WRITE SetnB)
    Q_PROPERTY(TKXCurrency nh_G READ Getnh_G WRITE Setnh_G)
    Q_PROPERTY(qint16 in_G READ Getin_G WRITE Setin_G)
public:
    Q_INVOKABLE explicit TQDCircuitPipeBasic(QObject *owner = nullptr);

    TKXCurrency GetnL() const;
    TKXCurrency GetnB() const;
    TKXCurrency Getnh_G() const;
    qint16 Getin_G() const;
    void SetnL(const TKXCurrency &value) { pSetValue(m_nL, value); }
    void SetnB(const TKXCurrency &value) { pSetValue(m_nB, value); }
    void Setnh_G(const TKXCurrency &value) { pSetValue(m_nh_G, value); }
    void Setin_G(qint16 value) { pSetValue(m_in_G, value); }

private:
    void pAdoptGeometry() const;

    mutable TKXCurrency m_nL;
    mutable TKXCurrency m_nB;
    mutable TKXCurrency m_nh_G;
    mutable qint16 m_in_G = 0;
};

// A pipe section of a water distribution.
class TQDCircuitPipeHeatDHW : public TQDCircuitPipeBasic
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TQDPipeType *, oPipeType)
    KX_PROPERTY_READONLY(TQDPipePositionType *, oPositionType)
    KX_PROPERTY_DEFAULT(qint16, ePipeType, 2)
    KX_PROPERTY(qint16, ePipeInsulation)
    KX_PROPERTY_DEFAULT(bool, bU, true)
    KX_PROPERTY(TKXCurrency, nU)
    KX_PROPERTY_DEFAULT(bool, bL, true)
    KX_PROPERTY(TKXCurrency, nL_Pipe)
    KX_PROPERTY(qint16, ePositionType)
    KX_PROPERTY(bool, bSharedinstallation)
    KX_PROPERTY(qint16, eAmbientType)
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_i_Annual, TKXCurrency(20.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nTheta_i_Monthly, TKXCurrency(20.0))
    KX_PROPERTY(QString, aAmbientZone)
    // Read: the stored kind only in a hot-water circuit, 0 elsewhere.
    Q_PROPERTY(qint16 eDHWDecentralType READ GeteDHWDecentralType WRITE SeteDHWDecentralType)
    KX_PROPERTY_DEFAULT(bool, bn_Decentral, true)
    KX_PROPERTY(qint32, in_Decentral)
    // The zones around the section as comma text.
    Q_PROPERTY(QString aAmbientZones READ GetaAmbientZones WRITE SetaAmbientZones)
public:
    Q_INVOKABLE explicit TQDCircuitPipeHeatDHW(QObject *owner = nullptr);

    qint16 GeteDHWDecentralType() const;
    void SeteDHWDecentralType(qint16 value) { pSetValue(m_eDHWDecentralType, value); }
    QString GetaAmbientZones() const { return m_ambientZones.join(QLatin1Char(',')); }
    // A changed list is reported like every other input, so the edit is saved and reaches the kernel; a
    // list read from the file reports nothing.
    void SetaAmbientZones(const QString &value);
    const QStringList &ambientZones() const { return m_ambientZones; }

    // After a calculation: the kernel's U-value and length where the standard is used, without a change
    // report.
    void pSetStandardValues(TKXCurrency u, TKXCurrency length);

protected:
    void pDone() override;
    void OnLanguageSet() override;

private:
    qint16 m_eDHWDecentralType = 1;
    QStringList m_ambientZones;
    OwnedEnumerations m_enumerations;
};
