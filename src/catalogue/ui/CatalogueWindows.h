#pragma once

class PageAdapterRegistry;

// The adapters of this library that a project context makes (TBAProfileAdministration, TKXBAEnergySources), for the program's adapter registry.
void registerCatalogueWindowAdapters(PageAdapterRegistry &registry);
