/*
 * Builds four parameter pages from constant tables and gives each an adapter that brings it up. A
 * page constructor hands its tables to the table-driven base, adds one group, turns the binding
 * rows into lines and finally reports its controls as made. From then on the pages hold no logic
 * of their own: loading, filling the lists and the standard-value boxes are left to the base. The
 * tables refer to each other by control name, so these names must agree. The base takes them as
 * spans, which own nothing, hence tables that live as long as the program.
 */
#include "TBAGener62SmallParameters.h"

#include "PageBinder.h"
#include "TechnicsPageHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

using namespace TechnicsPages;

namespace {

// Kept as a row of its own so that the binding table and the kind list below take the control name
// from one place.
constexpr PageBinding kHallDecentralType{.control = "AdvComboBox_HallHeatingDec_eHallDecentralType",
    .property = "eHallDecentralType", .caption = "Art der Wärmeerzeugung", .kind = FieldKind::List};
const PageBinding kHallBindings[] = {
    kHallDecentralType,
    {.control = "AdvEdit_HallHeatingDec_fQdot_N", .property = "nqDotN", .decimals = 3, .caption = "Nennwärmeleistung",
        .unit = "[kW]"},
};

const TFrameGener62TableParameter::KindList kHallLists[] = {
    {kHallDecentralType.control, "TQDHallDecentralType"},
};

const PageBinding kElectricBindings[] = {
    {.control = "AdvComboBox_eElectricHeatingType", .property = "eElectricHeatingType",
        .caption = "Art der elektrischen Wärmeerzeugung", .kind = FieldKind::List},
};

// Reads the name out of the binding table, which therefore has to stand above it and keep its list
// row at index 0.
const TFrameGener62TableParameter::KindList kElectricLists[] = {
    {kElectricBindings[0].control, "TQDElectricHeatingType"},
};

const PageBinding kFuelBindings[] = {
    {.control = "AdvComboBox_eFuelDecentralType", .property = "eFuelDecentralType", .caption = "Art der Wärmeerzeugung",
        .kind = FieldKind::List},
};

const TFrameGener62TableParameter::KindList kFuelLists[] = {
    {kFuelBindings[0].control, "TQDFuelDecentralType"},
};

// The order counts: the pair below picks the box as row 0 and the edit as row 1, so a row inserted
// before them would shift both.
const PageBinding kStorageBindings[] = {
    {.control = "CheckBox_DHWHeatedSt_bBeta_k_100", .property = "bBeta_k_100",
        .caption = "Standard-Randbedingungen für Kesselwirkungsgrad bei Nennleistung", .kind = FieldKind::Box},
    {.control = "AdvEdit_DHWHeatedSt_nFeta_k_100", .property = "nFeta_k_100", .decimals = 3,
        .caption = "Kesselwirkungsgrad bei Nennleistung", .unit = ""},
};

// The box comes first, then the edits it governs.
const StandardPair kStoragePairs[] = {
    {kStorageBindings[0].control, {kStorageBindings[1].control}},
};

// The storage of the unit: no entries and nothing stored, the page only names what it would be.
constexpr PageBinding kLinkedStorage{.control = "AdvComboBox_DHWHeatedSt_LinkedStorage", .property = nullptr,
    .caption = "Wenn nur zugelassen wird, dass EIN Speicher je Einheit definiert werden darf, dann ist dies "
               "automatisch der Speicher in dieser Einheit",
    .kind = FieldKind::List};

} // namespace

// ---- pages -----------------------------------------------------------------------------------------------

TFrameGener62HallHeatingDecentralParameter::TFrameGener62HallHeatingDecentralParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kHallBindings, {}, kHallLists)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    iAddParameterLines(general, 0, kHallBindings);
    // Comes last because the base expects the controls to stand; pWatchControls, for one, connects
    // only the children it finds when called.
    pControlsMade();
}

TFrameGener62ElectricHeatingParameter::TFrameGener62ElectricHeatingParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kElectricBindings, {}, kElectricLists)
{
    iAddParameterLines(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, kElectricBindings);
    pControlsMade();
}

TFrameGener62DecentralFuelSystemParameter::TFrameGener62DecentralFuelSystemParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kFuelBindings, {}, kFuelLists)
{
    iAddParameterLines(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, kFuelBindings);
    pControlsMade();
}

// Passes pairs but no kind lists, so the base is given no enumeration to fill the storage list
// from.
TFrameGener62DHWHeatedStorageParameter::TFrameGener62DHWHeatedStorageParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kStorageBindings, kStoragePairs)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    const int row = iAddParameterLines(general, 0, kStorageBindings);
    // Added by itself below the bound lines: kLinkedStorage is not in the table given to the base.
    const FieldLine line = oAddFieldLine(general, row, kLinkedStorage);
    // No entries and nothing stored: closed, so that it does not look like a choice.
    line.control->setEnabled(false);
    line.caption->setWordWrap(true);
    pControlsMade();
}

// The constructors make no page. ParameterAdapterOf registers the page class in pInit and derives
// the GUI name by dropping the class name's first letter, here giving
// "FrameGener62HallHeatingDecentralParameter"; renaming a page class thus changes that name.
TBAGener62HallHeatingDecentralParameter::TBAGener62HallHeatingDecentralParameter(QObject *owner) : ParameterAdapterOf(owner) {}
TBAGener62ElectricHeatingParameter::TBAGener62ElectricHeatingParameter(QObject *owner) : ParameterAdapterOf(owner) {}
TBAGener62DecentralFuelSystemParameter::TBAGener62DecentralFuelSystemParameter(QObject *owner) : ParameterAdapterOf(owner) {}
TBAGener62DHWHeatedStorageParameter::TBAGener62DHWHeatedStorageParameter(QObject *owner) : ParameterAdapterOf(owner) {}

#include "moc_TBAGener62SmallParameters.cpp"
