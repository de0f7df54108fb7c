#pragma once

#include "PageView.h"

#include <QWidget>

// The page class of a page or tool-window type: constructs Page(parent widget, adapter). Page types take
// the parent control as a widget; any other parent control gives a top-level page.
template <class Page>
PageView *createPageOf(QObject *parentControl, TKXBAObject *adapter)
{
    return new Page(qobject_cast<QWidget *>(parentControl), adapter);
}

template <class Page>
constexpr PageClass pageClassOf()
{
    return &createPageOf<Page>;
}
