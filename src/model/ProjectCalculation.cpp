#include "ProjectCalculation.h"

#include "ProjectEnergySources.h"
#include "ProjectKind.h"
#include "ProjectServiceOf.h"
#include "ProjectServices.h"
#include "TKXBusinessObject.h"
#include "TQDBuildingContainer.h"
#include "TQDEnergyResults.h"
#include "TWBKernelFactory.h"
#include "VariantRoles.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

const QMetaObject *const ProjectCalculation::kYearResultClasses[3] = {
    &TQDNetEnergy::staticMetaObject, &TQDFinalEnergy::staticMetaObject, &TQDPrimaryEnergy::staticMetaObject};
const QString ProjectCalculation::kDwellingNotCalculatedHeader = QStringLiteral("Keine Berechnung");
const QString ProjectCalculation::kDwellingNotCalculatedMessage =
    QStringLiteral("Wohngebäude werden mit diesem Rechenkern nicht berechnet. Die angezeigten Ergebnisse "
                   "stammen aus einer früheren Berechnung.");
const QString ProjectCalculation::kRecalculatedHeader =
    QStringLiteral("Die Ergebnisse wurden nach einer Änderung der Eingaben neu berechnet.");
const QString ProjectCalculation::kRecalculatedMessage =
    QStringLiteral("Die Eingaben haben sich seit der letzten Berechnung geändert. Die angezeigten Ergebnisse "
                   "stammen aus der Berechnung, die beim Anzeigen der Ergebnisse gestartet wurde, und ersetzen "
                   "die Ergebnisse der letzten Berechnung.");
const QString ProjectCalculation::kResultsInvalidInstruction =
    QStringLiteral("Die Berechnung konnte nicht Fehlerfrei durchgeführt werden.");
const QString ProjectCalculation::kResultsInvalidContent =
    QStringLiteral("Der Energieausweis kann nur ausgedruckt werden, wenn die Berechnung erfolgreich war. Bitte prüfen "
                   "Sie das Statusfenster für weitere Informationen.");

namespace {

// The calculating flag for the span of one request, cleared however the request ends.
class CalculationSpan
{
public:
    explicit CalculationSpan(ProjectCalculation &context) : m_context(context), m_was(context.bCalculating())
    {
        m_context.pBeginCalculation();
    }
    ~CalculationSpan()
    {
        if (!m_was)
            m_context.pEndCalculation();
    }

private:
    ProjectCalculation &m_context;
    bool m_was;
};

} // namespace

ProjectCalculation::ProjectCalculation(const ProjectContextOptions &options, const Context &context,
                                       ProjectEnergySources &energySources)
    : m_options(options), m_context(context), m_energySources(energySources)
{
}

ProjectCalculation *ProjectCalculation::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectCalculation>(object);
}

void ProjectCalculation::pClearResults(VariantRole *variant)
{
    if (!variant)
        return;
    if (BuildingRole *building = variant->oGetBuildingRole())
        building->pClearResults();
}

bool ProjectCalculation::bCalculateVariant(VariantRole *variant)
{
    BuildingRole *building = variant ? variant->oGetBuildingRole() : nullptr;
    if (!building || !building->bCalculate())
        return false;
    CalculationSpan span(*this);
    QObject *key = building->oBuildingObject();
    if (!m_asked.contains(key))
        m_asked.append(key);
    // Figures on show are replaced without the user having asked for them: the run says so.
    const bool replacing = !m_commanded && bHeldValid(key);
    m_validResults.removeIf([key](const QPointer<QObject> &held) { return !held || held == key; });
    if (!variant->bCheckInput()) {
        // The figures of the last run belong to other input: they leave the screen with the run that failed,
        // as they are not there when the project is opened again.
        pClearResults(variant);
        return false;
    }
    // The kernel does not calculate dwellings. Saying so beats clearing the results, running nothing and
    // answering success with the results of an earlier run; the building keeps its calculation flag.
    if (ProjectKind(m_context.GeteProjectType(0)) == ProjectKind::Dwelling) {
        variant->pAddEvent(0, kDwellingNotCalculatedHeader, kDwellingNotCalculatedMessage);
        // The requirement figures need no calculation: the carrier figures of qP max are filled here.
        TWBKernelFactory::pFillCarrierResults(qobject_cast<TQDBuildingContainer *>(building->oBuildingObject()));
        return false;
    }
    ProjectKernelFactory *kernelFactory = m_context.oGetKernelFactory();
    if (!kernelFactory)
        return false;
    // Lighting, fans and pumps run on electricity whether or not a generator names it: the project carries
    // the master data's electricity, or the kernel would count their primary energy with f_p = 0.
    const QString electricity = m_energySources.strGetEnergySourceGUID(QStringLiteral("id_Electrical"));
    if (!electricity.isEmpty())
        m_energySources.oGetProjectEnergySource(electricity);
    pClearResults(variant);
    kernelFactory->CalculateBuilding(building->oBuildingObject());
    building->pReadKernelResults();
    pSetViewsOutdated(false);
    const bool valid = kernelFactory->bLastRunValid();
    m_failedRuns.removeIf([key](const QPointer<QObject> &held) { return !held || held == key; });
    if (valid) {
        m_validResults.append(key);
        if (replacing)
            variant->pAddEvent(0, kRecalculatedHeader, kRecalculatedMessage);
    } else {
        // A run whose kernel reported an error left something out (a zone without its emission, a carrier
        // without its primary energy factor): its figures are no result, so they leave the screen as those
        // of a failed input check do, and the messages say what is missing.
        m_failedRuns.append(key);
        pClearResults(variant);
    }
    return valid;
}

bool ProjectCalculation::bHeldValid(const QObject *building) const
{
    return building && std::any_of(m_validResults.cbegin(), m_validResults.cend(),
                                   [building](const QPointer<QObject> &held) { return held == building; });
}

bool ProjectCalculation::bHasValidResults(const QObject *building) const
{
    if (!bHeldValid(building))
        return false;
    // An edit since the run makes its figures those of other input.
    const BuildingRole *role = oRoleOf(building);
    return !role || !role->bCalculate();
}

BuildingRole *ProjectCalculation::oRoleOf(const QObject *building) const
{
    VariantsRole *variants = m_context.oGetVariants();
    for (int i = 0; variants && i < variants->iVariantCount(); ++i) {
        VariantRole *variant = variants->oVariantAt(i);
        BuildingRole *role = variant ? variant->oGetBuildingRole() : nullptr;
        if (role && role->oBuildingObject() == building)
            return role;
    }
    return nullptr;
}

bool ProjectCalculation::bCalculateCurrentVariant()
{
    VariantRole *variant = m_context.oGetCurrentVariantRole();
    bool calculated = false;
    try {
        CalculationSpan span(*this);
        calculated = bCalculateVariant(variant);
        // The comparison of the variants shows this variant's new figures beside the others' last ones.
        pCollectVariantYearResults();
        pRefreshResultViews();
    } catch (...) {
        if (variant)
            variant->pShowEvents();
        throw;
    }
    if (variant)
        variant->pShowEvents();
    return calculated;
}

bool ProjectCalculation::bCalculateCurrentResults()
{
    BuildingRole *building = m_context.oGetBuilding();
    const bool due = building && building->bCalculate();
    const QScopedValueRollback commanded(m_commanded, true);
    bool ran = false;
    try {
        ran = bCalculateCurrentVariant();
    } catch (const std::exception &error) {
        // The messages are shown already; the caller needs only the answer.
        qWarning("The calculation of the current variant failed: %s", error.what());
    }
    if (m_context.bIsResidentalProject())
        return true;
    // Only a calculation that ran to its end clears the building's flag, so a building that was not due
    // holds such results, valid unless that run reported an error; the kernel's own flag would still say
    // yes after a later run that failed.
    ProjectKernelFactory *kernelFactory = m_context.oGetKernelFactory();
    if (!building)
        return false;
    if (due)
        return ran;
    // The kernel's flag tells of its last run, which may have been another variant's.
    QObject *key = building->oBuildingObject();
    const bool failed = std::any_of(m_failedRuns.cbegin(), m_failedRuns.cend(),
                                    [key](const QPointer<QObject> &held) { return held == key; });
    return m_context.bIsKernelCalculated() && (!kernelFactory || (m_asked.contains(key) ? !failed : kernelFactory->bLastRunValid()));
}

void ProjectCalculation::pCalculateVariantsAt(const QList<int> &indexes)
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!variants || indexes.isEmpty())
        return;
    // Each variant is current while it is calculated, without the pages following it; the current one is
    // restored afterwards with its messages (a calculated variant's check emptied the status view).
    const int remembered = variants->iGetCurrentIndex();
    variants->SetbCalculatingAll(true);
    const auto restore = [&] {
        variants->pSetCurrentVariant(remembered);
        variants->SetbCalculatingAll(false);
        if (VariantRole *current = m_context.oGetCurrentVariantRole())
            current->pShowEvents();
    };
    try {
        CalculationSpan span(*this);
        for (int i : indexes) {
            variants->pSetCurrentVariant(i);
            bCalculateVariant(variants->oVariantAt(i));
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void ProjectCalculation::pCalculateAllVariants()
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!variants)
        return;
    QList<int> all;
    for (int i = 0; i < variants->iVariantCount(); ++i)
        all.append(i);
    pCalculateVariantsAt(all);
    pSetViewsOutdated(false);
    pCollectVariantYearResults();
    pRefreshResultViews();
}

template <class Choose> bool ProjectCalculation::bCalculateVariantsChosen(Choose choose, bool refresh)
{
    VariantsRole *variants = m_context.oGetVariants();
    // A view filled while these variants are calculated asks again: once is enough.
    const QScopedValueRollback once(m_calculatingOthers, true);
    QList<int> chosen;
    for (int i = 0; i < variants->iVariantCount(); ++i) {
        VariantRole *variant = variants->oVariantAt(i);
        BuildingRole *building = variant ? variant->oGetBuildingRole() : nullptr;
        if (building && choose(variant, building))
            chosen.append(i);
    }
    if (chosen.isEmpty())
        return false;
    pCalculateVariantsAt(chosen);
    if (refresh)
        pSetViewsOutdated(false);
    pCollectVariantYearResults();
    if (refresh)
        pRefreshResultViews();
    return true;
}

void ProjectCalculation::pCalculateVariantsWithoutCurrentFigures()
{
    if (!m_context.oGetVariants() || m_context.bIsResidentalProject() || m_calculatingOthers)
        return;
    // The current variant is calculated when its own figures are asked for. A variant whose last run failed
    // and which has not changed since would fail again: it stays as it is.
    bCalculateVariantsChosen(
        [this](VariantRole *variant, BuildingRole *building) {
            return variant != m_context.oGetCurrentVariantRole()
                && (!m_asked.contains(building->oBuildingObject()) || building->bCalculate());
        },
        false);
}

bool ProjectCalculation::bCalculateVariantsNotCalculatedSinceOpening()
{
    if (!m_readFromFile || !m_context.oGetVariants() || m_context.bIsResidentalProject() || m_calculatingOthers
        || m_calculating)
        return false;
    // Each run stays as it ends: one that fails leaves its messages in the variant's list, and the views say
    // the variant could not be calculated, as after "Berechnen".
    return bCalculateVariantsChosen(
        [this](VariantRole *, BuildingRole *building) { return !m_asked.contains(building->oBuildingObject()); },
        true);
}

void ProjectCalculation::pCollectVariantYearResults()
{
    VariantsRole *variants = m_context.oGetVariants();
    if (!variants)
        return;
    for (const QMetaObject *resultClass : kYearResultClasses) {
        const char *className = resultClass->className();
        variants->pClearComparison(className);
        for (int i = 0; i < variants->iVariantCount(); ++i) {
            VariantRole *variant = variants->oVariantAt(i);
            BuildingRole *building = variant ? variant->oGetBuildingRole() : nullptr;
            if (TKXBusinessObject *result = building ? building->oGetYearResult(className) : nullptr)
                variants->pAppendComparison(className, result);
        }
    }
}

void ProjectCalculation::pRegisterResultObject(TKXBusinessObject *object)
{
    if (!object)
        return;
    if (VariantRole *variant = m_context.oGetCurrentVariantRole())
        variant->pAddResultObject(object);
    if (m_options.resultViews)
        m_options.resultViews->pRefreshResultInspector();
}

void ProjectCalculation::pExportKernelModel(const QString &fileName)
{
    if (ProjectKernelFactory *kernelFactory = m_context.oGetKernelFactory())
        kernelFactory->ExportKernelModel(fileName + QStringLiteral(".Kernel"));
}

ResultViews *ProjectCalculation::oGetResultViews() const
{
    return m_options.resultViews;
}

void ProjectCalculation::pRefreshResultViews()
{
    ResultViews *views = m_options.resultViews;
    if (!views)
        return;
    views->pRefreshResultInspector();
    views->pRefreshVariantResults();
    views->pRefreshResultDiagram();
}

void ProjectCalculation::pSetViewsOutdated(bool outdated)
{
    // The variants hand the flag to the result inspector and the variant results.
    if (VariantsRole *variants = m_context.oGetVariants())
        variants->pSetResultViewsOutdated(outdated);
}
