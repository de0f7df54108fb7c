#include "XMLTreeView.h"

#include "TXMLTree.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Cell alignment per column and the grid lines of the tree's grid mode.
class XMLTreeDelegate : public QStyledItemDelegate
{
public:
    explicit XMLTreeDelegate(XMLTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const TXMLTree::TGridMode mode = m_view->tree()->GetGridMode();
        if (mode == TXMLTree::gmNoGrid || mode == TXMLTree::gmCustom)
            return;
        painter->save();
        painter->setPen(mode == TXMLTree::gmBands ? option.palette.color(QPalette::Mid)
                                                  : option.palette.color(QPalette::Dark));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const Qt::Alignment alignment = m_view->columnAlignment(index.column());
        if (alignment)
            option->displayAlignment = alignment | Qt::AlignVCenter;
    }

private:
    XMLTreeView *m_view;
};

} // namespace

XMLTreeView::XMLTreeView(QWidget *parent)
    : QTreeView(parent), m_tree(new TXMLTree(this))
{
    setModel(m_tree);
    setItemDelegate(new XMLTreeDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);

    connect(m_tree, &TXMLTree::treeLoaded, this, &XMLTreeView::applyModelState);
    connect(m_tree, &TXMLTree::expansionChanged, this, [this](const QModelIndex &index, bool expanded) {
        if (m_applying || isExpanded(index) == expanded)
            return;
        m_applying = true;
        setExpanded(index, expanded);
        m_applying = false;
    });
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (!m_applying)
            m_tree->SetExpanded(index, true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (!m_applying)
            m_tree->SetExpanded(index, false);
    });
}

void XMLTreeView::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    m_alignments.insert(column, alignment);
    viewport()->update();
}

Qt::Alignment XMLTreeView::columnAlignment(int column) const
{
    return m_alignments.value(column, Qt::Alignment());
}

void XMLTreeView::SetFittedColumn(int column, int minimumWidth)
{
    m_fittedColumns.insert(column, minimumWidth);
    header()->resizeSection(column, std::max(minimumWidth, header()->sectionSizeHint(column)));
}

void XMLTreeView::fitColumns()
{
    // Measured over the expanded rows (indentation and row fonts included), so only after the expansion.
    for (auto it = m_fittedColumns.cbegin(); it != m_fittedColumns.cend(); ++it)
        header()->resizeSection(it.key(), std::max({it.value(), sizeHintForColumn(it.key()),
                                                    header()->sectionSizeHint(it.key())}));
}

void XMLTreeView::applyExpansion(const QModelIndex &parent)
{
    const int rows = m_tree->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_tree->index(row, 0, parent);
        if (m_tree->bExpanded(index)) {
            setExpanded(index, true);
            applyExpansion(index);
        }
    }
}

void XMLTreeView::applyModelState()
{
    m_applying = true;
    setUpdatesEnabled(false);
    applyExpansion(QModelIndex());
    fitColumns();
    const QModelIndex focused = m_tree->focusedIndex();
    const QModelIndex top = m_tree->topIndex();
    if (focused.isValid())
        selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
    if (top.isValid())
        scrollTo(top, QAbstractItemView::PositionAtTop);
    setUpdatesEnabled(true);
    m_applying = false;
}

void XMLTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (!m_applying && current.isValid())
        m_tree->SetFocusedIndex(current);
}

void XMLTreeView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    if (!m_applying)
        m_tree->SetTopIndex(indexAt(QPoint(1, 1)));
}

void XMLTreeView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    if (m_tree->GetGridMode() == TXMLTree::gmBands) {
        // Each indentation level in the colour of the ancestor it belongs to.
        QModelIndex ancestor = index;
        int right = rect.right() + 1;
        while (ancestor.isValid() && right > rect.left()) {
            const QColor color = m_tree->backColor(ancestor);
            const QRect band(right - indentation(), rect.top(), indentation(), rect.height());
            if (color.isValid())
                painter->fillRect(band.intersected(rect), color);
            right -= indentation();
            ancestor = ancestor.parent();
        }
    }
    QTreeView::drawBranches(painter, rect, index);
}

void XMLTreeView::pCopyToClipboard()
{
    selectAll();
    auto *mime = new QMimeData;
    mime->setText(m_tree->strContentToText(QLatin1Char(';')));
    mime->setHtml(m_tree->strContentToHtml());
    const QByteArray rtf = m_tree->baContentToRtf();
    mime->setData(QStringLiteral("text/rtf"), rtf);
    mime->setData(QStringLiteral("application/rtf"), rtf);
    QGuiApplication::clipboard()->setMimeData(mime);
    clearSelection();
}

#include "moc_XMLTreeView.cpp"
