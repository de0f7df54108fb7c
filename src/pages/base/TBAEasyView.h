#pragma once

#include "TFormsModToolbox.h"
#include "TFrameQDParent.h"
#include "TKXBAFormObject.h"
#include "TKXBAFrameObject.h"

class PageAdapterRegistry;

// The easy view: a tabbed page whose tabs come from its form; no behaviour of its own.
class TFrameQDEasyView : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDEasyView(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter) {}
};

class TBAEasyView : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEasyView(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameQDEasyView"); }

protected:
    void pInit() override;
};

// The building-data window ("Gebäudedaten").
class TFormEasyViewBuilding : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormEasyViewBuilding(QWidget *parent, TKXBAObject *adapter);
};

class TBAEasyViewBuilding : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEasyViewBuilding(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FormEasyViewBuilding"); }

protected:
    void pInit() override;
};

// The adapters of the desktop: info box page and window, easy view, building data, status
// page and window.
void registerDesktopPageAdapters(PageAdapterRegistry &registry);
