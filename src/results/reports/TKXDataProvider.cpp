#include "TKXDataProvider.h"

#include "EKXException.h"
#include "TKXBADataSet.h"
#include "TKXChart.h"
#include "TKXField.h"

namespace {

TKXDataProvider::ChartPainter &chartPainter()
{
    static TKXDataProvider::ChartPainter painter;
    return painter;
}

} // namespace

TKXDataProviderInstance::~TKXDataProviderInstance()
{
    // One data set whose tear-down fails must not keep the others alive.
    for (const auto &entry : oDataSets.entries()) {
        try {
            kxFree(entry.second);
        } catch (...) {
            logSwallowedError("TKXDataProviderInstance: freeing a data set");
        }
    }
    for (const auto &entry : oCharts.entries())
        delete entry.second;
}

void TKXDataProviderInstance::pAddDataSet(TKXBADataSet *dataSet, const QString &listName)
{
    if (dataSet)
        oDataSets.append(listName.isEmpty() ? dataSet->aDataSetName : listName, dataSet);
}

void TKXDataProviderInstance::pAddChart(TKXChart *chart)
{
    if (chart)
        oCharts.append(chart->aTitle, chart);
}

TKXDataProvider::TKXDataProvider()
{
    oAddInstance();
}

TKXDataProvider::~TKXDataProvider() = default;

void TKXDataProvider::pSetChartPainter(ChartPainter painter)
{
    chartPainter() = std::move(painter);
}

bool TKXDataProvider::pBuild()
{
    if (TKXDataProviderInstance *instance = oGetInstance(iCurrent))
        for (const auto &entry : instance->oDataSets.entries())
            entry.second->pFill();
    return true;
}

QString TKXDataProvider::strGetCaption(int index) const
{
    const TKXDataProviderInstance *instance = oGetInstance(index);
    return instance ? instance->aCaption : QString();
}

QString TKXDataProvider::strGetCaptionByKey(const QString &key) const
{
    for (const auto &instance : m_instances)
        if (instance->aKey == key)
            return instance->aCaption;
    return QString();
}

bool TKXDataProvider::bSelectInstance(int index)
{
    if (index < 0 || index >= iGetInstanceCount())
        return false;
    iCurrent = index;
    return true;
}

bool TKXDataProvider::bSelectInstanceByKey(const QString &key)
{
    for (int k = 0; k < iGetInstanceCount(); ++k)
        if (m_instances[size_t(k)]->aKey == key) {
            iCurrent = k;
            return true;
        }
    iCurrent = 0;
    return false;
}

bool TKXDataProvider::bHasInstance(const QString &key) const
{
    for (const auto &instance : m_instances)
        if (instance->aKey == key)
            return true;
    return false;
}

QString TKXDataProvider::strGetInstanceKey(int index) const
{
    const TKXDataProviderInstance *instance = oGetInstance(index);
    return instance ? instance->aKey : QString();
}

TKXDataProviderInstance *TKXDataProvider::oGetInstance(int index) const
{
    return index >= 0 && index < iGetInstanceCount() ? m_instances[size_t(index)].get() : nullptr;
}

void TKXDataProvider::pCheckNotEmpty() const
{
    if (bIsEmpty())
        throw KXError(QStringLiteral("DataProvider ") + aName + QStringLiteral(" is empty"));
}

TKXDataProviderInstance *TKXDataProvider::oGetCurrentInstance() const
{
    pCheckNotEmpty();
    // A selection outside the list (instances removed after it) answers from the first instance.
    TKXDataProviderInstance *instance = oGetInstance(iCurrent);
    return instance ? instance : m_instances.front().get();
}

const NamedList<TKXBADataSet> &TKXDataProvider::oGetDataSets() const
{
    return oGetCurrentInstance()->oDataSets;
}

const NamedList<TKXChart> &TKXDataProvider::oGetCharts() const
{
    return oGetCurrentInstance()->oCharts;
}

TKXField *TKXDataProvider::oGetField(const QString &request, int width, int height)
{
    if (request == QLatin1String("aInstanceName;")) {
        auto *field = new TKXField;
        if (!bIsEmpty()) {
            field->vValue = oGetCurrentInstance()->aCaption;
            field->bValid = true;
        }
        return field;
    }

    QString dataSetName;
    QString fieldName = request;
    QString key;
    const qsizetype stop = request.indexOf(QLatin1Char('.'));
    if (stop >= 0) {
        dataSetName = request.left(stop);
        const QString rest = request.mid(stop + 1);
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
        fieldName = semicolon >= 0 ? rest.left(semicolon) : rest;
        key = semicolon >= 0 ? rest.mid(semicolon + 1) : QString();
    }

    pCheckNotEmpty();
    if (!key.isEmpty() && !bSelectInstanceByKey(key)) {
        auto *field = new TKXField;
        field->aText = QStringLiteral("InG");
        return field;
    }
    const TKXDataProviderInstance *instance = oGetCurrentInstance();

    if (dataSetName == QLatin1String("Charts")) {
        auto *field = new TKXField;
        field->bIsPicture = true;
        field->bValid = true;
        if (TKXChart *chart = instance->oCharts.find(fieldName, Qt::CaseInsensitive)) {
            chart->pFill();
            if (chartPainter())
                chartPainter()(*chart, width, height, *field);
        }
        return field;
    }
    if (dataSetName.isEmpty())
        return nullptr;
    const TKXBADataSet *dataSet = instance->oDataSets.find(dataSetName, Qt::CaseInsensitive);
    if (!dataSet)
        return new TKXField;
    return dataSet->oGetField(fieldName);
}

QStringList TKXDataProvider::oGetFieldList() const
{
    QStringList lines;
    for (const auto &entry : oGetDataSets().entries())
        lines << entry.second->oGetFieldList();
    return lines;
}

NamedList<TKXChart> TKXDataProvider::oGetChartList() const
{
    NamedList<TKXChart> list;
    for (const auto &entry : oGetCharts().entries())
        list.append(entry.second->aTitle, entry.second);
    return list;
}

TKXDataProviderInstance *TKXDataProvider::oAddInstance()
{
    m_instances.push_back(std::make_unique<TKXDataProviderInstance>());
    return m_instances.back().get();
}

void TKXDataProvider::pRemoveInstance(int index)
{
    if (index < 0 || index >= iGetInstanceCount())
        return;
    m_instances.erase(m_instances.begin() + index);
    iCurrent = 0;
}

void TKXDataProvider::pClearInstances()
{
    m_instances.clear();
    iCurrent = 0;
}
