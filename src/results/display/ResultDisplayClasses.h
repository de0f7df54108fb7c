#pragma once

class ClassRegistry;

// The classes of the result display with their facts.
void registerResultDisplayClasses(ClassRegistry &registry);
