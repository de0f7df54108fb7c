#pragma once

class PageAdapterRegistry;

// Registers the certificate dialog's adapter.
void registerDenaWindowAdapters(PageAdapterRegistry &registry);
