#pragma once

#include "ProjectContext.h"
#include "TKXObjectFactory.h"

#include <QPointer>

// A project context held by something that may outlive the project: nil once the project's factory is
// gone, as a QPointer to the context would be.
class ProjectContextPointer
{
public:
    ProjectContextPointer() = default;
    ProjectContextPointer(ProjectContext *context)
        : m_context(context), m_factory(context ? context->oGetObjectFactory() : nullptr)
    {
    }

    ProjectContext *data() const { return m_factory ? m_context : nullptr; }
    ProjectContext *operator->() const { return data(); }
    operator ProjectContext *() const { return data(); }

private:
    ProjectContext *m_context = nullptr;
    QPointer<TKXObjectFactory> m_factory;
};
