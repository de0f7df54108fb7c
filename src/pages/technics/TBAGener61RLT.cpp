/*
 * Builds the editing page for one "RLT-Einheit" and keeps it in step with a TQDGUACS object. A
 * table of bindings pairs page controls with properties of the unit; a PageBinder loads the
 * controls from it and writes changes back, then signals the page so that dependent groups, lists
 * and fields are adjusted. Loading fills the lists first, then the values, then applies the
 * enabling and visibility rules, with bSuppressEvents set throughout. The steam humidifier's
 * energy source bypasses the binder: two menus set it on the unit directly. The adapter hands out
 * the page in its own type.
 */
#include "TBAGener61RLT.h"

#include "PageBinder.h"
#include "PageCommands.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDGenerationUnit.h"
#include "TechnicsPageHelpers.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesGeneration.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace TechnicsPages;

namespace {

// Each binding names the control and the unit property it edits; members left out, such as the
// kind of a plain input field, take the defaults of PageBinding.
constexpr PageBinding kUnitName{.control = "AdvEdit_aBezeichnungErzeugereinheit", .property = "aName",
    .caption = "Bezeichnung RLT-Einheit"};
constexpr PageBinding kUnitAge{.control = "AdvEdit_iACSAge", .property = "iGUAge", .caption = "Baujahr RLT-Einheit"};
// The boxes span the group's four columns: the page places them.
constexpr PageBinding kStandardTemperatures{.control = "CheckBox_btheta_h_ac", .property = "btheta_h_ac",
    .caption = "Standard Vor-/Rücklauftemp. Heizkreis zur RLT", .kind = FieldKind::Box};
constexpr PageBinding kSupplyTemperature{.control = "AdvEdit_ntheta_VA", .property = "ntheta_VA", .decimals = 1,
    .caption = "Vorlauftemperatur", .unit = "[°C]"};
constexpr PageBinding kReturnTemperature{.control = "AdvEdit_ntheta_RA", .property = "ntheta_RA", .decimals = 1,
    .caption = "Rücklauftemperatur", .unit = "[°C]"};
constexpr PageBinding kRunAroundCoil{.control = "CheckBox_bIntegratedFluidCirculationSystem",
    .property = "bIntegratedFluidCirculationSystem", .caption = "Wärmerückgewinnung als Kreislaufverbundsystem",
    .kind = FieldKind::Box};
constexpr PageBinding kHeatRecovery{.control = "AdvComboBox_enumHeatRecovery", .property = "eHeatRecovery",
    .caption = "Art System", .kind = FieldKind::List};
constexpr PageBinding kWaterMoistener{.control = "AdvComboBox_enumTypeWaterMoistener",
    .property = "eTypeWaterMoistener", .caption = "Art Wasserbefeuchtung", .kind = FieldKind::List};
constexpr PageBinding kWaterControl{.control = "AdvComboBox_enumTypeControl", .property = "eTypeControl",
    .caption = "Art Regelung Wasserbefeuchtung", .kind = FieldKind::List};
// The design of the water humidification: the page shows what the first zone needs, it stores nothing.
constexpr PageBinding kSetpointMoisture{.control = "AdvComboBox_enumSetpointMoisture", .property = nullptr,
    .caption = "Auslegung Wasserbefeuchtung", .kind = FieldKind::List};
constexpr PageBinding kSteamGeneration{.control = "AdvComboBox_enumSteamGeneration", .property = "eSteamGeneration",
    .caption = "Art System", .kind = FieldKind::List};

// The binder handles just these entries. kSetpointMoisture is left out because it has no property
// to load from or write to; pLoadFromObject selects its entry itself.
const PageBinding kUnitBindings[] = {kUnitName,          kUnitAge,      kStandardTemperatures, kSupplyTemperature,
                                     kReturnTemperature, kRunAroundCoil, kHeatRecovery,        kWaterMoistener,
                                     kWaterControl,      kSteamGeneration};

// The control types each kind of water humidifier offers.
const QList<int> kControlsOfWaterType[] = {{0, 1}, {0, 1, 2, 3}, {3}};

// Compares pointers, so a source counts as listed only if the list holds that very object. The
// result is empty when it is not found, which the caller uses to try the next list. The source
// must not be null.
QString strNameInList(const TKXEnergySources::EntryList &list, const TKXEnergySource *source)
{
    for (const auto &entry : list)
        if (entry.source == source)
            return source->GetaName();
    return QString();
}

} // namespace

// ---- adapter ---------------------------------------------------------------------------------------------

TBAGener61RLT::TBAGener61RLT(QObject *owner) : CircuitDataAdapterOf<TFrameGener61RLTGU>(owner) {}

// Null when there is no frame or the frame is of another type, so the result has to be checked.
TFrameGener61RLTGU *TBAGener61RLT::oGetRLTPage() const
{
    return dynamic_cast<TFrameGener61RLTGU *>(oGetFrame());
}

void TBAGener61RLT::pHide()
{
    // A unit holds no distribution or emission lists: the page's leaving and hiding alone.
    TBAQDBasicFrameObject::pHide();
}

// ---- page ------------------------------------------------------------------------------------------------

TFrameGener61RLTGU::TFrameGener61RLTGU(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter)
{
    oGetPager()->setTabText(oGetPager()->indexOf(oGetFirstTab()), QStringLiteral("RLT-Einheit"));
    auto *layout = new QVBoxLayout(oGetFirstTabContent());

    m_post = oNewAction(this, QStringLiteral("Action_RLTPost"), QStringLiteral("Speichern"), false);
    auto *popup = oNamed(new QMenu(this), "AdvPopupMenu_RLT");
    layout->addWidget(PageCommands::oNewToolBar(oGetFirstTabContent(), QStringLiteral("AdvToolBar_RLT"),
                                                {{QStringLiteral("AdvToolBarButton_PostRLT"), m_post}},
                                                QStringLiteral("AdvToolBarButton_popUpRLT"), popup));

    auto *general = newGroup("GroupBox_GU", QStringLiteral(" Allgemein"));
    auto *grid = new QGridLayout(general);
    m_name = oAddFieldLine(grid, 0, kUnitName).edit();
    // Takes the whole of row 1 and is shown only while the unit has no demand zone; pPrepare
    // decides that.
    m_demandZone = oNamed(new QLabel(QStringLiteral("Bitte binden Sie zuerst über einen Versorgungskreis mit Übergabe eine Zone an!")),
                         "Label_DemandZone");
    m_demandZone->setWordWrap(true);
    grid->addWidget(m_demandZone, 1, 0, 1, 4);
    m_age = oAddFieldLine(grid, 2, kUnitAge).edit();
    // Accepts whole numbers from 0 to 9999, so a fifth digit as in 12345 is refused while typing.
    m_age->setValidator(new QIntValidator(0, 9999, m_age));
    // The cast relies on the binding's kind being Box. Another widget type would give null here,
    // and the later methods use the pointer unchecked.
    m_runAround = qobject_cast<QCheckBox *>(oNewControl(kRunAroundCoil));
    grid->addWidget(m_runAround, 3, 0, 1, 4);
    m_standard = qobject_cast<QCheckBox *>(oNewControl(kStandardTemperatures));
    grid->addWidget(m_standard, 4, 0, 1, 4);
    m_supply = oAddFieldLine(grid, 5, kSupplyTemperature).edit();
    m_back = oAddFieldLine(grid, 6, kReturnTemperature).edit();
    layout->addWidget(general);

    m_heatRecovery = newGroup("GroupBox_HeatRecovery", QStringLiteral("Wärmerückgewinnung"));
    auto *heatGrid = new QGridLayout(m_heatRecovery);
    // Display only: the box is disabled and has no binding. pLoadFromObject sets it from the unit,
    // and pDetailedRules reads it to lock or release the list below.
    m_heatRecoveryDetailed = oNamed(new QCheckBox(QStringLiteral("Detailliertes Verfahren")), "CheckBox_bHeatRecoveryDetailed");
    m_heatRecoveryDetailed->setEnabled(false);
    heatGrid->addWidget(m_heatRecoveryDetailed, 0, 0, 1, 3);
    m_heatRecoveryType = oAddFieldLine(heatGrid, 1, kHeatRecovery).list();
    layout->addWidget(m_heatRecovery);

    m_water = newGroup("GroupBox_WaterMoistener", QStringLiteral("Wasserbefeuchtung"));
    auto *waterGrid = new QGridLayout(m_water);
    m_waterDetailed = oNamed(new QCheckBox(QStringLiteral("Detailliertes Verfahren")), "CheckBox_bWaterMoistenerDetailed");
    m_waterDetailed->setEnabled(false);
    waterGrid->addWidget(m_waterDetailed, 0, 0, 1, 3);
    m_waterType = oAddFieldLine(waterGrid, 1, kWaterMoistener).list();
    m_control = oAddFieldLine(waterGrid, 2, kWaterControl).list();
    m_setpoint = oAddFieldLine(waterGrid, 3, kSetpointMoisture).list();
    // Stays disabled because the entry follows from the first zone and is not a choice of the
    // user.
    m_setpoint->setEnabled(false);
    layout->addWidget(m_water);

    m_steamGroup = newGroup("GroupBox_SteamMoistener", QStringLiteral("Dampfbefeuchter"));
    auto *steamGrid = new QGridLayout(m_steamGroup);
    m_steam = oAddFieldLine(steamGrid, 0, kSteamGeneration).list();
    steamGrid->addWidget(oNamed(new QLabel(QStringLiteral("Energieträger bzgl. Primärenergie")), "Label_enumEnergySource"), 1, 0);
    m_energySourceName = oNamed(new QLabel, "Label_aEnergySourceName");
    steamGrid->addWidget(m_energySourceName, 1, 1);
    auto *button = oNamed(new QToolButton, "SpeedButton_SelectEnergySource");
    button->setText(QStringLiteral("..."));
    // A click opens the menu at once; the button has no action of its own.
    button->setPopupMode(QToolButton::InstantPopup);
    auto *sources = oNamed(new QMenu(this), "AdvPopupMenu_EnergySource");
    m_fromDB = oNamed(sources->addMenu(QStringLiteral("Energieträger aus Datenbank")), "mnItemEnergySourceFromDB");
    m_fromProject = oNamed(sources->addMenu(QStringLiteral("Energieträger aus Projekt")), "mnItemEnergySourceFromProject");
    button->setMenu(sources);
    steamGrid->addWidget(button, 1, 2);
    layout->addWidget(m_steamGroup);
    layout->addStretch();

    // The binder receives the address of the page's own flag, so both work with the same
    // suppression state.
    m_binder = new PageBinder(this, &bSuppressEvents);
    connect(m_binder, &PageBinder::written, this, &TFrameGener61RLTGU::pWritten);
    // A change opens "Speichern" at once; the binder writes it (boxes and lists when chosen).
    for (QLineEdit *edit : {m_name, m_age, m_supply, m_back})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // Qt emits textEdited for user input and not for setText, and the flag additionally
            // covers changes made while the page is loading.
            if (!bSuppressEvents)
                pSetModified(true);
        });
}

// Null when no business object is set or it is of another class; callers have to allow for that.
TQDGUACS *TFrameGener61RLTGU::oUnit() const
{
    return qobject_cast<TQDGUACS *>(oGetBusinessObject());
}

// The modified state shows solely in whether "Speichern" is enabled; nothing is written here.
void TFrameGener61RLTGU::pSetModified(bool modified)
{
    m_post->setEnabled(modified);
}

// Sets what is visible and editable from the state of the unit, not from its stored values. The
// base class runs first, so the states set here are the last to apply. Without a unit the controls
// keep their previous state.
void TFrameGener61RLTGU::pPrepare()
{
    TFrameQDParent::pPrepare();
    TQDGUACS *unit = oUnit();
    if (!unit)
        return;
    const bool zone = unit->bHasDemandZone();
    m_water->setVisible(unit->bNeedsWaterHumidifier());
    m_steamGroup->setVisible(unit->bNeedsSteamHumidifier());
    m_demandZone->setVisible(!zone);
    m_name->setEnabled(zone);
    m_age->setEnabled(zone);
    // The zone test comes first, so the first zone is queried only when there is one. A unit with
    // a zone that lacks heat recovery still gets a disabled box.
    m_runAround->setEnabled(zone && unit->bFirstZoneHasHeatRecovery());
}

void TFrameGener61RLTGU::pLoadFromObject()
{
    // Restores the former value on every way out, including the early return below.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDParent::pLoadFromObject();
    TQDGUACS *unit = oUnit();
    if (!unit)
        return;
    // The lists are filled once per page; an empty heat recovery list stands for all of them being
    // empty. The first four enumerations come from the unit, while the page creates the one for
    // the setpoint itself, in the unit's language.
    if (m_heatRecoveryType->count() == 0) {
        pFillEnumComboExcept(m_heatRecoveryType, oOwnedEnumeration(unit, "TQDHeatRecovery"), {});
        pFillEnumComboExcept(m_waterType, oOwnedEnumeration(unit, "TQDTypeWaterMoistener"), {});
        pFillEnumComboExcept(m_control, oOwnedEnumeration(unit, "TQDWaterMoistenerControlType"), {});
        pFillEnumComboExcept(m_steam, oOwnedEnumeration(unit, "TQDSteamGeneration"), {});
        m_setpoints.pCreate<TQDSetpointMoisture>(this, unit->oGetLanguage());
        pFillEnumComboExcept(m_setpoint, m_setpoints.oGet<TQDSetpointMoisture>(), {});
    }
    pFillSteamEnergySourceMenus(unit);
    // Must come before the binder's load, so that the control list already offers the entries for
    // the unit's humidifier type when the stored value is selected. It can run this early because
    // it reads the type from the unit, not from the list.
    pFillControlTypes();
    m_binder->load(unit, kUnitBindings);
    if (unit->bHasDemandZone()) {
        m_heatRecoveryDetailed->setChecked(unit->GetbHeatRecoveryDetailed());
        m_waterDetailed->setChecked(unit->GetbWaterMoistenerDetailed());
        // Ordinal 1 stands for a first zone that needs humidification, 0 for one that does not.
        pSelectOrdinal(m_setpoint, unit->bFirstZoneNeedsHumidification() ? 1 : 0);
    } else {
        // Without a zone the box is ticked, so pDetailedRules locks the heat recovery list.
        m_heatRecoveryDetailed->setChecked(true);
    }
    // These rules read the ticks of the boxes, so they have to follow the load.
    pDetailedRules();
    pIntegratedFluidCirculationRule();
    pStandardTemperatureRule();
    // Values filled in by loading are no edits, so "Speichern" ends up disabled.
    pSetModified(false);
}

void TFrameGener61RLTGU::pLeave()
{
    // Commits before the base class leaves, so that pending input reaches the unit first.
    m_binder->commit();
    TFrameQDParent::pLeave();
}

// Runs after the binder has written a control, so the unit already holds the new value when the
// dependent parts are refreshed. Controls without a branch here have no dependents and merely
// reset the modified state.
void TFrameGener61RLTGU::pWritten(QWidget *control)
{
    if (control == m_runAround) {
        pIntegratedFluidCirculationRule();
    } else if (control == m_standard) {
        pStandardTemperatureRule();
    } else if (control == m_waterType) {
        pFillControlTypes();
    } else if (control == m_steam) {
        // The unit is asked again for its sources, now with the new kind of steam generation
        // stored.
        if (TQDGUACS *unit = oUnit())
            pFillSteamEnergySourceMenus(unit);
    }
    // A box or a list is the whole edit; a field's writing is its leaving.
    pSetModified(false);
}

// Only hides or shows the group; the stored heat recovery type is not touched when the box is
// unticked.
void TFrameGener61RLTGU::pIntegratedFluidCirculationRule()
{
    m_heatRecovery->setVisible(m_runAround->isChecked());
}

// A ticked detailed box locks the simple choice beside it. With heat recovery detailed and water
// not, the heat recovery list is locked while both water lists stay editable. Called on loading
// alone, since the user cannot change these boxes.
void TFrameGener61RLTGU::pDetailedRules()
{
    m_heatRecoveryType->setEnabled(!m_heatRecoveryDetailed->isChecked());
    m_waterType->setEnabled(!m_waterDetailed->isChecked());
    m_control->setEnabled(!m_waterDetailed->isChecked());
}

// Ticking the box locks both temperature fields but leaves their contents as they are.
void TFrameGener61RLTGU::pStandardTemperatureRule()
{
    // While ticked the unit takes the standard temperatures after a calculation.
    m_supply->setEnabled(!m_standard->isChecked());
    m_back->setEnabled(!m_standard->isChecked());
}

// Narrows the control list to what the unit's humidifier type allows: type 0 offers ordinals 0 and
// 1, type 1 offers 0 to 3, type 2 offers only 3.
void TFrameGener61RLTGU::pFillControlTypes()
{
    TQDGUACS *unit = oUnit();
    if (!unit)
        return;
    // During a load the flag is already true, so this restores true and the outer suppression goes
    // on; called from pWritten, it falls back to the value before the call.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const int type = int(unit->GeteTypeWaterMoistener());
    // The bounds must match the number of rows in kControlsOfWaterType. A type such as -1 or 3
    // gets an empty list instead of reading beyond the array.
    pFillEnumCombo(m_control, oOwnedEnumeration(unit, "TQDWaterMoistenerControlType"),
                   type >= 0 && type < 3 ? kControlsOfWaterType[type] : QList<int>{});
}

// Rebuilds both source menus and the name label from the unit; used on loading and after the kind
// of steam generation changes.
void TFrameGener61RLTGU::pFillSteamEnergySourceMenus(TQDGUACS *unit)
{
    if (!unit)
        return;
    TKXEnergySources::EntryList master;
    TKXEnergySources::EntryList project;
    unit->pFillSteamEnergySourceLists(&master, &project);
    pFillEnergySourceMenu(m_fromDB, master, [this](QAction *item) { mnItemEnergySourceFromDBClick(item); });
    pFillEnergySourceMenu(m_fromProject, project, [this](QAction *item) { mnItemEnergySourceFromProjectClick(item); });
    // Has to run before the source is read, so that the label names the source as it stands after
    // the check.
    unit->pCheckSteamEnergySource();
    // Without a source the group is hidden: a unit that needs a steam humidifier has its default source.
    if (TKXEnergySource *source = unit->oGetSteamMoistenerEnergySource()) {
        // The database list is searched first, then the project list. A source found only in the
        // project gets its name from the second search; one in neither list leaves the label
        // blank.
        QString name = strNameInList(master, source);
        if (name.isEmpty())
            name = strNameInList(project, source);
        m_energySourceName->setText(name);
    }
}

// The unit does not refer to the database entry itself: the chosen source is copied for the
// project and the unit stores the GUID of that copy. If no copy results, unit and label stay
// unchanged.
void TFrameGener61RLTGU::mnItemEnergySourceFromDBClick(QObject *sender)
{
    auto *item = qobject_cast<QAction *>(sender);
    TQDGUACS *unit = oUnit();
    TKXEnergySource *copy = oProjectCopyOfItem(item, unit);
    if (!copy)
        return;
    m_energySourceName->setText(copy->GetaName());
    unit->SetaEnergySource_SteamMoistener(copy->GetaGUID());
    // The project's sources may now include the copy, so that menu is rebuilt. The call fills both
    // lists, but the database menu needs no refill.
    TKXEnergySources::EntryList master;
    TKXEnergySources::EntryList project;
    unit->pFillSteamEnergySourceLists(&master, &project);
    pFillEnergySourceMenu(m_fromProject, project, [this](QAction *entry) { mnItemEnergySourceFromProjectClick(entry); });
}

// The source already belongs to the project, so no copy is made: the action's data goes to the
// unit as the GUID and its text to the label.
void TFrameGener61RLTGU::mnItemEnergySourceFromProjectClick(QObject *sender)
{
    auto *item = qobject_cast<QAction *>(sender);
    TQDGUACS *unit = oUnit();
    // The submenu's own action stands for no source and must not overwrite the unit's choice.
    if (!item || item == m_fromProject->menuAction() || !unit)
        return;
    unit->SetaEnergySource_SteamMoistener(item->data().toString());
    m_energySourceName->setText(item->text());
}

#include "moc_TBAGener61RLT.cpp"
