/*
 * Keeps the selected model objects of the consumption survey page in step with its six grids and
 * carries out the commands that add, delete and edit them. A row change goes through OnRowChanged
 * to pSelect, which saves the object being left, and then the page is loaded again. The carrier
 * grid depends on the selected period, so it is refilled after m_period has changed, never before.
 * Commands change the model first, then refill or trim the grid, then set the selection slot. Code
 * that moves a current row itself raises bSuppressEvents meanwhile, so that OnRowChanged does not
 * take it for a choice of the user.
 */
#include "TFrameConsumptionSurvey.h"

#include "CaptionLines.h"
#include "ConsumptionSurveyPage.h"
#include "ControlTexts.h"
#include "EKXException.h"
#include "NameValueCodec.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "ProjectContext.h"
#include "ProjectEnergySources.h"
#include "ResultTreeFill.h"
#include "SurveyFile.h"
#include "TFrameXMLResults.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TKXWeatherstation.h"
#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionLists.h"
#include "TQDConsumptionSurvey.h"
#include "TQDFormBuildingType.h"
#include "TQDProjectData.h"
#include "TSkala.h"
#include "TXMLTree.h"
#include "WrappingLayout.h"
#include "XMLTreeView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <span>
#include <vector>

using namespace consumptionsurvey;

// Rebuilds a grid from the children of a list and selects what the filling leaves current. Filling
// the periods calls this method once more for the carriers of the selected period; the nested call
// ends there, because its grid is not the period grid. A null list, or one that is no TKXDBObject,
// leaves the grid with columns but no objects.
void TFrameConsumptionSurvey::pFillGrid(QTableWidget *grid, TKXObject *list)
{
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pClearGridObjects(grid);
        pDefineGridColumns(grid);
        if (auto *parent = qobject_cast<TKXDBObject *>(list))
            for (TKXDBObject *child : parent->children()) {
                pAddGridObject(grid, child);
                // The object was just added, so -1 addresses its row, the last one.
                pUpdateGridRow(grid, -1);
            }
    }
    // When the periods are being filled, this count still belongs to the carriers shown before;
    // the nested fill below sets the actions again from the new count.
    const bool carriers = m_grids[Carriers]->rowCount() > 0;
    pSetPeriodActions(true, true, carriers);
    // The row the filling leaves current (the last) is the selected one: the highlighted row and the details
    // beside it show the same object, also right after the page is opened.
    if (QPointer<TKXObject> *slot = oSlotOf(grid)) {
        pSelect(*slot, oGetGridObject(grid));
        if (grid == m_grids[Periods])
            pFillGrid(m_grids[Carriers], m_period.data());
    }
}

// Returns null for a widget that is not one of the page's grids, in which case pFillGrid selects
// nothing.
QPointer<TKXObject> *TFrameConsumptionSurvey::oSlotOf(const QTableWidget *grid)
{
    // The order must follow the Grid enumeration, since the index into m_grids is also the index
    // here: Periods is 1 and so finds m_period. A new grid needs its slot at the same position.
    QPointer<TKXObject> *selection[GridCount] = {&m_area, &m_period, &m_carrier, &m_bill, &m_zone, &m_advice};
    for (int which = 0; which < GridCount; ++which)
        if (m_grids[which] == grid)
            return selection[which];
    return nullptr;
}

// Compares by identity, not by content. A null object gives -1 without looking at any row, so
// callers can pass an empty slot.
int TFrameConsumptionSurvey::iRowOf(QTableWidget *grid, const TKXObject *object) const
{
    for (int row = 0; object && row < grid->rowCount(); ++row)
        if (oGetGridObject(grid, row) == object)
            return row;
    return -1;
}

// The actions are found by object name and used straight away, so these four names must match the
// ones given when the actions are created.
void TFrameConsumptionSurvey::pSetPeriodActions(bool periods, bool carrierAdd, bool carrierDelete)
{
    // By name: the captions are the language's.
    const auto named = [this](const char *name) { return findChild<QAction *>(QLatin1String(name)); };
    // Stays enabled whatever the flags say: with the last period gone the other three are switched
    // off, and inserting is the way to get a period again.
    named("Action_PeriodInsert")->setEnabled(true);
    named("Action_PeriodDelete")->setEnabled(periods);
    named("Action_CarrierInsert")->setEnabled(carrierAdd);
    named("Action_CarrierDelete")->setEnabled(carrierDelete);
}

// The previously selected object saves itself before another takes its place.
void TFrameConsumptionSurvey::pSelect(QPointer<TKXObject> &slot, TKXObject *object)
{
    // Choosing the same object again costs no save.
    if (slot == object)
        return;
    // The slot is a QPointer, so an object destroyed in the meantime reads as null here and is not
    // saved.
    if (auto *previous = qobject_cast<TKXDBObject *>(slot.data()))
        previous->pSave();
    slot = object;
}

void TFrameConsumptionSurvey::OnRowChanged(Grid which)
{
    // Fillings and programmatic row moves arrive here too; their callers set the slots themselves.
    if (bSuppressEvents)
        return;
    QTableWidget *grid = m_grids[which];
    TKXObject *object = oGetGridObject(grid, grid->currentRow());
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        switch (which) {
        case Areas: pSelect(m_area, object); break;
        case Carriers: pSelect(m_carrier, object); break;
        case Bills: pSelect(m_bill, object); break;
        case SpecialZones: pSelect(m_zone, object); break;
        case Advices: pSelect(m_advice, object); break;
        case Periods:
            pSelect(m_period, object);
            // The old carrier belongs to the period being left. The refill below selects the last
            // carrier of the new period, if it has one.
            m_carrier = nullptr;
            break;
        case GridCount: break;
        }
    }
    // Runs after the switch because it needs the new m_period.
    if (which == Periods)
        pFillGrid(m_grids[Carriers], m_period.data());
    pLoadFromObject();
}

// Looks in all grids and does nothing where the object has no row, which includes a null object.
// The row it finds stays the current one afterwards.
void TFrameConsumptionSurvey::pRefreshObjectRows(TKXObject *object)
{
    for (QTableWidget *grid : m_grids) {
        const int row = iRowOf(grid, object);
        if (row < 0)
            continue;
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // pUpdateGridRow works on the current row, so the row has to become current first. The
        // column is kept; a grid without a current cell reports -1 and gets column 0.
        grid->setCurrentCell(row, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
        pUpdateGridRow(grid, row);
    }
}

// Makes each period row current in turn, because pUpdateGridRow writes to the current row, and
// puts the former row back after each step. With row 2 of four current, the sequence is 0, 2, 1,
// 2, 2, 2, 3, 2. Without the suppressed events every step would count as a change of period.
void TFrameConsumptionSurvey::pRefreshPeriodRows()
{
    QTableWidget *grid = m_grids[Periods];
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        const int current = grid->currentRow();
        grid->setCurrentCell(row, 0);
        pUpdateGridRow(grid, row);
        grid->setCurrentCell(current, 0);
    }
}

// Meant to be reached through a signal of a PageBinder: the written object comes from sender(),
// and without a binder none of the binding checks match.
void TFrameConsumptionSurvey::OnWritten(QWidget *written)
{
    auto *binder = qobject_cast<PageBinder *>(sender());
    TKXObject *object = binder ? binder->oGetObject() : nullptr;
    const auto wrote = [binder, written](const PageBinding &row) { return binder && binder->bIs(written, row); };
    if (wrote(kPeriodYear)) {
        auto *period = qobject_cast<TQDConsumptionHeating *>(object);
        auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
        if (period && carrier) {
            // A typed year becomes the full calendar year of the selected carrier: 2021 gives 1
            // January 2021 to 31 December 2021.
            const int year = period->GetiYear();
            carrier->SetdFrom(QDate(year, 1, 1));
            carrier->SetdTo(QDate(year, 12, 31));
        }
    }
    // This choice is saved at once instead of waiting until another carrier is selected;
    // OnDHWChosen does the same.
    if (wrote(kCarrierDHWConsider))
        if (auto *carrier = qobject_cast<TKXDBObject *>(m_carrier.data()))
            carrier->pSave();
    pRefreshObjectRows(object);
    const bool survey = m_survey && (object == m_survey->oGetAreas() || object == m_survey.data());
    // These inputs redraw all period rows, not just the row of the written object.
    if (object == m_carrier.data() || object == m_period.data() || survey
        || wrote(kAreaScale) || wrote(kDwellingScale))
        pRefreshPeriodRows();
    if (m_carrier)
        pRefreshObjectRows(m_carrier.data());
    pLoadFromObject();
}

void TFrameConsumptionSurvey::OnCarrierChosen()
{
    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    auto *combo = oControlOf<QComboBox>(this, kCarrierSource);
    // The combo box carries the energy source object itself as item data. An entry without one
    // ends the method below and leaves the carrier's source as it was.
    auto *source = qobject_cast<TKXEnergySource *>(combo->currentData().value<QObject *>());
    if (!carrier || !source)
        return;
    carrier->SetoEnergySource(source);
    pLoadCarrierUnit();
    pRefreshObjectRows(carrier);
    pRefreshPeriodRows();
}

void TFrameConsumptionSurvey::OnDHWChosen()
{
    auto *carrier = qobject_cast<TQDConsumptionHeating *>(m_carrier.data());
    auto *combo = oControlOf<QComboBox>(this, kResidentialDHWShare);
    if (!carrier)
        return;
    // A combo box with no current entry reports -1 and is treated as if its first entry were
    // chosen. What the carrier receives is the number stored with the entry, not its position.
    const int index = combo->currentIndex() < 0 ? 0 : combo->currentIndex();
    carrier->SeteDHWConsider(combo->itemData(index).toInt());
    pRefreshObjectRows(carrier);
    pRefreshPeriodRows();
    carrier->pSave();
    pLoadFromObject();
}

void TFrameConsumptionSurvey::OnTabShown(int index)
{
    if (bSuppressEvents)
        return;
    QWidget *tab = oGetPager()->widget(index);
    if (tab == oGetFirstTab() && m_grids[Areas]->rowCount() > 0) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // Coming back to the first tab selects the last area, whichever was selected before;
        // pSelect saves that earlier one if it differs.
        const int last = m_grids[Areas]->rowCount() - 1;
        m_grids[Areas]->setCurrentCell(last, 0);
        pSelect(m_area, oGetGridObject(m_grids[Areas], last));
    } else if (tab == oGetTab("AdvOfficePage_Heating") || tab == oGetTab("AdvOfficePage_Advice")) {
        pRefreshPeriodRows();
    } else if (tab == oGetTab("AdvOfficePage_Results")) {
        pShowResults();
    }
}

void TFrameConsumptionSurvey::pShowResults()
{
    if (!m_survey)
        return;
    TQDConsumptionAreas *areas = m_survey->oGetAreas();
    const TQDBuldingTypeBWZK *type = areas ? areas->oGetBuildingType() : nullptr;
    if (TQDConsumptionPersHeating *heating = m_survey->oGetHeating()) {
        m_heatingScale->SetValue(heating->GetnCharacteristicAbsolute().toDouble());
        // Without a building type the reference value is not set, so the scale keeps the one it
        // has; the characteristic value is updated either way.
        if (type)
            m_heatingScale->SetRefValue(type->GetnRefValueHeating().toDouble());
    }
    if (TQDConsumptionsElectricity *electricity = m_survey->oGetElectricity()) {
        m_electricityScale->SetValue(electricity->GetnCharacteristic().toDouble());
        if (type)
            m_electricityScale->SetRefValue(type->GetnRefValueElectricity().toDouble());
    }
}

// Actions.

// The list adds a child, the grid is filled again and the new (last) child becomes the selected one.
void TFrameConsumptionSurvey::pAddTo(Grid which, TKXObject *list, QPointer<TKXObject> &slot)
{
    auto *parent = qobject_cast<TKXDBObject *>(list);
    if (!parent)
        return;
    // The child must exist before the grid is filled, since the filling reads the children of the
    // list.
    parent->OnAddChild(this);
    pFillGrid(m_grids[which], parent);
    parent->pSave();
    // The new child is in the last row: three bills plus one give a row count of 4 and row 3. If
    // the filling has already selected it, pSelect returns at once.
    pSelect(slot, oGetGridObject(m_grids[which], m_grids[which]->rowCount() - 1));
    pLoadFromObject();
}

// Deletes the object of the grid's current row after the user confirmed; true when it went.
bool TFrameConsumptionSurvey::bDeleteCurrent(Grid which)
{
    QTableWidget *grid = m_grids[which];
    auto *doomed = qobject_cast<TKXDBObject *>(oGetGridObject(grid));
    if (!doomed)
        return false;
    // Stays false unless pDeleteConfirmed sets it, and then neither the row nor the caller's slot
    // is touched.
    bool deleted = false;
    doomed->pDeleteConfirmed(this, deleted);
    if (deleted) {
        // Removing the current row makes the table choose another one, which must not run
        // OnRowChanged while the slot still refers to the deleted object.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        grid->removeRow(grid->currentRow());
    }
    return deleted;
}

// After a deletion the first row, if any, is the selected one.
void TFrameConsumptionSurvey::pDeleteFrom(Grid which, QPointer<TKXObject> &slot)
{
    if (!bDeleteCurrent(which))
        return;
    QTableWidget *grid = m_grids[which];
    // Assigned directly and not through pSelect, which would save the object that was just
    // deleted.
    slot = nullptr;
    if (grid->rowCount() > 0) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        grid->setCurrentCell(0, 0);
        slot = oGetGridObject(grid, 0);
    }
    pLoadFromObject();
}

void TFrameConsumptionSurvey::pAddArea()
{
    pAddTo(Areas, m_survey ? m_survey->oGetAreas() : nullptr, m_area);
}

void TFrameConsumptionSurvey::pSaveArea()
{
    if (auto *area = qobject_cast<TKXDBObject *>(m_area.data()))
        area->pSave();
}

void TFrameConsumptionSurvey::pDeleteArea()
{
    // The area leaves the totals before it goes.
    if (auto *area = qobject_cast<TQDConsumptionArea *>(oGetGridObject(m_grids[Areas])))
        area->SetnA_NGF(TKXCurrency());
    pDeleteFrom(Areas, m_area);
}

void TFrameConsumptionSurvey::pAddPeriod()
{
    TQDConsumptionPersHeating *heating = m_survey ? m_survey->oGetHeating() : nullptr;
    if (!heating)
        return;
    // Saved before the list changes, while m_period still refers to the period being left.
    if (auto *period = qobject_cast<TKXDBObject *>(m_period.data()))
        period->pSave();
    heating->OnAddChild(heating);
    pFillGrid(m_grids[Periods], heating);
    QTableWidget *grid = m_grids[Periods];
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        grid->setCurrentCell(grid->rowCount() - 1, 0);
    }
    m_period = oGetGridObject(grid, grid->rowCount() - 1);
    m_carrier = nullptr;
    // Filled again because m_carrier was just cleared: pFillGrid puts the carrier of the current
    // row back into it.
    pFillGrid(m_grids[Carriers], m_period.data());
    pSetPeriodActions(true, true, false);
    pLoadFromObject();
}

void TFrameConsumptionSurvey::pDeletePeriod()
{
    if (!bDeleteCurrent(Periods))
        return;
    QTableWidget *grid = m_grids[Periods];
    // Both slots are emptied before the grids are touched, so that no later pSelect saves the
    // deleted period or one of its carriers.
    m_period = nullptr;
    m_carrier = nullptr;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pClearGridObjects(m_grids[Carriers]);
        pDefineGridColumns(m_grids[Carriers]);
    }
    if (grid->rowCount() == 0) {
        // With no period left there is nothing to add a carrier to or to delete; only inserting a
        // period remains possible.
        pSetPeriodActions(false, false, false);
    } else {
        {
            const QScopedValueRollback quiet(bSuppressEvents, true);
            // The last period takes over here, whereas pDeleteFrom moves to the first row.
            grid->setCurrentCell(grid->rowCount() - 1, 0);
            pUpdateGridRow(grid, -1);
        }
        // The highlighted period is the one whose details and carriers show.
        m_period = oGetGridObject(grid);
        pFillGrid(m_grids[Carriers], m_period.data());
    }
    pLoadFromObject();
}

void TFrameConsumptionSurvey::pAddCarrier()
{
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(m_period.data());
    if (!period)
        return;
    // The period creates the carrier and is saved before the refill, which reads the period's
    // children and moves the selection to the new last row.
    period->OnAddChild(this);
    period->pSave();
    if (auto *previous = qobject_cast<TKXDBObject *>(m_carrier.data()))
        previous->pSave();
    pFillGrid(m_grids[Carriers], period);
    QTableWidget *grid = m_grids[Carriers];
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        grid->setCurrentCell(grid->rowCount() - 1, 0);
    }
    m_carrier = oGetGridObject(grid, grid->rowCount() - 1);
    pSetPeriodActions(true, true, true);
    pLoadFromObject();
}

void TFrameConsumptionSurvey::pDeleteCarrier()
{
    pDeleteFrom(Carriers, m_carrier);
    // pDeleteFrom leaves the actions alone, so removing the last carrier has to switch off the
    // delete action here.
    if (m_grids[Carriers]->rowCount() == 0)
        pSetPeriodActions(true, true, false);
    pRefreshPeriodRows();
}

void TFrameConsumptionSurvey::pAddBill()
{
    pAddTo(Bills, m_survey ? m_survey->oGetElectricity() : nullptr, m_bill);
}

void TFrameConsumptionSurvey::pDeleteBill()
{
    pDeleteFrom(Bills, m_bill);
}

void TFrameConsumptionSurvey::pAddSpecialZone()
{
    pAddTo(SpecialZones, m_survey ? m_survey->oGetChildOfClass(&TQDConsumptionSpecialZones::staticMetaObject, true) : nullptr, m_zone);
}

void TFrameConsumptionSurvey::pDeleteSpecialZone()
{
    pDeleteFrom(SpecialZones, m_zone);
}

void TFrameConsumptionSurvey::pAddAdvice()
{
    pAddTo(Advices, m_survey ? m_survey->oGetChildOfClass(&TQDConsumptionUpgradingAdvices::staticMetaObject, true) : nullptr, m_advice);
}

void TFrameConsumptionSurvey::pDeleteAdvice()
{
    // The selected advice goes.
    QTableWidget *grid = m_grids[Advices];
    const int row = iRowOf(grid, m_advice.data());
    if (row < 0)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // bDeleteCurrent deletes whatever the current row holds, so the row of m_advice is made
        // current first.
        grid->setCurrentCell(row, 0);
    }
    pDeleteFrom(Advices, m_advice);
}

// The picker has no adapter of its own: it takes the page's language, its title and the headers of the list it
// shows included.
void TFrameConsumptionSurvey::pTranslateBuildingTypeWindow(TQDFormBuildingType &form, bool byCategory)
{
    TKXBAObject *adapter = oGetAdapter();
    if (!adapter)
        return;
    // The window's own texts come first; the title and the column headers are then looked up
    // separately, the title falling back to the one the window already has.
    CaptionLines::pApplyOwn(&form, adapter->oGetLanguage());
    form.setWindowTitle(CaptionLines::strText(&form, QStringLiteral("Text_Title"), form.windowTitle()));
    const QString headers = CaptionLines::strText(
        &form, byCategory ? QStringLiteral("Text_CategoryColumns") : QStringLiteral("Text_NumberColumns"), QString());
    // With no text for this listing the grid keeps the headers it has.
    if (!headers.isEmpty())
        ControlTexts::bApplyPart(form.oGetGrid(), QStringLiteral("Columns"), headers);
}

void TFrameConsumptionSurvey::pChooseBuildingType(bool byCategory)
{
    auto *area = qobject_cast<TQDConsumptionArea *>(m_area.data());
    if (!area || !m_survey)
        return;
    {
        // The inner block destroys the picker before the comparison values are calculated and the
        // page is loaded again.
        TQDFormBuildingType form(this);
        form.pSetStyle(iGetStyle());
        form.pSetByCategory(byCategory);
        form.pSetBuildingTypes(m_survey->oGetBuildingTypes());
        pTranslateBuildingTypeWindow(form, byCategory);
        // Only an accepted choice links the type: closing the window keeps the area's type.
        if (form.iShowModal() == 1 && form.oGetSelected())
            area->pSetBuildingType(form.oGetSelected());
    }
    // Also runs after a cancelled choice; the values are then calculated from the unchanged type.
    if (TQDConsumptionAreas *areas = m_survey->oGetAreas())
        areas->pCalcComparisonValues();
    pLoadFromObject();
    pRefreshObjectRows(area);
}
