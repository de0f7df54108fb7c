#pragma once

#include "PageFrame.h"

#include <QHash>
#include <QPointer>

class QTabWidget;
class TKXBusinessObject;

// The variant pager in the navigation area: one tab per variant, each tab's page the host of that
// variant's navigation tree. A tab the user chooses makes its variant current.
class TFrameQDVariants : public PageFrame
{
    Q_OBJECT
public:
    TFrameQDVariants(QWidget *parent, TKXBAObject *adapter);

    QTabWidget *oGetPager() const { return m_pager; }
    // Adds a tab captioned with the variant's name and makes it active; answers the tab's page.
    QWidget *pAddVariantPage(TKXBusinessObject *variant);
    // Removes the tab at the index; other indices do nothing. The model moves the current variant itself.
    void pRemoveVariantPage(int index);
    void pRenameVariantPage(TKXBusinessObject *variant);
    // The tab page of the variant (the host of its navigation tree); nil when it has none.
    QWidget *oGetVariantPage(const TKXBusinessObject *variant) const;
    // The tab at the index becomes active, the first one for an index past the end.
    void pSetActivePage(int index);
    void pSetActivePageCaption(TKXBusinessObject *object);

    // Styles 0 to 6: Office 2007 Obsidian, Luna, Silver, Office 2003 Olive, Silver, Blue, Windows XP.
    void pSetStyle(quint8 style) override;

private:
    void OnTabChanged(int index);

    QTabWidget *m_pager;
    // Each variant's tab page by the variant: the page of a variant is asked for as each variant of a project is
    // read and made current, and searched among the tabs that made reading thousands of variants grow with the
    // square of their number. An entry counts only while its page still names the variant.
    QHash<const QObject *, QPointer<QWidget>> m_pages;
    // Changes the model makes itself are not reported back to it.
    bool m_silent = false;
    // The tab bar is hidden until the event loop runs again.
    bool m_tabsHeld = false;
};
