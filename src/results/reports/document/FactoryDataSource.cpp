#include "FactoryDataSource.h"

#include "ProjectVariants.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TQDReportObjectFactory.h"
#include "TQDVariants.h"

namespace {

class ProviderView : public ReportProvider
{
public:
    explicit ProviderView(TKXDataProvider &provider) : m_provider(provider) {}
    QString aName() const override { return m_provider.aName; }
    int iGetInstanceCount() const override { return m_provider.iGetInstanceCount(); }
    QString strGetCaption(int index) const override { return m_provider.strGetCaption(index); }
    QString strGetInstanceKey(int index) const override { return m_provider.strGetInstanceKey(index); }
    bool bSelectInstance(int index) override { return m_provider.bSelectInstance(index); }
    bool bSelectInstanceByKey(const QString &key) override { return m_provider.bSelectInstanceByKey(key); }
    int iCurrent() const override { return m_provider.iCurrent; }
    QObject *oInstanceObject(int index) const override
    {
        const TKXDataProviderInstance *instance = m_provider.oGetInstance(index);
        return instance ? instance->oObject.data() : nullptr;
    }
    std::unique_ptr<TKXField> oGetField(const QString &request, int width, int height) override
    {
        return std::unique_ptr<TKXField>(m_provider.oGetField(request, width, height));
    }

private:
    TKXDataProvider &m_provider;
};

} // namespace

FactoryDataSource::FactoryDataSource(TQDReportObjectFactory &factory) : m_factory(factory) {}

FactoryDataSource::~FactoryDataSource() = default;

ReportProvider *FactoryDataSource::oGetDataProvider(const QString &key)
{
    TKXDataProvider *provider = m_factory.oGetDataProvider(key);
    if (!provider)
        return nullptr;
    auto &view = m_providers[provider];
    if (!view)
        view = std::make_unique<ProviderView>(*provider);
    return view.get();
}

QString FactoryDataSource::strMainVariant() const
{
    const ProjectVariants *project = ProjectVariants::of(m_factory.oProjectContext());
    const TQDVariants *variants = project ? project->oGetVariantsObject() : nullptr;
    return variants ? variants->GetaMainVariant() : QString();
}
