#pragma once

class ClassRegistry;

// The classes of the economic evaluation with their node paths and adapters.
void registerEconomicsClasses(ClassRegistry &registry);
