/*
 * Plays the user of the calculator windows and checks what reaches the owning zone or element. A
 * test asks the owner to show its calculator; the modal runner installed by run() catches the
 * window and hands it to the test's lambda, which adds rows and accepts or rejects. Once the
 * showing returns, the test reads the total and the formula from the owner, in some tests again
 * after reopening the project. The control helpers search the window that run() stored, so they
 * need a showing first. The last two tests need no project and check the adapters directly for
 * window reuse and English captions.
 */
#include "OpenProjectFixture.h"

#include "CalculatorList.h"
#include "CalculatorWindows.h"
#include "InMemoryLanguage.h"
#include "RequiredChild.h"
#include "TKXBAFormObject.h"
#include "TKXObjectFactory.h"
#include "TKXCalculatorRows.h"
#include "TQDConstructionElement.h"
#include "ClassIdentity.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

using namespace pagetest;

namespace {

// A row as the user enters it in the window.
struct Row
{
    int type;
    int count;
    QList<QString> sizes;
    QString note;
    QString formula;
};

// The opened project; a calculator window is driven while it is shown modally.
class CalculatorWindowTest : public OpenProject
{
protected:
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner(previous);
        OpenProject::TearDown();
    }
    // Runs the showing; the user's actions run while the window is open. Answers how often one was shown.
    int run(const std::function<void()> &show, const std::function<void(CalculatorWindow *)> &user)
    {
        // The runner takes the place of the modal loop, so show() comes back after the user's
        // actions have run. The counter lets a test prove that a window was really shown, since
        // otherwise the expectations inside the lambda would be skipped unnoticed.
        int shown = 0;
        previous = TKXBAFormObject::installModalRunner([&](PageView *view) {
            ++shown;
            window = dynamic_cast<CalculatorWindow *>(view);
            EXPECT_NE(window, nullptr);
            if (window)
                user(window);
            // The owner learns the outcome from this value: accept() in the lambda leads to Ok,
            // while reject() or a view of another kind leads to Cancel.
            return window && window->result() == QDialog::Accepted ? KXModalResult::Ok : KXModalResult::Cancel;
        });
        show();
        return shown;
    }
    template <class T = QWidget> T *control(const char *name) const { return requiredChild<T>(window, name); }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    // QLineEdit emits editingFinished on Return or loss of focus, not on setText, so leaving the
    // field has to be signalled by hand.
    static void leave(QLineEdit *edit) { emit edit->editingFinished(); }
    void enter(QLineEdit *field, const QString &text) const
    {
        field->setText(text);
        leave(field);
    }
    // Adds a row through the window's insert command and fills it in.
    void add(const Row &row) const
    {
        // The insert comes first because the fields below fill in the row it creates. The type
        // follows before the sizes, since it decides which fields apply.
        window->OnInsert();
        auto *type = control<QComboBox>("AdvComboBox_AuswahlForm");
        // The entry is looked up by its data, so the tests use type numbers and do not depend on
        // the order of the entries in the box.
        type->setCurrentIndex(type->findData(row.type));
        control<QSpinBox>("SpinEdit_Anzahl")->setValue(row.count);
        const char *values[] = {"AdvEdit_Wert1", "AdvEdit_Wert2", "AdvEdit_Wert3", "AdvEdit_Wert4"};
        // Sizes go into the fields from the first one on; fields without a size are left alone. A
        // row may give at most four sizes.
        for (int i = 0; i < row.sizes.size(); ++i)
            enter(edit(values[i]), row.sizes.at(i));
        if (!row.note.isEmpty())
            enter(edit("AdvEdit_Beschreibung"), row.note);
        if (!row.formula.isEmpty())
            enter(edit("AdvEdit_Formel"), row.formula);
    }
    void accept() const { control<QToolButton>("AdvToolBarButton_Save")->click(); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->oGetGrid()->item(row, column);
        // A cell without an item reads as empty text, so a missing cell shows up as a failed
        // comparison and not as a null access.
        return item ? item->text() : QString();
    }
    // The project's first element of exactly the element class.
    TQDConstructionElement *element(const QString &guid = QString()) const
    {
        // The cast also accepts subclasses, so the exact class is checked as well. An empty GUID
        // takes the first match; a given one finds the same element again after the project was
        // reopened. The result is null when nothing matches.
        for (TKXDataObject *object : context->objects())
            if (auto *found = qobject_cast<TQDConstructionElement *>(object);
                found && bIsExactlyA<TQDConstructionElement>(found) &&
                (guid.isEmpty() || found->GetaGUID() == guid))
                return found;
        return nullptr;
    }

    TKXBAFormObject::ModalRunner previous;
    CalculatorWindow *window = nullptr;
};

// Two rectangles of 2 by 3 give 12; together with the plain value 5 below, the lists built from
// these rows total 17.
const Row kRectangle{2, 2, {"2", "3"}, "Flur", {}};
const Row kValue{0, 1, {"5"}, {}, {}};

TEST_F(CalculatorWindowTest, AcceptingAZonesAreaListWritesTheNetFloorAreaAndTheJoinedFormula)
{
    TQDZone *zoneUnderTest = zone(0, 0);
    ASSERT_TRUE(zoneUnderTest);
    EXPECT_EQ(run([&] { zoneUnderTest->pShowAreaCalculator(); },
                  [&](CalculatorWindow *form) {
                      EXPECT_EQ(form->windowTitle(), "Kalkulator");
                      EXPECT_EQ(form->oGetGrid()->horizontalHeaderItem(3)->text(), "Einzelfläche [m²]");
                      add(kRectangle);
                      add(kValue);
                      EXPECT_EQ(control<QLabel>("Label_Gesamt")->text(), "Formen - gemeinsame Flache: 17 m²");
                      // The third column shows the area of a single piece: 6,00 and not 12,00,
                      // although the count is 2. The count enters in the total alone.
                      EXPECT_EQ(QStringList({cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
                                QStringList({"Rechteck", "2", "6,00", "Flur"}));
                      EXPECT_EQ(cell(1, 3), "5,00");
                      accept();
                  }),
              1);
    EXPECT_EQ(zoneUnderTest->GetnA_NGF(), TKXCurrency(17.0));
    EXPECT_EQ(zoneUnderTest->Geta_A_NGF_Formula(), "2 * (2 * 3) /*Flur*/  + (5)");

    // Closing without accepting leaves the zone as it is.
    run([&] { zoneUnderTest->pShowAreaCalculator(); }, [&](CalculatorWindow *form) {
        // The two rows accepted before are back. The third would raise the total to 22, so the 17
        // checked below proves that the rejected row was not written.
        EXPECT_EQ(form->oGetGrid()->rowCount(), 2);
        add(kValue);
        form->reject();
    });
    EXPECT_EQ(zoneUnderTest->GetnA_NGF(), TKXCurrency(17.0));
}

TEST_F(CalculatorWindowTest, AcceptingAnElementsAreaListWritesItsArea)
{
    TQDConstructionElement *wall = element();
    ASSERT_TRUE(wall);
    run([&] { wall->pShowAreaCalculator(); }, [&](CalculatorWindow *) {
        add(kRectangle);
        add(kValue);
        accept();
    });
    EXPECT_EQ(wall->GetnArea(), TKXCurrency(17.0));
    // An element keeps the joined formula as its shapes text, in the same form as a zone keeps it
    // for its net floor area.
    EXPECT_EQ(wall->GetaShapes(), "2 * (2 * 3) /*Flur*/  + (5)");
    EXPECT_TRUE(wall->bHasAreaCalculatorRows());
}

TEST_F(CalculatorWindowTest, EachVolumeListWritesItsOwnVolumeAndOtherOwnersNothing)
{
    TQDZone *zoneUnderTest = zone(0, 0);
    ASSERT_TRUE(zoneUnderTest);
    zoneUnderTest->SetbExactNettoVolume(true);
    // The gross volume is remembered to show that accepting the net list leaves it untouched.
    const TKXCurrency gross = zoneUnderTest->GetnV_e();
    run([&] { zoneUnderTest->pShowVolumeCalculator(zoneUnderTest->oGetNetVolumeCalculator()); },
        [&](CalculatorWindow *form) {
            EXPECT_EQ(form->objectName(), "FormVolumeCalculator");
            EXPECT_EQ(form->oGetGrid()->horizontalHeaderItem(3)->text(), "Einzelvolumen [m³]");
            add({2, 1, {"2", "3", "4"}, {}, {}});
            add({3, 1, {"3", "4", "5", "2"}, {}, {}});
            // Among volumes type 1 is the formula row, while among areas it is type 6. The count
            // of -1 subtracts it: 24 + 12 - 25 = 11.
            add({1, -1, {}, {}, "10*2,5"});
            // The single volume stays positive at 25,00, because the sign belongs to the count.
            EXPECT_EQ(QStringList({cell(0, 3), cell(1, 3), cell(2, 3)}), QStringList({"24,00", "12,00", "25,00"}));
            EXPECT_EQ(control<QLabel>("Label_Gesamt")->text(), "Formen - Gesamtvolumen: 11 m³");
            accept();
        });
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(11.0));
    EXPECT_EQ(zoneUnderTest->GetnV_e(), gross);

    run([&] { zoneUnderTest->pShowVolumeCalculator(zoneUnderTest->oGetGrossVolumeCalculator()); },
        [&](CalculatorWindow *) {
            // Now the other way round: 750 must arrive as the gross volume while the net volume
            // stays 11.
            add({0, 1, {"750"}, {}, {}});
            accept();
        });
    EXPECT_EQ(zoneUnderTest->GetnV_e(), TKXCurrency(750.0));
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(11.0));

    // A volume list of an element has no volume to take its total.
    TQDConstructionElement *wall = element();
    ASSERT_TRUE(wall);
    const TKXCurrency area = wall->GetnArea();
    // The list is created directly under the element, as the element's own calculator handles
    // areas.
    TKXBusinessObject *foreign = CalculatorLists::oGetOrCreate(wall, "TKXVolumes", CalculatorLists::NetVolumeNode);
    ASSERT_TRUE(foreign);
    // The window still opens and can be accepted, but the 99 must reach neither the element's area
    // nor the zone's volumes.
    EXPECT_EQ(run([&] { foreign->pShow(); }, [&](CalculatorWindow *) {
                  add({0, 1, {"99"}, {}, {}});
                  accept();
              }),
              1);
    EXPECT_EQ(wall->GetnArea(), area);
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(11.0));
    EXPECT_EQ(zoneUnderTest->GetnV_e(), TKXCurrency(750.0));
}

TEST_F(CalculatorWindowTest, AFailingFormulaShowsWhyUnderTheFormulaAndCountsNothing)
{
    TQDZone *zoneUnderTest = zone(0, 0);
    run([&] { zoneUnderTest->pShowAreaCalculator(); }, [&](CalculatorWindow *) {
        // The missing bracket makes the evaluation fail: the reason appears and the result falls
        // to zero.
        add({6, 1, {}, {}, "2*(3"});
        EXPECT_FALSE(control<QLabel>("Label_FormelFehler")->text().isEmpty());
        EXPECT_EQ(edit("AdvEdit_Ergebnis")->text(), "0,00");
        // Correcting the text in the same row must clear the old message and give 2,5 * 4 = 10.
        enter(edit("AdvEdit_Formel"), "2,5*4");
        EXPECT_TRUE(control<QLabel>("Label_FormelFehler")->text().isEmpty());
        EXPECT_EQ(edit("AdvEdit_Ergebnis")->text(), "10,00");
        // Failing again after a good result shows that the earlier 10 does not linger in the row
        // or in the total.
        enter(edit("AdvEdit_Formel"), "x+1");
        EXPECT_FALSE(control<QLabel>("Label_FormelFehler")->text().isEmpty());
        EXPECT_EQ(control<QLabel>("Label_Gesamt")->text(), "Formen - gemeinsame Flache: 0 m²");
        // A failing formula does not block accepting; the row simply counts as zero.
        accept();
    });
    EXPECT_EQ(zoneUnderTest->GetnA_NGF(), TKXCurrency());
}

TEST_F(CalculatorWindowTest, TheDetailsAreLaidOutByTypeAndTypingEntersTheEditingState)
{
    struct Case
    {
        int type;
        QStringList captions;
        QString firstUnit;
        bool formula;
    };
    const QList<Case> cases = {
        {0, {"Einzelfläche"}, "[m²]", false},
        {1, {"Durchmesser"}, "[m]", false},
        {4, {"erste Seite", "zweite Seite", "dritte Seite"}, "[m]", false},
        {5, {"erste Basis des Trapezes", "zweite Basis des Trapezes", "Höhe des Trapezes"}, "[m]", false},
        {6, {}, "[m]", true},
    };
    run([&] { zone(0, 0)->pShowAreaCalculator(); }, [&](CalculatorWindow *form) {
        // Without rows nothing can be entered.
        EXPECT_FALSE(control<QComboBox>("AdvComboBox_AuswahlForm")->isEnabled());
        for (const Case &c : cases) {
            // The rows stay in the list, so the row index matches the position in the table above;
            // the selection further down relies on that.
            add({c.type, 1, {}, {}, {}});
            QStringList shown;
            for (const char *name : {"Label_Wert1", "Label_Wert2", "Label_Wert3", "Label_Wert4"})
                if (!control<QLabel>(name)->isHidden())
                    shown.append(control<QLabel>(name)->text());
            EXPECT_EQ(shown, c.captions) << c.type;
            // The formula type has no captions, so its unit is not compared.
            if (!c.captions.isEmpty())
                EXPECT_EQ(control<QLabel>("Label_Einheit1")->text(), c.firstUnit) << c.type;
            EXPECT_EQ(edit("AdvEdit_Formel")->isEnabled(), c.formula) << c.type;
        }
        // Typing in a size: insert and delete wait until the field is left; the post button applies it.
        form->pSelectRow(1);
        QLineEdit *first = edit("AdvEdit_Wert1");
        first->setText("4");
        // setText does not emit textEdited, which Qt keeps for typing by the user. It is emitted
        // by hand because it is what starts the editing state.
        emit first->textEdited("4");
        EXPECT_TRUE(form->bEditing());
        EXPECT_FALSE(control<QToolButton>("AdvToolBarButton_Insert")->isEnabled());
        EXPECT_TRUE(control<QToolButton>("AdvToolBarButton_Post")->isEnabled());
        // Unlike the insert button, this menu action stays enabled during editing.
        EXPECT_TRUE(control<QAction>("mnItem_FormLoeschen")->isEnabled());
        control<QToolButton>("AdvToolBarButton_Post")->click();
        EXPECT_FALSE(form->bEditing());
        EXPECT_TRUE(control<QToolButton>("AdvToolBarButton_Insert")->isEnabled());
        // Posting has recalculated the row: 4^2 * pi / 4 = 12.566, shown with two decimals.
        EXPECT_EQ(cell(1, 3), "12,57");
        form->reject();
    });
}

TEST_F(CalculatorWindowTest, AVolumeRowDeletedAfterYesStaysDeletedAfterReopening)
{
    run([&] { zone(0, 0)->pShowVolumeCalculator(zone(0, 0)->oGetNetVolumeCalculator()); },
        [&](CalculatorWindow *form) {
            // The rows count 24, 2 * 5 = 10 and 2,5 * 4 = 10. Without the middle one the total is
            // 34.
            add({2, 1, {"2", "3", "4"}, "Halle", {}});
            add({0, 2, {"5"}, "Lager", {}});
            add({1, 1, {}, "Rest", "2,5*4"});
            // "Nein" keeps the row, "Ja" deletes it.
            form->pSelectRow(1);
            // The answer has to be set before OnDelete, which asks its question during the call.
            dialogs.answer(KXModalResult::No);
            form->OnDelete();
            EXPECT_EQ(form->oGetGrid()->rowCount(), 3);
            dialogs.answer(KXModalResult::Yes);
            // The row is not selected again: after the refusal it is still the current one, so
            // this call deletes the same row.
            form->OnDelete();
            EXPECT_EQ(form->oGetGrid()->rowCount(), 2);
            accept();
        });
    EXPECT_EQ(zone(0, 0)->GetnV(), TKXCurrency(34.0));
    reopen();
    // The zone and its list are fetched anew after reopening, since pointers from before belong to
    // the closed project.
    auto *list = qobject_cast<TKXVolumes *>(zone(0, 0)->oGetNetVolumeCalculator());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->children().size(), 2);
    auto *cuboid = qobject_cast<TKXVolume *>(list->children().at(0));
    // The formula row was entered third and has moved up to index 1, so the order of the remaining
    // rows is kept as well.
    auto *formula = qobject_cast<TKXVolume *>(list->children().at(1));
    ASSERT_TRUE(cuboid && formula);
    EXPECT_EQ(cuboid->GetaNotice(), "Halle");
    EXPECT_EQ(cuboid->GeteVolumeType(), 2);
    EXPECT_EQ(formula->GetaFormula(), "2,5*4");
    EXPECT_EQ(list->nGetVolume(), TKXCurrency(34.0));
    // The area list and the gross-volume list stay apart from it.
    EXPECT_FALSE(CalculatorLists::asList(zone(0, 0)->oGetAreaCalculator())->bHasRows());
}

TEST_F(CalculatorWindowTest, AZonesAndAnElementsListsReturnAfterReopening)
{
    TQDZone *zoneUnderTest = zone(0, 0);
    TQDConstructionElement *wall = element();
    ASSERT_TRUE(zoneUnderTest && wall);
    // The GUID is copied while the element still exists; after reopening it is the way back to the
    // same wall.
    const QString wallGuid = wall->GetaGUID();
    run([&] { zoneUnderTest->pShowAreaCalculator(); }, [&](CalculatorWindow *) {
        add(kRectangle);
        add(kValue);
        accept();
    });
    // This time the gross list is filled and the net list left empty, so a mix-up of the two on
    // loading would show below.
    run([&] { zoneUnderTest->pShowVolumeCalculator(zoneUnderTest->oGetGrossVolumeCalculator()); },
        [&](CalculatorWindow *) {
            add({2, 1, {"2", "3", "4"}, "Halle", {}});
            accept();
        });
    run([&] { wall->pShowAreaCalculator(); }, [&](CalculatorWindow *) {
        add(kValue);
        add({6, 1, {}, "Rest", "2,5*4"});
        accept();
    });
    reopen();
    zoneUnderTest = zone(0, 0);
    wall = element(wallGuid);
    ASSERT_TRUE(zoneUnderTest && wall);
    EXPECT_EQ(zoneUnderTest->Geta_A_NGF_Formula(), "2 * (2 * 3) /*Flur*/  + (5)");
    EXPECT_EQ(zoneUnderTest->GetnA_NGF(), TKXCurrency(17.0));
    // A single row is still put in brackets, and its note leaves a trailing space.
    EXPECT_EQ(CalculatorLists::asList(zoneUnderTest->oGetGrossVolumeCalculator())->strGetFormula(), "(2 * 3 * 4) /*Halle*/ ");
    EXPECT_EQ(zoneUnderTest->GetnV_e(), TKXCurrency(24.0));
    EXPECT_FALSE(CalculatorLists::asList(zoneUnderTest->oGetNetVolumeCalculator())->bHasRows());
    EXPECT_EQ(wall->GetaShapes(), "(5) + (2,5*4) /*Rest*/ ");
    // The plain value 5 and the formula's 10 make 15, so the formula row is evaluated after
    // loading too.
    EXPECT_EQ(wall->GetnArea(), TKXCurrency(15.0));
    // The reopened rows show in the window as they were entered.
    run([&] { wall->pShowAreaCalculator(); }, [&](CalculatorWindow *form) {
        EXPECT_EQ(form->oGetGrid()->rowCount(), 2);
        EXPECT_EQ(QStringList({cell(1, 1), cell(1, 3), cell(1, 4)}), QStringList({"Formel", "10,00", "Rest"}));
        form->reject();
    });
}

// The window is made once per adapter and kept between showings, unless the adapter frees it on hide.
TEST(CalculatorAdapters, TheWindowIsReusedUnlessFreedOnHide)
{
    // No project fixture is at work here, so the test registers the calculator classes itself.
    registerCalculatorClasses(ClassRegistry::instance());
    struct Case
    {
        const QMetaObject *adapter;
        const char *windowName;
    };
    for (const Case &c : {Case{&TBAShapeCalculatorModal::staticMetaObject, "FormShapeCalculator"},
                          Case{&TBAVolumeCalculatorModal::staticMetaObject, "FormVolumeCalculator"}}) {
        SCOPED_TRACE(c.windowName);
        QWidget owner;
        auto *factory = kxCreate<TKXObjectFactory>();
        factory->SetoDefaultPageControl(&owner);
        // This runner answers Ok at once, so pShow returns without any user action. The runner it
        // replaces is kept and put back at the end of the pass.
        const auto runner = TKXBAFormObject::installModalRunner([](PageView *) { return KXModalResult::Ok; });
        auto *calculator = static_cast<TKXBAFormObject *>(factory->pCreateAdapter(c.adapter));
        // The volume adapter is given an area list too; the test looks at the life of the window
        // and not at its rows.
        auto *list = factory->oCreate<TKXShapes>();
        calculator->pShow(list);
        PageView *first = calculator->oGetForm();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(static_cast<QWidget *>(first->pageObject())->windowTitle(), "Kalkulator");
        EXPECT_EQ(first->pageObject()->objectName(), c.windowName);
        calculator->pHide();
        calculator->pShow(list);
        // The same pointer after hiding and showing again proves that the window was kept.
        EXPECT_EQ(calculator->oGetForm(), first);
        calculator->SetbFreeOnHide(true);
        calculator->pHide();
        // With the flag set, hiding gives the window up, so the pointer in first must not be used
        // from here on.
        EXPECT_EQ(calculator->oGetForm(), nullptr);
        TKXBAFormObject::installModalRunner(runner);
        kxFree(factory);
    }
}

// In English both windows show the English texts of the language database.
TEST(CalculatorAdapters, InEnglishTheWindowsAreCaptionedInEnglish)
{
    registerCalculatorClasses(ClassRegistry::instance());
    // The language is declared outside the loop because it has to outlive the factories that use
    // it.
    InMemoryLanguage english(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 1);
    struct Case
    {
        const QMetaObject *adapter;
        const char *choice;
    };
    for (const Case &c : {Case{&TBAShapeCalculatorModal::staticMetaObject, "Choice of shape"},
                          Case{&TBAVolumeCalculatorModal::staticMetaObject, "Choice of volume"}}) {
        SCOPED_TRACE(c.choice);
        QWidget owner;
        // The factory gets its language on creation, before the adapter makes a window, so the
        // captions are English from the start.
        auto *factory = kxCreate<TKXObjectFactory>(nullptr, nullptr, english.language);
        factory->SetoDefaultPageControl(&owner);
        const auto runner = TKXBAFormObject::installModalRunner([](PageView *) { return KXModalResult::Ok; });
        auto *calculator = static_cast<TKXBAFormObject *>(factory->pCreateAdapter(c.adapter));
        auto *list = factory->oCreate<TKXShapes>();
        calculator->pShow(list);
        ASSERT_NE(calculator->oGetForm(), nullptr);
        auto *window = static_cast<QWidget *>(calculator->oGetForm()->pageObject());
        EXPECT_EQ(window->windowTitle(), "Calculator");
        EXPECT_EQ(window->findChild<QGroupBox *>("GroupBox_Berechnungsteil")->title(), "Calculation part (negative counts allowed)");
        EXPECT_EQ(window->findChild<QLabel *>("Label_SpinEdit_Anzahl")->text(), "Count");
        // This caption tells the two windows apart; the other texts checked here are shared, so
        // the volume window also says "Add shape".
        EXPECT_EQ(window->findChild<QLabel *>("Label_AdvComboBox_AuswahlForm")->text(), c.choice);
        EXPECT_EQ(window->findChild<QAction *>("mnItem_FormHinzufuegen")->text(), "Add shape");
        EXPECT_EQ(window->findChild<QToolButton *>("AdvToolBarButton_Insert")->text(), "Insert");
        calculator->pHide();
        TKXBAFormObject::installModalRunner(runner);
        kxFree(factory);
    }
}

} // namespace
