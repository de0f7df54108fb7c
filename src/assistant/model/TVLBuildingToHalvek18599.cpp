#include "TVLBuildingToHalvek18599.h"

#include "TQDBCBasement.h"
#include "TQDBCGroundPlan.h"
#include "TQDBCRoof.h"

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
