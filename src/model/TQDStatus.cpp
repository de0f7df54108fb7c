#include "TQDStatus.h"

#include "TKXBAObject.h"
#include "TQDEventhandling.h"

TQDStatus::TQDStatus(QObject *owner) : TKXBusinessObject(owner) {}

StatusMessagePage *TQDStatus::oGetPage() const
{
    return dynamic_cast<StatusMessagePage *>(oGetAdapter());
}

void TQDStatus::pShowEvents(TQDEvent *event)
{
    if (!event)
        return;
    if (StatusMessagePage *page = oGetPage())
        page->pShowEvents(event);
}

void TQDStatus::pClearEvents()
{
    if (StatusMessagePage *page = oGetPage())
        page->pClearEvents();
}

void TQDStatus::pShowEvent(QObject *event)
{
    pShowEvents(qobject_cast<TQDEvent *>(event));
}

#include "moc_TQDStatus.cpp"
