#include "TVLBuildingToHalvek18599.h"

#include "TQDBCBasement.h"
#include "TQDBCGroundPlan.h"
#include "TQDBCRoof.h"
#include "TQDBCSurface.h"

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
