// What the user cannot read on the start page and in the window's tabbed areas as they are laid out now.
// For the test programs that show the real main window.
#pragma once

#include "TFrameWelcome.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

// The captions of a tab widget that are not shown whole: a tab beyond the bar's end, a caption shortened
// without its whole text as tool tip, or (with `whole`) any caption shortened at all.
inline QStringList cutTabs(const QTabWidget *tabs, bool whole)
{
    QStringList cuts;
    const QTabBar *bar = tabs->tabBar();
    const bool shortened = bar->width() < bar->sizeHint().width();
    for (int i = 0; i < tabs->count(); ++i) {
        const QString caption = tabs->tabText(i);
        if (bar->tabRect(i).right() >= bar->width())
            cuts << QStringLiteral("tab \"%1\" beyond the bar's end").arg(caption);
        else if (shortened && whole)
            cuts << QStringLiteral("tab \"%1\" shortened (%2 of %3 px)").arg(caption).arg(bar->width()).arg(
                        bar->sizeHint().width());
        else if (shortened && tabs->tabToolTip(i) != caption)
            cuts << QStringLiteral("tab \"%1\" shortened without its tool tip").arg(caption);
    }
    return cuts;
}

// The start page's texts that are cut: news rows lower than their text wrapped to the message column, a
// project name of the recent list shown shorter than whole, a path without its whole text as tool tip,
// lists wider than their view, and the page's tab captions (shortened only with their tool tips).
inline QStringList startPageCuts(const TFrameWelcome *welcome)
{
    QStringList cuts;
    auto *news = welcome->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTree_RSS"));
    if (!news || news->topLevelItemCount() == 0)
        return {QStringLiteral("no news")};
    if (!news->wordWrap())
        cuts << QStringLiteral("the news do not wrap");
    if (news->header()->length() > news->viewport()->width())
        cuts << QStringLiteral("the news columns are wider than their list");
    QList<QTreeWidgetItem *> rows;
    for (int k = 0; k < news->topLevelItemCount(); ++k) {
        rows << news->topLevelItem(k);
        for (int c = 0; c < news->topLevelItem(k)->childCount(); ++c)
            rows << news->topLevelItem(k)->child(c);
    }
    for (QTreeWidgetItem *row : rows) {
        const QString text = row->text(1);
        const QRect shown = news->visualRect(news->indexFromItem(row, 1));
        if (text.isEmpty() || shown.isEmpty())
            continue;
        const QRect needed = QFontMetrics(row->font(1)).boundingRect(QRect(0, 0, shown.width() - 6, 1 << 20),
                                                                     Qt::TextWordWrap, text);
        if (shown.height() < needed.height())
            cuts << QStringLiteral("news \"%1\" %2 of %3 px high at %4 px wide")
                        .arg(text.left(30))
                        .arg(shown.height())
                        .arg(needed.height())
                        .arg(shown.width());
    }

    auto *recent = welcome->findChild<QTreeWidget *>(QStringLiteral("ListView_LastFiles"));
    if (!recent)
        return cuts << QStringLiteral("no recent list");
    if (recent->textElideMode() != Qt::ElideMiddle)
        cuts << QStringLiteral("paths are not shortened in the middle");
    if (recent->header()->length() > recent->viewport()->width())
        cuts << QStringLiteral("the recent list's columns are wider than their list");
    if (recent->horizontalScrollBar()->isVisible())
        cuts << QStringLiteral("the recent list scrolls sideways");
    // A project's name whole, with the item's margins on both sides.
    const int margin = 2 * (recent->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, recent) + 1);
    for (int k = 0; k < recent->topLevelItemCount(); ++k) {
        const QTreeWidgetItem *item = recent->topLevelItem(k);
        if (recent->columnWidth(0) < QFontMetrics(recent->font()).horizontalAdvance(item->text(0)) + margin)
            cuts << QStringLiteral("project name \"%1\" in %2 px").arg(item->text(0)).arg(recent->columnWidth(0));
        if (item->toolTip(1).isEmpty() || item->toolTip(0) != item->toolTip(1))
            cuts << QStringLiteral("path of \"%1\" without its tool tip").arg(item->text(0));
    }
    if (auto *pager = welcome->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1")))
        cuts << cutTabs(pager, false);
    return cuts;
}
