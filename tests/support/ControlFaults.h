#pragma once

// What keeps a user from using a window as it is laid out now, for tests through real windows: a control that
// is too small, cut by a parent, covered or outside its window (after scrolling to it), a caption, figure or
// list cell shown cut without its tool tip, a scroll bar out of sight, a splitter handle that cannot be
// dragged, a window that does not fit its screen. The hand that reaches the controls is OnScreen.h.

#include "OnScreen.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

#include <typeinfo>

namespace onscreen {

// Whether the widget is one a user operates: a button, a field, a drop-down, a spin box, a slider or a list.
// The parts of a compound control (a drop-down's or spin box's field, a view's header and scroll bars) are
// not controls of their own.
inline bool isControl(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
            return false;
    if (qobject_cast<const QScrollBar *>(w) || qobject_cast<const QHeaderView *>(w) ||
        w->inherits("QTableCornerButton"))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// The list whose rows hold the widget (a control placed in a cell), if any.
inline QAbstractItemView *cellListOf(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && p->parentWidget(); p = p->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(p->parentWidget()); view && view->viewport() == p)
            return view;
    return nullptr;
}

// Why a user could not use the control even after scrolling to it; empty when nothing stands in the way.
// A control larger than the scroll area it lies in is usable when it fills the area's view; a control in a
// list's cell that the list has scrolled away is reached by scrolling the list, so only its size counts.
inline std::string unusable(QWidget *w)
{
    if (std::string small = tooSmall(w); !small.empty())
        return small;
    scrollTo(w);
    const std::string name = nameOf(w).toStdString();
    QWidget *window = w->window();
    QRect shown = rectInWindow(w);
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const QRect parentRect = rectInWindow(p);
        if (parentRect.contains(shown))
            continue;
        auto *area = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p) {
            if (qobject_cast<QAbstractItemView *>(area) && !parentRect.intersects(shown))
                return {};
            const QRect inView = parentRect.intersected(shown);
            const bool wide = shown.width() > parentRect.width(), high = shown.height() > parentRect.height();
            const bool wholeWidth = inView.width() == (wide ? parentRect.width() : shown.width());
            const bool wholeHeight = inView.height() == (high ? parentRect.height() : shown.height());
            if ((wide || high) && wholeWidth && wholeHeight) {
                shown = inView;
                continue;
            }
        }
        return name + " is cut by " + nameOf(p).toStdString() +
               QStringLiteral(" (%1 x %2 of %3 x %4 shown)")
                   .arg(parentRect.intersected(shown).width()).arg(parentRect.intersected(shown).height())
                   .arg(shown.width()).arg(shown.height()).toStdString();
    }
    if (!window->rect().contains(shown))
        return name + QStringLiteral(" lies outside its window (%1,%2 %3 x %4 in %5 x %6)")
                          .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                          .arg(window->width()).arg(window->height()).toStdString();
    QWidget *hit = window->childAt(shown.center());
    if (hit != w && !w->isAncestorOf(hit))
        return name + " is covered by " + nameOf(hit).toStdString();
    return {};
}

// The part of the widget its parents leave in view, in the widget's coordinates. A scroll area's view, and
// what lies beyond it, cuts only across the ways the area cannot scroll: scrolling brings the rest in.
inline QRect shownPart(const QWidget *w)
{
    const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
    QRect shown(origin, w->size());
    bool across = true, down = true;
    for (const QWidget *p = w->parentWidget(); p && !w->isWindow() && (across || down); p = p->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p) {
            across = across && area->horizontalScrollBar()->maximum() <= 0;
            down = down && area->verticalScrollBar()->maximum() <= 0;
        }
        const QRect place(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        if (across)
            shown &= QRect(place.x(), shown.y(), place.width(), shown.height());
        if (down)
            shown &= QRect(shown.x(), place.y(), shown.width(), place.height());
        if (p->isWindow())
            break;
    }
    return shown.translated(-origin);
}

// The captions of the widget that are shown shorter than their text without the whole text as tool tip:
// a label's or button's text, a field's figure, a group's title, a tab's caption, a column header.
inline QStringList cutCaptions(QWidget *w)
{
    // The space a line edit keeps on either side of its text.
    constexpr int LineEditMargin = 2;
    QStringList cuts;
    const QString name = nameOf(w);
    const bool hinted = !w->toolTip().isEmpty();
    const QRect shown = shownPart(w);
    const auto cut = [&](const QString &text, const QString &how) {
        cuts << QStringLiteral("%1 \"%2\" %3").arg(name, text.left(40), how);
    };
    const auto tooNarrow = [&](const QString &text, QSize needed) {
        if (!hinted && !text.trimmed().isEmpty() && (shown.width() < needed.width() || shown.height() < needed.height()))
            cut(text, QStringLiteral("is cut (%1 x %2 of %3 x %4 shown)")
                          .arg(shown.width()).arg(shown.height()).arg(needed.width()).arg(needed.height()));
    };
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() && label->hasHeightForWidth())
            tooNarrow(label->text(), QSize(0, label->heightForWidth(label->width())));
        else
            tooNarrow(label->text(), label->minimumSizeHint());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        auto *tool = qobject_cast<QToolButton *>(w);
        if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
            tooNarrow(button->text(), button->sizeHint());
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // A figure is read where it stands, also in a field that is greyed: the field shows it whole. While
        // the field is being typed in, it scrolls its text as it should.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText()) + 2 * LineEditMargin;
        static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9.,]*\\s*%?$"));
        if (!edit->hasFocus() && edit->toolTip() != edit->text() && figure.match(edit->displayText().trimmed()).hasMatch() &&
            std::min(room.width(), shown.width()) < needed)
            cut(edit->displayText(), QStringLiteral("is a cut figure (%1 of %2 px)").arg(std::min(room.width(), shown.width())).arg(needed));
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | (group->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int needed = title.x() + group->fontMetrics().horizontalAdvance(group->title());
        if (!hinted && !group->title().isEmpty() && shown.width() < needed)
            cut(group->title(), QStringLiteral("is cut (%1 of %2 px shown)").arg(shown.width()).arg(needed));
    } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
        const bool shortened = bar->elideMode() != Qt::ElideNone && bar->width() < bar->sizeHint().width();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && (shortened || (!bar->usesScrollButtons() && bar->tabRect(i).right() >= bar->width()))
                && bar->tabToolTip(i) != bar->tabText(i))
                cut(bar->tabText(i), QStringLiteral("is shortened on its tab bar"));
    } else if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            if (text.trimmed().isEmpty() || !header->model()->headerData(i, header->orientation(), Qt::ToolTipRole).toString().isEmpty())
                continue;
            QFont font = header->font();
            const QVariant own = header->model()->headerData(i, header->orientation(), Qt::FontRole);
            if (own.isValid())
                font = own.value<QFont>();
            const QSize needed = QFontMetrics(font).size(0, text) + QSize(margin, 0);
            const int size = header->sectionSize(i);
            if (header->orientation() == Qt::Horizontal ? size < needed.width() : header->width() < needed.width())
                cut(text, QStringLiteral("is a cut column header (%1 of %2 px)").arg(size).arg(needed.width()));
        }
    }
    return cuts;
}

// The options the view paints its cells with (the view keeps the call to itself).
struct ViewItemOptions : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
inline QStyleOptionViewItem viewItemOptionsOf(const QAbstractItemView *list)
{
    QStyleOptionViewItem option;
    (list->*(&ViewItemOptions::initViewItemOption))(&option);
    return option;
}

// Whether the cell's delegate is one of the program's own, which may draw the cell its own way (a name
// turned upward, a figure in small print) and says through its size hint what the cell needs.
inline bool ownDelegate(const QAbstractItemView *list, const QModelIndex &index)
{
    const QAbstractItemDelegate *delegate = list->itemDelegateForIndex(index);
    return delegate && typeid(*delegate) != typeid(QStyledItemDelegate) && typeid(*delegate) != typeid(QItemDelegate);
}

// The cells of the list in view whose text is shown shorter than it is (elided, or wrapped past the cell's
// height) without the whole text as tool tip. A cell measured flat as cut that the program's own delegate
// draws in its room (turned upward, in small print) is whole.
inline QStringList cutCells(QAbstractItemView *list)
{
    QStringList cuts;
    const QAbstractItemModel *model = list->model();
    if (!model)
        return cuts;
    const QRect view = list->viewport()->rect();
    const auto *table = qobject_cast<const QTableView *>(list);
    const bool wraps = table ? table->wordWrap() : qobject_cast<const QTreeView *>(list) ? qobject_cast<const QTreeView *>(list)->wordWrap() : false;
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const auto *icons = qobject_cast<const QListView *>(list);
    const bool iconsAbove = icons && icons->viewMode() == QListView::IconMode;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, list->rootIndex());
            const QRect cell = list->visualRect(index);
            const QString text = index.data().toString();
            if (!cell.isValid() || !view.intersects(cell) || list->indexWidget(index) || text.trimmed().isEmpty() ||
                !index.data(Qt::ToolTipRole).toString().isEmpty())
                continue;
            QFont font = list->font();
            if (const QVariant own = index.data(Qt::FontRole); own.isValid())
                font = own.value<QFont>();
            int room = cell.width() - 2 * margin;
            // An icon beside the text takes from its width; an icon above it (a list of pictures) does not.
            if (!index.data(Qt::DecorationRole).isNull() && !iconsAbove)
                room -= list->iconSize().isValid() ? list->iconSize().width() + 2 * margin : 16 + 2 * margin;
            if (index.data(Qt::CheckStateRole).isValid())
                room -= list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 2 * margin;
            const QFontMetrics metrics(font);
            const QRect needed = wraps ? metrics.boundingRect(QRect(0, 0, std::max(room, 1), 100000), Qt::TextWordWrap, text)
                                       : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
            if (needed.width() <= room && needed.height() <= cell.height())
                continue;
            if (ownDelegate(list, index)) {
                QStyleOptionViewItem option = viewItemOptionsOf(list);
                option.rect = cell;
                const QSize wanted = list->itemDelegateForIndex(index)->sizeHint(option, index);
                if (wanted.width() <= cell.width() && wanted.height() <= cell.height())
                    continue;
            }
            cuts << QStringLiteral("%1 cell \"%2\" is cut (%3 x %4 of %5 x %6)")
                        .arg(nameOf(list), text.left(40)).arg(room).arg(cell.height()).arg(needed.width()).arg(needed.height());
        }
    return cuts;
}

// A list that has more rows than it shows but shows fewer than a handful: a user sees too little of it to
// work in it. Empty when the list shows enough or all of its rows.
inline std::string tooShort(QAbstractItemView *list, int rows = 5)
{
    if (!list->model() || list->verticalScrollBar()->maximum() <= 0 || list->model()->rowCount() == 0)
        return {};
    // A list of pictures (a report's page thumbnails) shows as many as its pictures' size lets it.
    if (auto *pictures = qobject_cast<QListView *>(list); pictures && pictures->viewMode() == QListView::IconMode)
        return {};
    const int row = std::max(1, list->sizeHintForRow(0));
    const int shown = list->viewport()->height() / row;
    if (shown >= rows)
        return {};
    return nameOf(list).toStdString() + QStringLiteral(" shows %1 of its rows (%2 px high)").arg(shown)
                                            .arg(list->viewport()->height()).toStdString();
}

// A field too narrow to show the sample text whole (a figure, a name): empty when it is wide enough.
inline std::string tooNarrow(QLineEdit *edit, const QString &sample)
{
    const int needed = edit->fontMetrics().horizontalAdvance(sample) + 8;
    if (edit->width() >= needed)
        return {};
    return nameOf(edit).toStdString() + QStringLiteral(" is %1 px wide, too narrow for \"%2\" (%3 px)")
                                            .arg(edit->width()).arg(sample).arg(needed).toStdString();
}

// A field too narrow to show a figure of a few digits (a name cut to its first letters): empty when it is wide
// enough.
inline std::string tooNarrow(QLineEdit *edit, int digits = 4)
{
    return tooNarrow(edit, QString(digits, QLatin1Char('0')));
}

// Why a user cannot see the area's scroll bar while looking at what it scrolls: the area lies in an outer
// scroll area's view and reaches past that view across the bar (a horizontal bar below the view's bottom),
// so the bar is scrolled out of sight. Empty when its bars are in sight.
inline std::string hiddenScrollBar(const QAbstractScrollArea *area)
{
    for (const QWidget *p = area->parentWidget(); p; p = p->parentWidget()) {
        const auto *outer = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (!outer || outer->viewport() != p)
            continue;
        const auto report = [&](const char *which, int length, int view) {
            return nameOf(area).toStdString() + QStringLiteral("'s %1 scroll bar is out of sight in %2 (%3 px of a %4 px view)")
                                                    .arg(QLatin1String(which), nameOf(outer)).arg(length).arg(view).toStdString();
        };
        if (area->horizontalScrollBar()->isVisible() && area->height() > p->height())
            return report("horizontal", area->height(), p->height());
        if (area->verticalScrollBar()->isVisible() && area->width() > p->width())
            return report("vertical", area->width(), p->width());
        return {};
    }
    return {};
}

// Whether the field shows a figure: a number field, which needs room for a few digits. The page field of Qt's
// own print preview shows one page number in the room its tool bar gives it.
inline bool holdsFigure(const QLineEdit *edit)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9.,]*\\s*%?$"));
    return !edit->window()->inherits("QPrintPreviewDialog") && figure.match(edit->displayText().trimmed()).hasMatch();
}

// What stands in a user's way in the window or page as it is laid out now: each visible, enabled control
// that is smaller than it needs, lies outside its window, is cut by a parent or covered (after scrolling to
// it), each caption, figure or list cell cut without its tool tip, and each scroll area whose scroll bar lies
// out of sight. Widgets on tabs not on show are not looked at.
inline QStringList layoutFaults(QWidget *root)
{
    settleLayouts();
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->isWindow() != (w == root))
            continue;
        if (w->isEnabled() && isControl(w))
            if (const std::string why = unusable(w); !why.empty())
                faults << QString::fromStdString(why);
        if (auto *list = qobject_cast<QAbstractItemView *>(w); list && isControl(w))
            if (const std::string why = tooShort(list); !why.empty())
                faults << QString::fromStdString(why);
        if (auto *list = qobject_cast<QAbstractItemView *>(w); list && isControl(w) && !qobject_cast<QTreeWidget *>(w))
            faults << cutCells(list);
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && isControl(w) && holdsFigure(edit))
            if (const std::string why = tooNarrow(edit); !why.empty())
                faults << QString::fromStdString(why);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            if (const std::string why = hiddenScrollBar(area); !why.empty())
                faults << QString::fromStdString(why);
        faults << cutCaptions(w);
    }
    return faults;
}

// The handles of the splitters below the root that a user cannot drag: hidden under another widget, or
// moving nothing when dragged either way. Each handle is dragged with the mouse and put back.
inline QStringList splitterFaults(QWidget *root)
{
    QStringList faults;
    for (QSplitter *splitter : root->findChildren<QSplitter *>()) {
        if (!splitter->isVisible())
            continue;
        for (int i = 1; i < splitter->count(); ++i) {
            QSplitterHandle *handle = splitter->handle(i);
            if (!splitter->widget(i)->isVisible() || !splitter->widget(i - 1)->isVisible() || !handle->isVisible())
                continue;
            const std::string name = nameOf(splitter).toStdString() + QStringLiteral(" handle %1").arg(i).toStdString();
            scrollTo(handle);
            const QRect place = rectInWindow(handle);
            QWidget *window = handle->window();
            QWidget *hit = window->childAt(place.center());
            if (place.isEmpty() || (hit != handle && !handle->isAncestorOf(hit))) {
                faults << QString::fromStdString(name + " cannot be hit (" + nameOf(hit).toStdString() + " is there)");
                continue;
            }
            const QList<int> before = splitter->sizes();
            bool moved = false;
            for (int step : {40, -40}) {
                pressAndMove(handle, handle->rect().center(),
                             splitter->orientation() == Qt::Horizontal ? QPoint(step, 0) : QPoint(0, step));
                settle();
                if (splitter->sizes() != before) {
                    moved = true;
                    splitter->setSizes(before);
                    settle();
                    break;
                }
            }
            if (!moved)
                faults << QString::fromStdString(name + " does not move when dragged");
        }
    }
    return faults;
}

// Why the window does not lie inside the free area of its screen; empty when it does.
inline std::string offScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return {};
    const QRect free = screen->availableGeometry();
    const QRect place = window->frameGeometry();
    if (free.contains(place))
        return {};
    return nameOf(window).toStdString() + QStringLiteral(" (%1,%2 %3 x %4) does not fit its screen (%5,%6 %7 x %8)")
                                              .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                              .arg(free.x()).arg(free.y()).arg(free.width()).arg(free.height())
                                              .toStdString();
}

} // namespace onscreen
