#pragma once

#include <QPointer>

#include <memory>

class CatalogueFactory;
class FormulaEvaluator;
class QObject;
class StandardProfileSource;
class TKXBusinessObject;
class TKXObjectFactory;
class TQDDBInterfaceStammdaten;
class TQDObjectFactory;
class TQDProfileAdministration;
struct ProjectContextOptions;

// The master data of the open project: the master database's interface, the usage profiles (the standard
// ones of the kernel's data folder and the own ones of the master database), the evaluator of the
// calculators' free formulas, and the program's catalogues for one chooser request. A service of the
// project context; without a master database or data folder the look-ups answer nil or nothing.
class ProjectCatalogues
{
public:
    // The master database, the data folder and the makers of the options; the program's catalogue factories
    // are made for the context.
    ProjectCatalogues(const ProjectContextOptions &options, TQDObjectFactory &context);
    ~ProjectCatalogues();
    ProjectCatalogues(const ProjectCatalogues &) = delete;
    ProjectCatalogues &operator=(const ProjectCatalogues &) = delete;

    // The service of the object's project; nil for an object outside an open project.
    static ProjectCatalogues *of(const TKXBusinessObject *object);

    // The interface of the master database (nil without one); the context owns it.
    TQDDBInterfaceStammdaten *oGetMasterDataInterface() const;
    TQDProfileAdministration *oGetProfileAdministration() const;
    const StandardProfileSource &standardProfiles() const { return *m_standardProfiles; }
    const FormulaEvaluator *oGetFormulaEvaluator() const { return m_formulaEvaluator.get(); }
    // The program's catalogue factory for one chooser request, freed by the caller when the request ends;
    // nil when the program offers no catalogues.
    std::unique_ptr<CatalogueFactory> oMakeCatalogueFactory();

    // Opens the master database's interface (nothing without a master database), owned by the owner.
    void pOpenMasterData(QObject *owner);
    // Reads the standard profiles of the data folder (raising as the loader does when a folder was named but
    // does not hold them), then makes the profile administration over them and the master data.
    void pSetUpProfiles(TKXObjectFactory &factory);
    // Frees the master database's interface once the project's objects are gone.
    void pCloseMasterData();

private:
    const ProjectContextOptions &m_options;
    TQDObjectFactory &m_context;
    std::unique_ptr<StandardProfileSource> m_standardProfiles;
    std::unique_ptr<FormulaEvaluator> m_formulaEvaluator;
    QPointer<TQDDBInterfaceStammdaten> m_masterData;
    QPointer<TQDProfileAdministration> m_profileAdministration;
};
