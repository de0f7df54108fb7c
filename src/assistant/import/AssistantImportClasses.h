#pragma once

class ClassRegistry;

// Registers the survey importers, which the main window's import commands make by class name.
void registerAssistantImportClasses(ClassRegistry &registry);
