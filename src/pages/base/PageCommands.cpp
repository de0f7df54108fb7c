#include "PageCommands.h"

#include "ProjectSavedNotice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace PageCommands {

SaveCommand oNewSaveCommand(QWidget *page, const QString &actionName)
{
    auto *action = new QAction(QStringLiteral("Speichern"), page);
    action->setObjectName(actionName);
    action->setEnabled(false);
    // Saving the project writes the page's edits first (its fields are left), whichever road it took: the
    // page's own command has nothing left to do then.
    QObject::connect(ProjectSavedNotice::instance(), &ProjectSavedNotice::saved, action,
                     [action] { action->setEnabled(false); });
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

void pConnectUserEdits(const QList<QWidget *> &fields, QObject *context, const std::function<void()> &changed,
                       QObject *filter)
{
    for (QWidget *field : fields) {
        if (filter)
            field->installEventFilter(filter);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            QObject::connect(edit, &QLineEdit::textEdited, context, changed);
        else if (auto *combo = qobject_cast<QComboBox *>(field))
            QObject::connect(combo, &QComboBox::activated, context, changed);
        else if (qobject_cast<QCheckBox *>(field) || qobject_cast<QRadioButton *>(field))
            QObject::connect(static_cast<QAbstractButton *>(field), &QAbstractButton::clicked, context, changed);
    }
}

} // namespace PageCommands
