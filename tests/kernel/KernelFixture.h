#pragma once

#include "ClassRegistry.h"
#include "InMemoryLanguage.h"
#include "KernelClasses.h"
#include "KernelStandIns.h"
#include "ModelClasses.h"
#include "ScriptedDialogs.h"
#include "StandardProfiles.h"
#include "TKernelFactory.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <gtest/gtest.h>

// The kernel library's shipped data folder.
inline QString kernelDataFolder()
{
    return QStringLiteral(KX_SOURCE_DATA_DIR "/din18599");
}

// A project context on the program's language with the real kernel factory and one variant with its
// building, made the way the project tree makes them.
class KernelProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerKernelClasses(ClassRegistry::instance());
        standin::registerStandIns();
        factory = TKernelFactory::Create(kernelDataFolder());
        ProjectContextOptions options;
        options.kernelFactory = factory;
        options.language = texts.language;
        // The standard profiles come from the kernel library's data, as in the program.
        options.dataFolder = kernelDataFolder();
        options.loadStandardProfiles = &StandardProfiles::pLoadFrom;
        context = kxCreate<TQDObjectFactory>(options);
        ASSERT_FALSE(context->bSetupFailed());
        variants = context->oCreate<TQDVariants>();
        variant = context->oCreate<TQDVariant>(QString(), variants);
        building = context->oCreate<TQDBuilding>(QString(), variant);
        ASSERT_NE(building, nullptr);
        variant->SetaName("V1");
        building->SetaName(QString::fromUtf8("Gebäude"));
    }
    void TearDown() override
    {
        kxFree(context);
        kxFree(factory);
    }
    template <class T> T *make(TKXDBObject *parent, const QString &name = QString())
    {
        T *object = context->oCreate<T>(QString(), parent);
        EXPECT_NE(object, nullptr);
        if (object && !name.isEmpty())
            object->SetaName(name);
        return object;
    }

    ScriptedDialogs dialogs;
    InMemoryLanguage texts{QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0};
    TKernelFactory *factory = nullptr;
    TQDObjectFactory *context = nullptr;
    TQDVariants *variants = nullptr;
    TQDVariant *variant = nullptr;
    TQDBuilding *building = nullptr;
};
