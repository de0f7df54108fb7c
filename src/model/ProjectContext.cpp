#include "ProjectContext.h"

#include "ProjectServiceOf.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"
#include "TQDProfileAdministration.h"

ProjectContext *ProjectContext::of(const TKXBusinessObject *object)
{
    return projectServiceOf<ProjectContext>(object);
}

TQDKernelProfile *ProjectContext::oFindProfile(const QString &key) const
{
    TQDProfileAdministration *profiles = oGetProfileAdministration();
    return profiles ? profiles->oFindProfile(key) : nullptr;
}
