#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;
class QToolBar;
class QWidget;

// The commands the input pages build alike: the save command with its popup item, and a tab's tool bar
// of command buttons and a menu button.
namespace PageCommands {

// The page's save command: the action "Speichern" (named actionName, owned by the page, disabled until the
// user edits and again once the project is saved) and the page's popup menu "AdvPopupMenuPopup" whose item "mnItemPost" triggers it. The page
// connects the action to its saving and switches the action alone: the item follows its enabled state.
struct SaveCommand
{
    QAction *action;
    QMenu *popup;
    QAction *item;
};
SaveCommand oNewSaveCommand(QWidget *page, const QString &actionName);

// Adds an item "Speichern" named itemName to the menu: it triggers the save action and is enabled
// whenever the action is (a second menu of the page that saves too).
QAction *oAddSaveItem(QMenu *menu, QAction *save, const QString &itemName);

// Calls changed on every edit the user makes in one of the fields: typing in an edit, choosing in a combo
// box, clicking a check box or radio button (changes made by the program call nothing). With a filter, the
// filter is installed on each field, so that the page hears a field being left.
void pConnectUserEdits(const QList<QWidget *> &fields, QObject *context, const std::function<void()> &changed,
                       QObject *filter = nullptr);

// A button of a tab's tool bar that shows and triggers its action.
struct CommandButton
{
    QString name;
    QAction *action;
};

// How a menu button opens its menu: attached to the button, below it; or as a popup at the mouse
// pointer on the click, which leaves the button without a menu of its own.
enum class MenuOpens : quint8 { BelowButton, AtPointer };

// A tab's tool bar named barName: a button per command, then the button "Menü" named menuName that opens
// the menu. None of the buttons takes the focus, so a field being edited keeps it until a command runs.
QToolBar *oNewToolBar(QWidget *tab, const QString &barName, const QList<CommandButton> &buttons, const QString &menuName,
                      QMenu *menu, MenuOpens opens = MenuOpens::BelowButton);

} // namespace PageCommands
