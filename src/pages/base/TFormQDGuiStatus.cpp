#include "TFormQDGuiStatus.h"

#include "PageClassOf.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDefaultHeight = 150;
}

TFormQDGuiStatus::TFormQDGuiStatus(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("FormQDGuiStatus"));
    setWindowTitle(QStringLiteral("Status"));
    setModal(false);
    auto *caption = new QLabel(QStringLiteral("Statusmeldungen"), oGetPanelMain());
    caption->setObjectName(QStringLiteral("AdvPanel5"));
    oGetPanelLayout()->addWidget(caption);
    m_memo = new QPlainTextEdit(oGetPanelMain());
    m_memo->setObjectName(QStringLiteral("Memo_Message"));
    m_memo->setReadOnly(true);
    oGetPanelLayout()->addWidget(m_memo, 1);
    // The window may be made lower than its contents ask for: it opens 150 pixels high.
    if (QLayout *outer = layout())
        outer->setSizeConstraint(QLayout::SetNoConstraint);
}

void TFormQDGuiStatus::closeEvent(QCloseEvent *event)
{
    // The window is kept for the next showing.
    FormClose();
    event->accept();
}

TBAStatus::TBAStatus(QObject *owner) : TKXBAFormObject(owner) {}

void TBAStatus::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormQDGuiStatus>());
    if (PageView *window = oCreateForm(oGetPageClass()))
        window->pSetVisible(false);
}

void TBAStatus::pDone()
{
    if (PageView *window = oGetForm())
        window->pSetVisible(false);
    TKXBAFormObject::pDone();
}

TFormQDGuiStatus *TBAStatus::oGetStatusWindow() const
{
    return dynamic_cast<TFormQDGuiStatus *>(oGetForm());
}

void TBAStatus::OnParentControlChanged()
{
    TFormQDGuiStatus *window = oGetStatusWindow();
    auto *control = qobject_cast<QWidget *>(oGetParentControl());
    QWidget *owner = control ? control->window() : nullptr;
    if (!window || window->parentWidget() == owner)
        return;
    // A new parent would hide the window; it keeps what it showed.
    const bool visible = window->isVisible();
    window->setParent(owner, window->windowFlags());
    window->setVisible(visible);
}

int TBAStatus::iRunModal(PageView *form)
{
    if (auto *window = qobject_cast<QWidget *>(form->pageObject()); window && !window->testAttribute(Qt::WA_Resized))
        window->resize(window->width(), kDefaultHeight);
    form->pSetVisible(true);
    return KXModalResult::None;
}

#include "moc_TFormQDGuiStatus.cpp"
