#pragma once

#include "ReportDataSource.h"

#include <map>
#include <memory>

class TKXDataProvider;
class TQDReportObjectFactory;

// The report object factory and its providers as the document engine sees them. Lives for one report run,
// like the providers the factory keeps for it.
class FactoryDataSource : public ReportDataSource
{
public:
    explicit FactoryDataSource(TQDReportObjectFactory &factory);
    ~FactoryDataSource() override;

    ReportProvider *oGetDataProvider(const QString &key) override;
    QString strMainVariant() const override;

private:
    TQDReportObjectFactory &m_factory;
    std::map<TKXDataProvider *, std::unique_ptr<ReportProvider>> m_providers;
};
