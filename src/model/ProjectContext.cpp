#include "ProjectContext.h"

#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDProfileAdministration.h"

ProjectContext *ProjectContext::of(const TKXBusinessObject *object)
{
    if (!object)
        return nullptr;
    TKXObjectFactory *factory = object->oGetFactory();
    // Asked for every value an object takes: the program's own context is found by its meta-object, far
    // cheaper than the cross-cast, which the other factories (stand-ins) still take.
    if (auto *context = qobject_cast<TQDObjectFactory *>(factory))
        return context;
    return dynamic_cast<ProjectContext *>(factory);
}

TQDKernelProfile *ProjectContext::oFindProfile(const QString &key) const
{
    TQDProfileAdministration *profiles = oGetProfileAdministration();
    return profiles ? profiles->oFindProfile(key) : nullptr;
}

TQDKernelProfile *ProjectContext::oSelectProfile(bool certificateMode) const
{
    TQDProfileAdministration *profiles = oGetProfileAdministration();
    TQDKernelProfile *chosen = profiles ? profiles->oSelectProfile(certificateMode) : nullptr;
    TQDBuilding *building = oGetCurrentBuilding();
    return chosen && building ? building->oGetProjectProfile(chosen) : chosen;
}
