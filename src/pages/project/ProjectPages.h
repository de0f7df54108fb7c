#pragma once

class PageAdapterRegistry;

// The page adapters of this library (TBAVariants, TBAContact, TBAZones40Condition), for the program's adapter registry.
void registerProjectPageAdapters(PageAdapterRegistry &registry);
