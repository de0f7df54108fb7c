#pragma once

class ClassRegistry;

// Registers the certificate data.
void registerDenaClasses(ClassRegistry &registry);
