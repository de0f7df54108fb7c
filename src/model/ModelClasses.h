#pragma once

class ClassRegistry;

// Registers the classes of the model library.
void registerModelClasses(ClassRegistry &registry);

// The node-path rows and roles of the classes that are known by name only (ModelNodePaths.cpp); part of
// registerModelClasses.
void registerModelNodePaths(ClassRegistry &registry);
