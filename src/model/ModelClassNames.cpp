#include "ModelClassNames.h"

#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "TQDObject.h"

bool ModelClassNames::bIsExactly(const QObject *object, const char *className)
{
    return ClassRegistry::bIsExactly(object, className);
}

bool ModelClassNames::bInherits(const QObject *object, const char *className)
{
    return ClassRegistry::bInheritsName(object, className);
}

bool ModelClassNames::bIsInReferenceBuilding(const TKXDBObject *object)
{
    return NodePathRules::bBelongsToReferenceBuilding(object);
}

bool bIsDomainObject(const QObject *object)
{
    return qobject_cast<const TQDObject *>(object) != nullptr;
}
