#include "TBAGener62SmallParameters.h"

#include "PageBinder.h"
#include "TechnicsPageHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

using namespace TechnicsPages;

namespace {

const PageBinding kHallBindings[] = {
    {"AdvComboBox_HallHeatingDec_eHallDecentralType", "eHallDecentralType"},
    {"AdvEdit_HallHeatingDec_fQdot_N", "nqDotN", 3},
};

const ParameterLine kHallLines[] = {
    {nullptr, nullptr, "AdvEdit_HallHeatingDec_fQdot_N", "Nennwärmeleistung", "[kW]"},
};

const TFrameGener62TableParameter::KindList kHallLists[] = {
    {"AdvComboBox_HallHeatingDec_eHallDecentralType", "TQDHallDecentralType"},
};

const PageBinding kElectricBindings[] = {
    {"AdvComboBox_eElectricHeatingType", "eElectricHeatingType"},
};

const TFrameGener62TableParameter::KindList kElectricLists[] = {
    {"AdvComboBox_eElectricHeatingType", "TQDElectricHeatingType"},
};

const PageBinding kFuelBindings[] = {
    {"AdvComboBox_eFuelDecentralType", "eFuelDecentralType"},
};

const TFrameGener62TableParameter::KindList kFuelLists[] = {
    {"AdvComboBox_eFuelDecentralType", "TQDFuelDecentralType"},
};

const PageBinding kStorageBindings[] = {
    {"CheckBox_DHWHeatedSt_bBeta_k_100", "bBeta_k_100"},
    {"AdvEdit_DHWHeatedSt_nFeta_k_100", "nFeta_k_100", 3},
};

const StandardPair kStoragePairs[] = {
    {"CheckBox_DHWHeatedSt_bBeta_k_100", {"AdvEdit_DHWHeatedSt_nFeta_k_100"}},
};

const ParameterLine kStorageLines[] = {
    {"CheckBox_DHWHeatedSt_bBeta_k_100", "Standard-Randbedingungen für Kesselwirkungsgrad bei Nennleistung",
     "AdvEdit_DHWHeatedSt_nFeta_k_100", "Kesselwirkungsgrad bei Nennleistung", nullptr},
};

} // namespace

// ---- pages -----------------------------------------------------------------------------------------------

TFrameGener62HallHeatingDecentralParameter::TFrameGener62HallHeatingDecentralParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kHallBindings, {}, kHallLists)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    oAddComboLine(general, 0, "AdvComboBox_HallHeatingDec_eHallDecentralType", "Art der Wärmeerzeugung");
    iAddParameterLines(general, 1, kHallLines);
    pControlsMade();
}

TFrameGener62ElectricHeatingParameter::TFrameGener62ElectricHeatingParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kElectricBindings, {}, kElectricLists)
{
    oAddComboLine(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, "AdvComboBox_eElectricHeatingType",
                  "Art der elektrischen Wärmeerzeugung");
    pControlsMade();
}

TFrameGener62DecentralFuelSystemParameter::TFrameGener62DecentralFuelSystemParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kFuelBindings, {}, kFuelLists)
{
    oAddComboLine(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, "AdvComboBox_eFuelDecentralType",
                  "Art der Wärmeerzeugung");
    pControlsMade();
}

TFrameGener62DHWHeatedStorageParameter::TFrameGener62DHWHeatedStorageParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kStorageBindings, kStoragePairs)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    const int row = iAddParameterLines(general, 0, kStorageLines);
    auto *storages = new QComboBox;
    storages->setObjectName(QStringLiteral("AdvComboBox_DHWHeatedSt_LinkedStorage"));
    // No entries and nothing stored: closed, so that it does not look like a choice.
    storages->setEnabled(false);
    const QList<QWidget *> line = oAddFieldLine(general, row, QStringLiteral(
        "Wenn nur zugelassen wird, dass EIN Speicher je Einheit definiert werden darf, dann ist dies automatisch der Speicher in dieser Einheit"), storages);
    if (auto *note = qobject_cast<QLabel *>(line.value(0)))
        note->setWordWrap(true);
    pControlsMade();
}

TBAGener62HallHeatingDecentralParameter::TBAGener62HallHeatingDecentralParameter(QObject *owner) : ParameterAdapterOf(owner) {}
TBAGener62ElectricHeatingParameter::TBAGener62ElectricHeatingParameter(QObject *owner) : ParameterAdapterOf(owner) {}
TBAGener62DecentralFuelSystemParameter::TBAGener62DecentralFuelSystemParameter(QObject *owner) : ParameterAdapterOf(owner) {}
TBAGener62DHWHeatedStorageParameter::TBAGener62DHWHeatedStorageParameter(QObject *owner) : ParameterAdapterOf(owner) {}

#include "moc_TBAGener62SmallParameters.cpp"
