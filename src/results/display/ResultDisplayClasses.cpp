#include "ResultDisplayClasses.h"

#include "ClassRegistry.h"
#include "NodePathRules.h"
#include "TQDXSLTContainer.h"

void registerResultDisplayClasses(ClassRegistry &registry)
{
    // The template container belongs to the program, not to a project: nothing of it is stored.
    registry.add<TQDXSLTContainer>({.path = {NodePathRule::Scope::Unstored}, .adapter = {}, .role = {}});
}
