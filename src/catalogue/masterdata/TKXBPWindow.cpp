#include "TKXBPWindow.h"

TKXBPWindow::TKXBPWindow(QObject *owner) : TKXBPBasicObjectInstance(owner) {}

void TKXBPWindow::pInit()
{
    TKXBPBasicObjectInstance::pInit();
    SetAdapterClass(QStringLiteral("TKXBPBAWindow"));
}

TKXBPSunProtection::TKXBPSunProtection(QObject *owner) : TKXBPBasicObjectInstance(owner) {}

void TKXBPSunProtection::pInit()
{
    TKXBPBasicObjectInstance::pInit();
    SetAdapterClass(QStringLiteral("TKXBPBASunProtection"));
}

TKXBPTransparentConstruction::TKXBPTransparentConstruction(QObject *owner) : TKXBPBasicObjectInstance(owner) {}

TKXCurrency TKXBPTransparentConstruction::GetnC_TL_Vers_Sa() const
{
    switch (m_eShadingType) {
    case 0: return TKXCurrency(0.15);
    case 1: return TKXCurrency(0.40);
    case 2: return TKXCurrency(0.60);
    case 3: return TKXCurrency(0.70);
    default: return TKXCurrency();
    }
}

#include "moc_TKXBPWindow.cpp"
