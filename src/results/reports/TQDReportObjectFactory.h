#pragma once

#include "TKXObject.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ProjectContext;
class TBADataSetObjekt;
class TKXBADataSet;
class TKXDataProvider;
class TKXDataProviderInstance;
class TQDObjectFactory;
class TQDVariant;

// The report side of one open project: makes the data providers that report templates ask for by key,
// and keeps them for the duration of one report. Made when a project has been opened, freed with it.
class TQDReportObjectFactory : public TKXObject
{
    Q_OBJECT
public:
    explicit TQDReportObjectFactory(TQDObjectFactory *context, QObject *owner = nullptr);
    ~TQDReportObjectFactory() override;

    TQDObjectFactory *oContext() const;
    // The same context as the project's objects see it.
    ProjectContext *oProjectContext() const;

    // The provider for a key: the name after the key's first semicolon (the whole key without one), the
    // object it is about before it. Built once per report and cached under the key (case does not matter);
    // an unknown name gives the default provider, an empty name none.
    TKXDataProvider *oGetDataProvider(const QString &key);
    // Frees every cached provider (one that fails to go does not keep the others) and forgets the default
    // provider and the "Object" data set.
    void pClearProviders();
    int iGetProviderCount() const { return int(m_providers.size()); }

    // The "Object" data set of the main provider or of the main variant's instance, whichever was built last.
    QPointer<TBADataSetObjekt> oObjectDataSet;
    // The consumption data set made for the last data-file export (the export sets it).
    QPointer<TKXBADataSet> oConsumptionDataSet;
    // Answered for keys that name no provider; set by each report (not owned).
    TKXDataProvider *oDefaultProvider = nullptr;

    // How a provider is made: from the factory and the selector (the cache key before its first semicolon).
    using Builder = std::function<std::unique_ptr<TKXDataProvider>(TQDReportObjectFactory &factory,
                                                                   const QString &selector)>;
    // Adds the provider of that name (exact) to the table; with cacheUnderName it is cached under its name
    // whatever precedes it in the key. A later row of the same name replaces the earlier one.
    static void pRegisterProvider(const QString &name, Builder builder, bool cacheUnderName = false);
    // What other parts add to the instances of "par13" and "WohnbauMain" (the name is given), after the
    // factory's own data sets and charts: for "par13" the variant is the current one and main is true.
    using InstanceContribution = std::function<void(TQDReportObjectFactory &factory, const QString &providerName,
                                                    TKXDataProviderInstance &instance, TQDVariant *variant,
                                                    bool mainVariant)>;
    static void pAddInstanceContribution(InstanceContribution contribution);

    // The built-in providers.
    std::unique_ptr<TKXDataProvider> oMakeMainProvider();
    std::unique_ptr<TKXDataProvider> oMakeResidentialProvider();
    std::unique_ptr<TKXDataProvider> oMakePlantEntryProvider();

protected:
    void pDone() override;

private:
    void pContribute(const QString &providerName, TKXDataProviderInstance &instance, TQDVariant *variant, bool main);

    QPointer<TQDObjectFactory> m_context;
    std::vector<std::pair<QString, std::unique_ptr<TKXDataProvider>>> m_providers;
};
