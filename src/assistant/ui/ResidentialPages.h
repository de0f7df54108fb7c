#pragma once

class PageAdapterRegistry;

// The page adapters of the residential geometry and the two residential placeholders.
void registerResidentialPageAdapters(PageAdapterRegistry &registry);
