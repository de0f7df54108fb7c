#include "ModelClasses.h"

#include "ClassRegistry.h"

void registerModelClasses(ClassRegistry &registry)
{
}
