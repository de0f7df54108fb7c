#pragma once

class ClassRegistry;

// Registers the classes of the modelling assistant's model with their places in the project document.
void registerAssistantModelClasses(ClassRegistry &registry);
