#include "ConsumptionReports.h"

#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "TBADataSetConsumption.h"
#include "TKXDENAReport.h"
#include "TKXDataProvider.h"
#include "TQDChart_Consumption.h"
#include "TQDConsumptionSurvey.h"
#include "TQDObjectFactory.h"
#include "TQDReportObjectFactory.h"

#include <memory>

namespace {

using Factory = TQDReportObjectFactory;

TBADataSetConsumption *oAddDataSet(TKXDataProviderInstance &instance, TQDConsumptionSurvey *survey, bool fill)
{
    auto *set = kxCreate<TBADataSetConsumption>();
    set->pSetObject(survey);
    if (fill)
        set->pFill();
    instance.pAddDataSet(set);
    return set;
}

void pAddScale(TKXDataProviderInstance &instance, TQDConsumptionSurvey *survey, bool heating)
{
    auto *chart = new TQDChart_Consumption;
    chart->pSetSources(survey, heating);
    instance.pAddChart(chart);
}

void pContribute(Factory &factory, const QString &providerName, TKXDataProviderInstance &instance, TQDVariant *,
                 bool mainVariant)
{
    TQDConsumptionSurvey *survey = consumptionSurveyOf(factory.oContext());
    if (providerName == QLatin1String("par13")) {
        oAddDataSet(instance, survey, true);
        pAddScale(instance, survey, false);
        pAddScale(instance, survey, true);
    } else if (providerName == QLatin1String("WohnbauMain") && mainVariant) {
        oAddDataSet(instance, survey, true);
        pAddScale(instance, survey, true);
    }
}

} // namespace

TQDConsumptionSurvey *consumptionSurveyOf(const TQDObjectFactory *context)
{
    const TKXBusinessObject *general = context ? context->oGetProjectGeneral() : nullptr;
    if (general)
        for (QObject *child : general->children())
            if (auto *survey = qobject_cast<TQDConsumptionSurvey *>(child))
                return survey;
    return nullptr;
}

void registerConsumptionReports(ClassRegistry &registry)
{
    using S = NodePathRule::Scope;
    registry.add<TBADataSetConsumption>({.path = {S::Unstored}, .adapter = {}, .role = {}});
    static bool rowsAdded = false;
    if (rowsAdded)
        return;
    rowsAdded = true;
    Factory::pRegisterProvider(QStringLiteral("Verbrauch"), [](Factory &factory, const QString &) {
        auto provider = std::make_unique<TKXDataProvider>();
        oAddDataSet(*provider->oGetInstance(0), consumptionSurveyOf(factory.oContext()), false);
        return provider;
    });
    Factory::pAddInstanceContribution(pContribute);
    DenaExports::pInstallConsumptionHooks(
        {[](Factory &factory) { oMakeExportConsumptionDataSet(factory); },
         [](const Factory &factory, const QString &listName) { return consumptionExportList(factory, listName); }});
}

TBADataSetConsumption *oMakeExportConsumptionDataSet(TQDReportObjectFactory &factory)
{
    if (TKXBADataSet *previous = factory.oConsumptionDataSet.data())
        kxFree(previous);
    auto *set = kxCreate<TBADataSetConsumption>(&factory);
    set->pSetObject(consumptionSurveyOf(factory.oContext()));
    set->SetbIsDenaReport(true);
    factory.oConsumptionDataSet = set;
    return set;
}

QStringList consumptionExportList(const TQDReportObjectFactory &factory, const QString &listName, bool *found)
{
    using Lines = void (TBADataSetConsumption::*)(QStringList &) const;
    static const QList<QPair<QString, Lines>> kLists = {
        {QStringLiteral("Sonderzonen"), &TBADataSetConsumption::pAddSpecialZoneLines},
        {QStringLiteral("Modernisierungsempfehlungen"), &TBADataSetConsumption::pAddAdviceLines},
        {QStringLiteral("Verbrauch_NWG"), &TBADataSetConsumption::pAddHeatingLines},
        {QStringLiteral("Verbrauch_WG"), &TBADataSetConsumption::pAddHeatingLinesWG},
        {QStringLiteral("VerbrauchStrom_NWG"), &TBADataSetConsumption::pAddElectricityLines},
    };
    QStringList lines;
    if (found)
        *found = false;
    for (const auto &[name, add] : kLists)
        if (name == listName) {
            if (found)
                *found = true;
            if (const auto *set = qobject_cast<const TBADataSetConsumption *>(factory.oConsumptionDataSet.data()))
                (set->*add)(lines);
        }
    return lines;
}
