#pragma once

class ClassRegistry;

// Registers the result classes of the model (the year results, the energy balance, zone, building and EnEV
// check results); called by registerModelClasses.
void registerResultClasses(ClassRegistry &registry);
