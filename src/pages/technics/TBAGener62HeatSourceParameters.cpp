#include "TBAGener62HeatSourceParameters.h"

#include "PageBinder.h"
#include "TQDGenerationUnit.h"
#include "TQDGeneratorParameters.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace TechnicsPages;

// ---- shared lines ----------------------------------------------------------------------------------------

int TechnicsPages::iAddParameterLines(QGridLayout *grid, int row, std::span<const ParameterLine> lines)
{
    for (const ParameterLine &line : lines) {
        if (line.box) {
            auto *box = new QCheckBox(QString::fromUtf8(line.boxCaption));
            box->setObjectName(QLatin1String(line.box));
            grid->addWidget(box, row++, 0, 1, 3);
        }
        if (line.edit) {
            auto *edit = new QLineEdit;
            edit->setObjectName(QLatin1String(line.edit));
            oAddFieldLine(grid, row++, QString::fromUtf8(line.caption), edit, QString::fromUtf8(line.unit ? line.unit : ""));
        }
    }
    return row;
}

QComboBox *TechnicsPages::oAddComboLine(QGridLayout *grid, int row, const char *name, const char *caption)
{
    QComboBox *combo = newCombo(name);
    oAddFieldLine(grid, row, QString::fromUtf8(caption), combo);
    return combo;
}

StandardPairs *TechnicsPages::oWatchStandardPairs(QWidget *page, std::span<const StandardPair> pairs)
{
    auto *watched = new StandardPairs(page, pairs);
    for (const StandardPair &pair : pairs)
        if (auto *box = page->findChild<QCheckBox *>(QLatin1String(pair.box)))
            QObject::connect(box, &QCheckBox::clicked, watched, [watched] { watched->apply(); });
    return watched;
}

namespace {

// ---- solar -----------------------------------------------------------------------------------------------

const PageBinding kSolarBindings[] = {
    {"AdvComboBox_eCollectorType", "eCollectorType"},
    {"AdvComboBox_eStorageType", "eStorageType"},
    {"AdvComboBox_eSolarSize", "eSolarSize"},
    {"CheckBox_bA_c", "bA_c"},
    {"AdvEdit_nA_c", "nA_c", 1},
    {"CheckBox_bOrientation", "bOrientation"},
    {"AdvEdit_nOrientation", "nOrientation", 1},
    {"CheckBox_bSlope", "bSlope"},
    {"AdvEdit_nSlope", "nSlope", 1},
    {"CheckBox_beta_0", "bEta_0"},
    {"AdvEdit_nEta_0", "nEta_0", 1},
    {"CheckBox_bk_1", "bk_1"},
    {"AdvEdit_nk_1", "nk_1", 1},
    {"CheckBox_bk_2", "bk_2"},
    {"AdvEdit_nk_2", "nk_2", 1},
    {"CheckBox_bIAM_50", "bIAM_50"},
    {"AdvEdit_nIAM_50", "nIAM_50", 1},
    {"CheckBox_bc", "bc"},
    {"AdvEdit_nc", "nc", 1},
    {"CheckBox_bQ_w_g_aux", "bQ_w_g_aux"},
    // Decimal edits like the rest of the group: a whole-number field would cut the stored decimals.
    {"AdvEdit_nP_P_sol", "nP_P_sol", 1},
    {"AdvEdit_nt_P_sol", "nt_P_sol", 1},
    {"CheckBox_bAdoptBuildingGeometry", "bAdoptGeometry"},
    {"AdvEdit_nL", "nL", 2},
    {"AdvEdit_nB", "nB", 2},
    {"AdvEdit_nh_G", "nh_G", 2},
    {"AdvEdit_in_G", "in_G"},
};

const StandardPair kSolarPairs[] = {
    {"CheckBox_bA_c", {"AdvEdit_nA_c"}},
    {"CheckBox_bOrientation", {"AdvEdit_nOrientation"}},
    {"CheckBox_bSlope", {"AdvEdit_nSlope"}},
    {"CheckBox_beta_0", {"AdvEdit_nEta_0"}},
    {"CheckBox_bk_1", {"AdvEdit_nk_1"}},
    {"CheckBox_bk_2", {"AdvEdit_nk_2"}},
    {"CheckBox_bIAM_50", {"AdvEdit_nIAM_50"}},
    {"CheckBox_bc", {"AdvEdit_nc"}},
    {"CheckBox_bQ_w_g_aux", {"AdvEdit_nP_P_sol", "AdvEdit_nt_P_sol"}},
    {"CheckBox_bAdoptBuildingGeometry", {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"}},
};

const ParameterLine kSolarBounds[] = {
    {"CheckBox_bA_c", "Standard Kollektorfläche", "AdvEdit_nA_c", "Kollektorfläche (Apertur)", "[m²]"},
    {"CheckBox_bOrientation", "Standard Ausrichtung", "AdvEdit_nOrientation", "Ausrichtung des Kollektorfeldes", "[°]"},
    {"CheckBox_bSlope", "Standard Neigung", "AdvEdit_nSlope", "Neigung des Kollektorfeldes", "[°]"},
    {"CheckBox_beta_0", "Standard Konversionsfaktor", "AdvEdit_nEta_0", "Konversionsfaktor", nullptr},
    {"CheckBox_bk_1", "Standard Wärmeverlust I", "AdvEdit_nk_1", "Wärmeverlustkoeffizient I", "[W/(m²K)]"},
    {"CheckBox_bk_2", "Standard Wärmeverlust II", "AdvEdit_nk_2", "Wärmeverlustkoeffizient II", "[W/(m²K)]"},
    {"CheckBox_bIAM_50", "Standard Einstrahlwinkelkorrektur", "AdvEdit_nIAM_50", "Einstrahlwinkelkorrektur", "[W/(m²K)]"},
    {"CheckBox_bc", "Standard Wärmekapazität", "AdvEdit_nc", "effektive Wärmekapazität", "[kJ/(m²K)]"},
    {"CheckBox_bQ_w_g_aux", "Standard Hilfsenergie", "AdvEdit_nP_P_sol", "Nennleistungsaufnahme Solarpumpe", "[W]"},
    {nullptr, nullptr, "AdvEdit_nt_P_sol", "monatliche Betriebsdauer Solarpumpe", "[h/mth]"},
};

const ParameterLine kSolarGeometry[] = {
    {"CheckBox_bAdoptBuildingGeometry", "Geometrieeingaben aus Erzeugereinheit", "AdvEdit_nL", "Länge", "[m]"},
    {nullptr, nullptr, "AdvEdit_nB", "Breite", "[m]"},
    {nullptr, nullptr, "AdvEdit_nh_G", "Geschosshöhe", "[m]"},
    {nullptr, nullptr, "AdvEdit_in_G", "Geschosse", nullptr},
};

const TFrameGener62TableParameter::KindList kSolarLists[] = {
    {"AdvComboBox_eCollectorType", "TQDCollectorType"},
    {"AdvComboBox_eStorageType", "TQDSolarStorageType"},
    {"AdvComboBox_eSolarSize", "TQDSolarSize"},
};

// ---- biomass ---------------------------------------------------------------------------------------------

const TFrameGener62TableParameter::KindList kBiomassLists[] = {
    {"AdvComboBox_bio_oBiomassControl", "TQDBiomassControl"},
};

const PageBinding kBiomassBindings[] = {
    {"AdvComboBox_bio_oBiomassControl", "eBiomassControl"},
    {"AdvEdit_bio_nTheta_VA", "nTheta_VA", 2},
    {"AdvEdit_bio_nTheta_RA", "nTheta_RA", 2},
    {"CheckBox_bio_bConstantTemperatureBoilerWithBlender", "bConstantTemperatureBoilerWithBlender"},
    {"CheckBox_bio_b_Q_N_GZ", "b_Q_N_GZ"},
    {"AdvEdit_bio_n_Q_N_GZ", "n_Q_N_GZ", 3},
    {"CheckBox_bio_bQdot_N_min", "bQdot_N_min"},
    {"AdvEdit_bio_nQdot_N_min", "nQdot_N_min", 3},
    {"CheckBox_bio_bQdot_N_max", "bQdot_N_max"},
    {"AdvEdit_bio_nQdot_N_max", "nQdot_N_max", 3},
    {"CheckBox_bio_bV_HK", "bV_HK"},
    {"AdvEdit_bio_nV_HK", "nV_HK", 3},
    {"CheckBox_bio_bQ_aux_GZ", "bQ_aux_GZ"},
    {"AdvEdit_bio_nQ_aux_GZ", "nQ_aux_GZ", 3},
    {"CheckBox_bio_bf_el_Betrieb", "bf_el_Betrieb"},
    {"AdvEdit_bio_nf_el_Betrieb", "nf_el_Betrieb", 3},
    {"CheckBox_bio_bGeometry", "bGeometry"},
    {"AdvEdit_bio_nA_Auf", "nA_Auf", 3},
    {"CheckBox_bio_bEta_Betrieb", "bEta_Betrieb"},
    {"AdvEdit_bio_nEta_Betrieb", "nEta_Betrieb", 3},
    {"CheckBox_bio_bEta_GZ", "bEta_GZ"},
    {"AdvEdit_bio_nEta_GZ", "nEta_GZ", 3},
    {"CheckBox_bio_bz_HK_m", "bz_HK_m"},
    {"AdvEdit_bio_nz_HK_m", "nz_HK_m", 3},
    {"CheckBox_bio_bTheta_h_s_max", "bTheta_h_s_max"},
    {"AdvEdit_bio_nTheta_h_s_max", "nTheta_h_s_max", 2},
};

const StandardPair kBiomassPairs[] = {
    {"CheckBox_bio_b_Q_N_GZ", {"AdvEdit_bio_n_Q_N_GZ"}},
    {"CheckBox_bio_bQdot_N_min", {"AdvEdit_bio_nQdot_N_min"}},
    {"CheckBox_bio_bQdot_N_max", {"AdvEdit_bio_nQdot_N_max"}},
    {"CheckBox_bio_bV_HK", {"AdvEdit_bio_nV_HK"}},
    {"CheckBox_bio_bQ_aux_GZ", {"AdvEdit_bio_nQ_aux_GZ"}},
    {"CheckBox_bio_bf_el_Betrieb", {"AdvEdit_bio_nf_el_Betrieb"}},
    {"CheckBox_bio_bGeometry", {"AdvEdit_bio_nA_Auf"}},
    {"CheckBox_bio_bEta_Betrieb", {"AdvEdit_bio_nEta_Betrieb"}},
    {"CheckBox_bio_bEta_GZ", {"AdvEdit_bio_nEta_GZ"}},
    {"CheckBox_bio_bz_HK_m", {"AdvEdit_bio_nz_HK_m"}},
    {"CheckBox_bio_bTheta_h_s_max", {"AdvEdit_bio_nTheta_h_s_max"}},
};

const ParameterLine kBiomassLines[] = {
    {nullptr, nullptr, "AdvEdit_bio_nTheta_VA", "Vorlauftemperatur", "°C"},
    {nullptr, nullptr, "AdvEdit_bio_nTheta_RA", "Rücklauftemperatur", "°C"},
    {"CheckBox_bio_bConstantTemperatureBoilerWithBlender", "Konstanttemperaturkessel mit Mischer", nullptr, nullptr, nullptr},
    {"CheckBox_bio_b_Q_N_GZ", "Standard-Randbedingungen für Nutzwärme im Grundzyklus", "AdvEdit_bio_n_Q_N_GZ",
     "Nutzwärme im Grundzyklus", "[kWh]"},
    {"CheckBox_bio_bQdot_N_min", "Standard-Randbedingungen für minimale Nutzleistung im Betrieb", "AdvEdit_bio_nQdot_N_min",
     "minimale Nutzleistung im Betrieb", "[kW]"},
    {"CheckBox_bio_bQdot_N_max", "Standard-Randbedingungen für maximale Nutzleistung im Betrieb", "AdvEdit_bio_nQdot_N_max",
     "maximale Nutzleistung im Betrieb", "[kW]"},
    {"CheckBox_bio_bV_HK", "Standard-Randbedingungen für Wasservolumen des Heizkreises", "AdvEdit_bio_nV_HK",
     "Wasservolumen des Heizkreises", "[l]"},
    {"CheckBox_bio_bQ_aux_GZ", "Standard-Randbedingungen für Hilfsenergie Grundzyklus", "AdvEdit_bio_nQ_aux_GZ",
     "Hilfsenergie Grundzyklus", "[kWh]"},
    {"CheckBox_bio_bf_el_Betrieb", "Standard-Randbedingungen für relative elektrische Leistungsaufnahme", "AdvEdit_bio_nf_el_Betrieb",
     "relative elektrische Leistungsaufnahme (stationärer Betrieb)", "[-]"},
    {"CheckBox_bio_bGeometry", "Standard-Randbedingungen für Fläche des Aufstellungsraums", "AdvEdit_bio_nA_Auf",
     "Fläche des Aufstellungsraums", "[m²]"},
    {"CheckBox_bio_bEta_Betrieb", "Standard-Randbedingungen für Wirkungsgrad im stationären Betrieb", "AdvEdit_bio_nEta_Betrieb",
     "Wirkungsgrad im stationären Betrieb", "[-]"},
    {"CheckBox_bio_bEta_GZ", "Standard-Randbedingungen für Wirkungsgrad im Grundzyklus", "AdvEdit_bio_nEta_GZ",
     "Wirkungsgrad im Grundzyklus", "[-]"},
    {"CheckBox_bio_bz_HK_m", "Standard-Randbedingungen für mittlerer Anteil abgegebene Heizleistung", "AdvEdit_bio_nz_HK_m",
     "mittlerer Anteil abgegebene Heizleistung", "[-]"},
    {"CheckBox_bio_bTheta_h_s_max", "Standard-Randbedingungen für max. Speicherladetemperatur", "AdvEdit_bio_nTheta_h_s_max",
     "max. Speicherladetemperatur", "[°C]"},
};

// ---- combined heat and power -----------------------------------------------------------------------------

// In the order the controls are loaded.
const PageBinding kCHPBindings[] = {
    {"CheckBox_bAccountElectricalEnergyCHPInP1", "bAccountElectricalEnergyCHPInP1"},
    {"CheckBox_bBeta", "bBeta"},
    {"AdvEdit_nBeta", "nBeta", 2},
    {"CheckBox_bC", "bC"},
    {"AdvEdit_nC", "nC", 2},
    {"CheckBox_bCalculateLoadingLevelCHP", "bCalculateLoadingLevelCHP"},
    {"CheckBox_bCapacityInsteadOfUtilisationLevel", "bCapacityInsteadOfUtilisationLevel"},
    {"AdvEdit_nEta_CHP", "nEta_CHP", 2},
    {"AdvEdit_nQ_h_f_CHP_a", "nQ_h_f_CHP_a", 2},
    {"CheckBox_bConsiderNetworkToTransferStation", "bConsiderNetworkToTransferStation"},
};

const ParameterLine kCHPLines[] = {
    {"CheckBox_bAccountElectricalEnergyCHPInP1", "Stromproduktion bei der Anlagenbewertung nach DIN V 18599-1 berücksichtigen",
     nullptr, nullptr, nullptr},
    {"CheckBox_bCalculateLoadingLevelCHP", "Belastungsgrad der KWK aus Nutzungsgrad und Feuerungsleistung bestimmen",
     "AdvEdit_nEta_CHP", "Nutzungsgrad KWK-Anlage", "[-]"},
    {"CheckBox_bCapacityInsteadOfUtilisationLevel", "Alternativ Angabe Feuerungsleistung statt Nutzungsgrad",
     "AdvEdit_nQ_h_f_CHP_a", "Feuerungsleistung KWK-Anlage", "[kW]"},
    {"CheckBox_bC", "Standard Stromkennzahl", "AdvEdit_nC", "Stromkennzahl", "[-]"},
    {"CheckBox_bBeta", "Standard Belastungsgrad", "AdvEdit_nBeta", "Belastungsgrad", "[-]"},
    {"CheckBox_bConsiderNetworkToTransferStation", "Berücksichtigung des Heiznetzes zur Übergabestation", nullptr, nullptr, nullptr},
};

// ---- district heating ------------------------------------------------------------------------------------

const PageBinding kDistrictBindings[] = {
    {"CheckBox_bQdotN", "bQdotN"},
    {"AdvEdit_nQdotN", "nQdotN", 2},
    {"AdvComboBox_eMultiProcessPrinciple_District", "eMultiProcessPrinciple"},
    {"AdvComboBox_eStationType", "eStationType"},
    {"AdvComboBox_eInsulationLevel", "eInsulationLevel"},
    {"CheckBox_bControlInsideStation", "bControllInsideStation"},
    {"AdvEdit_ntheta_VA", "nTheta_VA", 2},
    {"AdvEdit_ntheta_RA", "nTheta_RA", 2},
};

const StandardPair kDistrictPairs[] = {
    {"CheckBox_bQdotN", {"AdvEdit_nQdotN"}},
};

const ParameterLine kDistrictPower[] = {
    {"CheckBox_bControlInsideStation", "Regelung innerhalb Station", nullptr, nullptr, nullptr},
    {"CheckBox_bQdotN", "Standard Nennleistung für Fernwärme-Hausstation", "AdvEdit_nQdotN", "Nennleistung Fernwärme-Hausstation",
     "[kW]"},
};

} // namespace

// ---- pages of a binding table ----------------------------------------------------------------------------

TFrameGener62TableParameter::TFrameGener62TableParameter(QWidget *parent, TKXBAObject *adapter, std::span<const PageBinding> bindings,
                                                         std::span<const StandardPair> pairs, std::span<const KindList> lists)
    : TFrameGener62Parameter(parent, adapter), m_bindings(bindings), m_pairSpecs(pairs), m_lists(lists)
{
}

void TFrameGener62TableParameter::pControlsMade()
{
    if (!m_pairSpecs.empty())
        m_pairs = oWatchStandardPairs(this, m_pairSpecs);
    pWatchControls();
}

void TFrameGener62TableParameter::pPrepare()
{
    TFrameGener62Parameter::pPrepare();
    TKXObject *shown = oGetShown();
    if (!shown)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (const KindList &list : m_lists)
        if (auto *combo = findChild<QComboBox *>(QLatin1String(list.combo))) {
            combo->clear();
            pFillEnumComboExcept(combo, oOwnedEnumeration(shown, list.enumeration), {});
        }
}

void TFrameGener62TableParameter::pLoadFromObject()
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

// ---- solar -----------------------------------------------------------------------------------------------

TBAGener62SolarParameter::TBAGener62SolarParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62SolarParameter::TFrameGener62SolarParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kSolarBindings, kSolarPairs, kSolarLists)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    oAddComboLine(general, 0, "AdvComboBox_eCollectorType", "Art Kollektor");
    oAddComboLine(general, 1, "AdvComboBox_eStorageType", "Typ Speicher");
    oAddComboLine(general, 2, "AdvComboBox_eSolarSize", "Größe Solaranlage");
    iAddParameterLines(oAddGroup("GroupBox_Bounds", QStringLiteral(" Randbedingungen ")), 0, kSolarBounds);
    iAddParameterLines(oAddGroup("GroupBox_Geometry", QStringLiteral(" Geometrie ")), 0, kSolarGeometry);
    pControlsMade();
    // With the geometry taken over the object answers the unit's values: show them.
    connect(oGetBinder(), &PageBinder::written, this, [this](QWidget *control) {
        if (control && control->objectName() == QLatin1String("CheckBox_bAdoptBuildingGeometry"))
            for (const char *name : {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"})
                oGetBinder()->reload(findChild<QWidget *>(QLatin1String(name)));
    });
}

// ---- biomass ---------------------------------------------------------------------------------------------

TBAGener62BiomassManuallyLoadedParameter::TBAGener62BiomassManuallyLoadedParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62BiomassManuallyLoadedParameter::TFrameGener62BiomassManuallyLoadedParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kBiomassBindings, kBiomassPairs, kBiomassLists)
{
    QGridLayout *bounds = oAddGroup("GroupBox_Bounds", QStringLiteral(" Randbedingungen "));
    const int row = iAddParameterLines(bounds, 0, kBiomassLines);
    oAddComboLine(bounds, row, "AdvComboBox_bio_oBiomassControl", "Regelung / Ventilatoren / Zündhilfe");
    pControlsMade();
}

// ---- combined heat and power -----------------------------------------------------------------------------

TBAGener62CombinedHeatPowerParameter::TBAGener62CombinedHeatPowerParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62CombinedHeatPowerParameter::TFrameGener62CombinedHeatPowerParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    iAddParameterLines(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, kCHPLines);
    pWatchControls();
    for (const char *name : {"CheckBox_bBeta", "CheckBox_bC", "CheckBox_bCalculateLoadingLevelCHP", "CheckBox_bCapacityInsteadOfUtilisationLevel"})
        connect(box(name), &QCheckBox::clicked, this, &TFrameGener62CombinedHeatPowerParameter::pUpdateEnabling);
}

QCheckBox *TFrameGener62CombinedHeatPowerParameter::box(const char *name) const
{
    return findChild<QCheckBox *>(QLatin1String(name));
}

QLineEdit *TFrameGener62CombinedHeatPowerParameter::edit(const char *name) const
{
    return findChild<QLineEdit *>(QLatin1String(name));
}

void TFrameGener62CombinedHeatPowerParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    auto *chp = qobject_cast<TQDCombinedHeatPowerGeneration *>(oGetShown());
    if (!chp)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    oGetBinder()->load(chp, kCHPBindings);
    pUpdateEnabling();
}

void TFrameGener62CombinedHeatPowerParameter::pUpdateEnabling()
{
    const bool capacity = box("CheckBox_bCapacityInsteadOfUtilisationLevel")->isChecked();
    const bool calculated = box("CheckBox_bCalculateLoadingLevelCHP")->isChecked();
    QCheckBox *beta = box("CheckBox_bBeta");
    QCheckBox *ratio = box("CheckBox_bC");
    beta->setEnabled(!calculated);
    edit("AdvEdit_nBeta")->setEnabled(beta->isEnabled() && !beta->isChecked());
    edit("AdvEdit_nC")->setEnabled(ratio->isEnabled() && !ratio->isChecked());
    // Working the load factor out takes both inputs; otherwise one of them.
    edit("AdvEdit_nEta_CHP")->setEnabled(calculated || !capacity);
    edit("AdvEdit_nQ_h_f_CHP_a")->setEnabled(calculated || capacity);
}

// ---- district heating ------------------------------------------------------------------------------------

TBAGener62DistrictHeating::TBAGener62DistrictHeating(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62DistrictHeatingParameter::TFrameGener62DistrictHeatingParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    m_principle = oAddComboLine(general, 0, "AdvComboBox_eMultiProcessPrinciple_District", "Betriebsweise kombinierte Erzeugung");
    m_station = oAddComboLine(general, 1, "AdvComboBox_eStationType", "Art Fernwärme-Hausstation");
    m_insulation = oAddComboLine(general, 2, "AdvComboBox_eInsulationLevel", "Dämmklasse Sekundär-/Primärseite");
    auto *supply = oNamed(new QLineEdit, "AdvEdit_ntheta_VA");
    auto *back = oNamed(new QLineEdit, "AdvEdit_ntheta_RA");
    m_temperatureLines = oAddFieldLine(general, 3, QStringLiteral("Vorlauftemperatur"), supply, QStringLiteral("[°C]"));
    m_temperatureLines += oAddFieldLine(general, 4, QStringLiteral("Rücklauftemperatur"), back, QStringLiteral("[°C]"));
    iAddParameterLines(general, 5, kDistrictPower);
    m_pairs = oWatchStandardPairs(this, kDistrictPairs);
    pWatchControls();
    // A click into the lists and temperatures already counts as editing.
    for (QWidget *control : std::initializer_list<QWidget *>{m_principle, m_station, m_insulation, supply, back})
        control->installEventFilter(this);
}

bool TFrameGener62DistrictHeatingParameter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && !bSuppressEvents)
        pSetEditState(true);
    return TFrameGener62Parameter::eventFilter(watched, event);
}

void TFrameGener62DistrictHeatingParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    auto *station = qobject_cast<TQDGeneratorTypeDistrictHeating *>(oGetShown());
    if (!station)
        return;
    {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // The lists are the same for every station: built once.
        if (m_principle->count() == 0) {
            pFillEnumComboExcept(m_principle, oOwnedEnumeration(station, "TQDMultiProcessPrinciple"), {});
            pFillEnumComboExcept(m_station, oOwnedEnumeration(station, "TQDStationType"), {});
            pFillEnumComboExcept(m_insulation, oOwnedEnumeration(station, "TQDGeneratorInsulationLevel"), {});
        }
        oGetBinder()->load(station, kDistrictBindings);
        m_pairs->apply();
    }
    // A hot-water unit's station has no supply and return temperatures.
    pSetLineVisible(m_temperatureLines, station->oGetParentOfType(&TQDGUDHW::staticMetaObject) == nullptr);
}

#include "moc_TBAGener62HeatSourceParameters.cpp"
