#pragma once

#include "ReportTables.h"
#include "ObjectDataSet.h"

// A combined heating and hot-water installation of the table method ("Technics"): one table per part the
// installation has (installation, solar support, storage, heating and hot-water distribution, heating
// emission).
class TBADataSetWBTHGUHeatingDHW : public ObjectDataSet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADataSetWBTHGUHeatingDHW(QObject *owner = nullptr);
    bool pFill() override;

    // The table names and their rows for the installation as it stands, in print order.
    static QList<QPair<QString, QList<ReportTables::Row>>> oTables(const QObject *installation);
};
