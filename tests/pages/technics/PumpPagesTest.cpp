// The pump pages of a cooling generation unit, hosted in a tab the way the unit's page hosts them, on the
// kind-4 project opened by the project context: the list's commands around its one pump, the reset
// controls without a pump, the re-cooling choices and what survives save and reopen.

#include "StructureFixture.h"

#include "MessageDialogs.h"
#include "TFrameCircu51CircuitPump.h"
#include "TQDCircuitPump.h"
#include "TQDObjectFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

using namespace pagetest;

namespace {

// Works on one cooling unit at a time. show() fills pumps and page, and the helpers below read
// through them, so a test has to call show() and check its answer before it touches a control.
// hide() leaves both pointers as they are, and after reopenUnit() they stay stale until the next
// show().
class PumpPages : public structuretest::StructureProject
{
protected:
    // The unit's pump list of that class shown in the test's tab; answers its page.
    TFrameCircu51CircuitPump *show(const char *listClass)
    {
        // A list class the unit does not have gives null here, and qobject_cast passes null
        // through, so show() answers null and the test's ASSERT stops it before page is used.
        pumps = qobject_cast<TKXBusinessObject *>(unit->oGetChildList(listClass));
        auto *adapter = pumps ? qobject_cast<TBACircu51CircuitPumpCooling *>(pumps->oGetAdapter()) : nullptr;
        if (!adapter)
            return nullptr;
        // The host comes before pShow(), so that the page appears inside the tab; the first test
        // checks the tab as the page's parent widget.
        adapter->pSetParentControl(&tab);
        pumps->pShow();
        page = adapter->oGetPumpPage();
        return page;
    }
    void hide()
    {
        // TearDown also calls this after a test that failed before its first show(), when pumps is
        // still null.
        if (pumps)
            pumps->pHide();
    }
    TQDCircuitPumpColdWater *pump() const
    {
        // Looks at the first child only, which is enough for a list that closes New once it holds
        // a pump. Both pump classes used here pass the cast to the cold-water class; an empty list
        // or a child of another kind gives null.
        return pumps && !pumps->children().isEmpty() ? qobject_cast<TQDCircuitPumpColdWater *>(pumps->children().first())
                                                     : nullptr;
    }
    void reopenUnit()
    {
        // Copied before the project is reopened, because the unit has to be looked up again
        // afterwards and the name is what identifies it.
        const QString name = unit->GetaName();
        hide();
        reopen();
        // An ASSERT inside a helper leaves only that helper, so the failure of reopen() has to be
        // asked for here, and callers of reopenUnit() must do the same.
        ASSERT_FALSE(HasFatalFailure());
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        // The loop does not stop at a match: with two cooling units of the same name the last one
        // would win, so the tested unit needs a name of its own.
        QList<TKXBusinessObject *> found;
        context->guidIndex().pGetGUs(found, "TQDGUCooling");
        unit = nullptr;
        for (TKXBusinessObject *candidate : std::as_const(found))
            if (candidate->GetaName() == name)
                unit = qobject_cast<TQDGUCooling *>(candidate);
        ASSERT_NE(unit, nullptr);
    }

    // Finds a control by its object name below the page. A misspelt name or a wrong T gives null,
    // and most callers dereference the result at once.
    template <class T> T *field(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QCheckBox *box(const char *name) const { return field<QCheckBox>(name); }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    QAction *action(const char *name) const { return field<QAction>(name); }
    // Asks for the widget's own hidden flag and not isVisible(), which would also be false for a
    // shown control as long as the tab around it is not on the screen.
    static bool visible(const QWidget *w) { return w && !w->isHidden(); }
    // "Neu", "Speichern", "Löschen": "1" open, "0" closed.
    QString commands() const
    {
        // Builds the answer in the order of the names: "100" means only New is open, "010" only
        // Save, "001" only Delete.
        QString states;
        for (const char *name : {"Action_PumpInsert", "Action_PumpPost", "Action_PumpDelete"})
            states += action(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
    QString cell(int row, int column) const
    {
        // A QTableWidget has no item for a cell that was never filled; such a cell reads as empty
        // text.
        const QTableWidgetItem *item = page->oGetGrid()->item(row, column);
        return item ? item->text() : QString();
    }

    void SetUp() override
    {
        StructureProject::SetUp();
        // A fatal failure in the base SetUp returns only from there; without this check the unit
        // would be sought in a project that did not open.
        if (HasFatalFailure())
            return;
        unit = coolingUnit(QStringLiteral("Kältemaschine"));
        ASSERT_NE(unit, nullptr);
    }
    void TearDown() override
    {
        // The page goes while the project its pump belongs to is still open; the base closes up
        // after that.
        hide();
        StructureProject::TearDown();
    }

    // A member of the fixture, so it still exists while TearDown hides the page hosted in it.
    QWidget tab;
    TQDGUCooling *unit = nullptr;
    TKXBusinessObject *pumps = nullptr;
    TFrameCircu51CircuitPump *page = nullptr;
};

TEST_F(PumpPages, WithoutAPumpOnlyNewIsOfferedAndTheControlsAreClosedAndReset)
{
    // Both lists have to pass the same checks in the same tab, which is why the loop hides one
    // page before it shows the next.
    for (const char *listClass : {"TQDCircuitPumpsPrimaryCircuit", "TQDCircuitPumpsReCooling"}) {
        SCOPED_TRACE(listClass);
        ASSERT_NE(show(listClass), nullptr);
        EXPECT_EQ(page->parentWidget(), &tab);
        EXPECT_EQ(commands(), "100");
        EXPECT_EQ(page->oGetGrid()->rowCount(), 0);
        EXPECT_EQ(page->oGetGrid()->columnCount(), 2);
        for (const char *name : {"AdvEdit_aBezeichnungPumpe", "CheckBox_bP_Pump", "CheckBox_bdeltap_KT", "AdvEdit_ndeltap_KT",
                                 "AdvComboBox_enumPumpCoolingTower", "AdvEdit_nc_cl", "CheckBox_bExistingBuilding",
                                 "AdvComboBox_enumOperationModePumps", "CheckBox_bL_max"})
            EXPECT_FALSE(field<QWidget>(name)->isEnabled()) << name;
        for (const char *name : {"CheckBox_bP_Pump", "CheckBox_bR", "CheckBox_bdeltap_WUe", "CheckBox_bL_max", "CheckBox_bAdoptGeometry"})
            EXPECT_TRUE(box(name)->isChecked()) << name;
        for (const char *name : {"CheckBox_bHydraulicBalance", "CheckBox_bOverflowValue", "CheckBox_bExistingBuilding"})
            EXPECT_FALSE(box(name)->isChecked()) << name;
        // The texts carry the decimal comma, so these comparisons depend on number formatting as
        // well as on the reset value.
        for (const char *name : {"AdvEdit_nP_Pump", "AdvEdit_nc_cl", "AdvEdit_nDistance", "AdvEdit_ndeltap_KT"})
            EXPECT_EQ(edit(name)->text(), "0,00") << name;
        EXPECT_EQ(edit("AdvEdit_aBezeichnungPumpe")->text(), "");
        EXPECT_EQ(box("CheckBox_bPumpControled")->text(), "Pumpe geregelt");
        hide();
    }
}

TEST_F(PumpPages, NewShowsTheOnePumpAndDeletingItOffersNewAgain)
{
    ASSERT_NE(show("TQDCircuitPumpsPrimaryCircuit"), nullptr);
    action("Action_PumpInsert")->trigger();
    ASSERT_NE(qobject_cast<TQDCircuitPumpPrimaryCircuit *>(pump()), nullptr);
    // One pump fills the list: New closes, and as the new pump has no open edit, Save is closed
    // too.
    EXPECT_EQ(commands(), "001");
    ASSERT_EQ(page->oGetGrid()->rowCount(), 1);
    EXPECT_EQ(page->oGetGrid()->currentRow(), 0);
    EXPECT_EQ(cell(0, 1), pump()->GetaName());
    EXPECT_EQ(edit("AdvEdit_aBezeichnungPumpe")->text(), pump()->GetaName());
    EXPECT_TRUE(edit("AdvEdit_aBezeichnungPumpe")->isEnabled());
    EXPECT_TRUE(box("CheckBox_bExistingBuilding")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_enumPumpCoolingTower")->isEnabled());
    EXPECT_GT(combo("AdvComboBox_enumOperationModePumps")->count(), 0);
    // The pump brings its own value here, where the page without a pump showed "0,00".
    EXPECT_EQ(edit("AdvEdit_nc_cl")->text(), "4,18");

    // Leaving the length's box writes it and ends the edit: nothing left to save, the pump deletable.
    user::enter(box("CheckBox_bL_max"));
    // Unticking the box opens the length's own field, and the pump already has the new value
    // before the box is left.
    box("CheckBox_bL_max")->click();
    EXPECT_FALSE(pump()->GetbL_Max());
    EXPECT_TRUE(edit("AdvEdit_nL_max")->isEnabled());
    user::leave(box("CheckBox_bL_max"));
    EXPECT_EQ(commands(), "001");

    // Below a chiller the distance follows the standard length.
    EXPECT_FALSE(edit("AdvEdit_nDistance")->isEnabled());
    box("CheckBox_bL_max")->click();
    user::leave(box("CheckBox_bL_max"));
    EXPECT_TRUE(pump()->GetbL_Max());
    EXPECT_TRUE(edit("AdvEdit_nDistance")->isEnabled());

    // The answer is laid ready before the trigger, since the question is asked and answered while
    // trigger() runs. With No the pump and the commands stay as they were.
    dialogs.answer(KXModalResult::No);
    action("Action_PumpDelete")->trigger();
    EXPECT_NE(pump(), nullptr);
    EXPECT_EQ(commands(), "001");

    dialogs.answer(KXModalResult::Yes);
    action("Action_PumpDelete")->trigger();
    EXPECT_EQ(pump(), nullptr);
    EXPECT_EQ(commands(), "100");
    EXPECT_EQ(page->oGetGrid()->rowCount(), 0);
    EXPECT_FALSE(edit("AdvEdit_aBezeichnungPumpe")->isEnabled());
    EXPECT_FALSE(box("CheckBox_bP_Pump")->isEnabled());
    // The box was ticked by the reset and not by a pump, as in the first test.
    EXPECT_TRUE(box("CheckBox_bL_max")->isChecked());
}

TEST_F(PumpPages, TheReCoolingKindShowsOrHidesItsCircuitAndSilencerAndSurvivesReopen)
{
    ASSERT_NE(show("TQDCircuitPumpsReCooling"), nullptr);
    action("Action_PumpInsert")->trigger();
    auto *reCooling = qobject_cast<TQDCircuitPumpReCooling *>(pump());
    ASSERT_NE(reCooling, nullptr);
    // Choosing 1 below proves something only if the new pump starts with 0.
    ASSERT_EQ(reCooling->GeteReCooling(), 0);
    const char *const lines[] = {"AdvComboBox_enumRecoolingCircuit", "Label_AdvComboBox_enumRecoolingCircuit",
                                 "AdvComboBox_enumAdditionalSilencer", "Label_AdvComboBox_enumAdditionalSilencer"};
    for (const char *name : lines)
        EXPECT_TRUE(visible(field<QWidget>(name))) << name;
    EXPECT_TRUE(combo("AdvComboBox_enumRecooling")->isEnabled());

    // The model has the choice at once too: the pump answers 1 before the box is left. Leaving it
    // then ends the edit ahead of the reopening.
    user::choose(combo("AdvComboBox_enumRecooling"), 1);
    // Hidden with the choice, before the list is left.
    for (const char *name : lines)
        EXPECT_FALSE(visible(field<QWidget>(name))) << name;
    EXPECT_EQ(reCooling->GeteReCooling(), 1);
    user::leave(combo("AdvComboBox_enumRecooling"));

    reopenUnit();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(show("TQDCircuitPumpsReCooling"), nullptr);
    // Fetched again because the pointer from before belongs to the project that was closed.
    reCooling = qobject_cast<TQDCircuitPumpReCooling *>(pump());
    ASSERT_NE(reCooling, nullptr);
    EXPECT_EQ(reCooling->GeteReCooling(), 1);
    EXPECT_EQ(combo("AdvComboBox_enumRecooling")->currentData().toInt(), 1);
    for (const char *name : lines)
        EXPECT_FALSE(visible(field<QWidget>(name))) << name;

    // The way back is tried on the reopened page, whose lines started out hidden.
    user::choose(combo("AdvComboBox_enumRecooling"), 0);
    for (const char *name : lines)
        EXPECT_TRUE(visible(field<QWidget>(name))) << name;
}

TEST_F(PumpPages, ARenamedPumpKeepsItsNameAndTheGridShowsItAtTheNextShow)
{
    ASSERT_NE(show("TQDCircuitPumpsPrimaryCircuit"), nullptr);
    action("Action_PumpInsert")->trigger();
    ASSERT_NE(pump(), nullptr);
    // Typing alone opens the edit, so Save is the one command offered; leaving the box writes the
    // name and brings "001" back.
    user::typeInto(edit("AdvEdit_aBezeichnungPumpe"), QStringLiteral("Primärpumpe"));
    EXPECT_EQ(commands(), "010");
    user::leave(edit("AdvEdit_aBezeichnungPumpe"));
    EXPECT_EQ(pump()->GetaName(), "Primärpumpe");
    EXPECT_EQ(commands(), "001");

    // The grid is read after a fresh show, so the test makes no demand on its cell right after the
    // rename.
    hide();
    ASSERT_NE(show("TQDCircuitPumpsPrimaryCircuit"), nullptr);
    EXPECT_EQ(cell(0, 1), "Primärpumpe");
    EXPECT_EQ(edit("AdvEdit_aBezeichnungPumpe")->text(), "Primärpumpe");
}

} // namespace
