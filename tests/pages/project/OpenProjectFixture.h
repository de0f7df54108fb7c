#pragma once

// The hand-written project of kind 4 (two zones) opened with the program's navigation trees, its variant
// pager in a navigation area and the page adapters of this library in a page area, on the German texts.

#include "InMemoryLanguage.h"
#include "LaterClasses.h"

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProjectPages.h"
#include "ProjectServices.h"
#include "ScriptedDialogs.h"
#include "TBAProje19Navigation.h"
#include "TBAVariants.h"
#include "TKXBusinessObject.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDVariant.h"
#include "TQDVariants.h"
#include "TQDZone.h"
#include "VariantNavigationTrees.h"

#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace pagetest {

// The main window's areas as the project context asks for them.
class TestDesktop : public DesktopHost
{
public:
    TestDesktop()
    {
        window.resize(1000, 700);
        auto *layout = new QHBoxLayout(&window);
        navigationArea = new QWidget(&window);
        navigationArea->setObjectName("AdvPanel_NavigationHost");
        pageArea = new QWidget(&window);
        pageArea->setObjectName("AdvPanel_Main");
        new QHBoxLayout(pageArea);
        layout->addWidget(navigationArea, 1);
        layout->addWidget(pageArea, 3);
        registerProjectPageAdapters(registry);
    }
    QObject *oGetMainWindow() override { return &window; }
    QObject *oGetArea(const QString &name) override
    {
        if (name == "AdvPanel_Navigation")
            return navigationArea;
        return name == "AdvPanel_Main" ? pageArea : nullptr;
    }
    void pRegisterAdapters(TQDObjectFactory *context) override
    {
        context->pCreateAdapter(&TBAVariants::staticMetaObject, navigationArea);
        context->pCreateAdapters(registry, pageArea);
    }

    QWidget window;
    QWidget *navigationArea = nullptr;
    QWidget *pageArea = nullptr;
    PageAdapterRegistry registry;
};

inline QByteArray kindFourProject()
{
    QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OpenProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerLaterClasses();
        stream.setData(kindFourProject());
        stream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.navigation = &trees;
        options.desktop = &desktop;
        options.language = german.language;
        opened = OpenedProject::open(&stream, options);
        ASSERT_NE(opened, nullptr);
        context = opened->context;
        desktop.window.show();
    }
    void TearDown() override { opened.reset(); }

    TKXBusinessObject *variant(int index) const
    {
        VariantRole *role = context->oGetVariants()->oVariantAt(index);
        return role ? role->oVariantObject() : nullptr;
    }
    TBAProje19Navigation *tree(int index) { return trees.oGetTree(variant(index)); }
    QTreeWidget *view(int index)
    {
        TBAProje19Navigation *adapter = tree(index);
        return adapter && adapter->oGetTree() ? adapter->oGetTree()->oGetTreeView() : nullptr;
    }
    QTreeWidgetItem *nodeOf(int variantIndex, const TKXObject *object)
    {
        TBAProje19Navigation *adapter = tree(variantIndex);
        return adapter && adapter->oGetTree() ? adapter->oGetTree()->oGetNode(adapter->iIndexOfObject(object)) : nullptr;
    }
    TKXBusinessObject *objectOf(int variantIndex, const QTreeWidgetItem *node)
    {
        TBAProje19Navigation *adapter = tree(variantIndex);
        return adapter && adapter->oGetTree() ? adapter->oGetTree()->oObjectOf(node) : nullptr;
    }
    // The first object of exactly the class below the object, depth first.
    static TKXBusinessObject *find(const TKXDBObject *below, const char *name)
    {
        if (!below)
            return nullptr;
        for (TKXDBObject *child : below->children()) {
            if (ClassRegistry::bIsExactly(child, name))
                return qobject_cast<TKXBusinessObject *>(child);
            if (TKXBusinessObject *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    TQDZone *zone(int variantIndex, int zoneIndex)
    {
        TKXBusinessObject *zones = find(variant(variantIndex), "TQDZones");
        QList<TQDZone *> list;
        for (TKXDBObject *child : zones ? zones->children() : QList<TKXDBObject *>())
            if (auto *zone = qobject_cast<TQDZone *>(child))
                list.append(zone);
        return list.value(zoneIndex);
    }

    InMemoryLanguage german{QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0};
    ScriptedDialogs dialogs;
    TestDesktop desktop;
    VariantNavigationTrees trees;
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
};

} // namespace pagetest
