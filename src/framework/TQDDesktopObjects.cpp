#include "TQDDesktopObjects.h"

#include "ClassRegistry.h"

TQDInfoBox::TQDInfoBox(QObject *owner) : TKXBusinessObject(owner)
{
}

void TQDInfoBox::pInit()
{
    TKXBusinessObject::pInit();
    SetAdapterClass(QStringLiteral("TBAFrameInfobox"));
}

TQDEasyView::TQDEasyView(QObject *owner) : TKXBusinessObject(owner)
{
}

void TQDEasyView::pInit()
{
    TKXBusinessObject::pInit();
    SetAdapterClass(QStringLiteral("TBAEasyView"));
}

void registerDesktopClasses(ClassRegistry &registry)
{
    registry.add<TQDInfoBox>();
    registry.add<TQDEasyView>();
}
