#pragma once

class QAction;
class QMenu;
class QString;
class QToolBar;

namespace ToolBarMenus {

// A tool bar action that opens its menu: its button drops the menu down at a click, not only at its small
// arrow, so that the button does what its caption says. Answers the action.
QAction *oAddMenuAction(QToolBar *bar, const char *name, const QString &caption, QMenu *menu);

} // namespace ToolBarMenus
