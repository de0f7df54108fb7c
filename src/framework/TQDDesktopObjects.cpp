/*
 * Two business objects that only pass their owner on; registration gives each an adapter name, and
 * the easy view also a node path rule matched by name.
 */
#include "TQDDesktopObjects.h"

#include "ClassRegistry.h"

TQDInfoBox::TQDInfoBox(QObject *owner) : TKXBusinessObject(owner)
{
}

TQDEasyView::TQDEasyView(QObject *owner) : TKXBusinessObject(owner)
{
}

void registerDesktopClasses(ClassRegistry &registry)
{
    registry.add<TQDInfoBox>({.adapter = "TBAFrameInfobox"});
    registry.add<TQDEasyView>({.path = {NodePathRule::Scope::NonDomain, "EasyView", NodePathRule::Match::ByName},
                               .adapter = "TBAEasyView"});
}

#include "moc_TQDDesktopObjects.cpp"
