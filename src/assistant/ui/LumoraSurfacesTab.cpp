#include "LumoraSurfacesTab.h"

LumoraSurfacesTab::LumoraSurfacesTab(QWidget *parent)
    : LumoraTab(parent)
{
}

void LumoraSurfacesTab::pLoad(TVLProject *, TVLBuildingPart *)
{
}
