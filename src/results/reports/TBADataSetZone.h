#pragma once

#include "KXProperty.h"
#include "ObjectDataSet.h"
#include "ReportTables.h"
#include "TKXBADataSet.h"

#include <QPointer>

#include "TQDBuildingContainer.h"
#include "TQDZone.h"

class TQDVentilation;

// The data set of one zone: its usage profile and the zone itself, the display texts of its settings and
// the tables of its ventilation and of its floor towards the ground. Filled by its creator once the zone and
// the building are set.
class TBADataSetZone : public TKXBADataSet
{
    Q_OBJECT
    // Read at each request.
    KX_PROPERTY_READONLY(QString, aConditioningType)
    KX_PROPERTY_READONLY(QString, aProportion)
    KX_PROPERTY_READONLY(QString, aID)
    // Computed by pFill.
    KX_PROPERTY(QString, aEnumModeThermalBridge)
    KX_PROPERTY(QString, aEnumModeCalculateOperatingDays)
    KX_PROPERTY(QString, aEnumOperationModeHeatingOperatingTimes)
    KX_PROPERTY(QString, aEnumOperationModeHeatingNonOperatingTimes)
    KX_PROPERTY(QString, aEnumCalculateC_wirk)
    KX_PROPERTY(QString, aGroundEdgeInsulationOrientation)
    // "Erdreich" over the ground table; empty when the zone has nothing on the ground to report.
    KX_PROPERTY(QString, aGroundCaption)
public:
    Q_INVOKABLE explicit TBADataSetZone(QObject *owner = nullptr);

    // The zone: the search list becomes its usage profile and the zone.
    void pSetZone(TQDZone *zone);
    void pSetBuilding(TQDBuildingContainer *building) { m_building = building; }
    bool pFill() override;

    // The rows of the two tables for the zone as it stands.
    static QList<ReportTables::Row> oVentilationRows(const TQDVentilation *ventilation);
    static QList<ReportTables::Row> oGroundRows(const TQDZone *zone);

private:
    QPointer<TQDZone> m_zone;
    QPointer<TQDBuildingContainer> m_building;
};

// The data set of a hot-water demand: the texts of its reference quantity, its kind and its covering zone.
class TBADataSetDHWDemand : public ObjectDataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aApproxDHWDemand)
    KX_PROPERTY(QString, aDemandBasedOn)
    KX_PROPERTY(QString, aDHWDemandCoverdZone)
public:
    Q_INVOKABLE explicit TBADataSetDHWDemand(QObject *owner = nullptr);
    bool pFill() override;
};
