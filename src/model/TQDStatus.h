#pragma once

#include "ProjectServices.h"
#include "TKXBusinessObject.h"

class TQDEvent;

// What the status object asks of the page that lists the messages: its adapter implements it.
class StatusMessagePage
{
public:
    virtual ~StatusMessagePage() = default;
    // Adds the message (a header row and the row of its text below).
    virtual void pShowEvents(TQDEvent *event) = 0;
    virtual void pClearEvents() = 0;
};

// The status view of a project: the messages of the current variant, handed on one by one to the page of
// its adapter in the "Status" dock. The project context makes one when the program hands it no message view
// of its own; without an adapter (no desktop) the messages only stay in their lists.
class TQDStatus : public TKXBusinessObject, public MessageView
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDStatus(QObject *owner = nullptr);

    void pShowEvents(TQDEvent *event);
    void pClearEvents() override;
    // Messages reach the view as plain objects; anything but a message is passed over.
    void pShowEvent(QObject *event) override;

private:
    StatusMessagePage *oGetPage() const;
};
