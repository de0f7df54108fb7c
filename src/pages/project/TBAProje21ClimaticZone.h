#pragma once

#include "TFormsModToolbox.h"
#include "TKXBAFormObject.h"

#include <QStringList>

class NameValueList;
class QTreeWidget;
class QTreeWidgetItem;
class TQDKernelClimaticZone;

// Adapter of a climatic zone of the master data: shows the read-only dialog "Klimadaten", made once.
class TBAProje21ClimaticZone : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProje21ClimaticZone(QObject *owner = nullptr);

    QString strGetGUIName() const override;

    class TFormProje21ClimaticZone *oGetDialog() const;

protected:
    void pInit() override;
};

// The climate data of one zone: monthly and yearly solar radiation by orientation and inclination, the
// maximum hourly radiation of January, July and September by inclination with the daily mean outdoor
// temperature of those months, and the monthly mean temperature. Values are shown as the master data
// delivers them. The dialog writes nothing back.
class TFormProje21ClimaticZone : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormProje21ClimaticZone(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

    QTreeWidget *oGetTree() const { return m_tree; }

    // The row's columns 1 to 13 from the record's monthly values ("NJAN" ... "NJAHRESWERT"), replaced by
    // the irradiance values ("IJAN" ... "IJAHRESWERT") where the record has them.
    static void pSetMonthlyValues(QStringList &rowData, const NameValueList &record);

private:
    TQDKernelClimaticZone *oGetZone() const;
    QTreeWidgetItem *addTreeRow(QTreeWidgetItem *parent, const QStringList &rowData);
    void pAddRadiationRows(const QList<NameValueList> &records);
    void pAddMaximumRows(const QList<NameValueList> &records);
    void pAddTemperatureRows(const QList<NameValueList> &records);

    QTreeWidget *m_tree;
};
