// The named surfaces of a building part, derived from its constructor body on every rebuild.

#include "TVLBuildingPart.h"

#include "TQDBCRoof.h"
#include "TQDBCRoofFlat.h"
#include "TQDBCSurface.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "TVLProject.h"
#include "TVLSurface.h"

#include <QHash>

namespace {

bool bIsVertical(const TQDBCSurface *surface)
{
    return surface->GetnAngle() == TKXCurrency(90.0);
}

} // namespace

TVLSurfaceContainer *TVLBuildingPart::oGetSurfaces() const
{
    return oGetChildOfClass<TVLSurfaceContainer>(true);
}

void TVLBuildingPart::pBuildSurfaces()
{
    TVLSurfaceContainer *container = oGetSurfaces();
    if (!oParent() || !container || !m_body)
        return;
    TVLProject *project = oGetProject();
    const bool bySide = project && project->GeteSurfaceNameType() != 0;
    TVLConstructionContainer *constructions = oGetUsedConstructions();
    TQDBCRoof *roof = m_body->oGetRoof();
    const bool roofStorey = roof && roof->GetnRoomHeight() > TKXCurrency();
    const bool flatRoof = qobject_cast<TQDBCRoofFlat *>(roof) != nullptr;
    TVLSurfaceBuild build(container, constructions);
    bool doorPlaced = false;

    const QList<TVLBuldingPartLevel *> partLevels = levels();
    for (int index = 0; index < partLevels.size(); ++index) {
        TVLBuldingPartLevel *level = partLevels.at(index);
        const QString kind = level->GetaName();
        const QList<TQDBCHorizontalLevel *> constructorLevels = level->bodyList();
        if (constructorLevels.isEmpty())
            continue;

        // The horizontal surface that bounds the level.
        QString name;
        TVLConstruction *chosen = nullptr;
        if (index == 0) {
            name = m_eBasementConditionType == 1 ? QStringLiteral("Boden zu Keller") : QStringLiteral("Bodenplatte");
            chosen = build.oOfGroup(AssistantGroup::AgainstGround);
        } else if (kind == QLatin1String("DG_nb") && roofStorey) {
            name = QStringLiteral("Dachfläche Decke");
            chosen = build.oOfGroup(AssistantGroup::Roof);
        } else if (kind == QLatin1String("Dach") && (!roofStorey || flatRoof)) {
            if (flatRoof) {
                name = QStringLiteral("Flachdach");
                chosen = build.oOfGroup(AssistantGroup::Roof);
                if (chosen)
                    chosen->SeteConstructionType(0);
            } else {
                name = QStringLiteral("Oberste Geschossdecke");
                chosen = build.oOfGroup(AssistantGroup::TopFloorCeiling);
            }
        }
        const TKXCurrency area = constructorLevels.constFirst()->nGetGroundArea();
        if (!name.isEmpty() && qRound(area.toDouble()) != 0)
            if (TVLSurface *surface = build.oTake(name, chosen))
                surface->SetnGoundArea(area);

        // Walls and roof areas, each constructor level's surfaces from the last to the first.
        for (TQDBCHorizontalLevel *constructorLevel : constructorLevels) {
            const bool roofUnit = qobject_cast<TQDBCRoof *>(constructorLevel->oGetParentUnit()) != nullptr;
            if (roofUnit && !roofStorey)
                continue;
            const QList<TQDBCSurface *> &constructorSurfaces = constructorLevel->surfaces();
            for (auto it = constructorSurfaces.crbegin(); it != constructorSurfaces.crend(); ++it) {
                TQDBCSurface *constructorSurface = *it;
                const bool vertical = bIsVertical(constructorSurface);
                // An unheated roof level lies above the ceiling that bounds the envelope: none of its
                // surfaces, gables included, belong to it.
                if (kind == QLatin1String("DG_nb"))
                    continue;
                QString word;
                qint32 group = 0;
                if (!vertical) {
                    if (!roofStorey || !level->GetbIsHeated())
                        continue;
                    word = QStringLiteral("Dachfläche");
                    group = AssistantGroup::Roof;
                } else if (kind == QLatin1String("Keller")) {
                    word = QStringLiteral("Kellerwand");
                    group = AssistantGroup::AgainstGround;
                } else {
                    word = QStringLiteral("Außenwand");
                    group = AssistantGroup::ExternalWall;
                }
                const QString edgeName = constructorSurface->GetaEdgeName();
                const QString letter = edgeName.size() > 1 ? edgeName.mid(1, 1) : QString();
                const qint32 azimuth = TVLBuildingToHalvek18599::iAddOffset(
                    TVLBuildingToHalvek18599::iGetAzimuth(constructorSurface), m_iOrientationOffset);
                const QString orientation = TVLBuildingToHalvek18599::strGetOrientationName(azimuth);
                const QString surfaceName =
                    word + QLatin1Char(' ') + (bySide ? QStringLiteral(" Seite ") + letter : orientation);
                constructorSurface->SetaName(surfaceName);
                TVLSurface *surface = build.oTake(surfaceName, build.oOfGroup(group));
                if (!surface)
                    continue;
                surface->pAppendConstructorSurface(constructorSurface);

                TVLGroundPlanEdge *side = oFindEdge(edgeName);
                if (!side)
                    continue;
                side->SetaDirection(orientation);
                side->SetiDirectionOffset(azimuth);
                const TKXCurrency angle = constructorSurface->GetnAngle();
                if (angle == TKXCurrency(90.0) || angle == TKXCurrency(180.0))
                    constructorSurface->SetnPercentCovered(side->GetnPercentCovered());

                const QString place = bySide ? QStringLiteral("Seite ") + letter : letter + QLatin1Char(' ') + orientation;
                if (kind == QLatin1String("Korpus")) {
                    if (m_bMakeDoor && !doorPlaced && side->GetaLabel() == m_aDoorSide
                        && !build.bHasOpening(QStringLiteral("Außentüre"))) {
                        build.oTakeOpening(surface, QStringLiteral("Außentüre"),
                                           build.oOfGroup(AssistantGroup::ExternalDoor), m_nDoorArea);
                        doorPlaced = true;
                    }
                    const TKXCurrency windows = side->GetnWindowsArea();
                    const QString windowName = QStringLiteral("Fenster AW ") + place;
                    if (windows > TKXCurrency() && !build.bHasOpening(windowName)) {
                        if (TVLSurface *window =
                                build.oTakeOpening(surface, windowName, build.oOfGroup(AssistantGroup::Window), windows))
                            window->pSetShapes(side->oGetWindowShapes());
                        if (m_bMakeAWHeater)
                            build.oTakeOpening(surface, QStringLiteral("Heizkörpern. AW ") + place,
                                               build.oOfGroup(AssistantGroup::ExternalWall), windows / 3.0);
                        if (m_bMakeAWRLK)
                            build.oTakeOpening(surface, QStringLiteral("Rollladenkasten AW ") + place,
                                               build.oOfGroup(AssistantGroup::RollerShutterBox), windows / 10.0);
                    }
                } else if (kind == QLatin1String("Dach")) {
                    const TKXCurrency roofWindows = side->GetnRoofWindowsArea();
                    const QString windowName =
                        (vertical ? QStringLiteral("Gibelfenster AW ") : QStringLiteral("Dachfenster ")) + place;
                    if (roofWindows > TKXCurrency() && !build.bHasOpening(windowName))
                        if (TVLSurface *window = build.oTakeOpening(surface, windowName,
                                                                    build.oOfGroup(AssistantGroup::Window), roofWindows))
                            window->pSetShapes(side->oGetRoofWindowShapes());
                    if (!vertical)
                        if (TVLGaubenContainer *dormers = side->oGetGaubenContainer())
                            for (TVLGaubenModel *dormer : dormers->dormers()) {
                                if (surface->dormers().contains(dormer))
                                    continue;
                                surface->pAddDormer(dormer);
                                // The dormer's names follow its side's orientation.
                                dormer->pBuildDormerSurfaces();
                                if (dormer->oGetDormer())
                                    surface->SetnGaubenArea(surface->GetnGaubenArea() + dormer->nGetRoofCutOut());
                            }
                }
            }
        }
    }
    build.pFinish();
}
