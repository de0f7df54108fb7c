#include "TVLVolumeBody.h"

#include "EKXException.h"
#include "TQDBCHorizontalLevel.h"

TVLVolumeBody::TVLVolumeBody(QObject *owner) : TQDObject(owner) {}

TKXCurrency TVLVolumeBody::GetnBaseArea() const
{
    if (!m_constructorBody)
        return TKXCurrency(-1.0);
    return m_constructorBody->nGetGroundArea();
}

TKXCurrency TVLVolumeBody::GetnWallArea() const
{
    TKXCurrency sum;
    for (TQDBCHorizontalLevel *level : bodyList())
        sum += level->nGetArea();
    return sum;
}

TKXCurrency TVLVolumeBody::GetnCharacteristicWidth() const
{
    TKXCurrency sum;
    for (TQDBCHorizontalLevel *level : bodyList())
        sum += level->nGetWidth();
    return sum;
}

TKXCurrency TVLVolumeBody::GetnCharactristicLength() const
{
    TKXCurrency sum;
    for (TQDBCHorizontalLevel *level : bodyList())
        sum += level->nGetLength();
    return sum;
}

QString TVLVolumeBody::GetaAssociatedZoneName() const
{
    return m_zone ? m_zone->GetaName() : QStringLiteral("keine Zone");
}

TKXCurrency TVLVolumeBody::GetnVolume() const
{
    return nGetVolume();
}

TKXCurrency TVLVolumeBody::nGetVolume() const
{
    TKXCurrency sum;
    for (TQDBCHorizontalLevel *level : bodyList()) {
        try {
            sum += level->nGetVolume();
        } catch (...) {
            // One level that cannot be measured must not hide the others; the log keeps why.
            logSwallowedError("TVLVolumeBody::nGetVolume");
        }
    }
    return sum;
}

QList<TQDBCHorizontalLevel *> TVLVolumeBody::bodyList() const
{
    QList<TQDBCHorizontalLevel *> list;
    for (const QPointer<TQDBCHorizontalLevel> &level : m_bodyList)
        if (level)
            list.append(level.data());
    return list;
}

void TVLVolumeBody::pAppendBody(TQDBCHorizontalLevel *level)
{
    if (level)
        m_bodyList.append(level);
}

TVLBuldingPartLevel::TVLBuldingPartLevel(QObject *owner) : TVLVolumeBody(owner) {}
