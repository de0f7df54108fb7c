#pragma once

class PageAdapterRegistry;

// The adapters of the building result pages (overview, detail, overall, EnEV, plain results).
void registerResultPageAdapters(PageAdapterRegistry &registry);
