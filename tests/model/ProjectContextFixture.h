#pragma once

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProjectContextFakes.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

// A headless project context with a fake kernel factory, navigation and views, and helpers that build
// variants with a building and zones the way the project tree does.
class ProjectContextFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake::log().clear();
        // The node paths and roles come with the model's registration; a test run on its own needs it too.
        registerModelClasses(ClassRegistry::instance());
        fake::registerStandIns();
        context = kxCreate<TQDObjectFactory>(options());
        ASSERT_FALSE(context->bSetupFailed());
    }
    void TearDown() override { kxFree(context); }

    ProjectContextOptions options()
    {
        ProjectContextOptions o;
        o.kernelFactory = &kernel;
        o.navigation = &navigation;
        o.resultViews = &views;
        o.messageView = &views;
        return o;
    }

    template <class T> T *make(TKXDBObject *parent, const QString &name)
    {
        T *object = context->oCreate<T>(QString(), parent);
        EXPECT_NE(object, nullptr);
        if (object)
            object->pName(name);
        return object;
    }

    fake::TQDVariants *makeVariants() { return variants = make<fake::TQDVariants>(nullptr, "Varianten"); }

    // A variant with its building (named after the variant) and one zone per name.
    fake::TQDVariant *makeVariant(const QString &name, const QStringList &zones = {"Zone"})
    {
        auto *variant = make<fake::TQDVariant>(variants, name);
        auto *building = make<fake::TQDBuilding>(variant, "Gebäude " + name);
        for (const QString &zone : zones)
            make<fake::TQDZone>(building, zone);
        return variant;
    }
    static fake::TQDBuilding *buildingOf(fake::TQDVariant *variant)
    {
        return variant->oGetChildOfClass<fake::TQDBuilding>(true);
    }
    QStringList zoneNames(const TKXBusinessObject *building)
    {
        QStringList names;
        for (TKXBusinessObject *zone : context->guidIndex().oGetRegistryOf(building, GuidRegistry::Zones)->objects())
            names.append(zone->GetaName());
        return names;
    }

    ScriptedDialogs dialogs;
    fake::KernelFactory kernel;
    fake::Navigation navigation;
    fake::Views views;
    TQDObjectFactory *context = nullptr;
    fake::TQDVariants *variants = nullptr;
};
