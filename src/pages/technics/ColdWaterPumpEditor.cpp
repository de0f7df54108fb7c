#include "ColdWaterPumpEditor.h"

#include "PageHelpers.h"
#include "TFramesNorDesktop.h"
#include "enums/TKXEnumObject.h"
#include "TKXObject.h"
#include "TQDCircuitPump.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace TechnicsPages;

namespace {

const PageBinding kBindings[] = {
    {"AdvComboBox_enumOperationModePumps", "eOperationModePumps"},
    {"CheckBox_bHydraulicBalance", "bHydraulicBalance"},
    {"CheckBox_bHydraulicDecoupling", "bHydraulicDecoupling"},
    {"CheckBox_bPumpControled", "bPumpControled"},
    {"CheckBox_bElectronicAdaption", "bElectronicAdaption"},
    {"CheckBox_bOverflowValue", "bOverflowValue"},
    {"AdvEdit_nRatioVdot_Z", "nRatioVdot_Z", 2},
    {"AdvEdit_nc_cl", "nc_cl", 2},
    {"AdvEdit_nny_cl", "nny_cl", 2},
    {"AdvEdit_nrho_cl", "nrho_cl", 2},
    {"CheckBox_bP_Pump", "bP_Pump"},
    {"AdvEdit_nP_Pump", "nP_Pump", 2},
    {"CheckBox_bL_max", "bL_Max"},
    {"AdvEdit_nL_max", "nL_Max", 2},
    {"AdvEdit_nDistance", "nDistance", 2},
    {"CheckBox_bR", "bR"},
    {"AdvEdit_nR", "nR", 2},
    {"CheckBox_bZ", "bZ"},
    {"AdvEdit_nz", "nZ", 2},
    {"CheckBox_bdeltap_WUeE", "bdeltap_WUeE"},
    {"AdvEdit_ndeltap_WUeE", "ndeltap_WUeE", 2},
    {"AdvComboBox_enumPumpHeatTransferGenerator", "ePumpHeatTransferGenerator"},
    {"CheckBox_bWUeV", "bWUeV"},
    {"AdvEdit_nWUeV", "nWUeV", 2},
    {"AdvComboBox_enumPumpHeatTransferConsumer", "ePumpHeatTransferConsumer"},
    {"CheckBox_bdeltap_RV", "bdeltap_RV"},
    {"AdvEdit_ndeltap_RV", "ndeltap_RV", 2},
    {"AdvComboBox_enumPumpControlValues", "ePumpControlValues"},
    {"CheckBox_bdeltap_KT", "bdeltap_KT"},
    {"AdvEdit_ndeltap_KT", "ndeltap_KT", 2},
    {"AdvComboBox_enumPumpCoolingTower", "ePumpCoolingTower"},
    {"CheckBox_bdeltap_UeG", "bdeltap_UeG"},
    {"AdvEdit_ndeltap_UeG", "ndeltap_UeG", 2},
    {"AdvComboBox_enumPumpTransfer", "ePumpTransfer"},
    {"CheckBox_bdeltap_RSV", "bdeltap_RSV"},
    {"AdvEdit_ndeltap_RSV", "ndeltap_RSV", 2},
    {"AdvComboBox_enumPumpNonReturnValue", "ePumpNonReturnValue"},
    {"CheckBox_bdeltap_WUe", "bdeltap_WUe"},
    {"AdvEdit_ndeltap_WUe", "ndeltap_WUe", 2},
    {"AdvComboBox_enumPumpTransferWater", "ePumpTransferWater"},
    {"CheckBox_bAdoptGeometry", "bAdoptGeometry"},
    {"AdvEdit_nL", "nL", 2},
    {"AdvEdit_nB", "nB", 2},
    {"AdvEdit_nh_G", "nh_G", 2},
    {"AdvEdit_in_G", "in_G"},
};

const char *const kControls[] = {
    "AdvComboBox_enumOperationModePumps", "CheckBox_bHydraulicBalance", "CheckBox_bHydraulicDecoupling",
    "CheckBox_bPumpControled", "CheckBox_bElectronicAdaption", "CheckBox_bOverflowValue", "AdvEdit_nRatioVdot_Z",
    "AdvEdit_nc_cl", "AdvEdit_nny_cl", "AdvEdit_nrho_cl", "CheckBox_bP_Pump", "AdvEdit_nP_Pump", "CheckBox_bL_max",
    "AdvEdit_nL_max", "AdvEdit_nDistance", "CheckBox_bR", "AdvEdit_nR", "CheckBox_bZ", "AdvEdit_nz",
    "CheckBox_bdeltap_WUeE", "AdvEdit_ndeltap_WUeE", "AdvComboBox_enumPumpHeatTransferGenerator", "CheckBox_bWUeV",
    "AdvEdit_nWUeV", "AdvComboBox_enumPumpHeatTransferConsumer", "CheckBox_bdeltap_RV", "AdvEdit_ndeltap_RV",
    "AdvComboBox_enumPumpControlValues", "CheckBox_bdeltap_KT", "AdvEdit_ndeltap_KT", "AdvComboBox_enumPumpCoolingTower",
    "CheckBox_bdeltap_UeG", "AdvEdit_ndeltap_UeG", "AdvComboBox_enumPumpTransfer", "CheckBox_bdeltap_RSV",
    "AdvEdit_ndeltap_RSV", "AdvComboBox_enumPumpNonReturnValue", "CheckBox_bdeltap_WUe", "AdvEdit_ndeltap_WUe",
    "AdvComboBox_enumPumpTransferWater", "CheckBox_bAdoptGeometry", "AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G",
    "AdvEdit_in_G"};

// The standard flags of the pressures, each with its box, that the standard power brings along.
const struct
{
    const char *box;
    const char *flag;
} kPressureStandards[] = {{"CheckBox_bR", "bR"},
                          {"CheckBox_bZ", "bZ"},
                          {"CheckBox_bdeltap_WUeE", "bdeltap_WUeE"},
                          {"CheckBox_bWUeV", "bWUeV"},
                          {"CheckBox_bdeltap_RV", "bdeltap_RV"},
                          {"CheckBox_bdeltap_KT", "bdeltap_KT"},
                          {"CheckBox_bdeltap_UeG", "bdeltap_UeG"},
                          {"CheckBox_bdeltap_RSV", "bdeltap_RSV"},
                          {"CheckBox_bdeltap_WUe", "bdeltap_WUe"}};

// The seven differential pressures: box, own value, kind, captions and the kind's enumeration.
const struct Pressure
{
    const char *box;
    const char *edit;
    const char *kind;
    const char *boxCaption;
    const char *editCaption;
    const char *kindCaption;
    const char *enumClass;
} kPressures[] = {
    {"CheckBox_bdeltap_WUeE", "AdvEdit_ndeltap_WUeE", "AdvComboBox_enumPumpHeatTransferGenerator",
     "Standard Diff.-druck Wärmeüberträger am Erzeuger", "Differenzdruck Wärmeüberträger am Erzeuger",
     "Art Wärmeübertrager am Erzeuger", "TQDPumpHeatTransferGenerator"},
    {"CheckBox_bWUeV", "AdvEdit_nWUeV", "AdvComboBox_enumPumpHeatTransferConsumer",
     "Standard Diff.-druck Wärmeüberträger am Verbr.", "Differenzdruck Wärmeüberträger am Verbraucher",
     "Art Wärmeübertrager am Verbraucher", "TQDPumpHeatTransferConsumer"},
    {"CheckBox_bdeltap_RV", "AdvEdit_ndeltap_RV", "AdvComboBox_enumPumpControlValues",
     "Standard Differenzdruck Regelventile", "Differenzdruck Regelventile", "Art Regelventile", "TQDPumpControlValues"},
    {"CheckBox_bdeltap_KT", "AdvEdit_ndeltap_KT", "AdvComboBox_enumPumpCoolingTower", "Standard Differenzdruck Kühlturm",
     "Differenzdruck Kühlturm", "Art Kühlturm", "TQDPumpCoolingTower"},
    {"CheckBox_bdeltap_UeG", "AdvEdit_ndeltap_UeG", "AdvComboBox_enumPumpTransfer", "Standard Differenzdruck Übergabe",
     "Differenzdruck Übergabe", "Art Übergabe", "TQDPumpTransfer"},
    {"CheckBox_bdeltap_RSV", "AdvEdit_ndeltap_RSV", "AdvComboBox_enumPumpNonReturnValue",
     "Standard Differenzdruck Rückschlagventil", "Differenzdruck Rückschlagventil", "Art Rückschlagventil",
     "TQDPumpNonReturnValue"},
    {"CheckBox_bdeltap_WUe", "AdvEdit_ndeltap_WUe", "AdvComboBox_enumPumpTransferWater",
     "Standard Differenzdruck Übergabe Wasser/Wasser", "Differenzdruck Übergabe Wasser/Wasser",
     "Art Übergabe Wasser/Wasser", "TQDPumpTransferWater"},
};

const StandardPair kPairs[] = {
    {"CheckBox_bOverflowValue", {"AdvEdit_nRatioVdot_Z"}, true},
    {"CheckBox_bP_Pump", {"AdvEdit_nP_Pump"}},
    {"CheckBox_bP_Pump",
     {"AdvEdit_nc_cl", "AdvEdit_nrho_cl", "CheckBox_bR", "CheckBox_bZ", "CheckBox_bdeltap_WUeE", "CheckBox_bWUeV",
      "CheckBox_bdeltap_RV", "CheckBox_bdeltap_KT", "CheckBox_bdeltap_UeG", "CheckBox_bdeltap_RSV", "CheckBox_bdeltap_WUe"},
     true},
    {"CheckBox_bL_max", {"AdvEdit_nL_max"}},
    {"CheckBox_bR", {"AdvEdit_nR"}},
    {"CheckBox_bZ", {"AdvEdit_nz"}},
    {"CheckBox_bdeltap_WUeE", {"AdvEdit_ndeltap_WUeE"}},
    {"CheckBox_bdeltap_WUeE", {"AdvComboBox_enumPumpHeatTransferGenerator"}, true},
    {"CheckBox_bWUeV", {"AdvEdit_nWUeV"}},
    {"CheckBox_bWUeV", {"AdvComboBox_enumPumpHeatTransferConsumer"}, true},
    {"CheckBox_bdeltap_RV", {"AdvEdit_ndeltap_RV"}},
    {"CheckBox_bdeltap_RV", {"AdvComboBox_enumPumpControlValues"}, true},
    {"CheckBox_bdeltap_KT", {"AdvEdit_ndeltap_KT"}},
    {"CheckBox_bdeltap_KT", {"AdvComboBox_enumPumpCoolingTower"}, true},
    {"CheckBox_bdeltap_UeG", {"AdvEdit_ndeltap_UeG"}},
    {"CheckBox_bdeltap_UeG", {"AdvComboBox_enumPumpTransfer"}, true},
    {"CheckBox_bdeltap_RSV", {"AdvEdit_ndeltap_RSV"}},
    {"CheckBox_bdeltap_RSV", {"AdvComboBox_enumPumpNonReturnValue"}, true},
    {"CheckBox_bdeltap_WUe", {"AdvEdit_ndeltap_WUe"}},
    {"CheckBox_bdeltap_WUe", {"AdvComboBox_enumPumpTransferWater"}, true},
    {"CheckBox_bAdoptGeometry", {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"}},
};

const char *const kGeometry[] = {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QLineEdit *newNumberEdit(const char *name)
{
    QLineEdit *edit = newEdit(name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

void addLine(QGridLayout *grid, const char *caption, QWidget *control, const char *unit = nullptr)
{
    oAddFieldLine(grid, grid->rowCount(), text(caption), control, unit ? text(unit) : QString());
}

QGridLayout *addGroup(QWidget *host, const char *name, const char *caption)
{
    auto *group = new QGroupBox(text(caption));
    group->setObjectName(QLatin1String(name));
    host->layout()->addWidget(group);
    return new QGridLayout(group);
}

} // namespace

ColdWaterPumpEditor::ColdWaterPumpEditor(TFramesNorDesktop *page, QGridLayout *general, QWidget *host,
                                         const QString &controlledCaption)
    : QObject(page), m_page(page)
{
    addLine(general, "Betriebsweise der Pumpe", newCombo("AdvComboBox_enumOperationModePumps"));
    pAddBoxLine(general, "CheckBox_bHydraulicBalance", text("Hydraulischer Abgleich"));
    pAddBoxLine(general, "CheckBox_bHydraulicDecoupling", text("Hydraulische Entkopplung"));
    pAddBoxLine(general, "CheckBox_bPumpControled", text("geregelte Pumpe"));
    page->findChild<QCheckBox *>(QStringLiteral("CheckBox_bPumpControled"))->setText(controlledCaption);
    pAddBoxLine(general, "CheckBox_bElectronicAdaption", text("elektronisch adaptierte Pumpe"));
    pAddBoxLine(general, "CheckBox_bOverflowValue", text("Überströmventile vorhanden"));
    addLine(general, "Überströmung", newNumberEdit("AdvEdit_nRatioVdot_Z"), "[-]");

    QGridLayout *coolant = addGroup(host, "GroupBox_PumpCoolant", "Kälteträger");
    addLine(coolant, "Spezifische Wärmekapazität des Kälteträgers", newNumberEdit("AdvEdit_nc_cl"), "[kJ/kgK]");
    addLine(coolant, "Viskosität des Kälteträgers", newNumberEdit("AdvEdit_nny_cl"), "[mm/s²]");
    addLine(coolant, "Dichte des Kälteträgers", newNumberEdit("AdvEdit_nrho_cl"), "[kg/m³]");

    QGridLayout *values = addGroup(host, "GroupBox_PumpValues", "Kennwerte");
    pAddBoxLine(values, "CheckBox_bP_Pump", text("Standard Aufnahmeleistung im Auslegungspunkt"));
    addLine(values, "elektr. Aufnahmeleistung im Auslegungspunkt", newNumberEdit("AdvEdit_nP_Pump"), "[W]");
    pAddBoxLine(values, "CheckBox_bL_max", text("Standard maximale Rohrleitungslänge"));
    addLine(values, "maximale Rohrleitungslänge", newNumberEdit("AdvEdit_nL_max"), "[m]");
    addLine(values, "Entfernung Kältemaschine Übergabekomponenten", newNumberEdit("AdvEdit_nDistance"), "[m]");
    pAddBoxLine(values, "CheckBox_bR", text("Standard Druckgefälle Rohrleitungen"));
    addLine(values, "mittleres spez. Druckgefälle in Rohrleitungen", newNumberEdit("AdvEdit_nR"), "[kPa/m]");
    pAddBoxLine(values, "CheckBox_bZ", text("Standard Anteil Einzelwiderstände"));
    addLine(values, "Anteil Einzelwiderstände am Rohrreibungsverl.", newNumberEdit("AdvEdit_nz"), "[kPa/m]");
    for (const Pressure &p : kPressures) {
        pAddBoxLine(values, p.box, text(p.boxCaption));
        addLine(values, p.editCaption, newNumberEdit(p.edit), "[kPa]");
        addLine(values, p.kindCaption, newCombo(p.kind));
    }

    QGridLayout *geometry = addGroup(host, "GroupBox_PumpGeometry", "Geometrie");
    pAddBoxLine(geometry, "CheckBox_bAdoptGeometry", text("Geometrieangaben aus Kreis"));
    addLine(geometry, "Länge", newNumberEdit("AdvEdit_nL"), "[m]");
    addLine(geometry, "Breite", newNumberEdit("AdvEdit_nB"), "[m]");
    addLine(geometry, "Geschosshöhe", newNumberEdit("AdvEdit_nh_G"), "[m]");
    addLine(geometry, "Geschosse", newNumberEdit("AdvEdit_in_G"), "[-]");

    m_pairs = new StandardPairs(page, kPairs);
}

std::span<const PageBinding> ColdWaterPumpEditor::bindings()
{
    return kBindings;
}

std::span<const char *const> ColdWaterPumpEditor::controls()
{
    return kControls;
}

void ColdWaterPumpEditor::pFillCombos(const TKXObject *pump)
{
    auto *mode = m_page->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumOperationModePumps"));
    if (!pump || mode->count() > 0)
        return;
    const QScopedValueRollback quiet(m_page->bSuppressEvents, true);
    pFillEnumComboExcept(mode, oOwnedEnumeration(pump, "TQDPumpOperationMode"), {});
    for (const Pressure &p : kPressures)
        pFillEnumComboExcept(m_page->findChild<QComboBox *>(QLatin1String(p.kind)), oOwnedEnumeration(pump, p.enumClass), {});
}

void ColdWaterPumpEditor::pApply(const TKXObject *pump, bool enabled)
{
    for (const char *name : kControls)
        if (auto *control = m_page->findChild<QWidget *>(QLatin1String(name)))
            control->setEnabled(enabled);
    if (!enabled)
        return;
    m_pairs->apply();
    // The distance counts only where the maximum length is the standard one outside a cooling circuit.
    const auto *coldWater = qobject_cast<const TQDCircuitPumpColdWater *>(pump);
    m_page->findChild<QWidget *>(QStringLiteral("AdvEdit_nDistance"))->setEnabled(coldWater && coldWater->bShowL_Max());
}

void ColdWaterPumpEditor::pOnWritten(TKXObject *pump, QWidget *control, PageBinder *binder)
{
    const QString name = control ? control->objectName() : QString();
    if (pump && name == QLatin1String("CheckBox_bP_Pump") && pump->property("bP_Pump").toBool()) {
        // The standard power goes with the standard pressures: their flags are stored now, not only
        // ticked on screen, so a box the user never enters does not lose its tick on the next load.
        for (const auto &standard : kPressureStandards) {
            pump->setProperty(standard.flag, true);
            binder->reload(m_page->findChild<QWidget *>(QLatin1String(standard.box)));
        }
    } else if (name == QLatin1String("CheckBox_bAdoptGeometry")) {
        // Ticked, the fields show the circuit's geometry; unticked, the pump's own.
        for (const char *edit : kGeometry)
            binder->reload(m_page->findChild<QWidget *>(QLatin1String(edit)));
    }
    if (name.startsWith(QLatin1String("CheckBox_")))
        pApply(pump);
}

void ColdWaterPumpEditor::pClear()
{
    const QScopedValueRollback quiet(m_page->bSuppressEvents, true);
    for (const char *name : kControls) {
        QWidget *control = m_page->findChild<QWidget *>(QLatin1String(name));
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(qstrcmp(name, "AdvEdit_in_G") == 0 ? QStringLiteral("0") : QStringLiteral("0,00"));
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            combo->setCurrentIndex(-1);
    }
    // The hydraulics are unticked, every standard is ticked.
    for (const char *name : {"CheckBox_bHydraulicBalance", "CheckBox_bHydraulicDecoupling", "CheckBox_bPumpControled",
                             "CheckBox_bElectronicAdaption", "CheckBox_bOverflowValue"})
        m_page->findChild<QCheckBox *>(QLatin1String(name))->setChecked(false);
    for (const char *name : {"CheckBox_bP_Pump", "CheckBox_bL_max", "CheckBox_bAdoptGeometry"})
        m_page->findChild<QCheckBox *>(QLatin1String(name))->setChecked(true);
    for (const auto &standard : kPressureStandards)
        m_page->findChild<QCheckBox *>(QLatin1String(standard.box))->setChecked(true);
}

void ColdWaterPumpEditor::pWatch(ListDetailController *list)
{
    for (const char *name : kControls)
        list->pWatchDetail(m_page->findChild<QWidget *>(QLatin1String(name)));
}
