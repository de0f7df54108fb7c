#include "PageFrame.h"

#include "PageClassOf.h"
#include "PageComponents.h"
#include "TKXBAObject.h"

#include <QLayout>

PageFrame::PageFrame(QWidget *parent, TKXBAObject *adapter) : QFrame(parent), m_adapter(adapter)
{
    // A page hosted inside another keeps its components to itself when the host looks up its own.
    setProperty(PageComponents::PageMark, true);
}

TKXObject *PageFrame::oGetBusinessObject() const
{
    return m_adapter ? m_adapter->oGetObject() : nullptr;
}

void PageFrame::pOpenInParent(QWidget *parent, const char *name)
{
    if (name)
        setObjectName(QLatin1String(name));
    if (parent && parent->layout())
        parent->layout()->addWidget(this);
}

QString PageFrame::strControlNameAt(int x, int y) const
{
    return strNamedWidgetAt(this, x, y);
}

QString strNamedWidgetAt(const QWidget *page, int x, int y)
{
    // childAt finds disabled widgets too; a widget without a component name (a layout helper) stands
    // for the named widget it belongs to.
    for (const QWidget *w = page->childAt(x, y); w && w != page; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return {};
}

void pHostPageInParentLayout(PageView *page)
{
    auto *widget = page ? qobject_cast<QWidget *>(page->pageObject()) : nullptr;
    if (!widget || widget->isWindow())
        return;
    QWidget *parent = widget->parentWidget();
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (layout && layout->indexOf(widget) < 0)
        layout->addWidget(widget);
}

#include "moc_PageFrame.cpp"
