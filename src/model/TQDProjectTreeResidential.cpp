#include "TQDProjectTree.h"

#include "TQDObjectFactory.h"

// The residential step of reading a project: per zone the simple geometry with its wall and roof lists,
// the walls' and roof faces' windows, and the summarised elements; the building's technic configuration.

void TQDProjectTree::pLoadResidentialZone(TKXBusinessObject *zone, const QString &zonePath)
{
    if (!zone || !m_context || !m_context->bIsResidentalProject())
        return;
    const QString geometryPath = zonePath + QStringLiteral(",Geometry");
    if (TKXBusinessObject *geometry = oCreate("TKXWBGeometry", geometryPath, zone)) {
        // A new geometry makes its two lists; each is read at its node, then its entries below it.
        const struct
        {
            const char *listClass;
            const char *element;
            const char *entryClass;
        } lists[] = {{"TKXWBBuildingWalls", ",BuildingWalls", "TKXWBBuildingWall"},
                     {"TKXWBBuildingRoofs", ",BuildingRoofs", "TKXWBBuildingRoof"}};
        for (const auto &row : lists) {
            const QString listPath = geometryPath + QLatin1String(row.element);
            TKXBusinessObject *list = oReadChildList(geometry, row.listClass, listPath);
            if (!list)
                list = oCreate(row.listClass, listPath, geometry);
            if (!list)
                continue;
            for (const QString &name : strChildNames(listPath)) {
                const QString partPath = listPath + QLatin1Char(',') + name;
                TKXBusinessObject *part = oCreate(row.entryClass, partPath, list);
                if (!part)
                    continue;
                const QString windowsPath = partPath + QStringLiteral(",BuildingWindows");
                for (const QString &window : strChildNames(windowsPath))
                    oCreate("TKXWBBuildingWindow", windowsPath + QLatin1Char(',') + window, part);
            }
        }
    }
    oCreate("TKXWBConstructionElementsSummarized", zonePath + QStringLiteral(",AbstractElements"), zone);
}

void TQDProjectTree::pLoadResidentialTechnics(TKXBusinessObject *technic, const QString &technicsPath)
{
    if (!technic || !m_context || !m_context->bIsResidentalProject())
        return;
    oCreate("TKXWBTechnicConfiguration", technicsPath + QStringLiteral(",Configuration"), technic);
}
