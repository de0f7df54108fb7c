#pragma once

class ClassRegistry;

// Registers the certificate data and its report classes; the report providers get the certificate data set.
void registerDenaClasses(ClassRegistry &registry);
