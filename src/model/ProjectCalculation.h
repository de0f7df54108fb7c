#pragma once

#include <QList>
#include <QPointer>
#include <QString>

struct QMetaObject;

class BuildingRole;
class ProjectEnergySources;
class ProjectKernelFactory;
class QObject;
class ResultViews;
class TKXBusinessObject;
class VariantRole;
class VariantsRole;
struct ProjectContextOptions;

// The calculation requests of the open project: the current variant, one variant, all variants; which
// buildings hold the results of a calculation that ran to its end; the year results the variant
// comparison collects. A service of the project context.
class ProjectCalculation
{
public:
    // What the requests need of the project context: the kernel, the variants and the project's kind.
    class Context
    {
    public:
        virtual ProjectKernelFactory *oGetKernelFactory() const = 0;
        virtual VariantsRole *oGetVariants() const = 0;
        virtual VariantRole *oGetCurrentVariantRole() const = 0;
        virtual BuildingRole *oGetBuilding() const = 0;
        virtual int GeteProjectType(int defaultValue = 0) const = 0;
        virtual bool bIsResidentalProject() const = 0;
        virtual bool bIsKernelCalculated(bool defaultValue = false) const = 0;

    protected:
        ~Context() = default;
    };

    // The result views of the options; the project's copy of the electricity comes from the energy sources.
    ProjectCalculation(const ProjectContextOptions &options, const Context &context,
                       ProjectEnergySources &energySources);
    ProjectCalculation(const ProjectCalculation &) = delete;
    ProjectCalculation &operator=(const ProjectCalculation &) = delete;

    // The service of the object's project; nil for an object outside an open project.
    static ProjectCalculation *of(const TKXBusinessObject *object);

    bool bCalculateCurrentVariant();
    bool bCalculateVariant(VariantRole *variant);
    void pCalculateAllVariants();
    // Calculates each variant but the current one that has no figures of its present input to show: no
    // calculation was asked for since the project was opened (of a project just opened, every variant but
    // the one "Berechnen" ran for), or it changed since its last one (a zone deleted, then another variant
    // made current). The current variant stays current. The views that set the variants side by side then
    // show each one's present figures, never those of before an edit, and of a project opened again the
    // figures each had before it was saved.
    void pCalculateVariantsWithoutCurrentFigures();
    // Calculates each variant, the current one too, that no calculation was asked for since the project was
    // read from its file. A project file holds no figures (a calculation rebuilds them), so a project opened
    // again shows the figures of the input it was saved with wherever figures are set side by side; a variant
    // edited in this session after its run keeps waiting for "Berechnen". Nothing for a project begun anew,
    // whose empty input would only fill the status view. Answers whether a variant was calculated.
    bool bCalculateVariantsNotCalculatedSinceOpening();
    // Whether the project was read from a file or the project database, set by whoever opened it.
    void pSetReadFromFile(bool read) { m_readFromFile = read; }
    void pClearResults(VariantRole *variant);
    void pCollectVariantYearResults();
    // Calculates the current variant when its calculation is due and answers whether its results may be
    // printed: always for a residential project, otherwise when the kernel's calculation ran to its end,
    // now or before. A failing calculation answers false (its messages are in the variant's list).
    bool bCalculateCurrentResults();
    // Whether the building holds figures of its present input: its last calculation ran to its end without
    // an error from the kernel, and nothing of the building changed since. False before its first run, after
    // one that failed and after an edit: the views then show dashes, never the figures of other input.
    bool bHasValidResults(const QObject *building) const;
    void pBeginCalculation() { m_calculating = true; }
    void pEndCalculation() { m_calculating = false; }
    bool bCalculating() const { return m_calculating; }
    // Adds the object to the current variant's result objects and refreshes the result inspector.
    void pRegisterResultObject(TKXBusinessObject *object);
    // Writes the kernel's model of the project beside the file (its name with ".Kernel").
    void pExportKernelModel(const QString &fileName);
    // The docked result views the program handed over; nil when the project runs without them.
    ResultViews *oGetResultViews() const;

    // The classes whose year results the variant comparison collects, in order.
    static const QMetaObject *const kYearResultClasses[3];
    // The information posted when a dwelling is asked to be calculated.
    static const QString kDwellingNotCalculatedHeader;
    static const QString kDwellingNotCalculatedMessage;
    // The information posted when a request other than "Berechnen" (a result page shown, a report) replaced
    // the figures of an earlier calculation because the input changed since.
    static const QString kRecalculatedHeader;
    static const QString kRecalculatedMessage;
    // The information shown when a certificate is asked for without printable results.
    static const QString kResultsInvalidInstruction;
    static const QString kResultsInvalidContent;

    void pRefreshResultViews();
    void pSetViewsOutdated(bool outdated);

private:
    // Calculates the variants at the indexes, each current meanwhile; the current variant is restored.
    void pCalculateVariantsAt(const QList<int> &indexes);
    // Calculates the variants that choose(variant, building) picks among those with a building and collects
    // their year results; with refresh, the result views show them too. Answers whether one was picked.
    template <class Choose> bool bCalculateVariantsChosen(Choose choose, bool refresh);
    // Whether the building's last run ended valid, whatever changed since.
    bool bHeldValid(const QObject *building) const;
    // The building's role among the variants; nil for a building of none.
    BuildingRole *oRoleOf(const QObject *building) const;

    const ProjectContextOptions &m_options;
    const Context &m_context;
    ProjectEnergySources &m_energySources;
    bool m_calculating = false;
    // Set while "Berechnen" asks: the user asked for new figures, so they need no word.
    bool m_commanded = false;
    // The buildings whose last calculation ran to its end without an error from the kernel.
    QList<QPointer<QObject>> m_validResults;
    // The buildings a calculation was asked for since the project was opened, and those whose last run
    // reported an error (the kernel's own flag tells only of its last run, of whichever building).
    QList<QPointer<QObject>> m_asked;
    QList<QPointer<QObject>> m_failedRuns;
    bool m_calculatingOthers = false;
    bool m_readFromFile = false;
};
