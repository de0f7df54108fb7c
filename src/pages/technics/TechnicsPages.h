#pragma once

class PageAdapterRegistry;

// The page adapters of this library (the structure viewer and the circuit data pages), for the program's adapter registry.
void registerTechnicsPageAdapters(PageAdapterRegistry &registry);
