// The form-like keys of the input pages on a shown window: Enter and Down move to the next field, Up to
// the previous one, where the control has no use of its own for them; Enter presses a button; the
// property grid's editors get Down; the modifier flags follow the keys.
#include "TKXBusinessObject.h"
#include "TKXPropertyTree.h"
#include "TmSysTas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Puts one column of ordinary Qt controls into a shown window, installs the key handler under
// test, and sends it key presses through Qt Test. Each test first places the focus with focusOn,
// sends a key, and then reads the result from the application's focus widget, the control's own
// state or the handler's flags. The order in which SetUp adds the controls is also their Tab
// order, and the expected neighbours rest on it. A test that needs more, such as a radio group, a
// dialog or a property grid, builds it on top of that.
class KeyNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        // The object name is what the case table later searches for and compares with. Adding to
        // the layout makes the window the parent, which puts the control at the end of the focus
        // chain and hands over its ownership.
        const auto add = [&](QWidget *w, const char *name) {
            w->setObjectName(QLatin1String(name));
            layout->addWidget(w);
            return w;
        };
        first = static_cast<QLineEdit *>(add(new QLineEdit, "first"));
        second = static_cast<QLineEdit *>(add(new QLineEdit, "second"));
        memo = static_cast<QPlainTextEdit *>(add(new QPlainTextEdit, "memo"));
        button = static_cast<QPushButton *>(add(new QPushButton(QStringLiteral("Übernehmen")), "button"));
        // A style may give push buttons a weaker focus policy. Strong focus makes the button a
        // stop in the Tab chain, so that it can lie between memo and combo.
        button->setFocusPolicy(Qt::StrongFocus);
        combo = static_cast<QComboBox *>(add(new QComboBox, "combo"));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        list = static_cast<QListWidget *>(add(new QListWidget, "list"));
        list->addItems({QStringLiteral("x"), QStringLiteral("y")});
        // A fixed starting row gives Down a known effect: row 0 becomes row 1.
        list->setCurrentRow(0);
        date = static_cast<QDateEdit *>(add(new QDateEdit(QDate(2024, 6, 15)), "date"));
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        last = static_cast<QLineEdit *>(add(new QLineEdit, "last"));
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        keys.pInstall();
        window->show();
        window->activateWindow();
        // Qt gives the keyboard focus only within the active window, so without this wait
        // focusWidget() could still be null. A fatal failure here keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Returns the widget that really has the focus after pending events, not the one asked for, so
    // that a caller can assert that the move succeeded.
    QWidget *focusOn(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return QApplication::focusWidget();
    }

    // Declared before the window and therefore destroyed after it: the handler outlives the
    // controls whose keys it handles.
    TmSysTas keys;
    std::unique_ptr<QWidget> window;
    // These pointers own nothing. The controls belong to the window as its children and go with
    // it.
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    QPlainTextEdit *memo = nullptr;
    QPushButton *button = nullptr;
    QComboBox *combo = nullptr;
    QListWidget *list = nullptr;
    QDateEdit *date = nullptr;
    QLineEdit *last = nullptr;
    // Counts the button's clicked signals. Each test gets a fresh fixture, so it starts at 0.
    int clicks = 0;
};

// All cases run on the same controls, so their effects add up and the order of the rows matters
// for the values checked at the end.
TEST_F(KeyNavigation, KeysMoveBetweenFieldsWhereTheControlHasNoUseForThem)
{
    struct Case
    {
        const char *from;
        // Return and the keypad's Enter are different key codes in Qt. The keypad one also carries
        // KeypadModifier, which must not count as a held modifier.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *focusAfter;
    };
    const Case cases[] = {
        {"first", Qt::Key_Return, Qt::NoModifier, "second"},
        {"first", Qt::Key_Enter, Qt::KeypadModifier, "second"},
        {"first", Qt::Key_Down, Qt::NoModifier, "second"},
        {"second", Qt::Key_Up, Qt::NoModifier, "first"},
        {"button", Qt::Key_Down, Qt::NoModifier, "combo"},
        {"button", Qt::Key_Up, Qt::NoModifier, "memo"},
        // Changed by nothing: a modifier is held, or the control uses the key itself.
        {"first", Qt::Key_Return, Qt::ShiftModifier, "first"},
        {"first", Qt::Key_Down, Qt::ControlModifier, "first"},
        {"second", Qt::Key_Up, Qt::AltModifier, "second"},
        {"memo", Qt::Key_Return, Qt::NoModifier, "memo"},
        {"memo", Qt::Key_Up, Qt::NoModifier, "memo"},
        {"combo", Qt::Key_Return, Qt::NoModifier, "combo"},
        {"combo", Qt::Key_Down, Qt::NoModifier, "combo"},
        {"list", Qt::Key_Down, Qt::NoModifier, "list"},
        {"list", Qt::Key_Return, Qt::NoModifier, "list"},
        // A date (or number) field steps the part under its cursor with the arrows; Enter moves on.
        {"date", Qt::Key_Up, Qt::NoModifier, "date"},
        {"date", Qt::Key_Up, Qt::NoModifier, "date"},
        {"date", Qt::Key_Down, Qt::NoModifier, "date"},
        {"date", Qt::Key_Return, Qt::NoModifier, "last"},
    };
    for (const Case &c : cases) {
        auto *from = window->findChild<QWidget *>(QLatin1String(c.from));
        ASSERT_EQ(focusOn(from), from) << c.from;
        QTest::keyClick(from, c.key, c.modifiers);
        QApplication::processEvents();
        // Stops here if the focus was lost altogether, since the next line dereferences the focus
        // widget.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focusAfter))
            << c.from << " key " << c.key << " modifiers " << int(c.modifiers);
    }
    // The controls that kept their keys used them.
    EXPECT_EQ(list->currentRow(), 1);
    // Filling an empty combo box selects index 0. The one Down leads to 1, and the Return before
    // it changed nothing.
    EXPECT_EQ(combo->currentIndex(), 1);
    // The cursor starts in the day part of 15.06.2024: Up gives 16, Up gives 17, Down gives 16.
    // The closing Return leaves the value alone.
    EXPECT_EQ(date->date(), QDate(2024, 6, 16));
}

// The arrows choose among the radio buttons of a group, which the Tab key passes by; at the group's ends
// they move on to the neighbouring fields as everywhere.
TEST_F(KeyNavigation, TheArrowsChooseWithinARadioGroupAndLeaveItAtItsEnds)
{
    auto *group = new QGroupBox(window.get());
    auto *rows = new QVBoxLayout(group);
    auto *choices = new QButtonGroup(group);
    QRadioButton *radios[3];
    for (int i = 0; i < 3; ++i) {
        radios[i] = new QRadioButton(QStringLiteral("Wahl %1").arg(i), group);
        rows->addWidget(radios[i]);
        choices->addButton(radios[i]);
    }
    radios[1]->setEnabled(false);   // a disabled choice is passed over
    radios[0]->setChecked(true);
    // Added behind "last", so that this field is the neighbour reached by going up from the first
    // radio button.
    window->layout()->addWidget(group);
    // A layout shows a widget added to an already visible window only through a queued call. Until
    // that has run, the radio buttons are hidden and cannot take the focus.
    QApplication::processEvents();

    ASSERT_EQ(focusOn(radios[0]), radios[0]);
    QTest::keyClick(radios[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), radios[2]);
    EXPECT_TRUE(radios[2]->isChecked());
    QTest::keyClick(radios[2], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), radios[0]);
    EXPECT_TRUE(radios[0]->isChecked());
    // The first choice has no enabled one above it, so Up leaves the group. Leaving moves only the
    // focus; the choice stays checked.
    QTest::keyClick(radios[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_TRUE(radios[0]->isChecked());
}

// The context help waits for a click; Escape gives it up and the help cursor goes, and the next click is
// the control's own again.
TEST_F(KeyNavigation, EscapeGivesUpTheContextHelpThatWaitsForItsClick)
{
    int answered = 0;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    keys.pAwaitContextClick([&](const QPoint &) { ++answered; });
    ASSERT_EQ(focusOn(first), first);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(keys.bAwaitingContextClick());
    // A null pointer means that the stack of override cursors is empty, so the one set above was
    // taken back by the Escape handling.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // One click proves two things: the waiting callback is no longer called, and the button
    // receives the click itself.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyNavigation, EnterInAMemoBreaksTheLineAndEnterOnAButtonPressesIt)
{
    focusOn(memo);
    QTest::keyClicks(memo, QStringLiteral("Zeile"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("zwei"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Zeile\nzwei"));

    focusOn(first);
    QTest::keyClicks(first, QStringLiteral("abc"));
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::focusWidget(), second);

    // Outside a dialog a push button is not auto-default, so QPushButton's own Enter handling does
    // not apply here. The focus has to stay on the button after the press.
    focusOn(button);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), button);
    // Disabling the button takes the focus from it, so Return goes to the window itself. The count
    // staying at 1 shows that no second press came of it.
    button->setEnabled(false);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyNavigation, ModifierFlagsFollowTheKeysAndAltGrLeavesNone)
{
    focusOn(first);
    QTest::keyPress(first, Qt::Key_Shift);
    QTest::keyPress(first, Qt::Key_Control, Qt::ShiftModifier);
    EXPECT_TRUE(keys.bShiftHeld());
    EXPECT_TRUE(keys.bCtrlHeld());
    EXPECT_TRUE(keys.bSupportKeysHeld());
    QTest::keyRelease(first, Qt::Key_Control, Qt::ShiftModifier);
    // Shift is still down at this point, so Shift alone does not make this flag true.
    EXPECT_FALSE(keys.bSupportKeysHeld());
    QTest::keyRelease(first, Qt::Key_Shift);
    EXPECT_FALSE(keys.bShiftHeld());

    // AltGr as Ctrl and Alt pressed together, or as its own key: letting go of Alt clears both.
    QTest::keyPress(first, Qt::Key_Control);
    QTest::keyPress(first, Qt::Key_Alt, Qt::ControlModifier);
    EXPECT_TRUE(keys.bCtrlHeld() && keys.bAltHeld());
    // No release of Ctrl is ever sent; the release of Alt has to clear the Ctrl flag as well.
    QTest::keyRelease(first, Qt::Key_Alt, Qt::ControlModifier);
    EXPECT_FALSE(keys.bCtrlHeld() || keys.bAltHeld() || keys.bShiftHeld());
    // Qt Test types no AltGr: the events as the desktop delivers them.
    QKeyEvent altGrDown(QEvent::KeyPress, Qt::Key_AltGr, Qt::GroupSwitchModifier);
    // sendEvent delivers synchronously, so the flag can be read on the next line without
    // processing events.
    QApplication::sendEvent(first, &altGrDown);
    EXPECT_TRUE(keys.bAltHeld());
    QKeyEvent altGrUp(QEvent::KeyRelease, Qt::Key_AltGr, Qt::NoModifier);
    QApplication::sendEvent(first, &altGrUp);
    EXPECT_FALSE(keys.bCtrlHeld() || keys.bAltHeld() || keys.bShiftHeld());
}

TEST_F(KeyNavigation, RemovedFromTheApplicationTheKeysAreTheControlsOwn)
{
    // Takes back the installation done in SetUp. The same Return on the same field moved to
    // "second" in the case table; a plain QLineEdit keeps the focus.
    keys.pRemove();
    focusOn(first);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(KeyNavigation, InADialogWithADefaultButtonEnterConfirms)
{
    for (bool withDefault : {true, false}) {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *name = new QLineEdit(&dialog);
        auto *other = new QLineEdit(&dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        layout->addWidget(name);
        layout->addWidget(other);
        layout->addWidget(ok);
        ok->setDefault(withDefault);
        // Push buttons in a dialog are auto-default from the start, and QDialog makes such a
        // button the default when it is shown. Clearing only the default flag would still let
        // Enter confirm.
        ok->setAutoDefault(withDefault);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name->setFocus();
        QApplication::processEvents();
        QTest::keyClick(name, Qt::Key_Return);
        // The result is Rejected until accept() runs, so in the second round this value means that
        // the button was not pressed.
        EXPECT_EQ(dialog.result(), withDefault ? QDialog::Accepted : QDialog::Rejected);
        if (!withDefault)
            EXPECT_EQ(QApplication::focusWidget(), other);
    }
}

// The property grid on the same window: its editors are named "INTREE".
TEST_F(KeyNavigation, InThePropertyGridEnterAndDownMoveToTheNextRow)
{
    auto *container = kxCreate<TKXBusinessObject>();
    QList<TKXBusinessObject *> rows;
    for (const char *name : {"Wand", "Dach", "Boden"}) {
        auto *row = kxCreate<TKXBusinessObject>();
        row->SetaName(QLatin1String(name));
        container->pAddChild(row);
        rows.append(row);
    }
    auto *tree = new TKXPropertyTree(window.get());
    window->layout()->addWidget(tree);
    tree->oAddColumn(QStringLiteral("Name"), QStringLiteral("aName"), 2, true, 150);
    tree->oAddColumn(QStringLiteral("Wert"), QStringLiteral("aName"), 2);
    tree->SetoContainerObject(container);
    tree->setFocus();
    tree->setCurrentIndex(tree->model()->index(0, 0));
    QApplication::processEvents();
    const auto openEditor = [tree]() -> QWidget * {
        // Hidden editors are skipped, so one that may remain from an earlier row is not taken for
        // the current one. For the same reason the editor is looked up again after each move.
        for (QWidget *editor : tree->viewport()->findChildren<QWidget *>(QStringLiteral("INTREE")))
            if (editor->isVisible())
                return editor;
        return nullptr;
    };
    QWidget *editor = openEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(tree->currentIndex().row(), 1);
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tree->currentIndex().row(), 2);
    // Up is the grid's own: back one row.
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(tree->currentIndex().row(), 1);
    // The focus may lie on the new row's editor or on the grid, but must not have gone to the
    // field before the grid.
    EXPECT_TRUE(tree->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == tree);

    // The grid goes first because it was given the container; then the rows are freed from last to
    // first, and the container that holds them comes last.
    delete tree;
    for (qsizetype k = rows.size() - 1; k >= 0; --k)
        kxFree(rows[k]);
    kxFree(container);
}

} // namespace
