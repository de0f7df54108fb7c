#pragma once

#include "PageClassOf.h"
#include "TBAQDBasicFrameObject.h"

// The adapter of one class of input page. It makes its page on the first showing and keeps it (the base
// forgets a page once it is freed: oGetPage then answers nil until the next showing makes a new one). The
// page's info texts are stored under the page's class name without its "T" ("FrameZones40Condition").
// Page only needs to be declared where the adapter is; the members are made where the page is complete.
template <class Page>
class PageAdapterOf : public TBAQDBasicFrameObject
{
public:
    using TBAQDBasicFrameObject::TBAQDBasicFrameObject;

    QString strGetGUIName() const override { return QString::fromLatin1(Page::staticMetaObject.className() + 1); }
    // The page while it exists.
    Page *oGetPage() const { return dynamic_cast<Page *>(oGetFrame()); }

protected:
    void pInit() override
    {
        TBAQDBasicFrameObject::pInit();
        SetPageClass(pageClassOf<Page>());
    }
};
