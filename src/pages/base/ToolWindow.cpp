#include "ToolWindow.h"

#include "MessageDialogs.h"
#include "PageFrame.h"
#include "ScreenPlacement.h"
#include "TKXBAObject.h"

#include <QShowEvent>

ToolWindow::ToolWindow(QWidget *parent, TKXBAObject *adapter) : QDialog(parent), m_adapter(adapter)
{
}

TKXObject *ToolWindow::oGetBusinessObject() const
{
    return m_adapter ? m_adapter->oGetObject() : nullptr;
}

QString ToolWindow::strControlNameAt(int x, int y) const
{
    return strNamedWidgetAt(this, x, y);
}

void ToolWindow::showEvent(QShowEvent *event)
{
    // Qt's own placement of a dialog counts only the title bar of the window manager's frame, and none of it
    // where the window is taller than the screen: the lower edge with the buttons ran below the screen. Placed
    // here, when its layout has given the window its final size.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        placeOverOwner(this);
}

int ToolWindow::iShowModal()
{
    const int result = exec();
    return result == QDialog::Rejected ? KXModalResult::Cancel : result;
}

#include "moc_ToolWindow.cpp"
