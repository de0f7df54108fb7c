#pragma once

#include "TKXBADataSet.h"
#include "TKXChart.h"

#include "ProjectContextPointer.h"

#include <QPointer>

class ClassRegistry;
class TQDEconomicEfficiency;
class TQDVariant;

// The economic evaluation of one variant for the consulting report: the renewal measures of the project
// ("TabelleRenewals"), the measures of the variant's upgrading offer ("TabelleRenewalsVariant") and its
// amortisation against the main variant ("TabelleAmortisation"). Filling recalculates the amortisation
// rows, which makes the variant's offer the selected offer of the economic results.
class TBADataSetEconomics : public TKXBADataSet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADataSetEconomics(QObject *owner = nullptr);
    void pSetContext(ProjectContext *context);
    void pSetVariant(TQDVariant *variant);
    // Nothing without the context.
    bool pFill() override;

private:
    ProjectContextPointer m_context;
    QPointer<TQDVariant> m_variant;
};

// The modernisation recommendations of the energy certificate: the project's renewal measures
// ("TabelleEmpfehlungen": component or installation, measure, description) and whether there are any
// ("aMoeglich" / "aNichtMoeglich": "ja" or "nein", as the certificate's two boxes take them).
class TBADataSetRecommendations : public TKXBADataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aMoeglich)
    KX_PROPERTY(QString, aNichtMoeglich)
    KX_PROPERTY(qint32, iAnzahl)
public:
    Q_INVOKABLE explicit TBADataSetRecommendations(QObject *owner = nullptr);
    void pSetContext(ProjectContext *context);
    bool pFill() override;

private:
    ProjectContextPointer m_context;
};

// The report chart "Amortisation": savings, investment and their difference year by year for the offer of
// the variant against the main variant's offer.
class TQDChart_Economics : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_Economics(QObject *owner = nullptr);
    void pSetSources(ProjectContext *context, TQDVariant *variant);
    void pFill() override;

private:
    ProjectContextPointer m_context;
    QPointer<TQDVariant> m_variant;
};

namespace EconomicsReport {

// The project's economic evaluation, nil when it has none.
TQDEconomicEfficiency *oEfficiencyOf(ProjectContext *context);

} // namespace EconomicsReport

// Registers the data set classes and adds the data set "Economics" and the chart "Amortisation" to every
// variant of the per-variant report provider and the recommendations "Modernisierung" to the certificate's
// provider (once, however often it is called).
void registerEconomicsReportPieces(ClassRegistry &registry);
