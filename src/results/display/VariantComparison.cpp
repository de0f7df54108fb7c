#include "VariantComparison.h"

#include "DisplayText.h"
#include "EnEVVerdicts.h"
#include "ProjectCalculation.h"
#include "TQDBuilding.h"
#include "TQDEnergyResults.h"
#include "TQDObjectResults.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

namespace VariantComparison {

QColor colourOf(int index)
{
    static const QColor colours[] = {QColor(255, 102, 102), QColor(0, 213, 0), QColor(255, 255, 128),
                                     QColor(248, 172, 97), QColor(128, 128, 255)};
    return index >= 0 && index < 5 ? colours[index] : QColor(Qt::black);
}

bool bHasPresentFigures(const TKXBusinessObject *building)
{
    const ProjectCalculation *calculation = building ? ProjectCalculation::of(building) : nullptr;
    return !calculation || calculation->bHasValidResults(building);
}

QString strNotCalculated(const QString &name)
{
    return name + QStringLiteral(" (nicht berechnet)");
}

QString strShownName(const Variant &variant)
{
    // Cut as the variant's tab is: a name of a megabyte under a bar kept the chart's layout busy past memory.
    const QString name = strDisplayBounded(variant.name);
    return variant.calculated ? name : strNotCalculated(name);
}

Chart make(const QList<Variant> &variants, Energy energy, Basis basis)
{
    Chart chart;
    for (int i = 0; i < variants.size(); ++i) {
        const Variant &v = variants.at(i);
        const double value = energy == Energy::Net ? v.net : energy == Energy::Final ? v.final : v.primary;
        Bar bar{.index = i, .label = {}, .value = value, .colour = colourOf(i)};
        switch (basis) {
        case Basis::Absolute:
            bar.label = QStringLiteral("[kWh] ") + strShownName(v);
            break;
        case Basis::Area:
            if (v.area == 0)
                continue;
            bar.value = value / v.area;
            bar.label = QString::fromUtf8("[kWh/m²] ") + strShownName(v);
            break;
        case Basis::Volume:
            if (v.volume == 0)
                continue;
            bar.value = value / v.volume;
            bar.label = QString::fromUtf8("[kWh/m³] ") + strShownName(v);
            break;
        }
        chart.bars.append(bar);
    }
    if (!variants.isEmpty())
        chart.seriesName = strDisplayBounded(variants.last().name);
    return chart;
}

QString strAxisTitle(Energy energy, Basis basis)
{
    const QString name = energy == Energy::Net     ? QStringLiteral("Nutzenergie")
                         : energy == Energy::Final ? QStringLiteral("Endenergie")
                                                   : QString::fromUtf8("Primärenergie");
    const QString unit = basis == Basis::Absolute ? QStringLiteral("[kWh]")
                         : basis == Basis::Area   ? QString::fromUtf8("[kWh/m²]")
                                                  : QString::fromUtf8("[kWh/m³]");
    return name + QLatin1Char(' ') + unit;
}

double nShownValue(double value, Basis basis)
{
    return EnEVVerdicts::nShown(value, basis == Basis::Absolute ? 0 : 2);
}

namespace {

// The year result R of the variant's building as the variants collected it for their comparison at the last
// calculation (collected is set then); 0 while it is not collected.
template <class R>
double collectedYearSum(const TQDVariants *variants, TQDBuilding *building, bool &collected)
{
    const R *own = building->yearResult<R>();
    for (const TKXBusinessObject *each : variants->comparison(&R::staticMetaObject))
        if (own && each == own) {
            collected = true;
            return own->GetnYearSum().toDouble();
        }
    return 0.0;
}

} // namespace

QList<Variant> variantsOf(const TQDVariants *variants)
{
    QList<Variant> list;
    if (!variants)
        return list;
    for (int i = 0; i < variants->children().size(); ++i) {
        const TQDVariant *variant = variants->oGetVariant(i);
        if (!variant)
            continue;
        Variant v;
        v.name = variant->GetaName();
        if (TQDBuilding *building = variant->oGetBuilding()) {
            // The figures are those the variants collected for their comparison at the last calculation, as
            // long as they are the building's present ones: a run that failed, or an edit since, leaves the
            // variant without figures rather than with those of other input.
            if (bHasPresentFigures(building)) {
                v.net = collectedYearSum<TQDNetEnergy>(variants, building, v.calculated);
                v.final = collectedYearSum<TQDFinalEnergy>(variants, building, v.calculated);
                v.primary = collectedYearSum<TQDPrimaryEnergy>(variants, building, v.calculated);
                v.enevArea = building->nGetANGF().toDouble();
            }
            v.area = building->GetnA_NGF().toDouble();
            v.volume = building->GetnV_e().toDouble();
        }
        v.certificateMode = variant->GetbCertificationMode();
        list.append(v);
    }
    return list;
}

} // namespace VariantComparison
