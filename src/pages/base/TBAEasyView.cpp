#include "TBAEasyView.h"

#include "PageAdapterRegistry.h"
#include "PageClassOf.h"
#include "TFormQDGuiStatus.h"
#include "TFrameQDInfobox.h"
#include "TFrameQDStatus.h"

TBAEasyView::TBAEasyView(QObject *owner) : TKXBAFrameObject(owner)
{
}

void TBAEasyView::pInit()
{
    TKXBAFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameQDEasyView>());
}

TFormEasyViewBuilding::TFormEasyViewBuilding(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormEasyViewBuilding"));
    setWindowTitle(QStringLiteral("Gebäudedaten"));
}

TBAEasyViewBuilding::TBAEasyViewBuilding(QObject *owner) : TKXBAFormObject(owner)
{
}

void TBAEasyViewBuilding::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormEasyViewBuilding>());
}

void registerDesktopPageAdapters(PageAdapterRegistry &registry)
{
    registry.add<TBAFrameInfobox>();
    registry.add<TBAInfoBox>();
    registry.add<TBAEasyView>();
    registry.add<TBAEasyViewBuilding>();
    registry.add<TBAFrameStatus>();
    registry.add<TBAStatus>();
}

#include "moc_TBAEasyView.cpp"
