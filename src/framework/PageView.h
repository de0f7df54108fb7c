#pragma once

#include <QString>
#include <QtGlobal>

class QObject;
class TKXBAObject;

// The page (a frame in the page area) or tool window (a modal form) as its adapter sees it. The widget
// library implements it on real widgets; the adapters stay free of Qt Widgets, so the model and its tests
// never need a display. The adapter owns the view and frees it through the virtual destructor.
class PageView
{
public:
    virtual ~PageView() = default;

    // The widget itself: the root under which components are found by their component name, and the
    // object the adapter guards (the parent control may delete it first).
    virtual QObject *pageObject() = 0;

    // Hooks in the order the adapters call them.
    virtual void pPrepare() {}                 // before every showing of a frame
    virtual void pLoadFromObject() {}          // fill the controls from the adapter's current object
    virtual void pLeave() {}                   // frame: write pending edits to the object
    virtual void pCommit() {}                  // tool window: write pending edits to the object
    virtual void pSetStyle(quint8 style) { Q_UNUSED(style) }
    virtual void pSetReadOnly(bool readOnly) { Q_UNUSED(readOnly) }

    virtual void pSetVisible(bool visible) = 0;
    // Tool windows: runs the window modally and answers its modal result.
    virtual int iShowModal() { return 0; }
    virtual void pClose() { pSetVisible(false); }
    virtual void pRepaint() {}
    // The model changed since the page was filled (an edit here or elsewhere, an object added, renamed or
    // deleted): lists, grids and captions show what it holds now. Fields the user edits are left alone.
    virtual void pFollowModel() {}

    // Component name of the control at a point of the page (disabled controls included); empty for none.
    virtual QString strControlNameAt(int x, int y) const { Q_UNUSED(x) Q_UNUSED(y) return {}; }
};

// A page class: the page's virtual constructor, given the parent control (owner and parent of the page)
// and the adapter that shows it. The widget library makes one for each page type (pageClassOf<T>()).
using PageClass = PageView *(*)(QObject *parentControl, TKXBAObject *adapter);
