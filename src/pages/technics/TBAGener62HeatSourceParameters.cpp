/*
 * Builds four parameter pages of a heat generator, for solar systems, manually loaded biomass
 * boilers, combined heat and power and district heating stations, out of tables whose rows tie a
 * named control to a property of the shown object. A constructor turns rows into grid lines and
 * then connects the controls, in that order, because the controls are looked up by name and have
 * to exist first. A load reads the object through the binder with bSuppressEvents held and then
 * renews the enabled states. Solar and biomass share TFrameGener62TableParameter, which does this
 * from the tables alone; the other two add rules of their own and derive from
 * TFrameGener62Parameter directly.
 */
#include "TBAGener62HeatSourceParameters.h"

#include "GeometryRows.h"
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

#include <vector>

using namespace TechnicsPages;

// ---- shared lines ----------------------------------------------------------------------------------------

int TechnicsPages::iAddParameterLines(QGridLayout *grid, int row, std::span<const PageBinding> lines)
{
    // One grid row is used per table row, counted on from the row passed in. The table's order is
    // therefore the order on screen.
    for (const PageBinding &line : lines)
        oAddFieldLine(grid, row++, line);
    // This is the first free row after the block, so a caller can carry on below it: 25 lines
    // started at row 0 give 25. An empty table gives back the row it was called with.
    return row;
}

// Connects the standard boxes of a page to one StandardPairs object. It has to run after the lines
// are built, since findChild sees only existing children; a box that isn't found is passed over
// without a message. Loading a value doesn't emit clicked, so the caller has to run apply() itself
// after each load.
StandardPairs *TechnicsPages::oWatchStandardPairs(QWidget *page, std::span<const StandardPair> pairs)
{
    auto *watched = new StandardPairs(page, pairs);
    // The watched object is also the context of the connection, so Qt drops the connection when
    // that object is destroyed and the captured pointer isn't used afterwards.
    for (const StandardPair &pair : pairs)
        if (auto *box = page->findChild<QCheckBox *>(QLatin1String(pair.box)))
            QObject::connect(box, &QCheckBox::clicked, watched, [watched] { watched->apply(); });
    return watched;
}

namespace {

// The rows of a table made of the groups' lines, in their order.
std::vector<PageBinding> rowsOf(std::initializer_list<std::span<const PageBinding>> groups)
{
    // The rows are copied, so the result doesn't depend on the groups afterwards. The groups still
    // have to be initialised before the table built from them, which within one source file means
    // being defined above it.
    std::vector<PageBinding> table;
    for (std::span<const PageBinding> group : groups)
        table.insert(table.end(), group.begin(), group.end());
    return table;
}

// ---- solar -----------------------------------------------------------------------------------------------

constexpr PageBinding kCollectorType{.control = "AdvComboBox_eCollectorType", .property = "eCollectorType",
    .caption = "Art Kollektor", .kind = FieldKind::List};
// The row is a constant of its own because it is used twice: in the table that builds and loads
// the line, and in kSolarLists, which names the enumeration for the same control.
constexpr PageBinding kSolarStorageType{.control = "AdvComboBox_eStorageType", .property = "eStorageType",
    .caption = "Typ Speicher", .kind = FieldKind::List};
constexpr PageBinding kSolarSize{.control = "AdvComboBox_eSolarSize", .property = "eSolarSize",
    .caption = "Größe Solaranlage", .kind = FieldKind::List};
// These three lists make up the general group. Each also needs an entry in kSolarLists, otherwise
// pPrepare leaves its combo box without entries.
const PageBinding kSolarGeneral[] = {kCollectorType, kSolarStorageType, kSolarSize};

// The order matters beyond the display: kSolarPairs addresses these rows by index. They alternate
// between a standard box and its value, except at the end, where the box at index 16 is followed
// by two values, 17 and 18. A row inserted in between shifts the indices of everything below it,
// and the pairs have to be moved along.
const PageBinding kSolarBounds[] = {
    {.control = "CheckBox_bA_c", .property = "bA_c", .caption = "Standard Kollektorfläche", .kind = FieldKind::Box},
    {.control = "AdvEdit_nA_c", .property = "nA_c", .decimals = 1, .caption = "Kollektorfläche (Apertur)",
        .unit = "[m²]"},
    {.control = "CheckBox_bOrientation", .property = "bOrientation", .caption = "Standard Ausrichtung",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nOrientation", .property = "nOrientation", .decimals = 1,
        .caption = "Ausrichtung des Kollektorfeldes", .unit = "[°]"},
    {.control = "CheckBox_bSlope", .property = "bSlope", .caption = "Standard Neigung", .kind = FieldKind::Box},
    {.control = "AdvEdit_nSlope", .property = "nSlope", .decimals = 1, .caption = "Neigung des Kollektorfeldes",
        .unit = "[°]"},
    {.control = "CheckBox_beta_0", .property = "bEta_0", .caption = "Standard Konversionsfaktor", .kind = FieldKind::Box},
    {.control = "AdvEdit_nEta_0", .property = "nEta_0", .decimals = 1, .caption = "Konversionsfaktor", .unit = ""},
    {.control = "CheckBox_bk_1", .property = "bk_1", .caption = "Standard Wärmeverlust I", .kind = FieldKind::Box},
    {.control = "AdvEdit_nk_1", .property = "nk_1", .decimals = 1, .caption = "Wärmeverlustkoeffizient I",
        .unit = "[W/(m²K)]"},
    {.control = "CheckBox_bk_2", .property = "bk_2", .caption = "Standard Wärmeverlust II", .kind = FieldKind::Box},
    {.control = "AdvEdit_nk_2", .property = "nk_2", .decimals = 1, .caption = "Wärmeverlustkoeffizient II",
        .unit = "[W/(m²K)]"},
    {.control = "CheckBox_bIAM_50", .property = "bIAM_50", .caption = "Standard Einstrahlwinkelkorrektur",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_nIAM_50", .property = "nIAM_50", .decimals = 1, .caption = "Einstrahlwinkelkorrektur",
        .unit = "[W/(m²K)]"},
    {.control = "CheckBox_bc", .property = "bc", .caption = "Standard Wärmekapazität", .kind = FieldKind::Box},
    {.control = "AdvEdit_nc", .property = "nc", .decimals = 1, .caption = "effektive Wärmekapazität",
        .unit = "[kJ/(m²K)]"},
    {.control = "CheckBox_bQ_w_g_aux", .property = "bQ_w_g_aux", .caption = "Standard Hilfsenergie",
        .kind = FieldKind::Box},
    // Decimal edits like the rest of the group: a whole-number field would cut the stored decimals.
    {.control = "AdvEdit_nP_P_sol", .property = "nP_P_sol", .decimals = 1, .caption = "Nennleistungsaufnahme Solarpumpe",
        .unit = "[W]"},
    {.control = "AdvEdit_nt_P_sol", .property = "nt_P_sol", .decimals = 1,
        .caption = "monatliche Betriebsdauer Solarpumpe", .unit = "[h/mth]"},
};

// This box has three roles: a line of the geometry group, the standard box of the last entry in
// kSolarPairs, and the trigger in the page's constructor that reloads the four geometry fields.
constexpr PageBinding kAdoptGeometry{.control = "CheckBox_bAdoptBuildingGeometry", .property = "bAdoptGeometry",
    .caption = "Geometrieeingaben aus Erzeugereinheit", .kind = FieldKind::Box};
using GeometryRows::kLength;
using GeometryRows::kWidth;
using GeometryRows::kStoreyHeight;
// The solar system's storeys show no unit beside them.
constexpr PageBinding kStoreys{.control = "AdvEdit_in_G", .property = "in_G", .caption = "Geschosse", .unit = ""};
// Length, width and storey height come from GeometryRows; only the storeys row is defined here.
// The four fields after the box are the same ones that kSolarPairs pairs with it and that the
// constructor reloads, so a further geometry field belongs in all three places.
const PageBinding kSolarGeometry[] = {kAdoptGeometry, kLength, kWidth, kStoreyHeight, kStoreys};

// The page takes its tables as spans, which don't own their rows. At namespace scope this vector
// outlives the pages that view it; a vector local to the constructor would leave them pointing at
// freed memory. It holds 3 + 19 + 5 = 27 rows.
const std::vector<PageBinding> kSolarBindings = rowsOf({kSolarGeneral, kSolarBounds, kSolarGeometry});

// Each entry names a standard box and the fields that go with it, by control name. The first eight
// pair index 2n with 2n + 1, for example 4 (slope box) with 5 (slope value). The auxiliary energy
// box at 16 covers both pump values, and the geometry box covers four fields.
const StandardPair kSolarPairs[] = {
    {kSolarBounds[0].control, {kSolarBounds[1].control}},
    {kSolarBounds[2].control, {kSolarBounds[3].control}},
    {kSolarBounds[4].control, {kSolarBounds[5].control}},
    {kSolarBounds[6].control, {kSolarBounds[7].control}},
    {kSolarBounds[8].control, {kSolarBounds[9].control}},
    {kSolarBounds[10].control, {kSolarBounds[11].control}},
    {kSolarBounds[12].control, {kSolarBounds[13].control}},
    {kSolarBounds[14].control, {kSolarBounds[15].control}},
    {kSolarBounds[16].control, {kSolarBounds[17].control, kSolarBounds[18].control}},
    {kAdoptGeometry.control, {kLength.control, kWidth.control, kStoreyHeight.control, kStoreys.control}},
};

// Connects a combo box with the name of the enumeration whose entries pPrepare puts into it. The
// control name has to match the one in the row, as the combo box is found by it.
const TFrameGener62TableParameter::KindList kSolarLists[] = {
    {kCollectorType.control, "TQDCollectorType"},
    {kSolarStorageType.control, "TQDSolarStorageType"},
    {kSolarSize.control, "TQDSolarSize"},
};

// ---- biomass ---------------------------------------------------------------------------------------------

constexpr PageBinding kBiomassControl{.control = "AdvComboBox_bio_oBiomassControl", .property = "eBiomassControl",
    .caption = "Regelung / Ventilatoren / Zündhilfe", .kind = FieldKind::List};

// The control is the page's only list; the other biomass rows are boxes and number fields, which
// need no filling.
const TFrameGener62TableParameter::KindList kBiomassLists[] = {
    {kBiomassControl.control, "TQDBiomassControl"},
};

// The lines of "Randbedingungen" above the control, each standard box above its value.
const PageBinding kBiomassLines[] = {
    {.control = "AdvEdit_bio_nTheta_VA", .property = "nTheta_VA", .decimals = 2, .caption = "Vorlauftemperatur",
        .unit = "°C"},
    {.control = "AdvEdit_bio_nTheta_RA", .property = "nTheta_RA", .decimals = 2, .caption = "Rücklauftemperatur",
        .unit = "°C"},
    {.control = "CheckBox_bio_bConstantTemperatureBoilerWithBlender", .property = "bConstantTemperatureBoilerWithBlender",
        .caption = "Konstanttemperaturkessel mit Mischer", .kind = FieldKind::Box},
    {.control = "CheckBox_bio_b_Q_N_GZ", .property = "b_Q_N_GZ",
        .caption = "Standard-Randbedingungen für Nutzwärme im Grundzyklus", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_n_Q_N_GZ", .property = "n_Q_N_GZ", .decimals = 3, .caption = "Nutzwärme im Grundzyklus",
        .unit = "[kWh]"},
    {.control = "CheckBox_bio_bQdot_N_min", .property = "bQdot_N_min",
        .caption = "Standard-Randbedingungen für minimale Nutzleistung im Betrieb", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nQdot_N_min", .property = "nQdot_N_min", .decimals = 3,
        .caption = "minimale Nutzleistung im Betrieb", .unit = "[kW]"},
    {.control = "CheckBox_bio_bQdot_N_max", .property = "bQdot_N_max",
        .caption = "Standard-Randbedingungen für maximale Nutzleistung im Betrieb", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nQdot_N_max", .property = "nQdot_N_max", .decimals = 3,
        .caption = "maximale Nutzleistung im Betrieb", .unit = "[kW]"},
    {.control = "CheckBox_bio_bV_HK", .property = "bV_HK",
        .caption = "Standard-Randbedingungen für Wasservolumen des Heizkreises", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nV_HK", .property = "nV_HK", .decimals = 3, .caption = "Wasservolumen des Heizkreises",
        .unit = "[l]"},
    {.control = "CheckBox_bio_bQ_aux_GZ", .property = "bQ_aux_GZ",
        .caption = "Standard-Randbedingungen für Hilfsenergie Grundzyklus", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nQ_aux_GZ", .property = "nQ_aux_GZ", .decimals = 3, .caption = "Hilfsenergie Grundzyklus",
        .unit = "[kWh]"},
    {.control = "CheckBox_bio_bf_el_Betrieb", .property = "bf_el_Betrieb",
        .caption = "Standard-Randbedingungen für relative elektrische Leistungsaufnahme", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nf_el_Betrieb", .property = "nf_el_Betrieb", .decimals = 3,
        .caption = "relative elektrische Leistungsaufnahme (stationärer Betrieb)", .unit = "[-]"},
    {.control = "CheckBox_bio_bGeometry", .property = "bGeometry",
        .caption = "Standard-Randbedingungen für Fläche des Aufstellungsraums", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nA_Auf", .property = "nA_Auf", .decimals = 3, .caption = "Fläche des Aufstellungsraums",
        .unit = "[m²]"},
    {.control = "CheckBox_bio_bEta_Betrieb", .property = "bEta_Betrieb",
        .caption = "Standard-Randbedingungen für Wirkungsgrad im stationären Betrieb", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nEta_Betrieb", .property = "nEta_Betrieb", .decimals = 3,
        .caption = "Wirkungsgrad im stationären Betrieb", .unit = "[-]"},
    {.control = "CheckBox_bio_bEta_GZ", .property = "bEta_GZ",
        .caption = "Standard-Randbedingungen für Wirkungsgrad im Grundzyklus", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nEta_GZ", .property = "nEta_GZ", .decimals = 3, .caption = "Wirkungsgrad im Grundzyklus",
        .unit = "[-]"},
    {.control = "CheckBox_bio_bz_HK_m", .property = "bz_HK_m",
        .caption = "Standard-Randbedingungen für mittlerer Anteil abgegebene Heizleistung", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nz_HK_m", .property = "nz_HK_m", .decimals = 3,
        .caption = "mittlerer Anteil abgegebene Heizleistung", .unit = "[-]"},
    {.control = "CheckBox_bio_bTheta_h_s_max", .property = "bTheta_h_s_max",
        .caption = "Standard-Randbedingungen für max. Speicherladetemperatur", .kind = FieldKind::Box},
    {.control = "AdvEdit_bio_nTheta_h_s_max", .property = "nTheta_h_s_max", .decimals = 2,
        .caption = "max. Speicherladetemperatur", .unit = "[°C]"},
};

// The control first, then the lines.
const std::vector<PageBinding> kBiomassBindings = rowsOf({std::span<const PageBinding>(&kBiomassControl, 1),
                                                          kBiomassLines});

// The pairs start at index 3 because the first three rows, the two temperatures and the mixer box,
// stand alone. From there a box has an odd index and its value the next even one, up to 23 and 24,
// which makes eleven pairs. Inserting a row into kBiomassLines shifts these indices.
const StandardPair kBiomassPairs[] = {
    {kBiomassLines[3].control, {kBiomassLines[4].control}},
    {kBiomassLines[5].control, {kBiomassLines[6].control}},
    {kBiomassLines[7].control, {kBiomassLines[8].control}},
    {kBiomassLines[9].control, {kBiomassLines[10].control}},
    {kBiomassLines[11].control, {kBiomassLines[12].control}},
    {kBiomassLines[13].control, {kBiomassLines[14].control}},
    {kBiomassLines[15].control, {kBiomassLines[16].control}},
    {kBiomassLines[17].control, {kBiomassLines[18].control}},
    {kBiomassLines[19].control, {kBiomassLines[20].control}},
    {kBiomassLines[21].control, {kBiomassLines[22].control}},
    {kBiomassLines[23].control, {kBiomassLines[24].control}},
};

// ---- combined heat and power -----------------------------------------------------------------------------

constexpr PageBinding kAccountElectricity{.control = "CheckBox_bAccountElectricalEnergyCHPInP1",
    .property = "bAccountElectricalEnergyCHPInP1",
    .caption = "Stromproduktion bei der Anlagenbewertung nach DIN V 18599-1 berücksichtigen", .kind = FieldKind::Box};
// This box can be disabled itself: while the load factor is calculated, pUpdateEnabling blocks
// both the box and the value that belongs to it.
constexpr PageBinding kStandardLoadFactor{.control = "CheckBox_bBeta", .property = "bBeta",
    .caption = "Standard Belastungsgrad", .kind = FieldKind::Box};
constexpr PageBinding kLoadFactor{.control = "AdvEdit_nBeta", .property = "nBeta", .decimals = 2,
    .caption = "Belastungsgrad", .unit = "[-]"};
// Unlike the load factor's box, this one isn't affected by the calculation; only its own tick
// decides whether the power ratio can be typed.
constexpr PageBinding kStandardPowerRatio{.control = "CheckBox_bC", .property = "bC", .caption = "Standard Stromkennzahl",
    .kind = FieldKind::Box};
constexpr PageBinding kPowerRatio{.control = "AdvEdit_nC", .property = "nC", .decimals = 2, .caption = "Stromkennzahl",
    .unit = "[-]"};
// Ticking this replaces the entry of the load factor by a calculation, so the load factor's two
// controls are disabled while the utilisation and the firing capacity are both enabled.
constexpr PageBinding kCalculateLoadFactor{.control = "CheckBox_bCalculateLoadingLevelCHP",
    .property = "bCalculateLoadingLevelCHP",
    .caption = "Belastungsgrad der KWK aus Nutzungsgrad und Feuerungsleistung bestimmen", .kind = FieldKind::Box};
// Decides between utilisation and firing capacity only as long as the load factor isn't
// calculated. With the calculation on, both fields are open whatever this box says.
constexpr PageBinding kCapacityInstead{.control = "CheckBox_bCapacityInsteadOfUtilisationLevel",
    .property = "bCapacityInsteadOfUtilisationLevel", .caption = "Alternativ Angabe Feuerungsleistung statt Nutzungsgrad",
    .kind = FieldKind::Box};
constexpr PageBinding kUtilisation{.control = "AdvEdit_nEta_CHP", .property = "nEta_CHP", .decimals = 2,
    .caption = "Nutzungsgrad KWK-Anlage", .unit = "[-]"};
constexpr PageBinding kFiringCapacity{.control = "AdvEdit_nQ_h_f_CHP_a", .property = "nQ_h_f_CHP_a", .decimals = 2,
    .caption = "Feuerungsleistung KWK-Anlage", .unit = "[kW]"};
constexpr PageBinding kHeatingNetwork{.control = "CheckBox_bConsiderNetworkToTransferStation",
    .property = "bConsiderNetworkToTransferStation", .caption = "Berücksichtigung des Heiznetzes zur Übergabestation",
    .kind = FieldKind::Box};

// In the order the controls are loaded.
const PageBinding kCHPBindings[] = {kAccountElectricity, kStandardLoadFactor, kLoadFactor,  kStandardPowerRatio,
                                    kPowerRatio,         kCalculateLoadFactor, kCapacityInstead, kUtilisation,
                                    kFiringCapacity,     kHeatingNetwork};

// Holds the same ten rows as kCHPBindings in the order of display. A new row has to go into both
// tables: listed only here it would be shown but not loaded, and listed only there it would be
// loaded without a line on the page.
const PageBinding kCHPLines[] = {kAccountElectricity, kCalculateLoadFactor, kUtilisation,  kCapacityInstead,
                                 kFiringCapacity,     kStandardPowerRatio,  kPowerRatio,   kStandardLoadFactor,
                                 kLoadFactor,         kHeatingNetwork};

// ---- district heating ------------------------------------------------------------------------------------

constexpr PageBinding kStandardNominalPower{.control = "CheckBox_bQdotN", .property = "bQdotN",
    .caption = "Standard Nennleistung für Fernwärme-Hausstation", .kind = FieldKind::Box};
constexpr PageBinding kNominalPower{.control = "AdvEdit_nQdotN", .property = "nQdotN", .decimals = 2,
    .caption = "Nennleistung Fernwärme-Hausstation", .unit = "[kW]"};
constexpr PageBinding kDistrictPrinciple{.control = "AdvComboBox_eMultiProcessPrinciple_District",
    .property = "eMultiProcessPrinciple", .caption = "Betriebsweise kombinierte Erzeugung", .kind = FieldKind::List};
// The entries of this list and of its two neighbours aren't named in a table as on the solar page;
// the page's load fills them directly.
constexpr PageBinding kStationType{.control = "AdvComboBox_eStationType", .property = "eStationType",
    .caption = "Art Fernwärme-Hausstation", .kind = FieldKind::List};
constexpr PageBinding kStationInsulation{.control = "AdvComboBox_eInsulationLevel", .property = "eInsulationLevel",
    .caption = "Dämmklasse Sekundär-/Primärseite", .kind = FieldKind::List};
constexpr PageBinding kControlInsideStation{.control = "CheckBox_bControlInsideStation",
    .property = "bControllInsideStation", .caption = "Regelung innerhalb Station", .kind = FieldKind::Box};
// The two temperature rows are added singly in the constructor, because the page keeps their
// widgets in order to hide them for a hot-water unit.
constexpr PageBinding kDistrictSupply{.control = "AdvEdit_ntheta_VA", .property = "nTheta_VA", .decimals = 2,
    .caption = "Vorlauftemperatur", .unit = "[°C]"};
constexpr PageBinding kDistrictReturn{.control = "AdvEdit_ntheta_RA", .property = "nTheta_RA", .decimals = 2,
    .caption = "Rücklauftemperatur", .unit = "[°C]"};

// Eight rows for loading. On the page, five of them are added one by one and the other three
// through kDistrictPower, so a new row needs an entry here as well as a line in the constructor.
const PageBinding kDistrictBindings[] = {kStandardNominalPower, kNominalPower,         kDistrictPrinciple,
                                         kStationType,          kStationInsulation,    kControlInsideStation,
                                         kDistrictSupply,       kDistrictReturn};

const StandardPair kDistrictPairs[] = {
    {kStandardNominalPower.control, {kNominalPower.control}},
};

// These rows follow the five lines that are added singly and fill grid rows 5 to 7. No widget of
// theirs has to be remembered, so they can go through the shared helper.
const PageBinding kDistrictPower[] = {kControlInsideStation, kStandardNominalPower, kNominalPower};

} // namespace

// ---- pages of a binding table ----------------------------------------------------------------------------

TFrameGener62TableParameter::TFrameGener62TableParameter(QWidget *parent, TKXBAObject *adapter, std::span<const PageBinding> bindings,
                                                         std::span<const StandardPair> pairs, std::span<const KindList> lists)
    : TFrameGener62Parameter(parent, adapter), m_bindings(bindings), m_pairSpecs(pairs), m_lists(lists)
{
}

// The derived constructors call this once their lines stand. The base constructor can't do it,
// because at that point the page has no boxes to find yet.
void TFrameGener62TableParameter::pControlsMade()
{
    // Without pairs no StandardPairs object is made, which is why the load tests m_pairs before
    // using it.
    if (!m_pairSpecs.empty())
        m_pairs = oWatchStandardPairs(this, m_pairSpecs);
    pWatchControls();
}

// Fills the combo boxes named in the page's lists. The entries are fetched through the shown
// object, so with no object the method stops and leaves the lists as they were.
void TFrameGener62TableParameter::pPrepare()
{
    TFrameGener62Parameter::pPrepare();
    TKXObject *shown = oGetShown();
    if (!shown)
        return;
    // Clearing and filling change a combo box's current index, which makes Qt emit signals. The
    // flag is held meanwhile, and the rollback puts back its former value on leaving the scope, so
    // nested holds don't release each other.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    for (const KindList &list : m_lists)
        if (auto *combo = findChild<QComboBox *>(QLatin1String(list.combo))) {
            // Clearing first lets the method run again for another object without the old entries
            // staying in the list.
            combo->clear();
            pFillEnumComboExcept(combo, oOwnedEnumeration(shown, list.enumeration), {});
        }
}

// Runs the base load first and then reads the table's rows from the shown object. With nothing
// shown the controls keep their present contents.
void TFrameGener62TableParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    TKXObject *shown = oGetShown();
    if (!shown)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    // Selecting a stored list value takes a filled list, and this method adds no entries itself:
    // they come from pPrepare.
    oGetBinder()->load(shown, m_bindings);
    if (m_pairs)
        m_pairs->apply();
}

// ---- solar -----------------------------------------------------------------------------------------------

TBAGener62SolarParameter::TBAGener62SolarParameter(QObject *owner) : ParameterAdapterOf(owner) {}

// Hands the three solar tables to the base, then builds one group per block. Each group has its
// own grid, so the lines start at row 0 three times and the returned rows aren't needed.
TFrameGener62SolarParameter::TFrameGener62SolarParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kSolarBindings, kSolarPairs, kSolarLists)
{
    iAddParameterLines(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, kSolarGeneral);
    iAddParameterLines(oAddGroup("GroupBox_Bounds", QStringLiteral(" Randbedingungen ")), 0, kSolarBounds);
    iAddParameterLines(oAddGroup("GroupBox_Geometry", QStringLiteral(" Geometrie ")), 0, kSolarGeometry);
    pControlsMade();
    // With the geometry taken over the object answers the unit's values: show them.
    connect(oGetBinder(), &PageBinder::written, this, [this](QWidget *control) {
        // The binder reports written controls of the whole page, so the others are filtered out
        // here. The state of the box isn't asked: the four fields are read again after ticking as
        // well as after unticking.
        if (oGetBinder()->bIs(control, kAdoptGeometry))
            for (const PageBinding &field : {kLength, kWidth, kStoreyHeight, kStoreys})
                oGetBinder()->reload(oControlOf<QWidget>(this, field));
    });
}

// ---- biomass ---------------------------------------------------------------------------------------------

TBAGener62BiomassManuallyLoadedParameter::TBAGener62BiomassManuallyLoadedParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62BiomassManuallyLoadedParameter::TFrameGener62BiomassManuallyLoadedParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62TableParameter(parent, adapter, kBiomassBindings, kBiomassPairs, kBiomassLists)
{
    QGridLayout *bounds = oAddGroup("GroupBox_Bounds", QStringLiteral(" Randbedingungen "));
    // The 25 lines take rows 0 to 24, and the returned 25 is where the control goes. It stands
    // last on the page although it is the first row to be loaded.
    const int row = iAddParameterLines(bounds, 0, kBiomassLines);
    oAddFieldLine(bounds, row, kBiomassControl);
    pControlsMade();
}

// ---- combined heat and power -----------------------------------------------------------------------------

TBAGener62CombinedHeatPowerParameter::TBAGener62CombinedHeatPowerParameter(QObject *owner) : ParameterAdapterOf(owner) {}

// Derives from the plain page instead of the table page, as its enabled states don't fit simple
// pairs: the load factor depends on two boxes, and so do the utilisation and the firing capacity.
TFrameGener62CombinedHeatPowerParameter::TFrameGener62CombinedHeatPowerParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    iAddParameterLines(oAddGroup("GroupBox_General", QStringLiteral(" Allgemein ")), 0, kCHPLines);
    pWatchControls();
    // These four are the boxes that pUpdateEnabling reads; the other two on the page have no
    // influence on it. The signal clicked comes from the user and not from setChecked, so a load
    // doesn't trigger the slot and calls the method itself.
    for (const PageBinding &standard : {kStandardLoadFactor, kStandardPowerRatio, kCalculateLoadFactor, kCapacityInstead})
        connect(box(standard), &QCheckBox::clicked, this, &TFrameGener62CombinedHeatPowerParameter::pUpdateEnabling);
}

// Finds a control by its table row, so the page needs no member for each one. Callers use the
// result without a null check, which requires the row to be in kCHPLines and its line to be built.
QCheckBox *TFrameGener62CombinedHeatPowerParameter::box(const PageBinding &row) const
{
    return oControlOf<QCheckBox>(this, row);
}

QLineEdit *TFrameGener62CombinedHeatPowerParameter::edit(const PageBinding &row) const
{
    return oControlOf<QLineEdit>(this, row);
}

void TFrameGener62CombinedHeatPowerParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    // The cast gives null both when nothing is shown and when the object is of another type, so
    // one test covers the two cases.
    auto *chp = qobject_cast<TQDCombinedHeatPowerGeneration *>(oGetShown());
    if (!chp)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    oGetBinder()->load(chp, kCHPBindings);
    // Has to come after the load, because it works from the ticks on the page and not from the
    // object.
    pUpdateEnabling();
}

// Derives the enabled states from the four boxes alone and can be called at any time after the
// lines are built. With calculation and capacity both off, only the utilisation is open; with
// capacity on, only the firing capacity; with calculation on, both are open and the load factor is
// closed.
void TFrameGener62CombinedHeatPowerParameter::pUpdateEnabling()
{
    const bool capacity = box(kCapacityInstead)->isChecked();
    const bool calculated = box(kCalculateLoadFactor)->isChecked();
    QCheckBox *beta = box(kStandardLoadFactor);
    QCheckBox *ratio = box(kStandardPowerRatio);
    // Comes before the next line, which reads the box's enabled state. In the opposite order the
    // load factor would follow the state from before the click.
    beta->setEnabled(!calculated);
    edit(kLoadFactor)->setEnabled(beta->isEnabled() && !beta->isChecked());
    edit(kPowerRatio)->setEnabled(ratio->isEnabled() && !ratio->isChecked());
    // Working the load factor out takes both inputs; otherwise one of them.
    edit(kUtilisation)->setEnabled(calculated || !capacity);
    // Together with the line above this leaves at least one of the two inputs open: not calculated
    // and capacity ticked gives false there and true here.
    edit(kFiringCapacity)->setEnabled(calculated || capacity);
}

// ---- district heating ------------------------------------------------------------------------------------

TBAGener62DistrictHeating::TBAGener62DistrictHeating(QObject *owner) : ParameterAdapterOf(owner) {}

// The first five lines are added singly because their controls or widgets are needed later: the
// lists for filling, the temperatures for hiding, and all five for the event filter.
TFrameGener62DistrictHeatingParameter::TFrameGener62DistrictHeatingParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    m_principle = oAddFieldLine(general, 0, kDistrictPrinciple).list();
    m_station = oAddFieldLine(general, 1, kStationType).list();
    m_insulation = oAddFieldLine(general, 2, kStationInsulation).list();
    const FieldLine supplyLine = oAddFieldLine(general, 3, kDistrictSupply);
    const FieldLine backLine = oAddFieldLine(general, 4, kDistrictReturn);
    QWidget *supply = supplyLine.control;
    QWidget *back = backLine.control;
    // Collects all the widgets of both lines and not only the edits, so what stands beside a field
    // disappears together with it.
    m_temperatureLines = supplyLine.widgets() + backLine.widgets();
    iAddParameterLines(general, 5, kDistrictPower);
    m_pairs = oWatchStandardPairs(this, kDistrictPairs);
    pWatchControls();
    // A click into the lists and temperatures already counts as editing.
    for (QWidget *control : std::initializer_list<QWidget *>{m_principle, m_station, m_insulation, supply, back})
        control->installEventFilter(this);
}

bool TFrameGener62DistrictHeatingParameter::eventFilter(QObject *watched, QEvent *event)
{
    // Presses that arrive while the page is being filled don't count. The event is only observed
    // and then passed to the base; returning true here would swallow the click, and the list
    // wouldn't open.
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
        // The surrounding block ends the hold before the visibility of the temperature lines is
        // set. Filling, loading and applying the pairs all fall within it.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        // The lists are the same for every station: built once.
        if (m_principle->count() == 0) {
            // The three lists are filled together, so the count of the first one stands for all of
            // them. This has to precede the load, which selects the station's values among the
            // entries.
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
