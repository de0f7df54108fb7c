#include "TVLBuildingToHalvek18599.h"

#include "TKXCalculatorRows.h"
#include "TQDBCBasement.h"
#include "TQDBCGroundPlan.h"
#include "TQDBCRoof.h"
#include "TQDBCSurface.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDConstructionElementsDB.h"
#include "TQDLighteningDomain.h"
#include "TQDRefBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingPart.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"
#include "TVLProject.h"
#include "TVLSurface.h"

#include <cmath>

QString TVLBuildingToHalvek18599::strGetLevelKind(const TQDBCHorizontalLevel *level, bool &heated)
{
    heated = false;
    TQDBCUnit *unit = level ? level->oGetParentUnit() : nullptr;
    if (qobject_cast<TQDBCBasement *>(unit)) {
        heated = true;
        return QStringLiteral("Keller");
    }
    if (qobject_cast<TQDBCGroundPlan *>(unit)) {
        heated = true;
        return QStringLiteral("Korpus");
    }
    auto *roof = qobject_cast<TQDBCRoof *>(unit);
    if (!roof)
        return QString();
    // The roof storey the level lies in, counted from the roof's base level.
    const double storeyHeight = roof->GetnRoomHeight().toDouble();
    qint32 storey = 0;
    if (storeyHeight > 0 && !roof->levels().isEmpty()) {
        const double elevation = level->nGetHeight().toDouble() - roof->levels().constFirst()->nGetHeight().toDouble();
        storey = qint32(std::trunc(elevation / storeyHeight));
    }
    if (roof->GetiFloorQuantityRoof() < storey + 1)
        return QStringLiteral("DG_nb");
    heated = true;
    return QStringLiteral("Dach");
}

namespace {

struct Sector
{
    qint32 upTo; // last whole degree of the sector
    qint32 code;
    const char *name;
};

// Clockwise from north; north spans both ends of the circle.
constexpr Sector kSectors[] = {{23, 8, "Nord"},      {68, 7, "Nordost"}, {113, 4, "Ost"},
                               {158, 2, "Südost"},   {203, 1, "Süd"},    {248, 3, "Südwest"},
                               {293, 5, "West"},     {338, 6, "Nordwest"}, {360, 8, "Nord"}};

qint32 iRoundHalfEven(double value)
{
    // The default rounding mode rounds halves to the even neighbour.
    return qint32(std::nearbyint(value));
}

const Sector *oSectorOf(qint32 azimuth)
{
    if (azimuth < 0 || azimuth > 720)
        return nullptr;
    if (azimuth > 360)
        azimuth -= 360;
    for (const Sector &sector : kSectors)
        if (azimuth <= sector.upTo)
            return &sector;
    return nullptr;
}

} // namespace

qint32 TVLBuildingToHalvek18599::iGetAzimuth(const TQDBCSurface *surface)
{
    if (!surface)
        return 0;
    if (const TQDBCVector *vector = surface->GetoVector1())
        return iRoundHalfEven(vector->nGetDirection().toDouble());
    return iRoundHalfEven(surface->GetnOrientationHorizontal().toDouble() - 90.0);
}

qint32 TVLBuildingToHalvek18599::iAddOffset(qint32 azimuth, qint32 offset)
{
    qint32 folded = azimuth + offset;
    if (folded < 0)
        folded += 360;
    else if (folded > 360)
        folded -= 360;
    return folded;
}

QString TVLBuildingToHalvek18599::strGetOrientationName(qint32 azimuth)
{
    const Sector *sector = oSectorOf(azimuth);
    return sector ? QString::fromUtf8(sector->name) : QString();
}

qint32 TVLBuildingToHalvek18599::iGetOrientationCode(const TQDBCSurface *surface, qint32 offset)
{
    const Sector *sector = oSectorOf(iAddOffset(iGetAzimuth(surface), offset));
    return sector ? sector->code : 0;
}

qint32 TVLBuildingToHalvek18599::iGetInclinationClass(const TQDBCSurface *surface)
{
    const qint32 angle = surface ? iRoundHalfEven(surface->GetnAngle().toDouble()) : 0;
    if (angle <= 15)
        return 0;
    if (angle <= 37)
        return 1;
    if (angle <= 52)
        return 2;
    if (angle <= 75)
        return 3;
    return 4;
}

// ---- translation into the main model ----------------------------------------------------------------------

namespace {

// The element of the building with the GUID at the top level, else a new one in the list.
TQDConstructionElement *oElementByLink(TQDBuilding *building, TQDElementList *list, const QString &link)
{
    if (TQDConstructionElementsDB *elements = TQDConstructionElementsDB::oOf(building))
        if (TQDConstructionElement *found = elements->oGetElementByGUID(link))
            return found;
    return list ? list->oAddNewElement() : nullptr;
}

// The child element of the host with the GUID, else one the maker adds.
template <class Make>
TQDConstructionElement *oChildByLink(TQDConstructionElement *host, const QString &link, Make make)
{
    if (!link.isEmpty())
        for (TQDConstructionElement *child : host->childElements())
            if (child->GetaGUID() == link)
                return child;
    return make();
}

void pSetAdjacency(TQDConstructionElement *element, const TQDObject *zone, const TQDObject *domain)
{
    element->SetaAdjacentToZoneGUID(zone ? zone->GetaGUID() : QString());
    element->SetaAdjacentToDomainGUID(domain ? domain->GetaGUID() : QString());
}

// The project construction's GUID of an assistant construction, made when it has none yet.
QString strProjectGUID(TVLConstruction *construction, TVLBuildingPart *part, TQDBuilding *building, bool transparent)
{
    QString guid = transparent ? construction->GetaTransparentConstructionGUID() : construction->GetaConstructionGUID();
    if (guid.isEmpty()) {
        TVLBuildingToHalvek18599::CreateProjectConstruction(construction, part, building);
        guid = transparent ? construction->GetaTransparentConstructionGUID() : construction->GetaConstructionGUID();
    }
    return guid;
}

// Ground elements also carry their area and the part's perimeter as the base plate's values.
void pSetBasePlate(TQDConstructionElement *element, const TVLBuildingPart *part)
{
    element->SetnABasePlate(element->GetnArea());
    element->SetnUBasePlate(part->GetnPerimeter());
}

void pSetType(TQDConstructionElement *element, qint32 type)
{
    element->SeteConstructionType(KXEnums::QDConstructionType(type));
}

// The element's area calculator takes the rows of the window's calculator in place of its own, so that a
// second translation of the same window does not count them twice.
void pCopyCalculatorRows(TKXShapes *rows, TQDConstructionElement *element)
{
    TKXBusinessObject *own = element->oGetAreaCalculator();
    if (!own || own == rows)
        return;
    const QList<TKXDBObject *> old = own->children();
    for (TKXDBObject *row : old) {
        own->pRemoveChild(row);
        row->pDelete();
        row->deleteLater();
    }
    own->pCopyChildrenFrom(rows);
    own->pSave();
}

// The elements the assistant made in the list leave it, the project document and the building.
void removeAssistantElements(TQDElementList *list, TQDBuilding *building)
{
    for (int i = list->iCount() - 1; i >= 0; --i) {
        TQDConstructionElement *old = list->oGetElement(i);
        if (old && old->GetbIsElementMadeByAssi()) {
            list->pRemoveElement(old);
            old->pDelete();
            // Deleting drops the stored node only: the element also leaves the building.
            if (TQDConstructionElementsDB *all = TQDConstructionElementsDB::oOf(building))
                all->pRemoveChild(old);
            old->deleteLater();
        }
    }
}

// Where a surface's openings go: the names' prefix, the part and building, the element list with its zone
// and domain, and the surface's orientation and inclination.
struct OpeningPlace
{
    const QString &prefix;
    TVLBuildingPart *part;
    TQDBuilding *building;
    TQDElementList *list;
    const TQDObject *zone;
    const TQDObject *domain;
    qint32 orientation;
    qint32 inclination;
};

// A surface's openings: windows and doors as children of its element, shutter boxes and heater niches as
// elements of their own beside it that reduce its area.
void createOpenings(TVLSurface *surface, TQDConstructionElement *element, const OpeningPlace &place)
{
    const auto &[prefix, part, building, list, zone, domain, orientation, inclination] = place;
    for (TVLSurface *opening : surface->openings()) {
        TVLConstruction *openingConstruction = opening->oGetConstruction();
        if (!openingConstruction)
            continue;
        const QString link = opening->GetaConstructionElementBackLink();
        const QString openingName = prefix + opening->GetaName();
        const TKXCurrency area = opening->GetnWallArea();
        switch (openingConstruction->GeteConstructionGroupType()) {
        case AssistantGroup::Window: {
            TQDConstructionElement *window = oChildByLink(element, link, [element] { return element->oAddWindow(); });
            if (!window)
                break;
            window->SetbLoading(true);
            window->SeteOrientation(KXEnums::QDOrientations(orientation));
            window->SeteInclines(KXEnums::QDInclines(inclination));
            window->SetbIsElementMadeByAssi(true);
            opening->SetaConstructionElementBackLink(window->GetaGUID());
            window->SetaName(openingName);
            window->SetnArea(area);
            window->Setnfw(area);
            window->SetaBPTransparentConstructionGUID(strProjectGUID(openingConstruction, part, building, true));
            if (TKXShapes *rows = opening->oGetShapes())
                pCopyCalculatorRows(rows, window);
            window->SetnOrigin_y(TKXCurrency(0.8));
            window->SetnOrigin_fh(TKXCurrency(1.8));
            window->SetbLoading(false);
            window->pSave();
            break;
        }
        case AssistantGroup::ExternalDoor: {
            TQDConstructionElement *door = oChildByLink(element, link, [element] { return element->oAddDoor(); });
            if (!door)
                break;
            door->SetbLoading(true);
            door->SetbIsElementMadeByAssi(true);
            opening->SetaConstructionElementBackLink(door->GetaGUID());
            door->SetaName(openingName);
            door->SetaConstructionGUID(strProjectGUID(openingConstruction, part, building, false));
            door->SetnUWert(openingConstruction->GetnUTotal());
            door->SetnArea(area);
            door->SetbLoading(false);
            door->pSave();
            break;
        }
        case AssistantGroup::RollerShutterBox:
        case AssistantGroup::ExternalWall: {
            // Shutter boxes and heater niches are elements of their own beside the wall they reduce. A niche
            // stays without construction link: a linked construction's U would win over its twice the U.
            const bool niche = openingConstruction->GeteConstructionGroupType() == AssistantGroup::ExternalWall;
            TQDConstructionElement *beside = oElementByLink(building, list, link);
            if (!beside)
                break;
            if (!list->bContainsGUID(beside->GetaGUID()))
                list->pAddElement(beside);
            beside->SetbLoading(true);
            pSetType(beside, 0);
            pSetAdjacency(beside, zone, domain);
            beside->SetbIsElementMadeByAssi(true);
            opening->SetaConstructionElementBackLink(beside->GetaGUID());
            beside->SetnUWert(niche ? openingConstruction->GetnUTotal() * 2 : openingConstruction->GetnUTotal());
            beside->SetaConstructionGUID(niche ? QString() : strProjectGUID(openingConstruction, part, building, false));
            beside->SetaName(openingName);
            beside->SetnArea(area);
            beside->SeteOrientation(KXEnums::QDOrientations(orientation));
            beside->SetbLoading(false);
            beside->pSave();
            element->SetnArea(element->GetnArea() - area);
            element->pSave();
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

QString TVLBuildingToHalvek18599::strNamePrefix(const TVLBuildingPart *part)
{
    const TVLProject *project = part ? part->oGetProject() : nullptr;
    if (!project || project->parts().size() < 2)
        return QString();
    return QStringLiteral("GT") + QString::number(part->GetiID()) + QLatin1Char(' ');
}

TQDElementList *TVLBuildingToHalvek18599::oGetReceivingList(const TQDObject *zone, TQDObject **domain)
{
    if (domain)
        *domain = nullptr;
    const auto *typed = qobject_cast<const TQDZone *>(zone);
    TKXDBObject *elements = typed ? typed->oGetConstructionElements() : nullptr;
    auto *first = elements ? qobject_cast<TQDLighteningDomain *>(elements->oGetChild(0)) : nullptr;
    if (!first)
        return nullptr;
    if (domain)
        *domain = first;
    TQDConstructionElementDirs *dirs = first->oGetDirs();
    TQDConstructionElementDir *dir = dirs ? dirs->oGetFirstDir() : nullptr;
    return dir ? dir->oGetElementList() : nullptr;
}

TKXDBObject *TVLBuildingToHalvek18599::CreateProjectConstruction(TVLConstruction *construction, TVLBuildingPart *part,
                                                                 TQDBuilding *building)
{
    if (!construction || !building)
        return nullptr;
    const bool transparent = construction->GeteConstructionGroupType() == AssistantGroup::Window;
    TQDObject *collection = transparent ? building->oGetTransparentConstructionsDB() : building->oGetConstructionsDB();
    if (!collection)
        return nullptr;
    collection->OnAddChild(nullptr);
    TKXDBObject *made = collection->iChildCount() > 0 ? collection->oGetChild(collection->iChildCount() - 1) : nullptr;
    if (!made)
        return nullptr;
    const TKXCurrency u = construction->GetnUTotal();
    const QString name = strNamePrefix(part) + construction->GetaName();
    if (transparent) {
        construction->SetaTransparentConstructionGUID(made->GetaGUID());
        construction->pSetProjectTransparentConstruction(made);
        made->setProperty("bUValueUserDefined", true);
        made->setProperty("bGValueUserDefined", true);
        made->setProperty("nG_tot", QVariant::fromValue(TKXCurrency(0.67)));
        made->setProperty("nG_Perpendicular", QVariant::fromValue(TKXCurrency(0.67)));
    } else {
        construction->SetaConstructionGUID(made->GetaGUID());
        construction->pSetProjectConstruction(made);
    }
    made->setProperty("bReadOnly", true);
    made->setProperty("nUValue", QVariant::fromValue(u));
    made->setProperty("aName", name);
    construction->SetaName(name);
    made->pSave();
    return made;
}

void TVLBuildingToHalvek18599::pSetCharacteristicDimensions(TVLBuildingPart *part, TQDBuilding *building)
{
    if (!part || !building)
        return;
    // Building, zone and reference building all take the first constructor level's length and width: the
    // part's own sums run over every storey and would count the building several times.
    const QList<TQDBCHorizontalLevel *> body = part->bodyList();
    TQDBCHorizontalLevel *first = body.isEmpty() ? nullptr : body.constFirst();
    const TKXCurrency length = first ? first->nGetLength() : TKXCurrency();
    const TKXCurrency width = first ? first->nGetWidth() : TKXCurrency();
    building->SetnL(length);
    building->SetnB(width);
    TQDZones *zones = building->oGetZones();
    TQDZone *zone = zones ? zones->oGetFirstZone() : nullptr;
    const QList<TVLBuldingPartLevel *> levels = part->levels();
    if (zone && !levels.isEmpty())
        levels.constFirst()->pSetZone(zone);
    if (zone) {
        zone->SetnL(length);
        zone->SetnB(width);
    }
    if (TQDRefBuilding *reference = building->oGetRefBuilding()) {
        reference->SetnL_DHW(length);
        reference->SetnB_DHW(width);
        reference->SetnL_Heating(length);
        reference->SetnB_Heating(width);
    }
}

void TVLBuildingToHalvek18599::pAddZoneVolume(TVLGaubenModel *dormer, TVLBuildingPart *part, TQDBuilding *)
{
    const QList<TVLBuldingPartLevel *> levels = part ? part->levels() : QList<TVLBuldingPartLevel *>();
    auto *zone = levels.isEmpty() ? nullptr : qobject_cast<TQDZone *>(levels.constFirst()->oGetZone());
    if (dormer && zone)
        zone->SetnV_e(zone->GetnV_e() + dormer->GetnVolume());
}

void TVLBuildingToHalvek18599::CreateConstructionElements(TQDObject *object, TQDBuilding *building, bool firstPart)
{
    if (!object || !building)
        return;
    TVLBuildingPart *part = qobject_cast<TVLBuildingPart *>(object);
    TVLSurfaceContainer *surfaces = nullptr;
    if (part) {
        pSetCharacteristicDimensions(part, building);
        surfaces = part->oGetSurfaces();
    } else if (auto *dormer = qobject_cast<TVLGaubenModel *>(object)) {
        dormer->pRebuildDormer();
        // The owning part is a tree ancestor (the QObject parent is the project context).
        part = static_cast<TVLBuildingPart *>(dormer->oGetParentOfType(&TVLBuildingPart::staticMetaObject));
        pAddZoneVolume(dormer, part, building);
        surfaces = dormer->oGetSurfaces();
    }
    if (!part || !surfaces)
        return;
    const QString prefix = strNamePrefix(part);
    const QList<TVLBuldingPartLevel *> levels = part->levels();
    const TQDObject *zone = levels.isEmpty() ? nullptr : qobject_cast<TQDObject *>(levels.constFirst()->oGetZone());
    TQDObject *domain = nullptr;
    TQDElementList *list = oGetReceivingList(zone, &domain);
    if (!list)
        return;

    if (firstPart)
        removeAssistantElements(list, building);

    const bool heatedBasement = part->GeteBasementConditionType() == 2 && part->GetnBasement() > TKXCurrency();
    for (TVLSurface *surface : surfaces->surfaces()) {
        TQDConstructionElement *element = oElementByLink(building, list, surface->GetaConstructionElementBackLink());
        if (!element)
            continue;
        if (!list->bContainsGUID(element->GetaGUID()) && !element->oGetHost())
            list->pAddElement(element);
        element->SetbLoading(true);
        TVLConstruction *construction = surface->oGetConstruction();
        const QString name = surface->GetaName();
        qint32 type = -1;
        qint32 wallCeiling = -1;
        bool ground = false;
        if (construction) {
            switch (construction->GeteConstructionGroupType()) {
            case AssistantGroup::Roof:
            case AssistantGroup::DormerRoof: type = 2; break;
            case AssistantGroup::ExternalWall:
            case AssistantGroup::DormerSideWall: type = 0; break;
            case AssistantGroup::TopFloorCeiling: type = 15; wallCeiling = 0; break;
            case AssistantGroup::AgainstGround: type = 20; ground = true; break;
            default: break;
            }
            if (name == QLatin1String("Dachfläche Decke")) {
                type = 15;
                wallCeiling = 1;
            } else if (name == QLatin1String("Bodenplatte")) {
                type = heatedBasement ? 23 : 21;
                ground = true;
            } else if (name == QLatin1String("Boden zu Keller")) {
                type = 15;
                wallCeiling = 4;
                ground = true;
            }
        }
        if (type >= 0)
            pSetType(element, type);
        pSetAdjacency(element, zone, domain);
        element->SetaName(prefix + name);
        element->SetbIsElementMadeByAssi(true);
        element->SetnArea(surface->GetnWallArea());
        surface->SetaConstructionElementBackLink(element->GetaGUID());
        if (construction) {
            element->SetnUWert(construction->GetnUTotal());
            element->SetaConstructionGUID(strProjectGUID(construction, part, building, false));
            if (wallCeiling >= 0) {
                element->SeteConstructionWallCeiling(quint16(wallCeiling));
                element->SetbCalcFx(true);
            }
            if (ground)
                pSetBasePlate(element, part);
        } else {
            element->SetnUWert(TKXCurrency());
        }
        const QList<TQDBCSurface *> constructorSurfaces = surface->constructorSurfaces();
        const qint32 orientation = constructorSurfaces.isEmpty()
                                       ? 0 : iGetOrientationCode(constructorSurfaces.constFirst(), part->GetiOrientationOffset());
        const qint32 inclination = constructorSurfaces.isEmpty() ? 0 : iGetInclinationClass(constructorSurfaces.constFirst());
        element->SeteOrientation(KXEnums::QDOrientations(orientation));
        element->SeteInclines(KXEnums::QDInclines(inclination));
        element->SetbLoading(false);
        element->pSave();

        for (TVLGaubenModel *dormer : surface->dormers()) {
            element->SetnArea(element->GetnArea() - dormer->nGetRoofCutOut());
            CreateConstructionElements(dormer, building, false);
        }
        createOpenings(surface, element, {prefix, part, building, list, zone, domain, orientation, inclination});
    }
    list->pSave();
}
