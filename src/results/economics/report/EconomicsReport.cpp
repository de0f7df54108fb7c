#include "EconomicsReport.h"

#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "ReportTables.h"
#include "ReportDataProviders.h"
#include "TKXDataProvider.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEERenewal.h"
#include "TQDEERenewals.h"
#include "TQDEEResults.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"
#include "TQDReportObjectFactory.h"
#include "TQDVariant.h"

#include <functional>

namespace {

using ReportTables::Column;
using ReportTables::column;

// A list table over the given objects; the objects are only read.
QString listTable(const QList<TKXDBObject *> &objects, const QList<Column> &columns)
{
    return ReportTables::strListTable(objects, columns, {.childLevels = 4});
}

} // namespace

TQDEconomicEfficiency *EconomicsReport::oEfficiencyOf(ProjectContext *context)
{
    return context ? qobject_cast<TQDEconomicEfficiency *>(context->oGetEconomicEfficiency()) : nullptr;
}

TBADataSetEconomics::TBADataSetEconomics(QObject *owner) : TKXBADataSet(owner)
{
    aDataSetName = QStringLiteral("Economics");
}

void TBADataSetEconomics::pSetContext(ProjectContext *context)
{
    m_context = context;
}

void TBADataSetEconomics::pSetVariant(TQDVariant *variant)
{
    m_variant = variant;
}

bool TBADataSetEconomics::pFill()
{
    if (!m_context)
        return true;
    FoTables.clear();
    TQDEconomicEfficiency *efficiency = EconomicsReport::oEfficiencyOf(m_context);
    TQDEERenewals *renewals = efficiency ? efficiency->oGetRenewals() : nullptr;
    const QList<Column> renewalColumns{column("Name", "aName", 150), column("Bauteil/Anlage", "oEEUpgradingArea", 150),
                                       column("Beschreibung", "aDescription", 330)};
    FoTables.appendNameValue(QStringLiteral("TabelleRenewals"),
                             ReportTables::strListTable(renewals, renewalColumns, {.childLevels = 4}));

    TQDEEUpgradingOffers *offers = efficiency ? efficiency->oGetUpgradingOffers() : nullptr;
    TQDEEUpgradingOffer *offer =
        offers && m_variant ? offers->oFindOfferByVariant(m_variant->GetaGUID()) : nullptr;
    QList<TKXDBObject *> measures;
    if (offer)
        for (TQDEERenewal *renewal : offer->chosenRenewals())
            measures.append(renewal);
    const QList<Column> measureColumns{column("Name", "aName", 300), column("Bauteil/Anlage", "oEEUpgradingArea", 150),
                                       column("Lebensdauer [Jahre]", "iCalcServiceLife", 95, true),
                                       column("Kosten[€]", "nSum", 85, true)};
    FoTables.appendNameValue(QStringLiteral("TabelleRenewalsVariant"), listTable(measures, measureColumns));

    QList<TKXDBObject *> rows;
    TQDEEResultAmortization *amortisation = efficiency ? efficiency->oGetResults()->oGetAmortization() : nullptr;
    if (offer && amortisation && amortisation->bCalculateForVariant(m_variant->GetaGUID()))
        for (TQDEEAmortizationRow *row : amortisation->rows())
            rows.append(row);
    const QList<Column> rowColumns{column("Jahr", "iYear", 90),
                                   column("Energeikosteneinsparung [€]", "nSavingEnergyCost", 180, true),
                                   column("Investitionskosten [€]", "nInvestCost", 180, true),
                                   column("Amortisation [€]", "nAmortization", 180, true)};
    FoTables.appendNameValue(QStringLiteral("TabelleAmortisation"), listTable(rows, rowColumns));
    return true;
}

TBADataSetRecommendations::TBADataSetRecommendations(QObject *owner) : TKXBADataSet(owner)
{
    aDataSetName = QStringLiteral("Modernisierung");
}

void TBADataSetRecommendations::pSetContext(ProjectContext *context)
{
    m_context = context;
}

bool TBADataSetRecommendations::pFill()
{
    FoTables.clear();
    TQDEconomicEfficiency *efficiency = EconomicsReport::oEfficiencyOf(m_context);
    TQDEERenewals *renewals = efficiency ? efficiency->oGetRenewals() : nullptr;
    // A package recommends its parts; listing it as well would name the same measure twice.
    QList<TKXDBObject *> measures;
    const std::function<void(const TKXDBObject *)> collect = [&](const TKXDBObject *parent) {
        for (TKXDBObject *child : parent->children())
            if (auto *renewal = qobject_cast<TQDEERenewal *>(child)) {
                if (!renewal->GetbGroup())
                    measures.append(renewal);
                collect(renewal);
            }
    };
    if (renewals)
        collect(renewals);
    const QList<Column> columns{column("Bau- oder Anlagenteile", "oEEUpgradingArea", 170),
                                column("Maßnahme", "aName", 200),
                                column("Maßnahmenbeschreibung", "aDescription", 260)};
    FoTables.appendNameValue(QStringLiteral("TabelleEmpfehlungen"), listTable(measures, columns));
    SetiAnzahl(qint32(measures.size()));
    SetaMoeglich(measures.isEmpty() ? QStringLiteral("nein") : QStringLiteral("ja"));
    SetaNichtMoeglich(measures.isEmpty() ? QStringLiteral("ja") : QStringLiteral("nein"));
    return true;
}

TQDChart_Economics::TQDChart_Economics(QObject *owner) : TKXChart(QStringLiteral("Amortisation"), owner) {}

void TQDChart_Economics::pSetSources(ProjectContext *context, TQDVariant *variant)
{
    m_context = context;
    m_variant = variant;
}

void TQDChart_Economics::pFill()
{
    TQDEconomicEfficiency *efficiency = EconomicsReport::oEfficiencyOf(m_context);
    if (!efficiency)
        return;
    efficiency->oGetRenewals();
    efficiency->oGetUpgradingOffers();
    TQDEEResultAmortization *amortisation = efficiency->oGetResults()->oGetAmortization();
    if (!amortisation)
        return;
    if (m_variant)
        amortisation->bCalculateForVariant(m_variant->GetaGUID());
    ReportChartDescription &chart = rPrepareStackedBars(800, 300, QStringLiteral("Kosten/Amortisation in €"));
    chart.lines = true;
    const TQDEEUpgradingOffer *selected = amortisation->oGetSelectedOffer();
    const TQDEEUpgradingOffer *main = amortisation->oGetMainVariantOffer();
    ResultChartSeries saving{QStringLiteral("Energieeinsparung"), QColor(0x00, 0x80, 0x00), {}};
    ResultChartSeries investment{QStringLiteral("Investition"), QColor(0xFF, 0x00, 0x00), {}};
    ResultChartSeries difference{QStringLiteral("Amortisation"), QColor(0x00, 0x00, 0xFF), {}};
    if (selected && main && selected != main)
        for (const TQDEEAmortizationRow *row : amortisation->rows()) {
            const QString year = QString::number(row->GetiYear());
            saving.points << ResultChartPoint{year, row->GetnSavingEnergyCost().toDouble()};
            investment.points << ResultChartPoint{year, row->GetnInvestCost().toDouble()};
            difference.points << ResultChartPoint{year, row->GetnAmortization().toDouble()};
        }
    chart.chart.series << saving << investment << difference;
}

void registerEconomicsReportPieces(ClassRegistry &registry)
{
    registry.add<TBADataSetEconomics>({.path = {NodePathRule::Scope::Unstored}, .adapter = {}, .role = {}});
    registry.add<TBADataSetRecommendations>({.path = {NodePathRule::Scope::Unstored}, .adapter = {}, .role = {}});
    static bool contributed = false;
    if (contributed)
        return;
    contributed = true;
    TQDReportObjectFactory::pAddInstanceContribution([](TQDReportObjectFactory &factory, const QString &providerName,
                                                        TKXDataProviderInstance &instance, TQDVariant *variant, bool) {
        // Both certificates list the project's renewal measures.
        if (providerName == QLatin1String("par13") || providerName == QLatin1String("WohnbauMain")) {
            auto *recommendations = kxCreate<TBADataSetRecommendations>();
            recommendations->pSetContext(factory.oProjectContext());
            recommendations->pFill();
            instance.pAddDataSet(recommendations);
        }
        if (providerName != QLatin1String("WohnbauMain"))
            return;
        auto *economics = kxCreate<TBADataSetEconomics>();
        economics->pSetContext(factory.oProjectContext());
        economics->pSetVariant(variant);
        economics->pFill();
        instance.pAddDataSet(economics);
        ModelDataProvider::oAddChart<TQDChart_Economics>(instance, factory.oProjectContext(), variant);
    });
}
