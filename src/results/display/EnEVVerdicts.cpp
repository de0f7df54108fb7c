#include "EnEVVerdicts.h"

#include "DisplayFigures.h"
#include "TQDBuilding.h"
#include "TQDEnergyResults.h"
#include "TQDZones.h"

namespace EnEVVerdicts {

QString strText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Met:
        return QString::fromUtf8("Erfüllt");
    case Verdict::NotMet:
        return QStringLiteral("nicht Erfüllt");
    case Verdict::None:
        break;
    }
    return QString();
}

QColor colour(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Met:
        return QColor(Qt::darkGreen);
    case Verdict::NotMet:
        return QColor(Qt::red);
    case Verdict::None:
        break;
    }
    return QColor();
}

int iImageIndex(Verdict verdict)
{
    return verdict == Verdict::Met ? 0 : verdict == Verdict::NotMet ? 1 : -1;
}

QString strOverall(bool met, bool residential)
{
    return QString::fromUtf8("Die Anforderungen der EnEV 2007 für %1 sind %2")
        .arg(residential ? QString::fromUtf8("Wohngebäude") : QString::fromUtf8("Nichtwohngebäude"),
             met ? QString::fromUtf8("erfüllt") : QString::fromUtf8("nicht erfüllt"));
}

QColor overallColour(bool met)
{
    return met ? QColor(Qt::darkGreen) : QColor(Qt::red);
}

double nShown(double value, int decimals)
{
    return DisplayFigures::nRounded(value, decimals);
}

namespace {

Verdict of(bool met)
{
    return met ? Verdict::Met : Verdict::NotMet;
}

// H'T of one group: no verdict when the group has no zones (A/Ve and requirement both 0).
Verdict htVerdict(double ht, double requirement, double ave)
{
    const double shownHT = nShown(ht, 2);
    const double shownRequirement = nShown(requirement, 2);
    if (nShown(ave, 4) == 0 && shownRequirement == 0)
        return Verdict::None;
    return of(shownHT <= shownRequirement && shownRequirement > 0);
}

} // namespace

NonResidential figuresOf(const TQDBuilding *building)
{
    NonResidential f;
    if (!building)
        return f;
    f.hasReference = building->oGetRefBuilding() != nullptr;
    const TQDBuilding::EnEVKeyValues key = building->enevKeyValues();
    f.qpExist = key.qpExist;
    f.qpRequirement = key.qpRequirement;
    f.qpNewBuilding = key.qpNewBuilding;
    if (const auto *primary = const_cast<TQDBuilding *>(building)->yearResult<TQDPrimaryEnergy>())
        f.yearlyPrimary = primary->GetnYearSum().toDouble();
    f.htRequirementFrom19 = key.htRequirementFrom19;
    f.htFrom19 = key.htExistFrom19;
    f.aveFrom19 = key.aveFrom19;
    f.faFrom19 = key.faFrom19;
    f.htRequirementBelow19 = key.htRequirementBelow19;
    f.htBelow19 = key.htExistBelow19;
    f.aveBelow19 = key.aveBelow19;
    f.summerConfirmed = building->GetbSummerlyHeatProtection();
    // Where the page judges it, the certificate's box reads the same: confirmed, and no conditioned zone says it
    // misses the rule.
    if (const auto *zones = building->oGetChildOfClass<TQDZones>(true))
        f.summerZonesFulfilled = zones->oSummerHeatProtectionFulfilled().value_or(true);
    f.useValuesForNewBuilding = building->GetbUseValuesForNewBuilding();
    return f;
}

NonResidentialVerdicts judge(const NonResidential &f)
{
    NonResidentialVerdicts v;
    v.qp = of(nShown(f.qpExist, 2) <= nShown(f.qpRequirement, 2) && f.yearlyPrimary > 0);
    v.met = v.qp == Verdict::Met;
    v.htFrom19 = htVerdict(f.htFrom19, f.htRequirementFrom19, f.aveFrom19);
    v.htBelow19 = htVerdict(f.htBelow19, f.htRequirementBelow19, f.aveBelow19);
    if (v.htFrom19 == Verdict::NotMet || v.htBelow19 == Verdict::NotMet)
        v.met = false;
    v.summerVisible = !f.useValuesForNewBuilding;
    if (v.summerVisible) {
        v.summer = of(f.summerConfirmed && f.summerZonesFulfilled);
        if (v.summer == Verdict::NotMet)
            v.met = false;
    }
    return v;
}

NonResidentialVerdicts judgeWithReference(const NonResidential &figures)
{
    NonResidential f = figures;
    f.useValuesForNewBuilding = false;
    return judge(f);
}

QString strOverallWithReference(bool met)
{
    return QString::fromUtf8("Die Anforderungen der EnEV sind %1")
        .arg(met ? QString::fromUtf8("erfüllt") : QString::fromUtf8("nicht erfüllt"));
}

ResidentialVerdicts judge(const Residential &f)
{
    ResidentialVerdicts v;
    const double qp = nShown(f.qp, 2);
    v.qp = of(qp <= nShown(f.qpMax, 2) && qp > 0);
    v.met = v.qp == Verdict::Met;
    const double ht = nShown(f.ht, 2);
    v.ht = of(ht <= nShown(f.htMax, 2) && ht > 0);
    if (v.ht == Verdict::NotMet && !f.useValuesForNewBuilding)
        v.met = false;
    return v;
}

} // namespace EnEVVerdicts
