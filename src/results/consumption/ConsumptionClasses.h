#pragma once

class ClassRegistry;

// Registers the classes of the consumption survey.
void registerConsumptionClasses(ClassRegistry &registry);
