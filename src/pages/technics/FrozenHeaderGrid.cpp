#include "FrozenHeaderGrid.h"

#include <QEvent>

#include <algorithm>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

FrozenHeaderGrid::FrozenHeaderGrid(QTableView *view)
    : QObject(view), m_view(view), m_rows(newOverlay("_FixedRows")), m_columns(newOverlay("_FixedColumns")),
      m_corner(newOverlay("_FixedCorner"))
{
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The fixed rows follow the body sideways, the fixed columns up and down; the corner stays.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_rows->horizontalScrollBar(), &QScrollBar::setValue);
    // The fixed columns begin below the fixed rows: they show the body's rows from there down.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_columns->verticalScrollBar()->setValue(value + m_fixedHeight); });
    m_view->viewport()->installEventFilter(this);
}

QTableView *FrozenHeaderGrid::newOverlay(const char *suffix)
{
    auto *overlay = new QTableView(m_view);
    overlay->setObjectName(m_view->objectName() + QLatin1String(suffix));
    overlay->setModel(m_view->model());
    overlay->setItemDelegate(m_view->itemDelegate());
    overlay->setFocusPolicy(Qt::NoFocus);
    overlay->setFrameShape(QFrame::NoFrame);
    overlay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    overlay->setSelectionMode(QAbstractItemView::NoSelection);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    overlay->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    overlay->horizontalHeader()->hide();
    overlay->verticalHeader()->hide();
    overlay->horizontalHeader()->setMinimumSectionSize(1);
    overlay->verticalHeader()->setMinimumSectionSize(1);
    overlay->setStyleSheet(m_view->styleSheet());
    overlay->hide();
    return overlay;
}

void FrozenHeaderGrid::pSetFixed(int rows, int columns)
{
    m_fixedRows = rows;
    m_fixedColumns = columns;
    for (QTableView *overlay : {m_rows, m_columns, m_corner})
        pCopyLayout(overlay);
    pPlace();
}

void FrozenHeaderGrid::pCopyLayout(QTableView *overlay) const
{
    const QAbstractItemModel *model = m_view->model();
    overlay->setStyleSheet(m_view->styleSheet());
    for (int row = 0; row < model->rowCount(); ++row)
        overlay->setRowHeight(row, m_view->rowHeight(row));
    for (int column = 0; column < model->columnCount(); ++column)
        overlay->setColumnWidth(column, m_view->columnWidth(column));
}

void FrozenHeaderGrid::pClearSpans()
{
    for (QTableView *view : {m_view, m_rows, m_columns, m_corner})
        view->clearSpans();
}

void FrozenHeaderGrid::pSetSpan(int row, int column, int rows, int columns)
{
    for (QTableView *view : {m_view, m_rows, m_columns, m_corner})
        view->setSpan(row, column, rows, columns);
}

void FrozenHeaderGrid::pPlace()
{
    QWidget *viewport = m_view->viewport();
    int height = 0;
    for (int row = 0; row < m_fixedRows; ++row)
        height += m_view->rowHeight(row);
    int width = 0;
    for (int column = 0; column < m_fixedColumns; ++column)
        width += m_view->columnWidth(column);
    const QRect area = viewport->geometry();
    height = std::min(height, area.height());
    width = std::min(width, area.width());
    m_fixedHeight = height;
    m_rows->setGeometry(area.left(), area.top(), area.width(), height);
    // Below the fixed rows rather than under them: nothing lies over the fixed columns but the corner.
    m_columns->setGeometry(area.left(), area.top() + height, width, area.height() - height);
    m_corner->setGeometry(area.left(), area.top(), width, height);
    m_rows->setVisible(height > 0);
    m_columns->setVisible(width > 0 && height < area.height());
    m_corner->setVisible(height > 0 && width > 0);
    m_rows->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value());
    m_columns->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + height);
    // The corner lies over both.
    m_columns->raise();
    m_rows->raise();
    m_corner->raise();
}

bool FrozenHeaderGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        pPlace();
    return QObject::eventFilter(watched, event);
}
