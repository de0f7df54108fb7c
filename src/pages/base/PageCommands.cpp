#include "PageCommands.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace PageCommands {

SaveCommand oNewSaveCommand(QWidget *page, const QString &actionName)
{
    auto *action = new QAction(QStringLiteral("Speichern"), page);
    action->setObjectName(actionName);
    action->setEnabled(false);
    auto *popup = new QMenu(page);
    popup->setObjectName(QStringLiteral("AdvPopupMenuPopup"));
    QAction *item = oAddSaveItem(popup, action, QStringLiteral("mnItemPost"));
    return {action, popup, item};
}

QAction *oAddSaveItem(QMenu *menu, QAction *save, const QString &itemName)
{
    QAction *item = menu->addAction(QStringLiteral("Speichern"));
    item->setObjectName(itemName);
    item->setEnabled(save->isEnabled());
    QObject::connect(item, &QAction::triggered, save, &QAction::trigger);
    // The item's own caption stays (it is translated by its own name); only the enabled state follows.
    QObject::connect(save, &QAction::changed, item, [save, item] { item->setEnabled(save->isEnabled()); });
    return item;
}

QToolBar *oNewToolBar(QWidget *tab, const QString &barName, const QList<CommandButton> &buttons, const QString &menuName,
                      QMenu *menu, MenuOpens opens)
{
    auto *bar = new QToolBar(tab);
    bar->setObjectName(barName);
    for (const CommandButton &command : buttons) {
        auto *button = new QToolButton(bar);
        button->setObjectName(command.name);
        button->setDefaultAction(command.action);
        button->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(button);
    }
    auto *menuButton = new QToolButton(bar);
    menuButton->setObjectName(menuName);
    menuButton->setText(QStringLiteral("Menü"));
    menuButton->setFocusPolicy(Qt::NoFocus);
    if (opens == MenuOpens::BelowButton) {
        menuButton->setMenu(menu);
        menuButton->setPopupMode(QToolButton::InstantPopup);
    } else {
        QObject::connect(menuButton, &QToolButton::clicked, menu, [menu] { menu->popup(QCursor::pos()); });
    }
    bar->addWidget(menuButton);
    return bar;
}

} // namespace PageCommands
