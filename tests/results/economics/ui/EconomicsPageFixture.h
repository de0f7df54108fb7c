#pragma once

#include "EconomicsFixture.h"
#include "EconomicsPages.h"
#include "PageAdapterRegistry.h"

#include <QHBoxLayout>
#include <QWidget>

// The sample project's evaluation with the economics page adapters in a page area.
class EconomicsPageFixture : public EconomicsFixture
{
protected:
    void beforeEconomics() override
    {
        registerEconomicsPageAdapters(registry);
        pageArea.resize(1100, 900);
        new QHBoxLayout(&pageArea);
        project->context()->pCreateAdapters(registry, &pageArea);
    }

    // The page of the adapter class while it exists.
    template <class Adapter> auto *pageOf()
    {
        auto *adapter = qobject_cast<Adapter *>(project->context()->oGetAdapter(&Adapter::staticMetaObject));
        return adapter ? adapter->oGetPage() : nullptr;
    }

    QWidget pageArea;
    PageAdapterRegistry registry;
};
