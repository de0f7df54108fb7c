#include "TabCaptions.h"

#include <QTabWidget>

void elideTabCaptions(QTabWidget *tabs)
{
    tabs->setElideMode(Qt::ElideRight);
    tabs->setUsesScrollButtons(false);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabToolTip(i, tabs->tabText(i));
}
