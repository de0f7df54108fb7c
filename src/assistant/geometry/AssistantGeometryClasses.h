#pragma once

class ClassRegistry;

// Registers the classes of the building constructor's geometry.
void registerAssistantGeometryClasses(ClassRegistry &registry);
