#include "TBAGener62HeatPumpParameter.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageListTab.h"
#include "TKXEnergySource.h"
#include "TQDGenerator.h"
#include "TQDGeneratorParameters.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QWidgetAction>

#include <cmath>
#include <vector>

using namespace TechnicsPages;

namespace {

constexpr qint64 Unit = 10000;
constexpr int GenerationTypeHeatingAndDHW = 15;
constexpr int AmbientNotOffered = int(KXEnums::QDAmbientType::Other);

const PageBinding kBindings[] = {
    {"CheckBox_bDataPerBin", "bDataPerBin"},
    {"CheckBox_bOutputCapacityIsRelative", "bOutputCapacityIsRelative"},
    {"AdvEdit_bo_ntheta_VA", "nTheta_VA", 2},
    {"AdvEdit_bo_ntheta_RA", "nTheta_RA", 2},
    {"AdvComboBox_enumAbsorptionHeatPumpType", "eAbsorptionHeatPumpType"},
    {"CheckBox_bp_rd_mot", "bP_rd_mot"},
    {"AdvEdit_np_rd_mot", "nP_rd_mot", 3},
    {"CheckBox_bDeltaTheta_M", "bDeltaTheta_M"},
    {"AdvEdit_nDeltaTheta_M", "nDeltaTheta_M", 3},
    {"AdvComboBox_enumBackupHeatingMode", "eBackupHeatingMode"},
    {"AdvEdit_nTheta_ltc", "nTheta_ltc", 3},
    {"AdvEdit_nTheta_bp", "nTheta_bp", 3},
    {"AdvEdit_nTheta_si_in", "nTheta_si_in", 3},
    {"AdvEdit_nTheta_si_out", "nTheta_si_out", 3},
    {"AdvEdit_nTheta_t", "nTheta_t", 3},
    {"AdvComboBox_enumFloorHeatingCharacteristic", "eFloorHeatingCharacteristic"},
    {"AdvEdit_nTheta_upper_hp", "nTheta_upper_hp", 3},
    {"CheckBox_bPhi_prim_aux", "bPhi_prim_aux"},
    {"AdvEdit_nPhi_prim_aux", "nPhi_prim_aux", 3},
    {"AdvEdit_nDeltap_prim", "nDeltap_prim", 3},
    {"AdvEdit_nVdot_prim", "nVdot_prim", 3},
    {"CheckBox_bPhi_sek_aux", "bPhi_sek_aux"},
    {"AdvEdit_nPhi_sek_aux", "nPhi_sek_aux", 3},
    {"AdvEdit_nDeltap_sek", "nDeltap_sek", 3},
    {"AdvEdit_nVdot_sek", "nVdot_sek", 3},
    {"CheckBox_bAirSourceIsOutsideTemperature", "bAirSourceIsOutsideTemperature"},
    {"CheckBox_bHeatExchangerBeforeHeatPump", "bHeatExchangerBeforeHeatPump"},
    {"CheckBox_bEta_WUET", "bEta_WUET"},
    {"AdvEdit_nEta_WUET", "nEta_WUET", 3},
    {"CheckBox_bGroundAirHeatExchange", "bGroundAirHeatExchange"},
};

// The bivalent and integrated-backup boxes stand for the hot-water properties of a hot-water-only heat pump.
const PageBinding kHeatingBoxes[] = {
    {"CheckBox_bBivalentOperationXXX", "bBivalentOperationHeating"},
    {"CheckBox_bIntegratedBackupSystemXXX", "bIntegratedBackupSystemHeating"},
};
const PageBinding kDHWBoxes[] = {
    {"CheckBox_bBivalentOperationXXX", "bBivalentOperationDHW"},
    {"CheckBox_bIntegratedBackupSystemXXX", "bIntegratedBackupSystemDHW"},
};

// A standard value's box and the edit it closes while ticked.
const std::pair<const char *, const char *> kStandardEdits[] = {
    {"CheckBox_bPhi_prim_aux", "AdvEdit_nPhi_prim_aux"}, {"CheckBox_bPhi_sek_aux", "AdvEdit_nPhi_sek_aux"},
    {"CheckBox_bp_rd_mot", "AdvEdit_np_rd_mot"},         {"CheckBox_bDeltaTheta_M", "AdvEdit_nDeltaTheta_M"},
    {"CheckBox_bEta_WUET", "AdvEdit_nEta_WUET"},
};

const char *const kCircuitFlowEdits[] = {"AdvEdit_nDeltap_prim", "AdvEdit_nVdot_prim", "AdvEdit_nDeltap_sek", "AdvEdit_nVdot_sek"};

// Boxes whose click runs the enabling again.
const char *const kEnablingBoxes[] = {
    "CheckBox_bDataPerBin",    "CheckBox_bPhi_prim_aux",   "CheckBox_bPhi_sek_aux",
    "CheckBox_bp_rd_mot",      "CheckBox_bDeltaTheta_M",   "CheckBox_bAirSourceIsOutsideTemperature",
    "CheckBox_bHeatExchangerBeforeHeatPump", "CheckBox_bEta_WUET", "CheckBox_bGroundAirHeatExchange",
};

// A fixed list of numbers: its entry equal to the stored number written plainly ("10" for 10.0); none
// when the list does not hold it.
void pSelectNumber(QComboBox *combo, const TKXCurrency &value)
{
    combo->setCurrentIndex(combo->findText(NameValueCodec::strFormatFixed(value.raw())));
}

} // namespace

TBAGener62HeatPumpParameter::TBAGener62HeatPumpParameter(QObject *owner) : ParameterAdapterOf(owner) {}

TFrameGener62HeatPumpParameter::TFrameGener62HeatPumpParameter(QWidget *parent, TKXBAObject *adapter)
    : TFrameGener62Parameter(parent, adapter)
{
    const auto box = [](const char *name, const char *caption) { return oNamed(new QCheckBox(QString::fromUtf8(caption)), name); };
    const auto combo = [](const char *name) { return oNamed(new QComboBox, name); };

    QGridLayout *general = oAddGroup("GroupBox_General", QStringLiteral(" Allgemein "));
    int row = 0;
    m_dataPerBin = box("CheckBox_bDataPerBin", "Standard-Randbedingungen für Kennwerte Wärmepumpe");
    // The characteristic values always come from the standard conditions: the box only shows the flag.
    m_dataPerBin->setEnabled(false);
    general->addWidget(m_dataPerBin, row++, 0, 1, 3);
    m_relative = box("CheckBox_bOutputCapacityIsRelative", "Angabe der relativen Heizleistung statt der abslouten");
    general->addWidget(m_relative, row++, 0, 1, 3);
    m_supplyReturnLines += oAddFieldLine(general, row++, QStringLiteral("Vorlauftemperatur"), newEdit("AdvEdit_bo_ntheta_VA"));
    m_supplyReturnLines += oAddFieldLine(general, row++, QStringLiteral("Rücklauftemperatur"), newEdit("AdvEdit_bo_ntheta_RA"));
    // What the two temperatures are: the calculation heats to what the circuits need, not to these.
    auto *supplyReturnNote = new QLabel(QString::fromUtf8(
        "Auslegungstemperaturen der Wärmepumpe, im Eingabeprotokoll ausgegeben. Ihre Leistungszahl gilt bei der "
        "Vorlauftemperatur der versorgten Heizkreise: der eingegebenen bei \"Abgesenkte Vor-/Rücklauftemperatur\", "
        "sonst der ihrer Übergabe (Heizkörper 55/45 °C, Flächenheizung 35/28 °C)."));
    supplyReturnNote->setObjectName(QStringLiteral("Label_SupplyReturnNote"));
    supplyReturnNote->setWordWrap(true);
    general->addWidget(supplyReturnNote, row++, 0, 1, 3);
    m_supplyReturnLines << supplyReturnNote;
    m_drive = combo("AdvComboBox_enumHeatPumpDrive");
    oAddFieldLine(general, row++, QStringLiteral("Antrieb Wärmepumpe"), m_drive);
    m_type = combo("AdvComboBox_enumHeatPumpType");
    oAddFieldLine(general, row++, QStringLiteral("Medium Quellen-/Senkenseite"), m_type);
    m_absorption = combo("AdvComboBox_enumAbsorptionHeatPumpType");
    m_heatingLines += oAddFieldLine(general, row++, QStringLiteral("Arbeitspaar Absorptionswärmepumpe"), m_absorption);
    m_reclaimed = box("CheckBox_bp_rd_mot", "Standard zurückgewonnene Anteil");
    general->addWidget(m_reclaimed, row++, 0, 1, 3);
    m_heatingLines << m_reclaimed;
    m_heatingLines += oAddFieldLine(general, row++, QStringLiteral("zurückgewonnene Anteil des Eingangsbrennstoffs an den Erzeuger"),
                                    newEdit("AdvEdit_np_rd_mot"), QStringLiteral("[-]"));
    QCheckBox *testDifference = box("CheckBox_bDeltaTheta_M", "Standard Temperaturdifferenz");
    general->addWidget(testDifference, row++, 0, 1, 3);
    m_heatingLines << testDifference;
    m_heatingLines += oAddFieldLine(general, row++, QStringLiteral("Temperaturdifferenz bei der Prüfstandsmessung"),
                                    newEdit("AdvEdit_nDeltaTheta_M"), QStringLiteral("[K]"));

    QGridLayout *operation = oAddGroup("GroupBox_Operation", QStringLiteral("Betriebsdaten"));
    const QString degrees = QStringLiteral("[°C]");
    row = 0;
    m_bivalent = box("CheckBox_bBivalentOperationXXX", "bivalenter Betrieb");
    operation->addWidget(m_bivalent, row++, 0, 1, 3);
    m_backupMode = combo("AdvComboBox_enumBackupHeatingMode");
    m_heatingLines += oAddFieldLine(operation, row++, QStringLiteral("Art des bivalenten Betriebs"), m_backupMode);
    m_integratedBackup = box("CheckBox_bIntegratedBackupSystemXXX", "Integrierter Zusatzheizer");
    operation->addWidget(m_integratedBackup, row++, 0, 1, 3);
    m_ltc = newEdit("AdvEdit_nTheta_ltc");
    oAddFieldLine(operation, row++, QStringLiteral("Einsatzgrenze der Wärmepumpe"), m_ltc, degrees);
    m_bp = newEdit("AdvEdit_nTheta_bp");
    oAddFieldLine(operation, row++, QStringLiteral("Bivalenztemperatur"), m_bp, degrees);
    m_dhwLines += oAddFieldLine(operation, row++, QStringLiteral("Temperatur Einschaltung"), newEdit("AdvEdit_nTheta_si_in"), degrees);
    m_dhwLines += oAddFieldLine(operation, row++, QStringLiteral("Temperatur Abschaltung"), newEdit("AdvEdit_nTheta_si_out"), degrees);
    m_distribution = combo("AdvComboBox_enumTypeHeatDistribution");
    m_heatingLines += oAddFieldLine(operation, row++, QStringLiteral("Art des Wärmeverteilsystems"), m_distribution);
    m_heatingLines += oAddFieldLine(operation, row++, QStringLiteral("Heizgrenztemperatur"), newEdit("AdvEdit_nTheta_t"), degrees);
    m_floorHeating = combo("AdvComboBox_enumFloorHeatingCharacteristic");
    m_heatingLines += oAddFieldLine(operation, row++, QStringLiteral("Eigenschaft Flächenheizung"), m_floorHeating);
    m_distance = combo("AdvComboBox_nDistancePipes");
    m_distance->addItems({QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("10")});
    m_heatingLines += oAddFieldLine(operation, row++, QStringLiteral("Abstand der Rohre"), m_distance, QStringLiteral("[cm]"));
    m_waterContent = combo("AdvComboBox_nWaterContent");
    m_waterContent->addItems({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")});
    m_heatingLines += oAddFieldLine(operation, row++, QStringLiteral("äquivalenter Wasserinhalt"), m_waterContent, QStringLiteral("[l/kW]"));
    m_upperLimit = newEdit("AdvEdit_nTheta_upper_hp");
    m_dhwLines += oAddFieldLine(operation, row++,
                                QStringLiteral("obere Temperaturgrenze (Trinkwarmwasser) für den Betrieb der Wärmepumpe"), m_upperLimit, degrees);

    QGridLayout *auxiliary = oAddGroup("GroupBox_Auxiliary", QStringLiteral("Hilfsenergie"));
    row = 0;
    auxiliary->addWidget(box("CheckBox_bPhi_prim_aux", "Standard Leistungsbedarf des Primärkreises"), row++, 0, 1, 3);
    oAddFieldLine(auxiliary, row++, QStringLiteral("Leistungsbedarf des Primärkreises"), newEdit("AdvEdit_nPhi_prim_aux"), QStringLiteral("[kW]"));
    oAddFieldLine(auxiliary, row++, QStringLiteral("der Druckabfall der Primärseite (Wärmequelle)"), newEdit("AdvEdit_nDeltap_prim"),
                  QStringLiteral("[kPa]"));
    oAddFieldLine(auxiliary, row++, QStringLiteral("Volumenstrom (Primärseite)"), newEdit("AdvEdit_nVdot_prim"), QStringLiteral("[m³/h]"));
    QCheckBox *secondary = box("CheckBox_bPhi_sek_aux", "Standard Leistungsbedarf des Sekundärkreises");
    auxiliary->addWidget(secondary, row++, 0, 1, 3);
    m_heatingLines << secondary;
    m_heatingLines += oAddFieldLine(auxiliary, row++, QStringLiteral("Leistungsbedarf des Sekundärkreises"), newEdit("AdvEdit_nPhi_sek_aux"),
                                    QStringLiteral("[kW]"));
    m_heatingLines += oAddFieldLine(auxiliary, row++, QStringLiteral("Druckabfall der Sekundärseite"), newEdit("AdvEdit_nDeltap_sek"),
                                    QStringLiteral("[kPa]"));
    m_heatingLines += oAddFieldLine(auxiliary, row++, QStringLiteral("Volumenstrom (Sekundärseite)"), newEdit("AdvEdit_nVdot_sek"),
                                    QStringLiteral("[m³/h]"));

    QGridLayout *air = oAddGroup("GroupBox_AirSource", QStringLiteral("Wärmequelle Luft (weitere Parameter)"));
    row = 0;
    m_outsideAir = box("CheckBox_bAirSourceIsOutsideTemperature", "Wärmequelle Außenluft");
    air->addWidget(m_outsideAir, row++, 0, 1, 3);
    m_ambient = combo("AdvComboBox_enumAmbientType");
    oAddFieldLine(air, row++, QStringLiteral("Eigenschaften Luftquelle"), m_ambient);
    m_annual = newEdit("AdvEdit_nthetaUserDefinedAnual");
    m_annualLine = oAddFieldLine(air, row++, QStringLiteral("Umgebungstemperatur (Jahreswert)"), m_annual, degrees);
    // The zones as a drop-down list of check boxes.
    m_zoneButton = oNamed(new QToolButton, "CheckListEdit_ZoneSelection");
    m_zoneButton->setPopupMode(QToolButton::InstantPopup);
    m_zoneButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *zoneMenu = new QMenu(m_zoneButton);
    m_zones = oNamed(new QListWidget, "CheckListEdit_ZoneSelection_Items");
    auto *zoneItems = new QWidgetAction(zoneMenu);
    zoneItems->setDefaultWidget(m_zones);
    zoneMenu->addAction(zoneItems);
    m_zoneButton->setMenu(zoneMenu);
    m_zoneLine = oAddFieldLine(air, row++, QStringLiteral("Auswahl Zone"), m_zoneButton);
    m_heatRecovery = box("CheckBox_bHeatExchangerBeforeHeatPump", "Wärmerückgewinnung vor Fortluft-Wärmepumpe geschaltet");
    air->addWidget(m_heatRecovery, row++, 0, 1, 3);
    m_standardEfficiency = box("CheckBox_bEta_WUET", "Standard Wirkungsgrad Wärmerückgewinnung");
    air->addWidget(m_standardEfficiency, row++, 0, 1, 3);
    oAddFieldLine(air, row++, QStringLiteral("Wirkungsgrad der Wärmerückgewinnung"), newEdit("AdvEdit_nEta_WUET"), QStringLiteral("[-]"));
    m_groundAir = box("CheckBox_bGroundAirHeatExchange", "Erdreich-Zuluft-Wärmeübertrager vorhanden");
    air->addWidget(m_groundAir, row++, 0, 1, 3);

    pWatchControls();
    for (const char *name : kEnablingBoxes)
        connect(findChild<QCheckBox *>(QLatin1String(name)), &QCheckBox::clicked, this, [this] { pUpdateEnabling(); });
    connect(m_bivalent, &QCheckBox::clicked, this, [this] { pBivalentRule(); });
    for (QComboBox *key : {m_drive, m_type, m_distribution})
        connect(key, &QComboBox::activated, this, [this, key] { pKeyValueChange(key); });
    connect(m_absorption, &QComboBox::activated, this, [this] {
        // The choice also confirms the standard-conditions flag as the box shows it.
        if (TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump(); heatPump && !bSuppressEvents)
            heatPump->SetbDataPerBin(m_dataPerBin->isChecked());
    });
    connect(m_backupMode, &QComboBox::activated, this, [this] { pBackupModeRule(); });
    connect(m_waterContent, &QComboBox::activated, this, [this] { pWriteFixedNumber(m_waterContent, "nWaterContent"); });
    connect(m_distance, &QComboBox::activated, this, [this] { pWriteFixedNumber(m_distance, "nDistancePipes"); });
    connect(m_ambient, &QComboBox::activated, this, [this] { pAmbientRule(); });
    connect(m_annual, &QLineEdit::textEdited, this, [this] { m_annualTyped = !bSuppressEvents; });
    pOnFieldExit(m_annual, [this] { pWriteAnnual(); });
    connect(m_zones, &QListWidget::itemChanged, this, [this] { pWriteZones(); });
}

TQDGeneratorTypeHeatPump *TFrameGener62HeatPumpParameter::oGetHeatPump() const
{
    return qobject_cast<TQDGeneratorTypeHeatPump *>(oGetShown());
}

bool TFrameGener62HeatPumpParameter::bDHWOnly() const
{
    const TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    return heatPump && heatPump->GetIsOnlyDHWGU();
}

int TFrameGener62HeatPumpParameter::iShown(const QComboBox *combo) const
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

void TFrameGener62HeatPumpParameter::pLoadFromObject()
{
    TFrameGener62Parameter::pLoadFromObject();
    TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    pLoadHeatPump(heatPump);
    if (!heatPump)
        return;
    // The boxes show the stored flags, whatever the enabling made of them.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_dataPerBin->setChecked(heatPump->GetbDataPerBin());
    m_relative->setChecked(heatPump->GetbOutputCapacityIsRelative());
}

void TFrameGener62HeatPumpParameter::pFillZoneList()
{
    const QSignalBlocker quiet(m_zones);
    pFillObjectCheckList(m_zones, oBuildingZones(oGetHeatPump()));
}

void TFrameGener62HeatPumpParameter::pSetLayout()
{
    const TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    const TQDGeneratorHeat *generator = heatPump ? heatPump->oGetGenerator() : nullptr;
    const bool both = generator && int(generator->GeteGenerationType()) == GenerationTypeHeatingAndDHW;
    const bool dhwOnly = !both && bDHWOnly();
    pSetLineVisible(m_heatingLines, !dhwOnly);
    pSetLineVisible(m_supplyReturnLines, !dhwOnly);
    pSetLineVisible(m_dhwLines, both || dhwOnly);
}

void TFrameGener62HeatPumpParameter::pLoadHeatPump(TQDGeneratorTypeHeatPump *heatPump)
{
    if (!heatPump)
        return;
    pFillZoneList();
    pSetLayout();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_annualTyped = false;
    const bool dhwOnly = heatPump->GetIsOnlyDHWGU();
    std::vector<PageBinding> bindings(std::begin(kBindings), std::end(kBindings));
    for (const PageBinding &line : dhwOnly ? kDHWBoxes : kHeatingBoxes)
        bindings.push_back(line);

    // The list's first fill only: later fills reselect.
    if (m_absorption->count() == 0)
        pFillEnumComboExcept(m_absorption, heatPump->GetoAbsorptionHeatPumpType(), {});
    if (m_backupMode->count() == 0 && !dhwOnly)
        pFillEnumComboExcept(m_backupMode, heatPump->GetoBackupHeatingMode(), {});
    if (m_floorHeating->count() == 0)
        pFillEnumComboExcept(m_floorHeating, heatPump->GetoFloorHeatingCharacteristic(), {});

    // Drives by the category of the energy source.
    TQDGeneratorHeat *generator = heatPump->oGetGenerator();
    const TKXEnergySource *source = generator ? generator->GetoEnergySource() : nullptr;
    QList<int> drives;
    if (source && source->iCategory() == 3)
        drives = dhwOnly ? QList<int>{0} : QList<int>{0, 2};
    else if (source && source->iCategory() == 6 && !dhwOnly)
        drives = {1, 2};
    const int drive = int(heatPump->GeteHeatPumpDrive());
    pFillEnumCombo(m_drive, heatPump->GetoHeatPumpDrive(), drives);
    pSelectOrdinal(m_drive, drive);
    if (m_drive->currentIndex() < 0 && m_drive->count() > 0)
        m_drive->setCurrentIndex(0);

    // Source media by the stored drive.
    QList<int> types;
    if (drive == 0 || drive == 1)
        types << 0;
    if (drive == 1)
        types << 1;
    if (drive == 0)
        types << 2;
    if (drive != 1)
        types << 3;
    const int type = int(heatPump->GeteHeatPumpType());
    pFillEnumCombo(m_type, heatPump->GetoHeatPumpType(), types);
    pSelectOrdinal(m_type, type);

    // Radiators and panel heating are the distributions the rules know.
    if (drive == 0 && m_distribution->count() == 0)
        pFillEnumCombo(m_distribution, heatPump->GetoTypeHeatDistribution(), {0, 1});
    const int distribution = int(heatPump->GeteTypeHeatDistribution());
    pSelectOrdinal(m_distribution, distribution);

    const bool airSource = type == 0 || type == 1;
    if (airSource) {
        pFillEnumComboExcept(m_ambient, heatPump->GetoAmbientType(), {AmbientNotOffered});
        pSelectOrdinal(m_ambient, int(heatPump->GeteAmbientType()));
        const QSignalBlocker quietZones(m_zones);
        pCheckObjectGuids(m_zones, heatPump->GetaAmbientZones().split(QLatin1Char(','), Qt::SkipEmptyParts));
    }

    oGetBinder()->load(heatPump, std::span<const PageBinding>(bindings));

    m_absorption->setEnabled(drive == 2);
    if (!dhwOnly)
        m_reclaimed->setEnabled(drive == 1);
    m_distribution->setEnabled(drive == 0);
    const bool bivalent = m_bivalent->isChecked();
    m_integratedBackup->setEnabled(bivalent);
    m_upperLimit->setEnabled(bivalent);

    if (!dhwOnly) {
        m_waterContent->setEnabled(false);
        m_distance->setEnabled(false);
        m_waterContent->setCurrentIndex(-1);
        m_distance->setCurrentIndex(-1);
        if (drive == 0) {
            pSelectNumber(m_waterContent, heatPump->GetnWaterContent());
            m_waterContent->setEnabled(distribution == 0);
            pSelectNumber(m_distance, heatPump->GetnDistancePipes());
            m_distance->setEnabled(distribution == 1);
        }
        m_floorHeating->setEnabled(m_distance->isEnabled());
    }

    for (QWidget *w : QList<QWidget *>{m_outsideAir, m_heatRecovery, m_standardEfficiency, m_groundAir,
                                       findChild<QWidget *>(QStringLiteral("AdvEdit_nEta_WUET"))})
        w->setEnabled(airSource);

    const int mode = int(heatPump->GeteBackupHeatingMode());
    m_ltc->setEnabled(bivalent && (mode == 0 || mode == 2));
    m_bp->setEnabled(bivalent && (mode == 1 || mode == 2));
    m_annual->setText(NameValueCodec::strFormatFixed(qint64(heatPump->GetnTheta_i_Annual()) * Unit, 1));

    pAmbientRule();
    pUpdateEnabling();
}

void TFrameGener62HeatPumpParameter::pUpdateEnabling()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const auto openAndTicked = [](const QCheckBox *box) { return box->isEnabled() && box->isChecked(); };
    m_relative->setEnabled(!m_dataPerBin->isChecked());
    // A disabled box shows the standard: relative capacities.
    if (!m_relative->isEnabled())
        m_relative->setChecked(true);
    for (const auto &[boxName, editName] : kStandardEdits) {
        const auto *box = findChild<QCheckBox *>(QLatin1String(boxName));
        findChild<QWidget *>(QLatin1String(editName))->setEnabled(box->isEnabled() && !box->isChecked());
    }
    const TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    const bool hydraulic = !heatPump || int(heatPump->GeteHeatPumpType()) != 1;
    for (const char *name : kCircuitFlowEdits)
        findChild<QWidget *>(QLatin1String(name))->setEnabled(hydraulic);
    m_backupMode->setEnabled(openAndTicked(m_bivalent));
    m_integratedBackup->setEnabled(openAndTicked(m_bivalent));
    m_heatRecovery->setEnabled(openAndTicked(m_outsideAir));
    m_standardEfficiency->setEnabled(openAndTicked(m_heatRecovery));
    m_groundAir->setEnabled(openAndTicked(m_standardEfficiency));
    m_ambient->setEnabled(m_outsideAir->isEnabled() && !m_outsideAir->isChecked());
    m_annual->setEnabled(m_ambient->isEnabled());
    // The edit of the efficiency follows its box, which the chain above may have closed.
    findChild<QWidget *>(QStringLiteral("AdvEdit_nEta_WUET"))->setEnabled(m_standardEfficiency->isEnabled() && !m_standardEfficiency->isChecked());
}

void TFrameGener62HeatPumpParameter::pAmbientRule()
{
    TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    if (!heatPump)
        return;
    if (!bSuppressEvents) {
        const int chosen = iShown(m_ambient);
        if (chosen >= 0)
            heatPump->SeteAmbientType(KXEnums::QDAmbientType(chosen));
    }
    const int ambient = int(heatPump->GeteAmbientType());
    const bool enabled = m_annual->isEnabled();
    {
        const QSignalBlocker quiet(m_annual);
        pApplyAmbientRule(ambient, m_annual, m_zoneButton, qint64(heatPump->GetnTheta_i_Annual()) * Unit, 1);
    }
    pSetLineVisible(m_annualLine, ambient == 0 || ambient == 1 || ambient == 3);
    pSetLineVisible(m_zoneLine, ambient == 2);
    // The shown value is no edit: only typing there writes it.
    m_annualTyped = false;
    m_annual->setEnabled(bSuppressEvents ? enabled : m_ambient->isEnabled());
    if (!bSuppressEvents)
        pSetEditState(false);
}

void TFrameGener62HeatPumpParameter::pKeyValueChange(QComboBox *combo)
{
    TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    // No entry shown: nothing chosen, nothing written.
    if (heatPump && !bSuppressEvents && combo->currentIndex() >= 0) {
        const int chosen = combo->currentData().toInt();
        int stored = -1;
        if (combo == m_drive)
            stored = int(heatPump->GeteHeatPumpDrive());
        else if (combo == m_type)
            stored = int(heatPump->GeteHeatPumpType());
        else
            stored = int(heatPump->GeteTypeHeatDistribution());
        if (chosen != stored) {
            if (combo == m_drive)
                heatPump->SeteHeatPumpDrive(KXEnums::QDHeatPumpDrive(chosen));
            else if (combo == m_type)
                heatPump->SeteHeatPumpType(KXEnums::QDHeatPumpType(chosen));
            else
                heatPump->SeteTypeHeatDistribution(KXEnums::QDTypeHeatDistribution(chosen));
            pLoadHeatPump(heatPump);
        }
    }
    pSetEditState(false);
}

void TFrameGener62HeatPumpParameter::pBivalentRule()
{
    if (!bSuppressEvents)
        pSetEditState(true);
    pUpdateEnabling();
    const bool ticked = m_bivalent->isChecked();
    m_backupMode->setEnabled(ticked && !bDHWOnly());
    const int mode = iShown(m_backupMode);
    m_ltc->setEnabled(ticked && (mode == 0 || mode == 2));
    m_bp->setEnabled(ticked && (mode == 1 || mode == 2));
}

void TFrameGener62HeatPumpParameter::pBackupModeRule()
{
    const int mode = iShown(m_backupMode);
    m_ltc->setEnabled(mode == 0 || mode == 2);
    m_bp->setEnabled(mode == 1 || mode == 2);
}

void TFrameGener62HeatPumpParameter::pWriteFixedNumber(QComboBox *combo, const char *property)
{
    TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    qint64 raw = 0;
    // A list showing no entry (a stored number it does not hold) keeps the stored number.
    if (!heatPump || bSuppressEvents || combo->currentIndex() < 0
        || !NameValueCodec::bParseFixed(combo->currentText(), raw, NameValueCodec::NumberSyntax::Field))
        return;
    heatPump->setProperty(property, QVariant::fromValue(TKXCurrency::fromRaw(raw)));
    pSetEditState(false);
}

void TFrameGener62HeatPumpParameter::pWriteAnnual()
{
    TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    if (!heatPump || bSuppressEvents || !m_annualTyped)
        return;
    m_annualTyped = false;
    qint64 raw = 0;
    if (NameValueCodec::bParseFixed(m_annual->text(), raw, NameValueCodec::NumberSyntax::Field))
        heatPump->SetnTheta_i_Annual(qint32(std::llround(double(raw) / Unit)));
    // Whole degrees: the edit shows what was stored (or the stored value again for a text it cannot read).
    const QSignalBlocker quiet(m_annual);
    m_annual->setText(NameValueCodec::strFormatFixed(qint64(heatPump->GetnTheta_i_Annual()) * Unit, 1));
    pSetEditState(false);
}

void TFrameGener62HeatPumpParameter::pWriteZones()
{
    TQDGeneratorTypeHeatPump *heatPump = oGetHeatPump();
    if (!heatPump || bSuppressEvents)
        return;
    pSetEditState(true);
    heatPump->SetaAmbientZones(strCheckedObjectGuids(m_zones));
    // The choice is the whole edit.
    pSetEditState(false);
}

#include "moc_TBAGener62HeatPumpParameter.cpp"
