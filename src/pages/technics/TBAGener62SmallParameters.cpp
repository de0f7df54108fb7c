#include "TBAGener62SmallParameters.h"

#include "PageBinder.h"
#include "TBAGener62HeatSourceParameters.h"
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

const PageBinding kElectricBindings[] = {
    {"AdvComboBox_eElectricHeatingType", "eElectricHeatingType"},
};

const PageBinding kFuelBindings[] = {
    {"AdvComboBox_eFuelDecentralType", "eFuelDecentralType"},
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

// ---- shared ----------------------------------------------------------------------------------------------

TFrameGener62KindParameter::TFrameGener62KindParameter(QWidget *parent, TKXBAObject *adapter, const char *enumeration,
                                                       std::span<const PageBinding> bindings, std::span<const StandardPair> pairs)
    : TFrameGener62Parameter(parent, adapter), m_enumeration(enumeration), m_bindings(bindings), m_pairSpecs(pairs)
{
    m_general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
}

void TFrameGener62KindParameter::pAddKindList(const char *name, const QString &caption)
{
    m_kind = new QComboBox;
    m_kind->setObjectName(QLatin1String(name));
    oAddFieldLine(m_general, 0, caption, m_kind);
}

void TFrameGener62KindParameter::pControlsMade()
{
    if (!m_pairSpecs.empty())
        m_pairs = oWatchStandardPairs(this, m_pairSpecs);
    pWatchControls();
}

void TFrameGener62KindParameter::pPrepare()
{
    TFrameGener62Parameter::pPrepare();
    TKXObject *shown = oGetShown();
    if (!shown || !m_kind)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_kind->clear();
    pFillEnumComboExcept(m_kind, oOwnedEnumeration(shown, m_enumeration), {});
}

void TFrameGener62KindParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    TKXObject *shown = oGetShown();
    if (!shown)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    oGetBinder()->load(shown, m_bindings);
    if (m_pairs)
        m_pairs->apply();
}

// ---- pages -----------------------------------------------------------------------------------------------

TFrameGener62HallHeatingDecentralParameter::TFrameGener62HallHeatingDecentralParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62KindParameter(parent, adapter, "TQDHallDecentralType", kHallBindings)
{
    pAddKindList("AdvComboBox_HallHeatingDec_eHallDecentralType", QStringLiteral("Art der Wärmeerzeugung"));
    iAddParameterLines(oGetGeneral(), 1, kHallLines);
    pControlsMade();
}

TFrameGener62ElectricHeatingParameter::TFrameGener62ElectricHeatingParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62KindParameter(parent, adapter, "TQDElectricHeatingType", kElectricBindings)
{
    pAddKindList("AdvComboBox_eElectricHeatingType", QStringLiteral("Art der elektrischen Wärmeerzeugung"));
    pControlsMade();
}

TFrameGener62DecentralFuelSystemParameter::TFrameGener62DecentralFuelSystemParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62KindParameter(parent, adapter, "TQDFuelDecentralType", kFuelBindings)
{
    pAddKindList("AdvComboBox_eFuelDecentralType", QStringLiteral("Art der Wärmeerzeugung"));
    pControlsMade();
}

TFrameGener62DHWHeatedStorageParameter::TFrameGener62DHWHeatedStorageParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62KindParameter(parent, adapter, nullptr, kStorageBindings, kStoragePairs)
{
    const int row = iAddParameterLines(oGetGeneral(), 0, kStorageLines);
    auto *storages = new QComboBox;
    storages->setObjectName(QStringLiteral("AdvComboBox_DHWHeatedSt_LinkedStorage"));
    // No entries and nothing stored: closed, so that it does not look like a choice.
    storages->setEnabled(false);
    const QList<QWidget *> line = oAddFieldLine(oGetGeneral(), row, QStringLiteral(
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
