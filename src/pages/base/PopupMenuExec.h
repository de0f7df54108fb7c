#pragma once

#include "KXPopupMenu.h"

#include <QString>

class QWidget;

// Shows a context menu given as data at the cursor, modal: one action per item, named as the item, disabled
// where the item has no handler; the chosen item's handler runs.
void pExecPopupMenu(QWidget *owner, const KXPopupMenu &entries, const QString &menuName);
