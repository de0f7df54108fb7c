#pragma once

#include "KXProperty.h"
#include "OwnedEnumerations.h"
#include "TKXCurrency.h"
#include "TKXEnergySources.h"
#include "TQDBuildingPart.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesGeneration.h"
#include "enums/KXEnumClassesTechnicHelper.h"

class TKXEnergySource;

// One installation of the table method: a heat generator with its energy source, an optional peak-load
// generator, solar support and storage, the heating and hot-water distribution and the heat emission, each
// described by a few choices. Its installation and generator types decide which groups of inputs apply.
class TQDTechnicHelperGUHeatingDHW : public TQDBuildingPart
{
    Q_OBJECT
    KX_PROPERTY_READONLY(TKXCurrency, nEmissionFaktorHeatingSum)
    KX_PROPERTY_READONLY(TKXCurrency, nEmissionFaktorDHWSum)
    KX_PROPERTY_READONLY(TQDTHInstallationType *, oInstallationType)
    KX_PROPERTY_READONLY(TQDOperationMode *, oOperationMode)
    KX_PROPERTY_READONLY(TQDTHGeneratorType *, oGeneratorType)
    KX_PROPERTY_READONLY(TQDTHHeatingSysTemperature *, oSystemTemperature)
    KX_PROPERTY_READONLY(TQDTHGeneratorType *, oAdditionalGeneratorType)
    KX_PROPERTY_READONLY(TQDTHHeatingSysTemperature *, oAdditionalSystemTemerature)
    KX_PROPERTY_READONLY(TQDCollectorType *, oSolarType)
    KX_PROPERTY_READONLY(TQDTHSolarUsedFor *, oSolarUsedFor)
    KX_PROPERTY_READONLY(TQDTHStorageType *, oStorageType)
    KX_PROPERTY_READONLY(TQDTHLocationDistribution *, oHeatingDistributionPosition)
    KX_PROPERTY_READONLY(TQDPipeInsulation *, oHeatingDistributionInsulation)
    KX_PROPERTY_READONLY(TQDTHLocationDistribution *, oDHWDistributionPosition)
    KX_PROPERTY_READONLY(TQDPipeInsulation *, oDHWDistributionInsulation)
    KX_PROPERTY_READONLY(TQDTHDHWDecentralDistribution *, oDHWDezentralDistribution)
    KX_PROPERTY_READONLY(TQDTHHeatingSystem *, oHeatingEmissionType)
    KX_PROPERTY_READONLY(TQDPositionCircuit *, oHeatingEmissionPosition)
    KX_PROPERTY_READONLY(TQDControlTypeRadiator *, oHeatingEmissionControl)
    KX_PROPERTY(qint16, eInstallationType)
    KX_PROPERTY_DEFAULT(qint16, eOperationMode, 1)
    // A new type brings its default energy source.
    KX_PROPERTY_SETTER(qint16, eGeneratorType)
    // The project keeps its own copy of the chosen energy source.
    KX_PROPERTY_SETTER(QString, aEnergySourceID)
    KX_PROPERTY_DEFAULT(qint16, eSystemTemperature, 2)
    KX_PROPERTY(bool, bLocatedInHeatedArea)
    KX_PROPERTY(QString, aAppartment)
    KX_PROPERTY(QString, aManufactorer)
    KX_PROPERTY(QString, aBoilerType)
    KX_PROPERTY(qint32, iAge)
    KX_PROPERTY(TKXCurrency, nQdotNFrom)
    KX_PROPERTY(TKXCurrency, nQdotNTill)
    KX_PROPERTY(TKXCurrency, nQ_a)
    KX_PROPERTY(bool, bDecentralSystem)
    KX_PROPERTY(bool, bAdditionalGenerator)
    // A new type brings its default energy source.
    KX_PROPERTY_SETTER(qint16, eAdditionalGeneratorType)
    KX_PROPERTY(QString, aAdditionalEnergySourceID)
    KX_PROPERTY_DEFAULT(qint16, eAdditionalSystemTemperature, 1)
    KX_PROPERTY(bool, bAdditionalLocatedInHeatedArea)
    KX_PROPERTY(QString, aAdditionalAppartment)
    KX_PROPERTY(QString, aAdditionalManufactorer)
    KX_PROPERTY(QString, aAdditionalBoilerType)
    KX_PROPERTY(qint32, iAdditionalAge)
    KX_PROPERTY(TKXCurrency, nAdditionalQdotNFrom)
    KX_PROPERTY(TKXCurrency, nAdditionalQdotNTill)
    KX_PROPERTY(TKXCurrency, nAdditionalQ_a)
    KX_PROPERTY(bool, bAdditionalSolarHeating)
    KX_PROPERTY_DEFAULT(qint16, eSolarType, 1)
    KX_PROPERTY_DEFAULT(qint16, eSolarUsedFor, 1)
    KX_PROPERTY(bool, bSolarCirculation)
    KX_PROPERTY(bool, bStorageAvailable)
    KX_PROPERTY(qint16, eStorageType)
    KX_PROPERTY(TKXCurrency, nSorageVolume)
    KX_PROPERTY(bool, bOperatedSerial)
    KX_PROPERTY(bool, bStorageInThermalShell)
    KX_PROPERTY(bool, bHeatingDistributionHydraulicBalance)
    KX_PROPERTY(qint16, eHeatingDistributionPosition)
    KX_PROPERTY(qint16, eHeatingDistributionInsulation)
    KX_PROPERTY(bool, bPumpsRegulated)
    KX_PROPERTY(bool, bHeatingDistributionLocatedInHeatedArea)
    KX_PROPERTY(bool, bHeatingPipeTraceHeating)
    KX_PROPERTY(qint16, eDHWDistributionPosition)
    KX_PROPERTY(qint16, eDHWDistributionInsulation)
    KX_PROPERTY(bool, bDHWDistributionPipeTraceHeating)
    KX_PROPERTY(qint16, eDHWDecentralDistribution)
    KX_PROPERTY(bool, bWithCirculation)
    KX_PROPERTY(bool, bDHWDistributionLocatedInHeatedArea)
    KX_PROPERTY_DEFAULT(qint32, iNumberOfLivingUnitsWithIdenticalHVSystem, 1)
    KX_PROPERTY(QString, aEmissionZoneID)
    KX_PROPERTY_DEFAULT(TKXCurrency, nEmissionFactorHeating, TKXCurrency(100.0))
    KX_PROPERTY_DEFAULT(TKXCurrency, nEmissionFactorDHW, TKXCurrency(100.0))
    KX_PROPERTY(qint16, eHeatingEmissionType)
    KX_PROPERTY(qint16, eHeatingEmissionPosition)
    KX_PROPERTY_DEFAULT(qint16, eHeatingEmissionControl, 2)
    KX_PROPERTY(QString, aZoneGUID)
    KX_PROPERTY(bool, bEmissionHasVentilator)
public:
    Q_INVOKABLE explicit TQDTechnicHelperGUHeatingDHW(QObject *owner = nullptr);

    // Which groups of inputs apply, by installation type and generator type.
    bool bCanHaveAdditionalGenerator() const { return m_eInstallationType != 3 && (m_eGeneratorType == 4 || m_eGeneratorType == 5); }
    bool bCanHaveSolarSupport() const { return m_eInstallationType >= 0 && m_eInstallationType <= 2; }
    bool bHasDHWDistribution() const { return m_eInstallationType == 1 || m_eInstallationType == 2; }
    bool bHasHeatingDistribution() const { return m_eInstallationType == 0 || m_eInstallationType == 1; }
    bool bHasDHWEmission() const { return bHasDHWDistribution() || m_eGeneratorType == 7 || m_eGeneratorType == 9; }
    bool bHasHeatingEmission() const { return bHasHeatingDistribution() || m_eGeneratorType == 6 || m_eGeneratorType == 8; }
    bool bHasEmissionGroup() const { return bHasHeatingDistribution() || m_eGeneratorType == 6; }
    bool bHasDistribution() const { return bCanHaveSolarSupport() || bHasDecentralDHWDistribution(); }
    bool bHasDecentralDHWDistribution() const { return m_eInstallationType == 3 && (m_eGeneratorType == 7 || m_eGeneratorType == 9); }
    bool bIsInstallationType1() const { return m_eInstallationType == 1; }
    bool bIsInstallationType3() const { return m_eInstallationType == 3; }
    bool bIsGeneratorType6() const { return m_eGeneratorType == 6; }
    bool bIsHeatPump() const { return m_eGeneratorType == 4; }

    TKXEnergySource *oGetEnergySource() const;
    TKXEnergySource *oGetAdditionalEnergySource() const;
    TQDObject *oGetZone() const;
    // The GUID of the default energy source of a generator type; empty when there is none.
    QString strGetDefaultEnergySource(int generatorType) const;
    // Appends the energy sources offered for a generator type (the installation's table).
    void pGetEnergySourcesForGeneratorType(int generatorType, TKXEnergySources::EntryList *list, bool master) const;
    static QList<int> categoriesForGeneratorType(int generatorType);
    // The texts of the generator types a peak-load generator may be: the first two, for a heat pump or a
    // combined heat and power unit.
    void pGetAdditionalGeneratorTypes(QStringList &list) const;

    // A heat pump or a storage needs one of the two lower system temperatures; each conflict posts a message.
    void pCheckInput(bool &ok) override;
    void pFillPopupMenu(KXPopupMenu &menu) override;
    void pSetDefaultName() override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;
    void OnFactorySet() override;

private:
    OwnedEnumerations m_enumerations;
};
