#pragma once

#include "LumoraTab.h"

// The assistant page's tab "&Aufbauten": the constructions of the selected part.
class LumoraConstructionsTab : public LumoraTab
{
    Q_OBJECT
public:
    explicit LumoraConstructionsTab(QWidget *parent = nullptr);

    void pLoad(TVLProject *project, TVLBuildingPart *part) override;
};
