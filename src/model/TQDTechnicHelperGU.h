#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TKXEnergySources.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesTechnicHelper.h"

#include <QPointer>

class TKXEnergySource;

// Base of the technic helper's single generation units: the kind of generator, its energy source (natural
// gas until one is chosen), the zone served and the share of its area covered.
class TQDTechnicHelperGUBasic : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY(bool, bSolarGenerator)
    KX_PROPERTY(qint16, eGenerator)
    KX_PROPERTY(QString, aZoneGUID)
    KX_PROPERTY_DEFAULT(TKXCurrency, nAreaCovermentPart, TKXCurrency(100.0))
    KX_PROPERTY(qint16, eTHBoilerType)
    // The project keeps its own copy of the chosen energy source.
    KX_PROPERTY_SETTER(QString, aEnergySourceGUID)
    KX_PROPERTY(bool, bStorageSeriesConnection)
    KX_PROPERTY(bool, bCombinedWithBiomasse)
    KX_PROPERTY(bool, bDecentralDistribution)
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUBasic(QObject *owner = nullptr);

    // The chosen energy source; without one the project's copy of natural gas, remembered without a change
    // report (nil when the building has no natural gas).
    TKXEnergySource *oGetEnergySource();
    TQDObject *oGetZone() const;
    // Makes the project hold its own copy of the energy source of the GUID.
    void pEnsureProjectEnergySource(const QString &guid);
    // Appends the energy sources offered for a kind of heating generator.
    void pGetEnergySourcesForGenerator(int generator, TKXEnergySources::EntryList *list, bool master) const;
    static QList<int> categoriesForGenerator(int generator);
    // An energy source of the GUID is among those offered for the generator kind (master and project).
    bool bIsEnergySourceAllowed(const QString &guid, int generator) const;

    void pFillPopupMenu(KXPopupMenu &menu) override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

    OwnedEnumerations m_enumerations;
};

// A heating unit: basic generator, optional peak-load generator and solar support with their shares,
// storage, distribution and emission.
class TQDTechnicHelperGUHeating : public TQDTechnicHelperGUBasic
{
    Q_OBJECT
    KX_PROPERTY(qint16, eTHHeatingSystem)
    KX_PROPERTY(qint16, eTHMajorConfigHeatingSurfaces)
    KX_PROPERTY_DEFAULT(qint16, eTHHeatingController, 6)
    KX_PROPERTY(bool, bAirCirculationFan)
    KX_PROPERTY(qint16, eTHHorizontalDistribution)
    KX_PROPERTY(qint16, eTHDistributionStrands)
    KX_PROPERTY_DEFAULT(qint16, eTHHeatingSysTemperature, 1)
    KX_PROPERTY_DEFAULT(bool, bRegulatedPump, true)
    KX_PROPERTY(bool, bStoragePresent)
    KX_PROPERTY(qint16, eTHHeatingStorageTemperature)
    KX_PROPERTY(qint32, eTHStoragePosition)
    KX_PROPERTY(qint16, eTHHeatPumpType)
    KX_PROPERTY_DEFAULT(qint16, eTHHeatCircuitTemperature, 2)
    KX_PROPERTY(bool, bBasicGeneratorInsightTermoshell)
    KX_PROPERTY(bool, bPeakLoadGenerator)
    KX_PROPERTY(qint16, ePeakLoadGenerator)
    KX_PROPERTY(qint16, eTHPeakBoilerType)
    // The project keeps its own copy of the chosen energy source.
    KX_PROPERTY_SETTER(QString, aPeakEnergySourceGUID)
    KX_PROPERTY(bool, bPeakGeneratorInsightTermoshell)
    KX_PROPERTY(qint16, eTHBackupPartType)
    KX_PROPERTY(qint16, eBackupHeatingMode)
    KX_PROPERTY(qint32, iBivalentPoint)
    KX_PROPERTY_DEFAULT(TKXCurrency, nBasicGeneratorPortion, TKXCurrency(1.0))
    KX_PROPERTY(TKXCurrency, nPeakGeneratorPortion)
    KX_PROPERTY(TKXCurrency, nSolarGeneratorPortion)
    KX_PROPERTY(bool, bFlatCollector)
    KX_PROPERTY(bool, bWithSolarCirculation)
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUHeating(QObject *owner = nullptr);

    TKXEnergySource *oGetPeakEnergySource() const;
    TKXCurrency nGetPortionSum() const { return m_nBasicGeneratorPortion + m_nPeakGeneratorPortion + m_nSolarGeneratorPortion; }
    // The unit can heat hot water too: a standard boiler on gas or oil, a combined heat and power unit, or a
    // heat pump on electricity.
    bool bCanServeDHW();

protected:
    void pInit() override;
    void OnLanguageSet() override;
    void pAfterDelete() override;
};

// A hot-water unit: on its own or heated by one of the heating units.
class TQDTechnicHelperGUDHW : public TQDTechnicHelperGUBasic
{
    Q_OBJECT
    KX_PROPERTY(bool, bCombined)
    KX_PROPERTY(QString, aCombinedHeatingGUID)
    KX_PROPERTY(qint16, eTHHeatPumpType)
    KX_PROPERTY(qint16, eTHHeatPumpTypeDHW)
    KX_PROPERTY(bool, bSmallStorageDecentral)
    KX_PROPERTY(bool, bElectricSupplyHeating)
    KX_PROPERTY(qint16, eSolarCirculation)
    KX_PROPERTY(qint16, eTHSolarPosition)
    KX_PROPERTY(bool, bSolarWithElectricHeat)
    KX_PROPERTY(bool, bStoragePresent)
    KX_PROPERTY(qint16, eTHDHWStorageType)
    KX_PROPERTY(qint16, eTHStoragePosition)
    KX_PROPERTY(bool, bWaterCirculationPump)
    KX_PROPERTY(qint16, eTHDistributionType)
    KX_PROPERTY(qint16, eDHWSuplyCirculation)
    KX_PROPERTY(qint16, eTHDistributionPosition)
    KX_PROPERTY(bool, bElectricHeatingOfPipes)
    KX_PROPERTY(bool, bTransmissionLinesInOneWall)
    // Shown by the page of decentral systems; holds no value: reads 0, writes are ignored.
    Q_PROPERTY(qint16 eTHDecentralDistribution READ GeteTHDecentralDistribution WRITE SeteTHDecentralDistribution)
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUDHW(QObject *owner = nullptr);

    qint16 GeteTHDecentralDistribution() const { return 0; }
    void SeteTHDecentralDistribution(qint16) {}
    // The heating unit chosen on the page (not stored).
    void pSetCombinedHeating(TQDTechnicHelperGUHeating *unit) { m_combinedHeating = unit; }
    TQDTechnicHelperGUHeating *oGetCombinedHeating() const { return m_combinedHeating.data(); }

protected:
    void pInit() override;
    void OnLanguageSet() override;
    void pAfterDelete() override;

private:
    QPointer<TQDTechnicHelperGUHeating> m_combinedHeating;
};

// A cooling unit: the base's values only.
class TQDTechnicHelperGUCooling : public TQDTechnicHelperGUBasic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUCooling(QObject *owner = nullptr);
};

// A ventilation unit with its heat recovery and the generator of its heating coil.
class TQDTechnicHelperGUACS : public TQDTechnicHelperGUBasic
{
    Q_OBJECT
    KX_PROPERTY(qint16, eVentilationType)
    KX_PROPERTY(bool, bIsDecentralSystem)
    KX_PROPERTY(qint16, eVentilatorType)
    KX_PROPERTY(qint16, eVentilationGeneration)
    KX_PROPERTY(bool, bAdditionalHeatExchanger)
    KX_PROPERTY(TKXCurrency, neta_WG_cor)
    KX_PROPERTY(bool, bWRGIsCorrect)
    KX_PROPERTY(bool, bAdditionalHeatPump)
    KX_PROPERTY(bool, bUsedAlsoForDHW)
    KX_PROPERTY(qint16, eDimensioningTemperature)
    KX_PROPERTY(qint16, eGeneratorType)
    KX_PROPERTY(QString, aEnergySourceID)
    KX_PROPERTY_DEFAULT(TKXCurrency, nEta_air, TKXCurrency(21.0))
    KX_PROPERTY(qint16, eLocationDistribution)
    KX_PROPERTY(bool, bPredominantlyLocatedAtExternalWall)
    KX_PROPERTY(qint16, eTemperatureControl)
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUACS(QObject *owner = nullptr);

    bool bHasHeatExchanger() const { return m_eVentilationGeneration == 1 || m_bAdditionalHeatExchanger; }
    bool bHasHeatPump() const { return m_eVentilationGeneration == 2 || m_bAdditionalHeatPump; }
    bool bHasHeatRegister() const { return m_eVentilationGeneration == 3; }
    // Appends the energy sources offered for the heating coil's generator type; nothing above 9.
    void pGetEnergySourcesForGeneratorType(int generatorType, TKXEnergySources::EntryList *list, bool master) const;

protected:
    void pInit() override;
    void OnLanguageSet() override;
};
