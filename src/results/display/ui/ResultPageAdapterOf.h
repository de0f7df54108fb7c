#pragma once

#include "PageAdapterOf.h"
#include "PageView.h"

// The adapter of a result page that calculates the variant when it is shown. The mode switched while the
// page is on show: the figures it shows belong to the other mode, so it is shown again, calculating as a
// showing does, rather than going on to show them as current.
template <class Page>
class ResultPageAdapterOf : public PageAdapterOf<Page>
{
public:
    using PageAdapterOf<Page>::PageAdapterOf;

    void pCertificationModeChanged() override
    {
        PageView *page = this->oGetFrame();
        if (!page || !this->bActive())
            return;
        page->pPrepare();
        page->pLoadFromObject();
    }
};
