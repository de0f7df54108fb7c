#pragma once

// The hand-written project of kind 4 (two zones) opened with the program's navigation trees, its variant
// pager in a navigation area and the page adapters of this library in a page area, on the German texts;
// the page of one adapter under test; what the user does with the page's controls.

#include "InMemoryLanguage.h"
#include "LaterClasses.h"

#include "CalculatorClasses.h"
#include "CalculatorWindows.h"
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
#include "UserInput.h"
#include "VariantNavigationTrees.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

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
        registerCalculatorPageAdapters(registry);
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
        registerCalculatorClasses(ClassRegistry::instance());
        open(kindFourProject());
    }
    void TearDown() override { opened.reset(); }

    // The project context's services; a fixture adds its own.
    virtual ProjectContextOptions options()
    {
        ProjectContextOptions made;
        made.navigation = &trees;
        made.desktop = &desktop;
        made.language = german.language;
        return made;
    }
    // The document opened in place of the open project.
    void open(const QByteArray &document)
    {
        opened.reset();
        stream.close();
        stream.setData(document);
        stream.open(QIODevice::ReadWrite);
        opened = OpenedProject::open(&stream, options());
        ASSERT_NE(opened, nullptr);
        context = opened->context;
        desktop.window.show();
    }
    // The project saved and opened again.
    void reopen()
    {
        ASSERT_TRUE(context->pSaveAll());
        const QByteArray saved = stream.data();
        open(saved);
    }
    // The document opened beside the open project, on the German texts alone (no pages): what another
    // session of the program reads from a saved file.
    std::unique_ptr<OpenedProject> openCopy(const QByteArray &document)
    {
        copyStream.close();
        copyStream.setData(document);
        copyStream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.language = german.language;
        return OpenedProject::open(&copyStream, options);
    }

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
    QBuffer copyStream;
    std::unique_ptr<OpenedProject> opened;
    TQDObjectFactory *context = nullptr;
};

// The open project with the page of one adapter class under test.
template <class Adapter>
class OpenPage : public OpenProject
{
protected:
    using Page = std::remove_pointer_t<decltype(std::declval<const Adapter &>().oGetPage())>;

    Adapter *adapter() const { return qobject_cast<Adapter *>(context->oGetAdapter(&Adapter::staticMetaObject)); }
    // The adapter's page as it is now (nil when it has none).
    Page *pageShown()
    {
        page = adapter() ? adapter()->oGetPage() : nullptr;
        return page;
    }
    // Selected in the first variant's navigation tree, as the user does.
    Page *showSelected(TKXBusinessObject *object)
    {
        tree(0)->pSelectObject(object);
        return pageShown();
    }
    void reopen()
    {
        page = nullptr;
        OpenProject::reopen();
    }

    template <class T> T *field(const QString &name) const { return page->template findChild<T *>(name); }
    QWidget *widget(const QString &name) const { return field<QWidget>(name); }
    QLineEdit *edit(const QString &name) const { return field<QLineEdit>(name); }
    QComboBox *combo(const QString &name) const { return field<QComboBox>(name); }
    QCheckBox *box(const QString &name) const { return field<QCheckBox>(name); }
    QGroupBox *group(const QString &name) const { return field<QGroupBox>(name); }
    QLabel *label(const QString &name) const { return field<QLabel>(name); }
    QToolButton *button(const QString &name) const { return field<QToolButton>(name); }
    QAction *action(const QString &name) const { return field<QAction>(name); }
    // What a screen reader could not say of the fields under the widget (the page when none): an edit or a
    // list without an accessible name, a check box or radio button without a text, or a field whose accessible
    // name is not the caption shown beside it ("Label_" and its name; a line left empty has its caption above).
    // A field under one of the widgets left out is not looked at.
    QStringList unnamedFields(const QWidget *under = nullptr, const QList<const QWidget *> &leftOut = {}) const
    {
        QStringList faults;
        for (QWidget *field : (under ? under : page)->template findChildren<QWidget *>()) {
            const auto isUnder = [field](const QWidget *out) { return out->isAncestorOf(field); };
            if (std::any_of(leftOut.begin(), leftOut.end(), isUnder))
                continue;
            if (qobject_cast<QCheckBox *>(field) || qobject_cast<QRadioButton *>(field)) {
                if (static_cast<QAbstractButton *>(field)->text().isEmpty())
                    faults.append(field->objectName() + QStringLiteral(": no text"));
                continue;
            }
            if (!qobject_cast<QLineEdit *>(field) && !qobject_cast<QComboBox *>(field))
                continue;
            if (field->accessibleName().isEmpty())
                faults.append(field->objectName() + QStringLiteral(": no accessible name"));
            else if (const QLabel *caption = label(QStringLiteral("Label_") + field->objectName());
                     caption && !caption->text().isEmpty()
                     && caption->text().trimmed() != field->accessibleName().trimmed())
                faults.append(field->objectName() + QStringLiteral(": \"") + field->accessibleName()
                              + QStringLiteral("\" beside \"") + caption->text() + QStringLiteral("\""));
        }
        return faults;
    }

    Page *page = nullptr;
};

// What the user does with a page's controls.
// What the user does with the controls: the shared helpers, under the name the page tests use.
namespace user = ::user;

} // namespace pagetest
