#pragma once

class PageAdapterRegistry;

// The adapters of the building result pages (overview, detail, overall, EnEV, plain results), the reference
// building's pages and the docked result views.
void registerResultPageAdapters(PageAdapterRegistry &registry);
