#pragma once

#include "InMemoryLanguage.h"
#include "TQDObjectFactory.h"

#include <QList>
#include <QString>

class ProjectNavigation;
class ResultViews;
class TKernelFactory;
class TQDBuilding;
class TQDProjectData;
class TQDProjectGeneral;
class TQDVariant;
class TQDVariants;
class TQDZone;

// A small non-residential project (kind 4) calculated by the program's kernel through the bridge, shared
// by the result, report and certificate tests. Two variants: "Sanierung" (index 0, the current one) and
// "Bestand" (index 1, the main variant). Each variant's building has two heated zones, an office and a
// meeting room, with walls, windows, a roof and a floor slab, lit by their lighting domains, a heating
// unit with a gas boiler and its circuit, and a DHW unit with an electric heater and its circuit. The
// renovated variant has better walls and windows, so its results differ from the main variant's.
class SampleProject
{
public:
    // The navigation and the result views are optional (the program's are widgets); the sample never owns
    // them.
    explicit SampleProject(ProjectNavigation *navigation = nullptr, ResultViews *resultViews = nullptr);
    ~SampleProject();
    SampleProject(const SampleProject &) = delete;
    SampleProject &operator=(const SampleProject &) = delete;

    TQDObjectFactory *context() const { return m_context; }
    TKernelFactory *kernelFactory() const { return m_factory; }
    TQDVariants *variants() const { return m_variants; }
    TQDVariant *current() const;
    TQDVariant *mainVariant() const;
    TQDBuilding *currentBuilding() const;
    TQDBuilding *mainBuilding() const;
    TQDProjectData *projectData() const { return m_projectData; }
    TQDProjectGeneral *projectGeneral() const { return m_general; }
    // The zones of a building, in their order.
    static QList<TQDZone *> zonesOf(TQDBuilding *building);

    // Calculates both variants through the project context (the current one stays current).
    void pCalculate();

    // A further variant of the same building with its own U-values of walls and windows; it becomes current.
    TQDVariant *addVariant(const QString &name, double wallU, double windowU);

    static constexpr const char *kCurrentName = "Sanierung";
    static constexpr const char *kMainName = "Bestand";

private:
    InMemoryLanguage m_texts;
    TKernelFactory *m_factory = nullptr;
    TQDObjectFactory *m_context = nullptr;
    TQDProjectGeneral *m_general = nullptr;
    TQDProjectData *m_projectData = nullptr;
    TQDVariants *m_variants = nullptr;
};
