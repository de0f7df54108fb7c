#include "PopupMenuExec.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

void pExecPopupMenu(QWidget *owner, const KXPopupMenu &entries, const QString &menuName)
{
    QMenu menu(owner);
    menu.setObjectName(menuName);
    for (const KXPopupMenuItem &entry : entries.items()) {
        QAction *action = menu.addAction(entry.caption);
        action->setObjectName(entry.name);
        action->setEnabled(bool(entry.handler));
        if (entry.handler)
            QObject::connect(action, &QAction::triggered, owner, entry.handler);
    }
    menu.exec(QCursor::pos());
}
