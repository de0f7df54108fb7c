#pragma once

#include <QPointer>

class MessageView;
class QObject;
class TKXBusinessObject;
class TQDStatus;
struct ProjectContextOptions;

// The messages of the open project: the message view the program handed over, else the status view the
// context made for the project. A service of the project context; without either view messages only stay
// in their lists.
class ProjectStatus
{
public:
    // The service of the object's project; nil for an object outside an open project.
    static ProjectStatus *of(const TKXBusinessObject *object);

    // The status view the context made for the project (nil when the program handed a message view over).
    TQDStatus *oGetStatus() const;
    void pClearStatus();
    // Hands the message to the view; nothing while messages are held back.
    void pShowEvent(QObject *event);

protected:
    ProjectStatus();
    virtual ~ProjectStatus();

    virtual const ProjectContextOptions &options() const = 0;
    // True while messages wait (a calculation shows its messages in its variant's list at its end).
    virtual bool bHoldMessages() const = 0;
    void pSetStatus(TQDStatus *status);

private:
    // The message view handed over, else the context's own status view; nil for none.
    MessageView *oMessageView() const;

    QPointer<TQDStatus> m_status;
};
