#include "ProjectCatalogues.h"

#include "CatalogueFactory.h"
#include "FormulaEvaluator.h"
#include "ProjectServiceOf.h"
#include "ProjectServices.h"
#include "StandardProfileSource.h"
#include "TKXObjectFactory.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TQDProfileAdministration.h"

namespace {

// A context given no standard profiles finds none.
class NoStandardProfiles : public StandardProfileSource
{
public:
    QStringList keys() const override { return {}; }
    bool bContains(const QString &) const override { return false; }
    NameValueList values(const QString &) const override { return {}; }
};

} // namespace

ProjectCatalogues *ProjectCatalogues::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectCatalogues>(object);
}

ProjectCatalogues::ProjectCatalogues(const ProjectContextOptions &options, TQDObjectFactory &context)
    : m_options(options), m_context(context), m_standardProfiles(std::make_unique<NoStandardProfiles>()),
      m_formulaEvaluator(std::make_unique<FormulaEvaluator>())
{
}

ProjectCatalogues::~ProjectCatalogues() = default;

TQDDBInterfaceStammdaten *ProjectCatalogues::oGetMasterDataInterface() const
{
    return m_masterData.data();
}

TQDProfileAdministration *ProjectCatalogues::oGetProfileAdministration() const
{
    return m_profileAdministration.data();
}

std::unique_ptr<CatalogueFactory> ProjectCatalogues::oMakeCatalogueFactory()
{
    const auto &make = m_options.makeCatalogueFactory;
    return make ? make(&m_context) : nullptr;
}

void ProjectCatalogues::pOpenMasterData(QObject *owner)
{
    if (m_options.masterDatabase)
        m_masterData = kxCreate<TQDDBInterfaceStammdaten>(m_options.masterDatabase, owner);
}

void ProjectCatalogues::pSetUpProfiles(TKXObjectFactory &factory)
{
    // The standard usage profiles come with the kernel library's data; the loader raises when a folder was
    // named but does not hold them.
    const ProjectContextOptions &given = m_options;
    if (!given.dataFolder.isEmpty() && given.loadStandardProfiles)
        if (auto profiles = given.loadStandardProfiles(given.dataFolder))
            m_standardProfiles = std::move(profiles);
    // The standard profiles come from the kernel library's data, the own ones from the master database.
    m_profileAdministration = qobject_cast<TQDProfileAdministration *>(
        factory.oCreateObject(&TQDProfileAdministration::staticMetaObject, QString(), nullptr));
    if (!m_profileAdministration)
        return;
    m_profileAdministration->pSetStandardProfiles(m_standardProfiles.get());
    if (m_masterData)
        m_profileAdministration->pSetDBInterface(m_masterData);
}

void ProjectCatalogues::pCloseMasterData()
{
    kxFree(m_masterData.data());
}
