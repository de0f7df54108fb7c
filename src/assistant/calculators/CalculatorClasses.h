#pragma once

class ClassRegistry;

// Registers the area and volume lists and their rows.
void registerCalculatorClasses(ClassRegistry &registry);
