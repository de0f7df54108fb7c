#pragma once

#include "LumoraTab.h"

// The assistant page's tab "&Geometrie": the ground plan, orientation, roof, deductions, windows, roof
// windows and dormers of the selected part.
class LumoraGeometryTab : public LumoraTab
{
    Q_OBJECT
public:
    explicit LumoraGeometryTab(QWidget *parent = nullptr);

    void pLoad(TVLProject *project, TVLBuildingPart *part) override;
};
