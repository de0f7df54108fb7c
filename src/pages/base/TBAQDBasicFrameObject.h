#pragma once

#include "TKXBAFrameObject.h"

#include <QPointer>

class TKXObjectFactory;
class TQDInfos;

// Page adapter base of the input pages: carries the info texts of its page (one per control, from the
// language database) and shows the one of the control the user enters in the info box.
class TBAQDBasicFrameObject : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAQDBasicFrameObject(QObject *owner = nullptr);

    // Known name: its entry; empty name: the box is emptied; a name without entry gets one (saved) unless
    // it names an embedded frame, which leaves the box as it was.
    void pShowInfo(const QString &componentName) override;
    // The page shown switched between certificate and consulting mode (the variant calls it by name).
    Q_INVOKABLE virtual void pCertificationModeChanged() {}

    // The info list; created on first use when the adapter belongs to an object factory.
    TQDInfos *oGetInfos();

    TKXObjectFactory *oGetFactory() const;

protected:
    // The page of a dock adapter: made on first use inside the main window's dock page of that name (the
    // page fills it), whatever page area the adapters were made for; then the page made before.
    PageView *oEnsureDockedPage(const QString &areaName);
    // Check boxes, radio buttons, group boxes and pager tabs take their captions too, besides the controls
    // every adapter captions.
    void pSetControlCaption(QObject *control, const QString &text) override;

private:
    QPointer<TQDInfos> m_infos;
};

// Creates the adapter's info list through the factory (owned by it), on the language object's database,
// with the factory's info-box adapter as its adapter, and loads the page's texts. Nothing without a factory.
TQDInfos *pCreateInfos(TBAQDBasicFrameObject *adapter, TKXObjectFactory *factory);
