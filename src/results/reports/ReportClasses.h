#pragma once

class ClassRegistry;

// Registers the report data sets (made by the report providers, never stored).
void registerReportClasses(ClassRegistry &registry);
