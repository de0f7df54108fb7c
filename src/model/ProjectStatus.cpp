#include "ProjectStatus.h"

#include "ProjectCalculation.h"
#include "ProjectServiceOf.h"
#include "ProjectServices.h"
#include "TQDStatus.h"

ProjectStatus *ProjectStatus::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectStatus>(object);
}

ProjectStatus::ProjectStatus(MessageView *givenView, const ProjectCalculation &calculation)
    : m_givenView(givenView), m_calculation(calculation)
{
}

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
    if (m_givenView)
        return m_givenView;
    return m_status.data();
}

void ProjectStatus::pClearStatus()
{
    if (MessageView *view = oMessageView())
        view->pClearEvents();
}

void ProjectStatus::pShowEvent(QObject *event)
{
    if (!event || m_calculation.bCalculating())
        return;
    if (MessageView *view = oMessageView())
        view->pShowEvent(event);
}
