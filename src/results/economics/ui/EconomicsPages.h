#pragma once

class PageAdapterRegistry;

// The page adapters of the economic evaluation.
void registerEconomicsPageAdapters(PageAdapterRegistry &registry);
