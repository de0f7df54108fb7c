#pragma once

class PageAdapterRegistry;

void registerConsumptionPageAdapters(PageAdapterRegistry &registry);
