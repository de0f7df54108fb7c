#pragma once

#include "PageView.h"

#include <QFrame>

class TKXBAObject;
class TKXObject;

// Base of every page in the page area. Created by its adapter through the page class with the parent
// control as owner and parent; the adapter keeps and frees it. Pages override the hooks they need.
class PageFrame : public QFrame, public PageView
{
    Q_OBJECT
public:
    PageFrame(QWidget *parent, TKXBAObject *adapter);

    TKXBAObject *oGetAdapter() const { return m_adapter; }
    // The object the adapter shows now; nil without adapter.
    TKXObject *oGetBusinessObject() const;

    QObject *pageObject() override { return this; }
    void pSetVisible(bool visible) override { setVisible(visible); }
    void pRepaint() override { update(); }
    QString strControlNameAt(int x, int y) const override;

    // How every page's constructor opens: the page takes its component name (none: it keeps the one it has)
    // and joins the layout of its parent control, which lays it out; without such a layout it stays where
    // its owner puts it.
    void pOpenInParent(QWidget *parent, const char *name = nullptr);

private:
    TKXBAObject *m_adapter;
};

// Component name of the innermost named widget at a point of a page (disabled widgets included).
QString strNamedWidgetAt(const QWidget *page, int x, int y);
