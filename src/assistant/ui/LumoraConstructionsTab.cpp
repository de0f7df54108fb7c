#include "LumoraConstructionsTab.h"

LumoraConstructionsTab::LumoraConstructionsTab(QWidget *parent)
    : LumoraTab(parent)
{
}

void LumoraConstructionsTab::pLoad(TVLProject *, TVLBuildingPart *)
{
}
