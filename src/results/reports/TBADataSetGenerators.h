#pragma once

#include "KXProperty.h"
#include "ReportTables.h"
#include "ObjectDataSet.h"

class TQDGeneratorTypeHeatPump;

// Generation units of heating, hot water and cooling: their published properties only.
class TBADataSetGUHeating : public ObjectDataSet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADataSetGUHeating(QObject *owner = nullptr);
};

class TBADataSetGUDHW : public ObjectDataSet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADataSetGUDHW(QObject *owner = nullptr);
};

class TBADataSetGUCooling : public ObjectDataSet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADataSetGUCooling(QObject *owner = nullptr);
};

// A heat generator: the texts of its kind, carrier, placement and the principle of its unit, and for heat
// pumps the table "Tabelle_GeneratorType".
class TBADataSetGeneratorHeat : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aGenerationType)
    KX_PROPERTY(QString, aEnergySource)
    KX_PROPERTY(QString, aAmbientType)
    KX_PROPERTY(QString, aAmbient)
    KX_PROPERTY(QString, aMultiGeneratorPrinciple)
public:
    Q_INVOKABLE explicit TBADataSetGeneratorHeat(QObject *owner = nullptr);
    bool pFill() override;
    static QList<ReportTables::Row> oHeatPumpRows(const TQDGeneratorTypeHeatPump *heatPump);
};

// The boiler parameters of a heat generator.
class TBADataSetGeneratorHeat_TypeBoiler : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aMultiProcessPrinciple)
    KX_PROPERTY(QString, aBoilerType)
    KX_PROPERTY(QString, aBoilerType_all)
    KX_PROPERTY(QString, aCondensingBurnerType)
    KX_PROPERTY(QString, aBiomassBurnerType)
    KX_PROPERTY(QString, aStandardLowTemperatureBoiler)
    KX_PROPERTY(QString, aCirculatoryWaterHeater)
    KX_PROPERTY(QString, aBiomassBoiler)
    KX_PROPERTY(QString, aConsideringBoiler)
public:
    Q_INVOKABLE explicit TBADataSetGeneratorHeat_TypeBoiler(QObject *owner = nullptr);
    bool pFill() override;
};

// The district-heating parameters of a heat generator; the texts are kept for templates and never set.
class TBADataSetGeneratorHeat_TypeDistrictHeating : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aMultiProcessPrinciple)
    KX_PROPERTY(QString, aStationType)
    KX_PROPERTY(QString, aGeneratorInsulationLevel)
public:
    Q_INVOKABLE explicit TBADataSetGeneratorHeat_TypeDistrictHeating(QObject *owner = nullptr);
};

// The solar parameters of a heat generator.
class TBADataSetGeneratorHeat_TypeSolar : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aSolarSize)
    KX_PROPERTY(QString, aSolarStorageType)
    KX_PROPERTY(QString, aCollectorType)
public:
    Q_INVOKABLE explicit TBADataSetGeneratorHeat_TypeSolar(QObject *owner = nullptr);
    bool pFill() override;
};

// A storage: placement and kind texts.
class TBADataSetStorage : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aAmbientType)
    KX_PROPERTY(QString, aAmbient)
    KX_PROPERTY(QString, aPositioningType)
    KX_PROPERTY(QString, aDHWStorageType)
    KX_PROPERTY(QString, aDHWElectricStorageType)
public:
    Q_INVOKABLE explicit TBADataSetStorage(QObject *owner = nullptr);
    bool pFill() override;
};

// A cooling generator: the texts of its chiller by kind.
class TBADataSetGeneratorCooling : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aChiller)
    KX_PROPERTY(QString, aCompressionChiller)
    KX_PROPERTY(QString, aCompressor)
    KX_PROPERTY(QString, aChillerCompressorControlAirCooled)
    KX_PROPERTY(QString, aChillerCompressorControlRoomACSystem)
    KX_PROPERTY(QString, aChillerCompressorControlWaterCooled)
    KX_PROPERTY(QString, aRefrigerantMedium)
    KX_PROPERTY(QString, aRoomSystem)
    KX_PROPERTY(QString, aColdWaterInlet)
    KX_PROPERTY(QString, aACSteamGeneration)
    KX_PROPERTY(QString, aEnergySource)
public:
    Q_INVOKABLE explicit TBADataSetGeneratorCooling(QObject *owner = nullptr);
    bool pFill() override;
};
