#pragma once

#include <QPointer>

class MessageView;
class ProjectCalculation;
class QObject;
class TKXBusinessObject;
class TQDStatus;

// The messages of the open project: the message view the program handed over, else the status view the
// context made for the project. A service of the project context; without either view messages only stay
// in their lists.
class ProjectStatus
{
public:
    // The view the program handed over (nil: the context's own status view, once it is set); messages wait
    // while the calculation runs (it shows its messages in its variant's list at its end).
    ProjectStatus(MessageView *givenView, const ProjectCalculation &calculation);
    ~ProjectStatus();
    ProjectStatus(const ProjectStatus &) = delete;
    ProjectStatus &operator=(const ProjectStatus &) = delete;

    // The service of the object's project; nil for an object outside an open project.
    static ProjectStatus *of(const TKXBusinessObject *object);

    // The status view the context made for the project (nil when the program handed a message view over).
    TQDStatus *oGetStatus() const;
    void pSetStatus(TQDStatus *status);
    void pClearStatus();
    // Hands the message to the view; nothing while messages are held back.
    void pShowEvent(QObject *event);

private:
    // The message view handed over, else the context's own status view; nil for none.
    MessageView *oMessageView() const;

    MessageView *m_givenView;
    const ProjectCalculation &m_calculation;
    QPointer<TQDStatus> m_status;
};
