#pragma once

#include "NamedList.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class TKXBADataSet;
class TKXChart;
class TKXField;

// One repetition of a report section: the model object it stands for, with its own named data sets and
// charts. Owned by its provider; owns its data sets and charts.
class TKXDataProviderInstance
{
public:
    TKXDataProviderInstance() = default;
    ~TKXDataProviderInstance();
    TKXDataProviderInstance(const TKXDataProviderInstance &) = delete;
    TKXDataProviderInstance &operator=(const TKXDataProviderInstance &) = delete;

    // The charts and data sets by name, in the order they were added.
    NamedList<TKXChart> oCharts;
    NamedList<TKXBADataSet> oDataSets;
    // The section's heading, answered to "aInstanceName;".
    QString aCaption;
    // The GUID of the model object the instance stands for.
    QString aKey;
    // The model object (not owned); set by some providers.
    QPointer<QObject> oObject;

    // Takes the data set over under its aDataSetName, or under the name given.
    void pAddDataSet(TKXBADataSet *dataSet, const QString &listName = QString());
    // Takes the chart over under its aTitle.
    void pAddChart(TKXChart *chart);
};

// The list of instances a report section is repeated over, with the current one, answering the merge-field
// requests of reports and templates. A new provider has one empty instance; the concrete providers start
// empty and build their instances from the model in pBuild.
class TKXDataProvider
{
public:
    TKXDataProvider();
    virtual ~TKXDataProvider();
    TKXDataProvider(const TKXDataProvider &) = delete;
    TKXDataProvider &operator=(const TKXDataProvider &) = delete;

    QString aName;
    int iCurrent = 0;
    // The variants container for the per-variant providers; not read by the provider itself.
    QPointer<QObject> oOwner;

    // Builds the instances; the base fills every data set of the current instance.
    virtual bool pBuild();
    virtual QString strGetCaption(int index) const;
    // The caption of the first instance with the key; empty when none has it.
    virtual QString strGetCaptionByKey(const QString &key) const;
    // The instance at the index becomes current; false (and nothing changes) when there is none.
    virtual bool bSelectInstance(int index);
    // The first instance with exactly the key becomes current; when none has it the first one does and the
    // result is false.
    virtual bool bSelectInstanceByKey(const QString &key);

    int iGetInstanceCount() const { return int(m_instances.size()); }
    bool bIsEmpty() const { return m_instances.empty(); }
    bool bHasInstance(const QString &key) const;
    QString strGetInstanceKey(int index) const;
    TKXDataProviderInstance *oGetInstance(int index) const;

    // The current instance and its lists; each raises "DataProvider <name> is empty" on an empty provider.
    TKXDataProviderInstance *oGetCurrentInstance() const;
    const NamedList<TKXBADataSet> &oGetDataSets() const;
    const NamedList<TKXChart> &oGetCharts() const;

    // The answer to a merge-field request ("aInstanceName;", "Set.Field", "Set.Class.Field;Key",
    // "Charts.Name"); pictures are drawn at width × height pixels. Nil for a request without data-set name.
    // The caller owns the field.
    TKXField *oGetField(const QString &request, int width, int height);
    // The field lists of the current instance's data sets, in data-set order.
    QStringList oGetFieldList() const;
    // The titles of the current instance's charts, each with its chart.
    NamedList<TKXChart> oGetChartList() const;

    void pSetOwner(QObject *owner) { oOwner = owner; }
    // Appends an instance and returns it; the provider owns it.
    TKXDataProviderInstance *oAddInstance();
    // Removes and frees the instance at the index; the first instance becomes current.
    void pRemoveInstance(int index);
    // Removes and frees every instance.
    void pClearInstances();

    // How a chart is drawn into a picture field (the drawing layer sets it once for the program; without it
    // a chart request answers an empty picture).
    using ChartPainter = std::function<void(const TKXChart &chart, int width, int height, TKXField &field)>;
    static void pSetChartPainter(ChartPainter painter);

protected:
    // Raises when the provider has no instance.
    void pCheckNotEmpty() const;

private:
    std::vector<std::unique_ptr<TKXDataProviderInstance>> m_instances;
};
