#pragma once

#include "AssistantGeometryClasses.h"
#include "AssistantModelClasses.h"
#include "CalculatorClasses.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ProjectServices.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDVariant.h"
#include "TVLBuildingPart.h"
#include "TVLProject.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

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
        QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        open(file.readAll());
    }
    void open(const QByteArray &bytes)
    {
        opened.reset();
        stream.close();
        stream.setData(bytes);
        stream.open(QIODevice::ReadWrite);
        opened = OpenedProject::open(&stream, ProjectContextOptions{});
        ASSERT_NE(opened, nullptr);
        context = opened->context;
    }
    void reopen()
    {
        ASSERT_TRUE(context->pSaveAll());
        open(stream.data());
    }
    template <class T> QList<T *> all() const
    {
        QList<T *> list;
        for (TKXDataObject *object : context->objects())
            if (auto *found = qobject_cast<T *>(object); found && ClassRegistry::bIsExactly(found, T::staticMetaObject.className()))
                list.append(found);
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

    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
};
