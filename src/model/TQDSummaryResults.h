#pragma once

#include "TQDObjectResults.h"

class TQDTransmissionResult;

// Summary results of the energy balance that are no year results: the partial net-energy results of a
// zone, the transmission figures per construction type, the residential per-carrier results and the
// per-use primary energy of the EnEV check.

// The partial net-energy results of a zone, named "Teilergebnisse Nutzenergie".
class TQDP2Results : public TQDObjectResult
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDP2Results(QObject *owner = nullptr);

protected:
    void pInit() override;
    void pDone() override;
};

// The transmission figures of one construction type (by name).
class TQDHTResult : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nA)
    KX_PROPERTY(TKXCurrency, nHTx)
    KX_PROPERTY(TKXCurrency, nQt)
    KX_PROPERTY_READONLY(TKXCurrency, nHT_percent)
public:
    Q_INVOKABLE explicit TQDHTResult(QObject *owner = nullptr);

    void pReset() override;
};

// The sums of the transmission figures and one child per construction type.
class TQDHTResultContainer : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nA)
    KX_PROPERTY(TKXCurrency, nHTx)
    KX_PROPERTY(TKXCurrency, nQt)
public:
    Q_INVOKABLE explicit TQDHTResultContainer(QObject *owner = nullptr);

    // Adds the figures of one element to the child of its name (made when missing) and to the sums. The
    // container keeps nothing of the given result: the caller frees it.
    void pAddHTResult(const TQDHTResult *result);
    // Children's reset, the sums to 0, then every child removed and freed.
    void pReset() override;

protected:
    void pDone() override;
};

// Two transmission containers of a zone: the first, "Transmission nach Bauteiltyp", is what the
// requirement diagram sums; the second is "Ignore".
class TQDHTResultList : public TQDObjectResult
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDHTResultList(QObject *owner = nullptr);

    TQDHTResultContainer *oByConstructionType() const { return m_byType; }
    TQDHTResultContainer *oIgnore() const { return m_ignore; }

protected:
    void pInit() override;
    void pDone() override;

private:
    TQDHTResultContainer *m_byType = nullptr;
    TQDHTResultContainer *m_ignore = nullptr;
};

// The residential result of one energy carrier.
class TQDWBEnergySourceResult : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nHeating)
    KX_PROPERTY(TKXCurrency, nDHW)
    KX_PROPERTY(TKXCurrency, nAux)
public:
    Q_INVOKABLE explicit TQDWBEnergySourceResult(QObject *owner = nullptr);

    // Heating, DHW and auxiliary energy together.
    TKXCurrency GetnResultSum() const override { return m_nHeating + m_nDHW + m_nAux; }
    // The carrier's energy source object; not owned.
    void pSetEnergySource(TKXDBObject *energySource) { m_energySource = energySource; }
    TKXDBObject *oGetEnergySource() const { return m_energySource.data(); }

private:
    QPointer<TKXDBObject> m_energySource;
};

// The residential per-carrier results and the DHW value of the carrier "id_Electrical".
class TQDWBEnergySourceResultContainer : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nTWWbyidElectrical)
public:
    Q_INVOKABLE explicit TQDWBEnergySourceResultContainer(QObject *owner = nullptr);

    void pReset() override;
};

// Primary energy of the EnEV check by use.
class TQDEnEVResults : public TQDObjectResult
{
    Q_OBJECT
    KX_PROPERTY(TKXCurrency, nHeating)
    KX_PROPERTY(TKXCurrency, nDHW)
    KX_PROPERTY(TKXCurrency, nLighting)
    KX_PROPERTY(TKXCurrency, nCooling)
    KX_PROPERTY(TKXCurrency, nVentilation)
public:
    Q_INVOKABLE explicit TQDEnEVResults(QObject *owner = nullptr);

    void pReset() override;
};

// The maximum permitted values.
class TQDEnEVResultsQPMax : public TQDEnEVResults
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEnEVResultsQPMax(QObject *owner = nullptr) : TQDEnEVResults(owner) {}
};

// The existing values.
class TQDEnEVResultsQPExists : public TQDEnEVResults
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEnEVResultsQPExists(QObject *owner = nullptr) : TQDEnEVResults(owner) {}
};
