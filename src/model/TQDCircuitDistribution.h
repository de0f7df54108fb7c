#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TQDBuildingPart.h"

// A circuit's distributions; a new entry is the distribution of the circuit's kind.
class TQDCircuitDistributions : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistributions(QObject *owner = nullptr);

    // Menu handler: a new distribution of the class that fits the circuit; nothing for other circuits.
    void OnAddChild(QObject *sender) override;
    // The distribution page of the circuit's kind.
    void pFindAdapter(const QList<TKXBAObject *> &adapters) override;
    // The distribution class and page adapter for a circuit of exactly that class; nil and empty for none.
    static const QMetaObject *oDistributionClassFor(const QMetaObject *circuitClass);
    static QString strAdapterFor(const QMetaObject *circuitClass);

protected:
    void pInit() override;
};

// A distribution node without data of its own, holding a pipe list and a pump list.
class TQDCircuitDistribution : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistribution(QObject *owner = nullptr);

protected:
    void pInit() override;
    void OnFactorySet() override;
};

// Base of the distributions: every one holds a pipe list and a pump list.
class TQDCircuitDistributionBasic : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistributionBasic(QObject *owner = nullptr);

    // Its own check, then the pipe list's and the pump list's with the same flag.
    void pCheckInput(bool &ok) override;
    // The child list of exactly that class; nil when there is none.
    TKXDBObject *oGetChildList(const QMetaObject *meta) const { return oGetChildOfClass(meta, true); }

protected:
    void OnFactorySet() override;
};

// A water distribution of heating or domestic hot water.
class TQDCircuitDistributionHeatDHW : public TQDCircuitDistributionBasic
{
    Q_OBJECT
    KX_PROPERTY(qint16, eNetworkType)
    KX_PROPERTY(qint16, eDistributionType)
    KX_PROPERTY(qint16, eCircilation)
    KX_PROPERTY(qint16, eDHWSystemType)
    KX_PROPERTY_DEFAULT(bool, bZ, true)
    KX_PROPERTY(TKXCurrency, nZ)
public:
    Q_INVOKABLE explicit TQDCircuitDistributionHeatDHW(QObject *owner = nullptr);

    bool bIsDecentral() const { return m_eDistributionType == 1; }
    // After a calculation: the kernel's figure, stored without a change report.
    void pSetStandardValues(TKXCurrency z) { m_nZ = z; }

protected:
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;

private:
    OwnedEnumerations m_enumerations;
};

// Heating-water distributions of air-handling units and of absorption chillers.
class TQDCircuitDistributionHeatWaterAC : public TQDCircuitDistributionHeatDHW
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistributionHeatWaterAC(QObject *owner = nullptr)
        : TQDCircuitDistributionHeatDHW(owner) {}
};

class TQDCircuitDistributionHeatWaterChiller : public TQDCircuitDistributionHeatDHW
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistributionHeatWaterChiller(QObject *owner = nullptr)
        : TQDCircuitDistributionHeatDHW(owner) {}
};

// A cold-water distribution.
class TQDCircuitDistributionCooling : public TQDCircuitDistributionBasic
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nA_K_A)
    KX_PROPERTY(qint16, ePipePlacement)
    KX_PROPERTY(bool, bDistributionInMashine)
    KX_PROPERTY(QString, aAmbientZone)
public:
    Q_INVOKABLE explicit TQDCircuitDistributionCooling(QObject *owner = nullptr);

protected:
    void pDone() override;
    void OnLanguageSet() override;

private:
    OwnedEnumerations m_enumerations;
};

// The cold-water distribution of an air-handling unit's cooling coil.
class TQDCircuitDistributionColdWaterAC : public TQDCircuitDistributionCooling
{
    Q_OBJECT
    // A changed efficiency is reported like every other input, so the edit is saved and reaches the kernel;
    // a value read from the file reports nothing.
    KX_PROPERTY_SETTER(TKXCurrency, neta_c_ac_d)
public:
    Q_INVOKABLE explicit TQDCircuitDistributionColdWaterAC(QObject *owner = nullptr)
        : TQDCircuitDistributionCooling(owner) {}
};

// An air distribution with its duct surface.
class TQDCircuitDistributionAir : public TQDCircuitDistributionBasic
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nA_K_A)
public:
    Q_INVOKABLE explicit TQDCircuitDistributionAir(QObject *owner = nullptr) : TQDCircuitDistributionBasic(owner) {}
};

class TQDCircuitDistributionHeatAir : public TQDCircuitDistributionAir
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistributionHeatAir(QObject *owner = nullptr) : TQDCircuitDistributionAir(owner) {}
};

class TQDCircuitDistributionColdAir : public TQDCircuitDistributionAir
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitDistributionColdAir(QObject *owner = nullptr) : TQDCircuitDistributionAir(owner) {}
};
