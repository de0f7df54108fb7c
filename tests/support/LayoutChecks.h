#pragma once

// What a user sees wrong in a window as it opens, beyond a control that cannot be used (ControlFaults.h): a pane of a
// splitter opened too small for what it holds, a grid whose last column is cut, and controls that move under the
// pointer when a box is ticked.

#include "ControlFaults.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace onscreen {

// The length of a size along the splitter's direction.
inline int alongSplitter(const QSplitter *splitter, QSize size)
{
    return splitter->orientation() == Qt::Horizontal ? size.width() : size.height();
}

// The panes of the splitters below the root that open smaller than what they hold asks for, while the splitter
// has the room: each pane gets its size hint where the splitter holds all of them, else at least half of its
// share of the splitter by their hints (a detail form of forty pixels beside a list that takes the rest). A pane
// asks for at least its least size, which the splitter cannot take from it.
inline QStringList paneFaults(QWidget *root)
{
    QStringList faults;
    for (QSplitter *splitter : root->findChildren<QSplitter *>()) {
        if (!splitter->isVisible())
            continue;
        QList<QWidget *> panes;
        for (int i = 0; i < splitter->count(); ++i)
            if (QWidget *pane = splitter->widget(i); pane->isVisible())
                panes << pane;
        if (panes.size() < 2)
            continue;
        const int room = alongSplitter(splitter, splitter->size()) - (panes.size() - 1) * splitter->handleWidth();
        // A pane never gets less than its least size (a list keeps its rows), though its hint may ask for less.
        const auto asked = [splitter](QWidget *pane) {
            return std::max({0, alongSplitter(splitter, pane->sizeHint()), alongSplitter(splitter, pane->minimumSize()),
                             alongSplitter(splitter, pane->minimumSizeHint())});
        };
        int wanted = 0;
        for (QWidget *pane : panes)
            wanted += asked(pane);
        if (wanted <= 0)
            continue;
        for (QWidget *pane : panes) {
            const int hint = asked(pane);
            const int needed = wanted <= room ? hint : std::min<int>(hint, qint64(room) * hint / wanted / 2);
            const int has = alongSplitter(splitter, pane->size());
            // A few pixels are rounding between the panes.
            if (has + 4 < needed)
                faults << QStringLiteral("%1 in %2 opens %3 px %4, too small for what it holds (%5 px of %6)")
                              .arg(nameOf(pane), nameOf(splitter)).arg(has)
                              .arg(splitter->orientation() == Qt::Horizontal ? QStringLiteral("wide") : QStringLiteral("high"))
                              .arg(needed).arg(hint);
        }
    }
    return faults;
}

// The header of a grid's columns; nil for a list without one.
inline QHeaderView *columnHeaderOf(QAbstractItemView *view)
{
    if (auto *table = qobject_cast<QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(view))
        return tree->header();
    return nullptr;
}

// Whether the view lies over another view of the same model and follows its scrolling (a grid's frozen rows
// and columns): it shows a part of that grid, and what it leaves out the grid beneath shows.
inline bool isOverlayOfGrid(const QAbstractItemView *view)
{
    for (const QWidget *above = view->parentWidget(); above; above = above->parentWidget())
        if (auto *grid = qobject_cast<const QAbstractItemView *>(above); grid && grid->model() == view->model())
            return true;
    return false;
}

// The grids below the root whose last column lies beyond their view as they open: a grid that cannot scroll
// sideways, or one that scrolls sideways although one of its columns takes the rest of the width (that column
// gives way; the columns beside it keep their room). A grid's frozen parts are looked at as the grid.
inline QStringList cutLastColumns(QWidget *root)
{
    QStringList faults;
    QList<QAbstractItemView *> views = root->findChildren<QAbstractItemView *>();
    if (auto *self = qobject_cast<QAbstractItemView *>(root))
        views.prepend(self);
    for (QAbstractItemView *view : views) {
        QHeaderView *header = columnHeaderOf(view);
        if (!view->isVisible() || !isControl(view) || !header || !view->model() || header->count() < 2 || isOverlayOfGrid(view))
            continue;
        int last = -1;
        bool stretches = false;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            if (last >= 0 && header->sectionResizeMode(last) == QHeaderView::Stretch)
                stretches = true;
            last = logical;
        }
        if (last < 0)
            continue;
        const int right = header->sectionPosition(last) + header->sectionSize(last);
        const int shown = view->viewport()->width();
        if (right <= shown)
            continue;
        const bool scrolls = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && view->horizontalScrollBar()->maximum() > 0;
        const QString text = view->model()->headerData(last, Qt::Horizontal).toString();
        if (!scrolls)
            faults << QStringLiteral("%1: its last column \"%2\" is cut (%3 of %4 px in view) and the grid cannot scroll to it")
                          .arg(nameOf(view), text).arg(std::max(0, shown - header->sectionPosition(last)))
                          .arg(header->sectionSize(last));
        else if (stretches)
            faults << QStringLiteral("%1 scrolls sideways and cuts its last column \"%2\" (%3 of %4 px in view) although a "
                                     "column before it takes the rest of the width")
                          .arg(nameOf(view), text).arg(std::max(0, shown - header->sectionPosition(last)))
                          .arg(header->sectionSize(last));
    }
    return faults;
}

// Where the controls and captions below the root stand in their window, to tell afterwards which moved. Controls
// in a list's cells move with the list and are left out.
struct Places
{
    QList<QPair<QPointer<QWidget>, QPoint>> places;
};

inline Places placesOf(QWidget *root)
{
    Places found;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisible() && !w->isWindow() && (isControl(w) || qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w)) &&
            !cellListOf(w))
            found.places.append({w, w->mapTo(w->window(), QPoint(0, 0))});
    return found;
}

// The controls and captions that stood at a place before and, still shown, stand more than a few pixels away now.
inline QStringList movedSince(const Places &before, const QWidget *cause, int tolerance = 3)
{
    QStringList moved;
    for (const auto &[w, place] : before.places) {
        if (!w || w == cause || !w->isVisible() || w->window() != cause->window())
            continue;
        const QPoint now = w->mapTo(w->window(), QPoint(0, 0));
        if (std::abs(now.x() - place.x()) > tolerance || std::abs(now.y() - place.y()) > tolerance) {
            QString caption;
            if (auto *label = qobject_cast<QLabel *>(w.data()))
                caption = QStringLiteral(" \"%1\"").arg(label->text().left(40));
            else if (auto *button = qobject_cast<QAbstractButton *>(w.data()))
                caption = QStringLiteral(" \"%1\"").arg(button->text().left(40));
            moved << QStringLiteral("%1%2 moves by %3, %4 px").arg(nameOf(w), caption).arg(now.x() - place.x()).arg(now.y() - place.y());
        }
    }
    return moved;
}

} // namespace onscreen
