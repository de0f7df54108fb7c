#pragma once

#include "TKXDBInterface.h"

#include <QVariantList>

// The interface through which the non-catalogue master data reach the model: climatic zones, own usage
// profiles, consistency rules, comparison values and upgrading advices of the consumption survey, energy
// sources and the weather station of a post code. It decides by the exact class of the object (classes of
// other libraries are matched by name, so it links none of them), builds the statement, and hands the rows
// over; the objects take the columns over through their published properties.
//
// Every key, GUID, identifier and post code travels as a bound parameter: nothing the user or a file
// supplies is ever part of a statement's text. The interface owns nothing but its reference to the
// database; errors of the database pass to the caller.
class TQDDBInterfaceStammdaten : public TKXDBInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDDBInterfaceStammdaten(QObject *owner = nullptr);
    TQDDBInterfaceStammdaten(TKXDatabase *database, QObject *owner);

    // The statements (public for the tests and for the schema check of start-up).
    static const QString kClimaticZones;
    static const QString kSolarRadiation;
    static const QString kMaxSolarRadiation;
    static const QString kClimaticZone;
    static const QString kProfile;
    static const QString kProfileList;
    static const QString kConsistencyRules;
    static const QString kComparativeValues;
    static const QString kUpgradingAdvices;
    static const QString kEnergySources;
    static const QString kWeatherStation;
    static const QString kDeleteProfile;
    static const QString kDeleteEnergySource;

    // The names under which a climatic zone receives its three row lists, in this order.
    static const QString kSolarRadiationList;
    static const QString kMaxSolarRadiationList;
    static const QString kClimaticZonesList;

protected:
    // Any non-empty path will do: the framework reads and writes only objects with a path, and the
    // statements here are chosen by class.
    void pAssignDBPath(TKXDBConnectionObject *object) override;
    void pDoReadObject(TKXDBConnectionObject *object) override;
    void pDoWriteObject(TKXDBConnectionObject *object) override;
    void pDoDeleteObject(TKXDBConnectionObject *object) override;
    // Nothing is read by GUID from the master data.
    void pDoReadByGUID(TKXDBConnectionObject *object, const QString &key) override;

private:
    QList<NameValueList> rows(const QString &sql, const QVariantList &parameters = {}) const;
    void pReadAsChildren(TKXDBConnectionObject *object, const QString &sql, const QVariantList &parameters = {});
    void pReadClimaticZone(TKXDBConnectionObject *zone);
    void pWriteThroughProcedure(TKXDBConnectionObject *object, const QString &procedure);
};
