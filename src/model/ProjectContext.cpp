#include "ProjectContext.h"

#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"

ProjectContext *ProjectContext::of(const TKXBusinessObject *object)
{
    if (!object)
        return nullptr;
    return dynamic_cast<ProjectContext *>(object->oGetFactory());
}
