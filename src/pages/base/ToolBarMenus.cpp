#include "ToolBarMenus.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace ToolBarMenus {

QAction *oAddMenuAction(QToolBar *bar, const char *name, const QString &caption, QMenu *menu)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setMenu(menu);
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
    return action;
}

} // namespace ToolBarMenus
