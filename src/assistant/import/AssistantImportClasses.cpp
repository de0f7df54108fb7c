#include "AssistantImportClasses.h"

#include "ClassRegistry.h"
#include "TVLXMLImporter.h"

void registerAssistantImportClasses(ClassRegistry &registry)
{
    // Made without node path and never stored.
    registry.add<TVLXMLImporter>({.path = {NodePathRule::Scope::Unstored}});
}
