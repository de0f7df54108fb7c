#pragma once

#include "LumoraTab.h"

// The assistant page's tab "Erzeugte Flächen": the surfaces made from the selected part.
class LumoraSurfacesTab : public LumoraTab
{
    Q_OBJECT
public:
    explicit LumoraSurfacesTab(QWidget *parent = nullptr);

    void pLoad(TVLProject *project, TVLBuildingPart *part) override;
};
