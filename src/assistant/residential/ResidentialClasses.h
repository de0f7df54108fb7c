#pragma once

class ClassRegistry;

// Registers the classes of the residential simple geometry and the two residential placeholders.
void registerResidentialClasses(ClassRegistry &registry);
