#pragma once

class PageAdapterRegistry;

// The page adapters of this library (TBAStructurViewer), for the program's adapter registry.
void registerTechnicsPageAdapters(PageAdapterRegistry &registry);
