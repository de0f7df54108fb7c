#include "TKXBPMaterial.h"

TKXBPMaterial::TKXBPMaterial(QObject *owner) : TKXBPBasicObject(owner) {}

void TKXBPMaterial::pInit()
{
    TKXBPBasicObject::pInit();
    SetAdapterClass(QStringLiteral("TKXBPBAMaterial"));
}

TKXBPBasicObjectInstance::TKXBPBasicObjectInstance(QObject *owner) : TKXBPBasicObject(owner) {}

#include "moc_TKXBPMaterial.cpp"
