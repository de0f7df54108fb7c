#include "TFrameQDVariants.h"
#include "UpdatesLock.h"

#include "TKXBAObject.h"
#include "TKXBusinessObject.h"
#include "VariantRoles.h"
#include "DisplayText.h"

#include <QPalette>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The tab colours of the display styles, in style order (window, highlight).
struct StyleColours
{
    QRgb window;
    QRgb highlight;
};
constexpr StyleColours kStyles[] = {
    {0x535353, 0xC0C0C0},   // Office 2007 Obsidian
    {0xC4DAF3, 0x4A7EBB},   // Office 2007 Luna
    {0xE0E3E8, 0x8B95A3},   // Office 2007 Silver
    {0xD9E2BE, 0x76923C},   // Office 2003 Olive
    {0xE3E2EC, 0x9B9AB8},   // Office 2003 Silver
    {0xC3DAF9, 0x3B6CBF},   // Office 2003 Blue
    {0xECE9D8, 0x316AC5},   // Windows XP
};

// The variant whose navigation a tab's page hosts.
const char *const kVariantProperty = "kxVariant";

// Qt's tab bar lays out all its tabs again for every tab added, a hidden bar too (it looks for the tab under
// the mouse), and measures every tab through the style each time: reading a project of 2,000 variants spent a
// tenth of its time measuring the same captions again, and the time per tab grew with the tabs. This bar
// measures a caption once for each look a tab can take (its place in the row, chosen or not, whole or
// shortest), until its font, style or another of its looks change.
class VariantTabBar : public QTabBar
{
public:
    explicit VariantTabBar(QWidget *parent) : QTabBar(parent)
    {
        // As the tab widget names and draws its own bar.
        setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
        setDrawBase(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        // Qt measures a tab's shortest form through this call, with the shortened caption in place.
        return m_measuringShortest ? QTabBar::tabSizeHint(index) : measured(index, false);
    }
    QSize minimumTabSizeHint(int index) const override { return measured(index, true); }
    void changeEvent(QEvent *event) override
    {
        for (QHash<QString, QSize> &sizes : m_sizes)
            sizes.clear();
        QTabBar::changeEvent(event);
    }

private:
    QSize measured(int index, bool shortest) const
    {
        const int last = count() - 1;
        const int place = last == 0 ? 0 : index == 0 ? 1 : index == last ? 2 : 3;
        QHash<QString, QSize> &sizes = m_sizes[place * 4 + (index == currentIndex() ? 2 : 0) + (shortest ? 1 : 0)];
        const QString caption = tabText(index);
        if (const auto known = sizes.constFind(caption); known != sizes.constEnd())
            return *known;
        QSize size;
        if (shortest) {
            m_measuringShortest = true;
            size = QTabBar::minimumTabSizeHint(index);
            m_measuringShortest = false;
        } else {
            size = QTabBar::tabSizeHint(index);
        }
        sizes.insert(caption, size);
        return size;
    }

    // By place (only, first, last or middle tab), chosen or not and whole or shortest; by caption.
    mutable QHash<QString, QSize> m_sizes[16];
    mutable bool m_measuringShortest = false;
};

// The tab widget of the variants with the bar above.
class VariantTabs : public QTabWidget
{
public:
    explicit VariantTabs(QWidget *parent) : QTabWidget(parent) { setTabBar(new VariantTabBar(this)); }
};

} // namespace

TFrameQDVariants::TFrameQDVariants(QWidget *parent, TKXBAObject *adapter)
    : PageFrame(parent, adapter), m_pager(new VariantTabs(this))
{
    setObjectName(QStringLiteral("FrameQDVariants"));
    m_pager->setObjectName(QStringLiteral("AdvOfficePager_Variants"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pager);
    connect(m_pager, &QTabWidget::currentChanged, this, &TFrameQDVariants::OnTabChanged);
}

QWidget *TFrameQDVariants::pAddVariantPage(TKXBusinessObject *variant)
{
    auto *host = new QWidget(m_pager);
    host->setObjectName(QStringLiteral("AdvOfficePage_Variant%1").arg(variant ? variant->GetiID() : m_pager->count() + 1));
    host->setProperty(kVariantProperty, QVariant::fromValue(static_cast<QObject *>(variant)));
    // A variant's first page stays the one found, as when the tabs were searched in order.
    if (variant && !oGetVariantPage(variant))
        m_pages.insert(variant, host);
    // A tab bar on show also asks for a new layout and a repaint of itself for each tab added: while a
    // project's variants are read one after another (thousands of them) without the event loop running, the
    // bar stays hidden and is shown once the loop runs again.
    if (!m_tabsHeld && !m_pager->tabBar()->isHidden()) {
        m_tabsHeld = true;
        m_pager->tabBar()->hide();
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_tabsHeld = false;
                m_pager->tabBar()->show();
            },
            Qt::QueuedConnection);
    }
    const int index = m_pager->addTab(host, variant ? strDisplayBounded(variant->GetaName()) : QString());
    m_pager->setCurrentIndex(index);
    return host;
}

void TFrameQDVariants::pRemoveVariantPage(int index)
{
    if (index < 0 || index >= m_pager->count())
        return;
    QWidget *host = m_pager->widget(index);
    if (const QObject *variant = host->property(kVariantProperty).value<QObject *>(); m_pages.value(variant) == host)
        m_pages.remove(variant);
    m_silent = true;
    m_pager->removeTab(index);
    m_silent = false;
    delete host;
}

void TFrameQDVariants::pRenameVariantPage(TKXBusinessObject *variant)
{
    if (QWidget *page = oGetVariantPage(variant); page && m_pager->indexOf(page) >= 0)
        m_pager->setTabText(m_pager->indexOf(page), strDisplayBounded(variant->GetaName()));
}

QWidget *TFrameQDVariants::oGetVariantPage(const TKXBusinessObject *variant) const
{
    if (!variant)
        return nullptr;
    // A freed variant's address may come again: the page must still name this one, and still be a tab.
    QWidget *page = m_pages.value(variant);
    return page && page->property(kVariantProperty).value<QObject *>() == variant && m_pager->indexOf(page) >= 0
        ? page
        : nullptr;
}

void TFrameQDVariants::pSetActivePage(int index)
{
    m_pager->setCurrentIndex(index < m_pager->count() ? index : 0);
}

void TFrameQDVariants::pSetActivePageCaption(TKXBusinessObject *object)
{
    if (object && m_pager->currentIndex() >= 0)
        m_pager->setTabText(m_pager->currentIndex(), strDisplayBounded(object->GetaName()));
}

void TFrameQDVariants::pSetStyle(quint8 style)
{
    if (style >= std::size(kStyles))
        return;
    QPalette colours = m_pager->palette();
    colours.setColor(QPalette::Window, QColor(kStyles[style].window));
    colours.setColor(QPalette::Highlight, QColor(kStyles[style].highlight));
    m_pager->setPalette(colours);
    m_pager->setAutoFillBackground(true);
}

void TFrameQDVariants::OnTabChanged(int index)
{
    if (m_silent || index < 0)
        return;
    auto *variants = oGetAdapter() ? dynamic_cast<VariantsRole *>(oGetAdapter()->oGetObject()) : nullptr;
    if (!variants)
        return;
    // The main window is not drawn while the pages of the variants change over.
    const UpdatesLock locked(window());
    variants->pSetCurrentVariant(index);
}

#include "moc_TFrameQDVariants.cpp"
