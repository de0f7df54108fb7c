#pragma once

class PageAdapterRegistry;

// The page adapters of the residential geometry, the two residential placeholders and the assistant's main
// page and part page.
void registerResidentialPageAdapters(PageAdapterRegistry &registry);
