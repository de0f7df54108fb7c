#pragma once

#include "PageAdapterOf.h"

#include <QLayout>
#include <QWidget>

// The adapter of an economics page that lives inside another page: when it is given a new parent control,
// its page is hidden and moved there, so that the one page follows whichever page embeds it.
template <class Page>
class EmbeddedPageAdapterOf : public PageAdapterOf<Page>
{
public:
    using PageAdapterOf<Page>::PageAdapterOf;

protected:
    void OnParentControlChanged() override
    {
        auto *page = dynamic_cast<QWidget *>(this->oGetPage());
        auto *parent = qobject_cast<QWidget *>(this->oGetParentControl());
        if (!page || !parent || page->parentWidget() == parent)
            return;
        page->hide();
        page->setParent(parent);
        if (parent->layout())
            parent->layout()->addWidget(page);
    }
};
