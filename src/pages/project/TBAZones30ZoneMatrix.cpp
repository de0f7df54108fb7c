/*
 * Fills a square table from a zone list: zone names in row 0 and column 0, a mark in the cells of
 * related pairs. Loading stores the zones in their fixed cells, and colours and hints are then
 * derived from the table's items. A model change is first compared with what the table shows and
 * leads to a reload only on a difference. Mouse moves over the viewport start a one-shot timer,
 * and its timeout shows the hint of the cell noted last.
 */
#include "TBAZones30ZoneMatrix.h"

#include "PropertyValueText.h"
#include "TurnedText.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kCellSize = 21;
constexpr int kFixedSize = 100;
constexpr int kFontSize = 7;
// The cell text that stands for a related pair. pFollowModel and pApplyCellColours compare with
// it, and strGetHint takes any text in a data cell as a mark.
const QString kMarked = QStringLiteral("0");

// Per display style: tab background, tab text and the page colour that marks a related pair.
struct StyleColours
{
    QRgb header;
    QRgb headerText;
    QRgb marked;
};
constexpr std::array<StyleColours, 7> kStyleColours = {{
    {0xD6D6D6, 0x000000, 0xA0A0A0},   // Office 2007 Obsidian
    {0xBFDBFF, 0x15428B, 0x7BA4E0},   // Office 2007 Luna
    {0xDDE1E7, 0x4C535C, 0xA8B2C2},   // Office 2007 Silver
    {0xD9D9A7, 0x3B4A1C, 0xB5C48F},   // Office 2003 Olive
    {0xE1E1E8, 0x333333, 0xB8B8CC},   // Office 2003 Silver
    {0xC3DAF9, 0x002D96, 0x80A8E8},   // Office 2003 Blue
    {0xECE9D8, 0x000000, 0xC0BBA0},   // Windows XP
}};

// The style number is the index into the table. Numbers from 7 up fall back to the first entry, so
// the access stays in range.
const StyleColours &coloursOf(quint8 style)
{
    return kStyleColours[style < kStyleColours.size() ? style : 0];
}

// The zone lies in the item's user data as a QObject pointer. A missing item, an item without data
// or an object of another class gives null.
TQDZone *zoneOf(const QTableWidgetItem *item)
{
    return item ? qobject_cast<TQDZone *>(item->data(Qt::UserRole).value<QObject *>()) : nullptr;
}

// The zone names of the header row run upward, so that long names fit the narrow columns.
class RotatedHeaderDelegate : public QStyledItemDelegate
{
public:
    RotatedHeaderDelegate(TFrameZones30ZoneMatrix *page, QObject *parent) : QStyledItemDelegate(parent), m_page(page) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Row 0 without its corner cell holds the turned names; the other cells are left to the
        // base class.
        if (index.row() != 0 || index.column() == 0)
            return;
        // The view paints the following cells with the same painter, so the pen has to be put
        // back.
        painter->save();
        painter->setPen(m_page->headerTextColour());
        kName.pDraw(painter, option.rect, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    // A name of the header row needs its length upward.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() != 0 || index.column() == 0)
            return QStyledItemDelegate::sizeHint(option, index);
        return kName.size(QFontMetrics(option.font), index.data(Qt::DisplayRole).toString());
    }

private:
    static constexpr PageHelpers::TurnedText kName{4, 0};
    // Asked for the text colour at each paint, so a change of style needs no update of the
    // delegate.
    TFrameZones30ZoneMatrix *m_page;
};

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------

TBAZones30ZoneMatrix::TBAZones30ZoneMatrix(QObject *owner) : PageAdapterOf(owner)
{
}

// ---- page ---------------------------------------------------------------------------------------------

TFrameZones30ZoneMatrix::TFrameZones30ZoneMatrix(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_grid(new QTableWidget), m_hintTimer(new QTimer(this))
{
    pOpenInParent(parent, "FrameZones30ZoneMatrix");
    oGetPager()->setTabText(0, QStringLiteral("Beziehung Zone -> Zone"));

    auto *layout = new QVBoxLayout(oGetFirstTabContent());
    auto *label = new QLabel(QStringLiteral("Zonenmatrix"));
    label->setObjectName(QStringLiteral("LabelZoneMatrix"));
    layout->addWidget(label);
    m_grid->setObjectName(QStringLiteral("AdvStringGridZoneMatrix"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // The minimum first: a default below the style's minimum would be raised to it.
    for (QHeaderView *header : {m_grid->horizontalHeader(), m_grid->verticalHeader()}) {
        header->setMinimumSectionSize(kCellSize);
        header->setDefaultSectionSize(kCellSize);
    }
    m_grid->setShowGrid(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    // A view does not take ownership of its delegate; the grid deletes this one because it is
    // passed as the parent.
    m_grid->setItemDelegate(new RotatedHeaderDelegate(this, m_grid));
    // Without tracking, Qt reports moves only while a button is held and no hint would start. The
    // events arrive at the viewport, not at the table itself, so the filter sits there.
    m_grid->viewport()->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    // The grid was made without a parent; the layout hands it to the tab's content widget, which
    // owns it from here on.
    layout->addWidget(m_grid, 1);

    m_hintTimer->setObjectName(QStringLiteral("HintTimer"));
    m_hintTimer->setSingleShot(true);
    m_hintTimer->setInterval(kHintDelay);
    connect(m_hintTimer, &QTimer::timeout, this, &TFrameZones30ZoneMatrix::pShowHint);
}

void TFrameZones30ZoneMatrix::pSetStyle(quint8 style)
{
    TFrameQDParent::pSetStyle(style);
    pApplyGridStyle(m_grid);
    // No row is ever selected here: the grid shows the pairs, nothing to pick.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // The items carry their own brushes, so the colours of the new style have to be set on them
    // one by one. Before the first load there are no rows and this does nothing.
    pApplyCellColours();
}

QColor TFrameZones30ZoneMatrix::headerColour() const { return QColor(coloursOf(iGetStyle()).header); }
QColor TFrameZones30ZoneMatrix::headerTextColour() const { return QColor(coloursOf(iGetStyle()).headerText); }
QColor TFrameZones30ZoneMatrix::markedColour() const { return QColor(coloursOf(iGetStyle()).marked); }

void TFrameZones30ZoneMatrix::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    // A hint still waiting would refer to cells that are about to go.
    m_hintTimer->stop();
    // clear() removes the items but keeps the dimensions. Both counts are set to 0 as well, so
    // that a page without a zone list stays empty.
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    auto *list = qobject_cast<TQDZones *>(oGetBusinessObject());
    if (!list)
        return;
    const QList<TQDZone *> zones = list->zones();
    // One more than the zones, for the fixed row and column: three zones give a 4 by 4 grid.
    const int size = int(zones.size()) + 1;
    m_grid->setRowCount(size);
    m_grid->setColumnCount(size);
    m_grid->setRowHeight(0, kFixedSize);
    m_grid->setColumnWidth(0, kFixedSize);
    // Each cell gets an item here, so the loops below can use item() without a null check.
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem);
    for (int k = 1; k < size; ++k) {
        TQDZone *zone = zones.at(k - 1);
        const QVariant object = QVariant::fromValue(static_cast<QObject *>(zone));
        // The zone goes into both of its fixed cells, as oGetColumnZone reads row 0 and
        // oGetRowZone reads column 0.
        for (QTableWidgetItem *fixed : {m_grid->item(0, k), m_grid->item(k, 0)}) {
            fixed->setText(zone->GetaName());
            fixed->setData(Qt::UserRole, object);
        }
    }
    // A point holds the column in x and the row in y, the reverse of the order item() takes.
    for (const QPoint &cell : markedCells(list))
        m_grid->item(cell.y(), cell.x())->setText(kMarked);
    // The colours depend on the marks just set, so they come last.
    pApplyCellColours();
}

void TFrameZones30ZoneMatrix::pFollowModel()
{
    // Filled anew only when the zones, their names or their relations are not those on show: a hint the
    // user waits for is not cut off by an edit elsewhere.
    auto *list = qobject_cast<TQDZones *>(oGetBusinessObject());
    const QList<TQDZone *> zones = list ? list->zones() : QList<TQDZone *>();
    // An empty zone list is shown as a 1 by 1 grid, hence one row more than there are zones.
    bool same = m_grid->rowCount() == int(zones.size()) + 1 && m_grid->columnCount() == m_grid->rowCount();
    // Zones are compared by position, so a mere change of their order leads to a reload too. The
    // loop ends at the first difference.
    for (int k = 1; same && k <= int(zones.size()); ++k)
        same = zoneOf(m_grid->item(0, k)) == zones.at(k - 1) && m_grid->item(0, k)->text() == zones.at(k - 1)->GetaName()
               && m_grid->item(k, 0)->text() == zones.at(k - 1)->GetaName();
    if (same) {
        // The marks on show are read back from the cell texts; the comparison of the two sets does
        // not depend on the order of the cells.
        QSet<QPoint> shown;
        for (int row = 1; row < m_grid->rowCount(); ++row)
            for (int column = 1; column < m_grid->columnCount(); ++column)
                if (m_grid->item(row, column) && m_grid->item(row, column)->text() == kMarked)
                    shown.insert(QPoint(column, row));
        same = shown == markedCells(list);
    }
    if (!same)
        pLoadFromObject();
}

QSet<QPoint> TFrameZones30ZoneMatrix::markedCells(const TQDZones *list)
{
    // The calculation may name a relation from one side only: the pair is marked both ways.
    QSet<QPoint> cells;
    const QList<TQDZone *> zones = list ? list->zones() : QList<TQDZone *>();
    for (int i = 1; i <= int(zones.size()); ++i) {
        QStringList related;
        zones.at(i - 1)->pGetRelatedZones(related);
        for (const QString &line : std::as_const(related)) {
            // The ID is the part of the line before the first '='; a line without one is taken
            // whole.
            TQDZone *other = list->oGetZoneByElementID(line.section(QLatin1Char('='), 0, 0));
            const int j = int(zones.indexOf(other)) + 1;
            // An ID that belongs to no zone is passed over, and so is a zone related to itself:
            // the diagonal carries no mark.
            if (!other || j == i)
                continue;
            // Zones 1 and 3 being related gives the points (3, 1) and (1, 3). If zone 3 names the
            // relation as well, the set takes in the same two points without a duplicate.
            cells.insert(QPoint(j, i));
            cells.insert(QPoint(i, j));
        }
    }
    return cells;
}

void TFrameZones30ZoneMatrix::pApplyCellColours()
{
    const QColor header = headerColour();
    const QColor marked = markedColour();
    for (int row = 0; row < m_grid->rowCount(); ++row)
        for (int column = 0; column < m_grid->columnCount(); ++column) {
            QTableWidgetItem *item = m_grid->item(row, column);
            if (!item)
                continue;
            if (row == 0 || column == 0) {
                item->setBackground(header);
                // The header row's own text would overlap the upward names drawn over it.
                item->setForeground(row == 0 ? header : headerTextColour());
                // Fixed cells end here and keep the grid's own font; the small one is for the data
                // cells.
                continue;
            }
            // The mark itself is not to be read: the cell's colour says it.
            const QColor colour = row == column ? QColor(Qt::gray) : item->text() == kMarked ? marked : QColor(Qt::white);
            item->setBackground(colour);
            item->setForeground(item->text() == kMarked ? marked : colour);
            QFont font = item->font();
            font.setPointSize(kFontSize);
            item->setFont(font);
        }
}

// Column 0 holds the row names, and columnAt gives -1 beside the cells; both give null here. The
// same holds for row 0 and -1 in oGetRowZone.
TQDZone *TFrameZones30ZoneMatrix::oGetColumnZone(int column) const
{
    return column > 0 ? zoneOf(m_grid->item(0, column)) : nullptr;
}

TQDZone *TFrameZones30ZoneMatrix::oGetRowZone(int row) const
{
    return row > 0 ? zoneOf(m_grid->item(row, 0)) : nullptr;
}

// Fixed cells have text too, but lack a zone for their row or column and so give no hint. A
// position outside the grid has no item and gives none either.
QString TFrameZones30ZoneMatrix::strGetHint(int row, int column) const
{
    const QTableWidgetItem *item = m_grid->item(row, column);
    TQDZone *from = oGetRowZone(row);
    TQDZone *to = oGetColumnZone(column);
    if (!item || item->text().isEmpty() || !from || !to)
        return QString();
    TKXCurrency supply, exhaust;
    qint32 shared = 0, covered = 0;
    // The row's zone is asked about the column's zone, so the two cells of a pair ask in opposite
    // directions.
    from->pGetKernelValues(to, supply, exhaust, shared, covered);
    return from->GetaName() + QStringLiteral(" -> ") + to->GetaName()
        + QStringLiteral("\nZuluftvolumenstrom ") + PropertyValueText::strGroupedFixed(supply.raw(), 2)
        + QStringLiteral("\nAbluftvolumenstrom ") + PropertyValueText::strGroupedFixed(exhaust.raw(), 2)
        + QStringLiteral("\nAnzahl gemeinsamer Bauteile ") + QString::number(shared)
        + QStringLiteral("\nAnzahl gedeckter Warmwasserbedarfe ") + QString::number(covered);
}

bool TFrameZones30ZoneMatrix::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid->viewport())
        return TFrameQDParent::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip:
        // The grid times its hints itself; the program's own tooltip delay does not apply here.
        return true;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        const QPoint position = move->position().toPoint();
        // Noted on every move, also within a cell, so the hint appears where the pointer is at the
        // timeout and not where it came in.
        m_hintAt = move->globalPosition().toPoint();
        const QPoint cell(m_grid->columnAt(position.x()), m_grid->rowAt(position.y()));
        // A move inside the same cell lets the timer run on: the delay counts from entering the
        // cell, not from the last move.
        if (cell != m_hintCell) {
            m_hintCell = cell;
            QToolTip::hideText();
            m_hintTimer->stop();
            if (!strGetHint(cell.y(), cell.x()).isEmpty())
                m_hintTimer->start();
        }
        break;
    }
    case QEvent::Leave:
        // Forgetting the cell makes a return to the same one count as a new entry, which starts
        // the wait again.
        m_hintCell = QPoint(-1, -1);
        m_hintTimer->stop();
        QToolTip::hideText();
        break;
    default:
        break;
    }
    return TFrameQDParent::eventFilter(watched, event);
}

void TFrameZones30ZoneMatrix::pShowHint()
{
    // The text is worked out again at the timeout, so it shows the values of that moment and not
    // those at the start of the wait.
    const QString hint = strGetHint(m_hintCell.y(), m_hintCell.x());
    if (hint.isEmpty())
        return;
    // Given in viewport coordinates; Qt hides the hint once the pointer leaves this rectangle,
    // even before its duration is over.
    const QRect cell = m_grid->visualRect(m_grid->model()->index(m_hintCell.y(), m_hintCell.x()));
    QToolTip::showText(m_hintAt, hint, m_grid->viewport(), cell, kHintDuration);
}

#include "moc_TBAZones30ZoneMatrix.cpp"
