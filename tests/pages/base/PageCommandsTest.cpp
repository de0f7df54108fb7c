#include "PageCommands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

using namespace PageCommands;

// The bar's own buttons, without the extension button every tool bar has.
QList<QToolButton *> buttonsOf(const QToolBar *bar)
{
    QList<QToolButton *> buttons;
    for (QToolButton *button : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (!button->objectName().startsWith(QLatin1String("qt_")))
            buttons.append(button);
    return buttons;
}

// Every item that saves, as the user reaches it: the page's popup item and a second menu's item.
TEST(SaveCommand, ItsPopupItemsFollowTheActionsEnabledStateAndTriggerItOnlyWhileEnabled)
{
    QWidget page;
    const SaveCommand save = oNewSaveCommand(&page, QStringLiteral("Action_Post"));
    ASSERT_NE(save.action, nullptr);
    EXPECT_EQ(save.action->parent(), &page);
    EXPECT_EQ(save.action->objectName(), "Action_Post");
    EXPECT_EQ(save.popup->objectName(), "AdvPopupMenuPopup");
    EXPECT_EQ(save.popup->actions(), QList<QAction *>{save.item});
    EXPECT_EQ(page.findChild<QAction *>("mnItemPost"), save.item);
    EXPECT_EQ(save.item->text(), "Speichern");
    auto *second = new QMenu(&page);
    QAction *secondItem = oAddSaveItem(second, save.action, QStringLiteral("mnItem_PostSecond"));
    EXPECT_EQ(secondItem->text(), "Speichern");
    int saved = 0;
    QObject::connect(save.action, &QAction::triggered, [&saved] { ++saved; });

    const struct
    {
        bool enabled;
        int saves;
    } cases[] = {{false, 0}, {true, 1}, {false, 0}, {true, 1}};
    for (const auto &c : cases) {
        save.action->setEnabled(c.enabled);
        for (QAction *item : {save.item, secondItem}) {
            EXPECT_EQ(item->isEnabled(), c.enabled) << item->objectName().toStdString();
            saved = 0;
            item->trigger();
            EXPECT_EQ(saved, c.saves) << item->objectName().toStdString();
        }
    }
    // A translated caption of the action leaves the items' own captions alone.
    save.action->setText(QStringLiteral("Save"));
    EXPECT_EQ(save.item->text(), "Speichern");
}

TEST(SaveCommand, AnItemAddedWhileTheActionIsEnabledStartsEnabled)
{
    QWidget page;
    const SaveCommand save = oNewSaveCommand(&page, QStringLiteral("Action_Post"));
    EXPECT_FALSE(save.action->isEnabled());
    EXPECT_FALSE(save.item->isEnabled());
    save.action->setEnabled(true);
    QMenu menu;
    EXPECT_TRUE(oAddSaveItem(&menu, save.action, QStringLiteral("mnItem_Late"))->isEnabled());
}

TEST(ToolBar, ButtonsShowTheirCommandsInOrderAndTheMenuButtonOpensTheMenu)
{
    const struct
    {
        MenuOpens opens;
        bool attached;
    } cases[] = {{MenuOpens::BelowButton, true}, {MenuOpens::AtPointer, false}};
    for (const auto &c : cases) {
        QWidget tab;
        auto *insert = new QAction(QStringLiteral("Neu"), &tab);
        auto *post = new QAction(QStringLiteral("Speichern"), &tab);
        auto *menu = new QMenu(&tab);
        menu->addAction(QStringLiteral("Neu"));
        QToolBar *bar = oNewToolBar(&tab, QStringLiteral("AdvToolBar_Tab"),
                                    {{QStringLiteral("Button_Insert"), insert}, {QStringLiteral("Button_Post"), post}},
                                    QStringLiteral("Button_Menu"), menu, c.opens);
        EXPECT_EQ(bar->parent(), &tab);
        EXPECT_EQ(bar->objectName(), "AdvToolBar_Tab");
        const QList<QToolButton *> buttons = buttonsOf(bar);
        QStringList names;
        for (QToolButton *button : buttons) {
            names.append(button->objectName());
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
        }
        EXPECT_EQ(names, QStringList({"Button_Insert", "Button_Post", "Button_Menu"}));
        EXPECT_EQ(bar->findChild<QToolButton *>("Button_Post")->defaultAction(), post);
        post->setEnabled(false);
        EXPECT_FALSE(bar->findChild<QToolButton *>("Button_Post")->isEnabled());

        auto *menuButton = bar->findChild<QToolButton *>("Button_Menu");
        EXPECT_EQ(menuButton->text(), "Menü");
        if (c.attached) {
            EXPECT_EQ(menuButton->menu(), menu);
            EXPECT_EQ(menuButton->popupMode(), QToolButton::InstantPopup);
        } else {
            EXPECT_EQ(menuButton->menu(), nullptr);
            tab.show();
            menuButton->click();
            EXPECT_TRUE(menu->isVisible());
            menu->hide();
        }
    }
}

TEST(ToolBar, WithoutCommandsItHoldsTheMenuButtonAlone)
{
    QWidget tab;
    QMenu menu;
    QToolBar *bar = oNewToolBar(&tab, QStringLiteral("AdvToolBar_Ground"), {}, QStringLiteral("Button_Menu"), &menu);
    const QList<QToolButton *> buttons = buttonsOf(bar);
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->menu(), &menu);
}

// What the user does to a field counts as an edit; what the program sets does not.
TEST(UserEdits, EveryKindOfFieldReportsTheUsersEditsAndNoneOfTheProgramsChanges)
{
    QWidget page;
    auto *edit = new QLineEdit(&page);
    auto *combo = new QComboBox(&page);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto *box = new QCheckBox(&page);
    auto *radio = new QRadioButton(&page);
    auto *label = new QLabel(&page);
    struct Filter : QObject
    {
        int heard = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            heard += event->type() == QEvent::FocusOut;
            return false;
        }
    } filter;
    int edits = 0;
    pConnectUserEdits({edit, combo, box, radio, label}, &page, [&edits] { ++edits; }, &filter);

    edit->setText(QStringLiteral("1"));
    combo->setCurrentIndex(1);
    box->setChecked(true);
    radio->setChecked(true);
    EXPECT_EQ(edits, 0);

    emit edit->textEdited(QStringLiteral("12"));
    EXPECT_EQ(edits, 1);
    emit combo->activated(0);
    EXPECT_EQ(edits, 2);
    box->click();
    radio->click();
    EXPECT_EQ(edits, 4);

    // The filter hears each field being left, a label among them.
    for (QWidget *field : QList<QWidget *>{edit, combo, box, radio, label}) {
        QFocusEvent left(QEvent::FocusOut);
        QCoreApplication::sendEvent(field, &left);
    }
    EXPECT_EQ(filter.heard, 5);
}

} // namespace
