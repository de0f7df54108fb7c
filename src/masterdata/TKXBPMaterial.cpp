/*
 * Defines the fixed air layer GUIDs, the tests that recognise them, and the window adapter a
 * material names for itself.
 */
#include "TKXBPMaterial.h"

const QString TKXBPMaterial::kAirUpwards = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
const QString TKXBPMaterial::kAirHorizontal = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
const QString TKXBPMaterial::kAirDownwards = QStringLiteral("{00000000-0000-0000-0000-000000000003}");
const QString TKXBPMaterial::kAirUpwardsVentilated = QStringLiteral("{00000000-0000-0000-0000-000000000004}");
const QString TKXBPMaterial::kAirHorizontalVentilated = QStringLiteral("{00000000-0000-0000-0000-000000000005}");
const QString TKXBPMaterial::kAirDownwardsVentilated = QStringLiteral("{00000000-0000-0000-0000-000000000006}");

TKXBPMaterial::TKXBPMaterial(QObject *owner) : TKXBPBasicObject(owner) {}

bool TKXBPMaterial::bIsAirLayer(const QString &guid)
{
    // The ventilated layers count as air layers too: the GUID ending in 5 passes both tests, the
    // one ending in 2 only this one. The comparison is by plain text, so a GUID without its braces
    // matches nothing.
    return guid == kAirUpwards || guid == kAirHorizontal || guid == kAirDownwards || bIsVentilatedAirLayer(guid);
}

bool TKXBPMaterial::bIsVentilatedAirLayer(const QString &guid)
{
    return guid == kAirUpwardsVentilated || guid == kAirHorizontalVentilated || guid == kAirDownwardsVentilated;
}

void TKXBPMaterial::pInit()
{
    TKXBPBasicObject::pInit();
    // The adapter is given by class name, so this file doesn't need its header.
    SetAdapterClass(QStringLiteral("TKXBPBAMaterial"));
}

TKXBPBasicObjectInstance::TKXBPBasicObjectInstance(QObject *owner) : TKXBPBasicObject(owner) {}

#include "moc_TKXBPMaterial.cpp"
