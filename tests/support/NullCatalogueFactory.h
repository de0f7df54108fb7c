#pragma once

#include "CatalogueFactory.h"

// A catalogue factory that chooses nothing and edits nothing; tests override only what they watch.
class NullCatalogueFactory : public CatalogueFactory
{
public:
    TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *) override { return nullptr; }
    TKXBPWindow *oChooseWindow(TQDBuildingContainer *) override { return nullptr; }
    TKXBPSunProtection *oChooseSunProtection(TQDBuildingContainer *) override { return nullptr; }
    void pEditConstruction(TKXBusinessObject *) override {}
    void pEditTransparentConstruction(TKXBusinessObject *) override {}
    void pEditWindow(TKXBusinessObject *) override {}
    void pEditSunProtection(TKXBusinessObject *) override {}
};
