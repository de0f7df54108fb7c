#pragma once

#include "MasterDataKeys.h"
#include "NameValueList.h"
#include "TKXBusinessObject.h"
#include "TKXDBConnectionObject.h"

#include <QStringList>

class TKXDBInterface;

// The climatic zones of the master data as "key=name" lines, in the order the master data lists them.
class TQDKernelClimaticZones : public TKXDBConnectionObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDKernelClimaticZones(QObject *owner = nullptr);

    // Reads the list through the interface (nothing without one).
    void pLoadFrom(TKXDBInterface *masterData);
    void pLoadChildren(const QList<NameValueList> &records) override;
    void pAddChildFromList(const NameValueList &lines) override;

    const QStringList &zones() const { return m_zones; }
    // The key of the last line whose name is the one given; empty when none.
    QString strGetZoneID(const QString &name) const;
    // The name of the first line of that key, as the building page lists it; empty when none.
    QString strGetZoneName(const QString &id) const;

private:
    QStringList m_zones;
};

// One climatic zone of the master data: its monthly solar radiation by orientation and inclination, the
// maximum radiation and the zone's own record (temperatures), each kept as the named list of rows it was
// read as. Shown read-only by the climatic-zone page ("TBAProje21ClimaticZone"); it writes nothing back.
class TQDKernelClimaticZone : public TKXBusinessObject, public ClimaticZoneKey
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDKernelClimaticZone(QObject *owner = nullptr);

    void pSetZoneID(const QString &key) { m_zoneID = key; }
    QString strZoneKey() const override { return m_zoneID; }

    // Reads the zone of the set key through the interface; nothing for an empty key.
    void pLoadFrom(TKXDBInterface *masterData);
    // Keeps own copies of the named row lists; lines without rows are skipped.
    void pLoadFromStrings(const NameValueList &lines) override;
    void pAddChildFromList(const NameValueList &) override {}

    // The rows of a named list ("QDKernelSolarRadiation", "QDKernelMaxSolarRadiation", "QDClimaticZones").
    QList<NameValueList> rowsOf(const QString &listName) const;

protected:
    void pInit() override;
    // The master data is only read here.
    void pDBWrite(bool) override {}
    void pDBDelete() override {}

private:
    QString m_zoneID;
    QHash<QString, NameValueList> m_lists;
};
