#include "TFrameQDParent.h"

#include "PageHelpers.h"
#include "TBAQDBasicFrameObject.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The pager as large as the tab on show needs, not as its largest tab: a tab that scrolls its own form then
// fits the page's view with its scroll bars in sight, instead of being stretched by a taller neighbour until
// the page scrolls and carries the tab's own bars out of sight.
class ShownTabPager : public QTabWidget
{
public:
    explicit ShownTabPager(QWidget *parent) : QTabWidget(parent)
    {
        connect(this, &QTabWidget::currentChanged, this, [this] { pSizeByShownTab(); });
    }

protected:
    void tabInserted(int index) override
    {
        QTabWidget::tabInserted(index);
        pSizeByShownTab();
    }

private:
    void pSizeByShownTab()
    {
        for (int i = 0; i < count(); ++i) {
            const QSizePolicy::Policy policy = i == currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            widget(i)->setSizePolicy(policy, policy);
        }
    }
};
}

TFramesNorFrameDesktopPageControl::TFramesNorFrameDesktopPageControl(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    m_pager = new ShownTabPager(oGetPanelMain());
    m_pager->setObjectName(QStringLiteral("AdvOfficePage_Main"));
    m_firstTab = new QWidget;
    m_firstTab->setObjectName(QStringLiteral("AdvOfficePageFirstPage"));
    auto *tabLayout = new QVBoxLayout(m_firstTab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(m_firstTab);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBoxFirstTab"));
    m_scrollBox->setWidgetResizable(true);
    m_firstContent = new QWidget;
    m_scrollBox->setWidget(m_firstContent);
    tabLayout->addWidget(m_scrollBox);
    m_pager->addTab(m_firstTab, QStringLiteral("TabCaption"));
    m_pager->setCurrentIndex(0);
    oGetPanelLayout()->addWidget(m_pager);
}

QMenu *TFramesNorFrameDesktopPageControl::oCreateActionMenu(const QString &category)
{
    auto *menu = new QMenu(this);
    for (QAction *action : findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        if (action->property("category").toString() == category)
            menu->addAction(action);
    return menu;
}

void TFramesNorFrameDesktopPageControl::pSetControlsVisible(const QList<QWidget *> &controls, bool visible)
{
    for (QWidget *control : controls)
        if (control)
            control->setVisible(visible);
}

TFrameQDParent::TFrameQDParent(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorFrameDesktopPageControl(parent, adapter)
{
    // Focus-in reaches no parent, so the page listens to the application's focus changes instead of
    // binding an enter handler to every control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusEntered(now); });
}

TFrameQDParent::~TFrameQDParent()
{
    // Focus moves while the widget part is torn down, after this page has gone: stop listening first.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

TBAQDBasicFrameObject *TFrameQDParent::oGetInfoAdapter() const
{
    return qobject_cast<TBAQDBasicFrameObject *>(oGetAdapter());
}

void TFrameQDParent::focusEntered(QWidget *now)
{
    if (bSuppressEvents || !now || !isAncestorOf(now))
        return;
    // A control's inner parts (the edit of a spin box) stand for the named control they belong to.
    for (QWidget *w = now; w && w != this; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            pShowInfo(w);
            return;
        }
}

void TFrameQDParent::pShowInfo(QObject *sender)
{
    if (sender)
        if (TKXBAObject *adapter = oGetAdapter())
            adapter->pShowInfo(sender->objectName());
}

void TFrameQDParent::pClearInfo()
{
    if (TKXBAObject *adapter = oGetAdapter())
        adapter->pShowInfo(QString());
}

void TFrameQDParent::pPrepare()
{
    TFramesNorFrameDesktopPageControl::pPrepare();
    if (TKXBAObject *adapter = oGetAdapter())
        adapter->pShowInfo(QStringLiteral("NoComponent"));
}

void TFrameQDParent::pLeave()
{
    TFramesNorFrameDesktopPageControl::pLeave();
    pClearInfo();
}

void TFrameQDParent::pApplyGridStyle(QTableWidget *grid)
{
    PageHelpers::pApplyGridStyle(grid);
}

#include "moc_TFrameQDParent.cpp"
