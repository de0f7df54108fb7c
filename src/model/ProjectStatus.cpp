#include "ProjectStatus.h"

#include "ProjectServiceOf.h"
#include "ProjectServices.h"
#include "TQDStatus.h"

ProjectStatus *ProjectStatus::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectStatus>(object);
}

ProjectStatus::ProjectStatus() = default;

ProjectStatus::~ProjectStatus() = default;

TQDStatus *ProjectStatus::oGetStatus() const
{
    return m_status.data();
}

void ProjectStatus::pSetStatus(TQDStatus *status)
{
    m_status = status;
}

MessageView *ProjectStatus::oMessageView() const
{
    if (options().messageView)
        return options().messageView;
    return m_status.data();
}

void ProjectStatus::pClearStatus()
{
    if (MessageView *view = oMessageView())
        view->pClearEvents();
}

void ProjectStatus::pShowEvent(QObject *event)
{
    if (!event || bHoldMessages())
        return;
    if (MessageView *view = oMessageView())
        view->pShowEvent(event);
}
