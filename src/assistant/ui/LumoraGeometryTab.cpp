#include "LumoraGeometryTab.h"

LumoraGeometryTab::LumoraGeometryTab(QWidget *parent)
    : LumoraTab(parent)
{
}

void LumoraGeometryTab::pLoad(TVLProject *, TVLBuildingPart *)
{
}
