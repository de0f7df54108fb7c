/*
 * Shows building types in a grid and keeps the one in the current row as the selection. The caller
 * sets the mode first and then hands over the list, which fills the grid at once; changing the
 * mode later does not refill it. The mode decides both which types are listed and which columns
 * they get. Moving to another row or clicking a cell updates the selection, which the caller reads
 * from the window.
 */
#include "TQDFormBuildingType.h"

#include "NameValueCodec.h"
#include "PageHelpers.h"
#include "TQDConsumptionArea.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Numbers of the building-category catalogue start above this; categories go up to the next.
constexpr int kLastCategory = 100;

// The first entry is the number of columns that follow, here 7, and must change with them. After
// the narrow first column the order has to match the cells that pFillGrid writes for this mode.
const QStringList kByNumberColumns = {QStringLiteral("7"),      QStringLiteral(" =25"),  QStringLiteral("BWZK=50"),
                                      QStringLiteral("Bezeichnung=0"), QStringLiteral("HNF=80"), QStringLiteral("NF=80"),
                                      QStringLiteral("NGF=80"), QStringLiteral("BGF=80")};
const QStringList kByCategoryColumns = {QStringLiteral("5"), QStringLiteral(" =25"), QStringLiteral("Kategorie=80"),
                                        QStringLiteral("Bezeichnung=0"), QStringLiteral("Wärmebereitung=100"),
                                        QStringLiteral("Strom=100")};

QString number(const TKXCurrency &value)
{
    return NameValueCodec::strFormatFixed(value.raw(), 4);
}

} // namespace

TQDFormBuildingType::TQDFormBuildingType(QWidget *parent, TKXBAObject *adapter) : TFormsModToolbox(parent, adapter)
{
    setObjectName(QStringLiteral("QDFormBuildingType"));
    setWindowTitle(QStringLiteral("Gebäudetypen"));
    m_grid = PageHelpers::named<QTableWidget>("Haupttypen", oGetPanelMain());
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    oGetPanelLayout()->addWidget(m_grid);
    resize(900, 600);
    // Also covers moving with the keyboard. A move to another cell of the same row keeps the
    // selection and is ignored.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            OnGridClick();
    });
    // Clicking the cell that is already current raises no change signal, so this connection is
    // what selects its type after a refill has dropped the selection.
    connect(m_grid, &QTableWidget::cellClicked, this, &TQDFormBuildingType::OnGridClick);
}

bool TQDFormBuildingType::bListed(bool byCategory, int bwzk)
{
    return byCategory ? bwzk <= kLastCategory : bwzk >= kLastCategory;
}

void TQDFormBuildingType::pSetBuildingTypes(TQDBuldingTypeBWZKs *types)
{
    m_types = types;
    pFillGrid();
    pApplyGridStyle(m_grid);
}

void TQDFormBuildingType::pFillGrid()
{
    pClearGridObjects(m_grid);
    PageHelpers::pGridColumnsFromList(m_grid, m_byCategory ? kByCategoryColumns : kByNumberColumns);
    m_selected = nullptr;
    m_lastBWZK = 0;
    m_counter = 0;
    // Without a list, or once it has been destroyed, the loop runs over nothing and the grid stays
    // empty.
    for (TKXDBObject *child : m_types ? m_types->children() : QList<TKXDBObject *>()) {
        auto *type = qobject_cast<TQDBuldingTypeBWZK *>(child);
        if (!type || !bListed(m_byCategory, type->GetiBWZK_ID()))
            continue;
        pAddGridObject(m_grid, type);
        // Children may have been skipped, so the row is taken from the grid and not from the
        // position in the list.
        const int row = m_grid->rowCount() - 1;
        QStringList cells;
        if (m_byCategory) {
            // Consecutive types of one category are numbered 1, 2, 3 behind the category's number.
            if (type->GetiBWZK_ID() != m_lastBWZK) {
                // The numbers 3, 3, 5 give 3.1, 3.2 and 5.1. Another 3 after the 5 would start
                // again at 3.1, so types of one category must stand next to each other.
                m_lastBWZK = type->GetiBWZK_ID();
                m_counter = 0;
            }
            ++m_counter;
            cells = {QStringLiteral("%1.%2").arg(type->GetiBWZK_ID()).arg(m_counter), type->GetaBuildingType(),
                     number(type->GetnRefValueHeating()), number(type->GetnRefValueElectricity())};
        } else {
            cells = {QString::number(type->GetiBWZK_ID()), type->GetaBuildingType(), number(type->GetnHNF()),
                     number(type->GetnNF()),           number(type->GetnNGF()),       number(type->GetnBGF())};
        }
        for (int column = 0; column < cells.size(); ++column)
            PageHelpers::pSetGridCell(m_grid, row, column + 1, cells[column]);
    }
}

// Reads the current row from the grid instead of taking it from a signal, so both connections can
// share it.
void TQDFormBuildingType::OnGridClick()
{
    m_selected = qobject_cast<TQDBuldingTypeBWZK *>(oGetGridObject(m_grid, m_grid->currentRow()));
}
