#pragma once

class ClassRegistry;

// Registers the classes of the model library.
void registerModelClasses(ClassRegistry &registry);
