#include "TFrameTechn50Technics.h"

#include "FrozenHeaderGrid.h"

#include "TQDTechnic.h"
#include "TechnicsPageHelpers.h"
#include "TurnedText.h"

#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char *const kUnitGrid = "AdvStringGrid_CircuitGu";
const char *const kZoneGrid = "AdvStringGridCircuitsZones";
const char *const kTechnicGrid = "AdvStringGridCircuit_ACS";

// Draws the header cells of a coverage grid in the pager's colours, the names of circuits, zones and unit
// lists turned upwards from the cell's lower left corner; data cells in their own colours, never elided.
class CoverageHeaderDelegate : public QStyledItemDelegate
{
public:
    CoverageHeaderDelegate(QTabWidget *pager, QObject *parent) : QStyledItemDelegate(parent), m_pager(pager) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        if (!index.data(CoverageMatrixModel::HeaderRole).toBool()) {
            // Data cells keep their whole number in the narrow columns: clipped at worst, never elided.
            painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
            const QVariant colour = index.data(Qt::ForegroundRole);
            painter->setPen(colour.isValid() ? colour.value<QColor>() : option.palette.color(QPalette::Text));
            const QVariant font = index.data(Qt::FontRole);
            painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
            painter->drawText(option.rect.adjusted(1, 0, -1, 0), Qt::AlignRight | Qt::AlignVCenter,
                              index.data(Qt::DisplayRole).toString());
            painter->restore();
            return;
        }
        const QPalette palette = m_pager->palette();
        painter->fillRect(option.rect, palette.color(QPalette::Window));
        painter->setPen(palette.color(QPalette::WindowText));
        painter->setFont(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (index.data(CoverageMatrixModel::VerticalRole).toBool()) {
            kName.pDraw(painter, option.rect, text);
        } else {
            painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        painter->restore();
    }

    // What a cell needs as painted: a turned name its length upward, a share its figure in its small print.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!index.data(CoverageMatrixModel::HeaderRole).toBool()) {
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : option.font);
            return {metrics.horizontalAdvance(text) + 2, metrics.height()};
        }
        const QFontMetrics metrics(option.font);
        if (index.data(CoverageMatrixModel::VerticalRole).toBool())
            return kName.size(metrics, text);
        return {metrics.horizontalAdvance(text) + 4, metrics.height()};
    }

private:
    static constexpr PageHelpers::TurnedText kName{2, 1};
    QTabWidget *m_pager;
};

// A turned name widens its row, a flat one its column, up to this: a longer name is read in its tool tip, and
// the shares keep most of the grid's height.
constexpr int kLongestName = 160;

} // namespace

// ---- adapter ------------------------------------------------------------------------------------------------

TBATechn50Technics::TBATechn50Technics(QObject *owner) : PageAdapterOf<TFrameTechn50Technics>(owner) {}

// ---- model --------------------------------------------------------------------------------------------------

void CoverageMatrixModel::pSetMatrix(CoverageMatrix matrix)
{
    beginResetModel();
    m_matrix = std::move(matrix);
    endResetModel();
}

int CoverageMatrixModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_matrix.iRows();
}

int CoverageMatrixModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_matrix.iColumns();
}

QVariant CoverageMatrixModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const CoverageCell &cell = m_matrix.cell(row, column);
    const bool header = m_matrix.bIsHeader(row, column);
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case HeaderRole:
        return header;
    case Qt::ToolTipRole:
        // A list's caption stands over its group of circuits or units, which may be shorter than the caption,
        // and a name may be longer than its row or column grows: the whole text on hover.
        return header && !cell.text.isEmpty() ? QVariant(cell.text) : QVariant();
    case VerticalRole:
        return cell.vertical;
    case Qt::BackgroundRole:
        return header ? QVariant() : QVariant(QColor(QRgb(cell.background)));
    case Qt::ForegroundRole:
        return header || cell.textColour == 0 ? QVariant() : QVariant(QColor(QRgb(cell.textColour)));
    case Qt::FontRole:
        if (!header && cell.fontSize > 0) {
            QFont font;
            font.setPointSize(cell.fontSize);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        return header ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags CoverageMatrixModel::flags(const QModelIndex &index) const
{
    // Shown only: nothing to select or edit.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// ---- page ---------------------------------------------------------------------------------------------------

TFrameTechn50Technics::TFrameTechn50Technics(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameTechn50Technics");
    QTabWidget *pager = oGetPager();
    pager->setTabText(0, QStringLiteral("Erzeugungseinheit - Kreis"));
    addGrid(oGetFirstTabContent(), "AdvPanel_CircuitGu", QStringLiteral("Kreis-Erzeugereinheiten-Matrix"), kUnitGrid);

    auto *zoneTab = new QWidget;
    zoneTab->setObjectName(QStringLiteral("AdvOfficePage_Circuit_Zone"));
    pager->addTab(zoneTab, QStringLiteral("Kreis - Zone"));
    addGrid(zoneTab, "AdvPanel_CircuitsZones", QStringLiteral("Kreis-Zonen-Matrix"), kZoneGrid);

    auto *technicTab = new QWidget;
    technicTab->setObjectName(QStringLiteral("AdvOfficePage_TechnicACS"));
    pager->addTab(technicTab, QStringLiteral("Technikkreis - RLT"));
    addGrid(technicTab, "AdvPanel_Circuit_ACS", QStringLiteral("Kreis-RLT-Matrix"), kTechnicGrid);

    // The page opens on its first tab once; afterwards the tab stays as the user leaves it.
    pager->setCurrentIndex(0);
}

QTableView *TFrameTechn50Technics::addGrid(QWidget *tab, const char *titleName, const QString &title, const char *gridName)
{
    auto *layout = new QVBoxLayout(tab);
    auto *caption = new QLabel(title);
    caption->setObjectName(QLatin1String(titleName));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);

    auto *grid = new QTableView;
    grid->setObjectName(QLatin1String(gridName));
    grid->setModel(new CoverageMatrixModel(grid));
    grid->setItemDelegate(new CoverageHeaderDelegate(oGetPager(), grid));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(CoverageMatrix::kRowHeight);
    grid->horizontalHeader()->setDefaultSectionSize(CoverageMatrix::kColumnWidth);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setMinimumHeight(300);
    new FrozenHeaderGrid(grid);
    layout->addWidget(grid, 1);
    m_grids.append(grid);
    return grid;
}

QTableView *TFrameTechn50Technics::oGetGrid(const QString &name) const
{
    for (QTableView *grid : m_grids)
        if (grid->objectName() == name)
            return grid;
    return nullptr;
}

const CoverageMatrix &TFrameTechn50Technics::matrix(const QString &gridName) const
{
    static const CoverageMatrix none;
    QTableView *grid = oGetGrid(gridName);
    return grid ? static_cast<CoverageMatrixModel *>(grid->model())->matrix() : none;
}

void TFrameTechn50Technics::pShowMatrix(QTableView *grid, CoverageMatrix matrix)
{
    auto *model = static_cast<CoverageMatrixModel *>(grid->model());
    auto *frozen = grid->findChild<FrozenHeaderGrid *>(QString(), Qt::FindDirectChildrenOnly);
    frozen->pClearSpans();
    model->pSetMatrix(std::move(matrix));
    const CoverageMatrix &shown = model->matrix();
    for (int row = 0; row < shown.iRows(); ++row)
        grid->setRowHeight(row, shown.iRowHeight(row));
    for (int column = 0; column < shown.iColumns(); ++column)
        grid->setColumnWidth(column, shown.iColumnWidth(column));
    for (const CoverageSpan &span : shown.spans())
        frozen->pSetSpan(span.row, span.column, span.rows, span.columns);
    pFitNames(grid);
    // The names of circuits, units and zones stay in sight while the shares scroll.
    frozen->pSetFixed(shown.iFixedRows(), shown.iFixedColumns());
}

void TFrameTechn50Technics::pFitNames(QTableView *grid)
{
    // The names of circuits, units and zones whole where they stand alone in their cell; a list's caption
    // over a group keeps the group's size.
    QAbstractItemModel *model = grid->model();
    QStyleOptionViewItem option;
    option.initFrom(grid);
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (!index.data(CoverageMatrixModel::HeaderRole).toBool() || grid->rowSpan(row, column) > 1 ||
                grid->columnSpan(row, column) > 1 || index.data().toString().isEmpty())
                continue;
            // The grid line takes a pixel of the row and the column.
            const QSize needed = grid->itemDelegateForIndex(index)->sizeHint(option, index) + QSize(1, 1);
            if (index.data(CoverageMatrixModel::VerticalRole).toBool())
                grid->setRowHeight(row, std::clamp(needed.height(), grid->rowHeight(row), std::max(grid->rowHeight(row), kLongestName)));
            else
                grid->setColumnWidth(column, std::clamp(needed.width(), grid->columnWidth(column), std::max(grid->columnWidth(column), kLongestName)));
        }
}

void TFrameTechn50Technics::pPrepare()
{
    TFrameQDParent::pPrepare();
    for (QTableView *grid : std::as_const(m_grids))
        pShowMatrix(grid, CoverageMatrix());
    pApplyGridColours();
}

void TFrameTechn50Technics::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    const auto *technic = qobject_cast<const TQDTechnic *>(oGetBusinessObject());
    bSuppressEvents = true;
    pShowMatrix(oGetGrid(QLatin1String(kUnitGrid)), CoverageMatrix::circuitUnits(technic));
    pShowMatrix(oGetGrid(QLatin1String(kZoneGrid)), CoverageMatrix::circuitZones(technic));
    pShowMatrix(oGetGrid(QLatin1String(kTechnicGrid)), CoverageMatrix::technicUnits(technic));
    bSuppressEvents = false;
}

void TFrameTechn50Technics::pSetStyle(quint8 styleNumber)
{
    TFrameQDParent::pSetStyle(styleNumber);
    pApplyGridColours();
}

void TFrameTechn50Technics::pApplyGridColours()
{
    // The grid's own colour shows where a cell has none; the lines as on the other grids of the pages.
    for (QTableView *grid : std::as_const(m_grids)) {
        grid->setStyleSheet(QStringLiteral("QTableView { background-color: #F4F4F4; gridline-color: #DFDFDF; }"));
        for (QTableView *overlay : grid->findChildren<QTableView *>(QString(), Qt::FindDirectChildrenOnly))
            overlay->setStyleSheet(grid->styleSheet());
    }
}

#include "moc_TFrameTechn50Technics.cpp"
