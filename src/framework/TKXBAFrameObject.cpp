#include "TKXBAFrameObject.h"

TKXBAFrameObject::TKXBAFrameObject(QObject *owner) : TKXBAObject(owner)
{
}

void TKXBAFrameObject::pShow(TKXObject *object)
{
    // Showing another object on a page that is still open: the edits pending on the page belong to the
    // object shown so far, so they are written there before the page is loaded again.
    PageView *open = oGetFrame();
    if (open && bActive() && oGetObject() && oGetObject() != object)
        open->pLeave();
    TKXBAObject::pShow(object);
    iShowPage();
}

int TKXBAFrameObject::iShowGUI()
{
    PageView *frame = oGetFrame();
    if (!frame)
        return 0;
    frame->pPrepare();
    frame->pLoadFromObject();
    frame->pSetVisible(true);
    return 1;
}

void TKXBAFrameObject::pHide()
{
    TKXBAObject::pHide();
    if (PageView *frame = oGetFrame())
        frame->pLeave();
    pHidePage(false);
}

void TKXBAFrameObject::pCommitObject(TKXObject *object)
{
    PageView *frame = oGetFrame();
    if (frame && object && object == oGetObject())
        frame->pLeave();
}

#include "moc_TKXBAFrameObject.cpp"
