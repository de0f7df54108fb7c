#pragma once

#include "AssistantGeometryClasses.h"
#include "AssistantModelClasses.h"
#include "CalculatorClasses.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProjectTreeFixture.h"
#include "TQDVariant.h"
#include "TVLBuildingPart.h"
#include "TVLProject.h"

#include <gtest/gtest.h>

#include <memory>

// A project of two variants opened from its document: each variant gets its assistant project on opening.
class AssistantFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerAssistantGeometryClasses(ClassRegistry::instance());
        registerCalculatorClasses(ClassRegistry::instance());
        registerAssistantModelClasses(ClassRegistry::instance());
        open(treetest::handWrittenProject());
    }
    // What the project's context is made with; a fixture puts a catalogue stand-in behind the hook.
    virtual ProjectContextOptions options() { return contextOptions; }
    void open(const QByteArray &bytes)
    {
        opened.reset();
        opened = std::make_unique<treetest::Project>(bytes, options());
        ASSERT_NE(opened->opened, nullptr);
        context = opened->context();
    }
    // Saves, then opens the saved document in place of the project; its bytes.
    QByteArray reopen()
    {
        const QByteArray document = opened->save();
        open(document);
        return document;
    }
    template <class T> QList<T *> all() const
    {
        QList<T *> list;
        for (TKXDataObject *object : opened->objectsOf(T::staticMetaObject.className()))
            list.append(qobject_cast<T *>(object));
        return list;
    }
    TVLProject *project() const
    {
        const QList<TQDVariant *> variants = all<TQDVariant>();
        if (variants.isEmpty())
            return nullptr;
        auto *wizard = qobject_cast<TVLProjectWizard *>(variants.constFirst()->oGetAssistantProject());
        return wizard ? wizard->oGetProject() : nullptr;
    }
    TVLBuildingPart *mainPart() const
    {
        TVLProject *assistant = project();
        return assistant ? assistant->oGetBuildingPart(0) : nullptr;
    }

    // What each opened project is given (a fixture may hand a desktop).
    ProjectContextOptions contextOptions;
    std::unique_ptr<treetest::Project> opened;
    TQDObjectFactory *context = nullptr;
};
