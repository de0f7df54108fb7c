/*
 * Gives page tests a project opened together with its own master database, a way to show a unit,
 * and shortcuts to the widgets and the model behind them. A test normally makes its units first,
 * calls show(), then works the page through the helpers and compares the widgets with the model
 * objects. show() has to come before the widget helpers, because they look inside the page pointer
 * it sets. The generator and energy-source lookups read the model directly and need no page.
 */
#pragma once

// The kind-4 project opened by the project context with a fresh master database made from the program's
// script, and the page of the heating and hot-water units shown through its real adapter.

#include "StructureFixture.h"

#include "FirebirdTestSupport.h"
#include "MessageDialogs.h"
#include "TBAGener61HeatingGU.h"
#include "TFirebirdDatabase.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TQDObjectFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

namespace gutest {

using namespace pagetest;

class GenerationUnitPage : public structuretest::StructureProject
{
protected:
    void SetUp() override
    {
        // Filled before the base set-up, so that options(), which copies this pointer, cannot hand
        // out the null it starts with.
        master = oOpenTestMasterDatabase(folder);
        // A fatal assertion returns from SetUp at once: the base set-up is skipped and GoogleTest
        // does not run the test body.
        ASSERT_NE(master, nullptr);
        StructureProject::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the project was given a pointer to the database, so it is torn
        // down before the database is freed.
        StructureProject::TearDown();
        kxFree(master);
    }
    ProjectContextOptions options() override
    {
        ProjectContextOptions made = StructureProject::options();
        made.masterDatabase = master;
        return made;
    }

    // Goes through the unit's own pShow and then asks the unit for its adapter, as no page is
    // picked here. With an adapter of another class both the result and the stored page become
    // null, hence the ASSERT_NE around most calls.
    TFrameGener61HeatingGU *show(TKXBusinessObject *unit)
    {
        unit->pShow();
        auto *adapter = qobject_cast<TBAGener61HeatingGU *>(unit->oGetAdapter());
        page = adapter ? adapter->oGetHeatingPage() : nullptr;
        return page;
    }
    // Looked up by class in the context, so it also works before a unit has been shown.
    TBAGener61HeatingGU *adapter() const
    {
        return qobject_cast<TBAGener61HeatingGU *>(context->oGetAdapter(&TBAGener61HeatingGU::staticMetaObject));
    }
    // Searches the page's children at any depth; object name and type must both match, otherwise
    // the result is null.
    template <class T> T *field(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    QAction *action(const char *name) const { return field<QAction>(name); }
    QTableWidget *grid() const { return field<QTableWidget>("AdvStringGridErzeuger"); }
    QString cell(int row, int column) const
    {
        // A cell that was never filled has no item; it reads as an empty string, so a comparison
        // fails instead of crashing.
        const QTableWidgetItem *item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    // Asks for isHidden() rather than isVisible(), so a widget still counts as shown when it
    // merely sits on a tab that is not in front.
    static bool shown(const QWidget *w) { return w && !w->isHidden(); }
    bool kennwerteShown() const
    {
        QTabWidget *details = page->oGetDetails();
        return details->isTabVisible(details->indexOf(page->oGetParametersTab()));
    }
    // Keeps the order of the list, so comparing the result checks the positions of the types as
    // well as their presence.
    QList<int> offeredTypes() const
    {
        QList<int> ordinals;
        for (int i = 0; i < combo("AdvComboBox_enumGenerationType")->count(); ++i)
            ordinals << combo("AdvComboBox_enumGenerationType")->itemData(i).toInt();
        return ordinals;
    }
    // The order is that of the unit's children, which the tests also use as the row number in the
    // grid. A unit without a list gives an empty result.
    static QList<TQDGeneratorHeat *> generators(const TQDBasicGU *unit)
    {
        QList<TQDGeneratorHeat *> found;
        if (TKXDBObject *list = unit->oGetGenerators())
            for (TKXDBObject *child : list->children())
                if (auto *generator = qobject_cast<TQDGeneratorHeat *>(child))
                    found << generator;
        return found;
    }
    // A generator the model adds to the unit, of the type.
    TQDGeneratorHeat *modelGenerator(TQDBasicGU *unit, int type, const QString &name)
    {
        // Null when the object added is not a heat generator; type and name are set only after it
        // has joined the list.
        auto *generator = qobject_cast<TQDGeneratorHeat *>(added(unit->oGetGenerators()));
        if (generator) {
            generator->SeteGenerationType(KXEnums::QDGenerationType(type));
            generator->SetaName(name);
        }
        return generator;
    }
    // Moves the current cell without a mouse event; column 1 holds the generator's name.
    void clickRow(int row) { grid()->setCurrentCell(row, 1); }
    void chooseType(int type) { user::choose(combo("AdvComboBox_enumGenerationType"), type); }
    void typeAndLeave(const char *name, const QString &text)
    {
        // Typing alone only starts an edit; leaving the field is what writes the value.
        user::typeInto(edit(name), text);
        user::leave(edit(name));
    }
    TKXEnergySource *masterSource(const QString &kernelID) const
    {
        TKXEnergySources *sources = context->energySources().oGetEnergySources();
        for (TKXEnergySource *source : sources ? sources->masterList() : QList<TKXEnergySource *>())
            if (source->GetaKernelIDConst() == kernelID)
                return source;
        return nullptr;
    }
    // A project copy is recognised by its GUID_DB, which holds the GUID of the master source; the
    // copy has a GUID of its own.
    QList<TKXEnergySource *> projectCopiesOf(const TKXEnergySource *source) const
    {
        QList<TKXEnergySource *> copies;
        if (TKXEnergySources *sources = context->energySources().oGetEnergySources())
            for (TKXDBObject *child : sources->children())
                if (auto *copy = qobject_cast<TKXEnergySource *>(child); copy && copy->GetaGUID_DB() == source->GetaGUID())
                    copies << copy;
        return copies;
    }
    // Entries carry the source's GUID as data, so they are found by identity and not by their
    // text.
    QAction *menuItem(const char *menuName, const QString &guid) const
    {
        for (QAction *item : field<QMenu>(menuName)->actions())
            if (item->data().toString() == guid)
                return item;
        return nullptr;
    }
    // Needs only class and name, so a unit can be found again after the project was reopened,
    // without a pointer from before.
    TKXBusinessObject *unitNamed(const char *unitClass, const QString &name) const
    {
        QList<TKXBusinessObject *> units;
        context->guidIndex().pGetGUs(units, unitClass);
        for (TKXBusinessObject *unit : std::as_const(units))
            if (unit->GetaName() == name)
                return unit;
        return nullptr;
    }

    // Destroyed after TearDown has freed the database, so the folder outlives it.
    FirebirdTestFolder folder;
    TFirebirdDatabase *master = nullptr;
    TFrameGener61HeatingGU *page = nullptr;
};

} // namespace gutest
