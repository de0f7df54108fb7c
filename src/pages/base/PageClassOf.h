#pragma once

#include "PageView.h"

#include <QWidget>

// A page made inside a parent that lays out its children takes its place in that layout; a page left
// outside would sit at the parent's corner in its own small size, over or under the pages beside it.
void pHostPageInParentLayout(PageView *page);

// The page class of a page or tool-window type: constructs Page(parent widget, adapter). Page types take
// the parent control as a widget; any other parent control gives a top-level page.
template <class Page>
PageView *createPageOf(QObject *parentControl, TKXBAObject *adapter)
{
    PageView *page = new Page(qobject_cast<QWidget *>(parentControl), adapter);
    pHostPageInParentLayout(page);
    return page;
}

template <class Page>
constexpr PageClass pageClassOf()
{
    return &createPageOf<Page>;
}
