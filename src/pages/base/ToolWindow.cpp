#include "ToolWindow.h"

#include "MessageDialogs.h"
#include "PageFrame.h"
#include "TKXBAObject.h"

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

int ToolWindow::iShowModal()
{
    const int result = exec();
    return result == QDialog::Rejected ? KXModalResult::Cancel : result;
}

#include "moc_ToolWindow.cpp"
