#include "TFrameQDGuiTechnicHelperGUHeating.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "TKXEnergySource.h"
#include "TQDTechnicHelperGU.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace TechnicsPages;
using Line = TFrameQDGuiTechnicHelperGUBasic::UnitLine;
using K = TFrameQDGuiTechnicHelperGUBasic::LineKind;

namespace {

// The inputs that only store their value; the kinds, the refinement and the heating system are the page's own.
const PageBinding kBindings[] = {
    {"AdvComboBox_enumHeatCircuitTemperature", "eTHHeatCircuitTemperature"},
    {"CheckBox_bBasicGeneratorInsightTermoshell", "bBasicGeneratorInsightTermoshell"},
    {"CheckBox_bPeakLoadGenerator", "bPeakLoadGenerator"},
    {"AdvComboBox_ePeakImproved", "eTHPeakBoilerType"},
    {"CheckBox_bPeakGeneratorInsightTermoshell", "bPeakGeneratorInsightTermoshell"},
    {"CheckBox_bSolarGenerator", "bSolarGenerator"},
    {"CheckBox_bFlatCollector", "bFlatCollector"},
    {"CheckBox_bWithCirculation", "bWithSolarCirculation"},
    {"AdvComboBox_enumeBackupPartType", "eTHBackupPartType"},
    {"AdvComboBox_iBivalentPoint", "iBivalentPoint"},
    {"AdvComboBox_enumBackupHeatingMode", "eBackupHeatingMode"},
    {"AdvEdit_nBasicGeneratorPortion", "nBasicGeneratorPortion", 2},
    {"AdvEdit_nPeakGeneratorPortion", "nPeakGeneratorPortion", 2},
    {"AdvEdit_nSolarGeneratorPortion", "nSolarGeneratorPortion", 2},
    {"CheckBox_bStoragePresent", "bStoragePresent"},
    {"AdvComboBox_enumTHStoragePosition", "eTHStoragePosition"},
    {"CheckBox_bCombinedWithBiomasse", "bCombinedWithBiomasse"},
    {"CheckBox_bStorageSeriesConnection", "bStorageSeriesConnection"},
    {"AdvComboBox_enumTHHorizontalDistribution", "eTHHorizontalDistribution"},
    {"AdvComboBox_enumTHDistributionStrands", "eTHDistributionStrands"},
    {"AdvComboBox_enumTHHeatingSysTemperature", "eTHHeatingSysTemperature"},
    {"CheckBox_bDezentralHeatPiping", "bDecentralDistribution"},
    {"CheckBox_bRegulatedPump", "bRegulatedPump"},
    {"AdvComboBox_enumTHHeatingSystem", "eTHHeatingSystem"},
    {"AdvComboBox_THMajorConfigHeatingSurfaces", "eTHMajorConfigHeatingSurfaces"},
    {"AdvComboBox_THHeatingController", "eTHHeatingController"},
    {"CheckBox_bAirCirculationFan", "bAirCirculationFan"},
    {"AdvComboBox_Zone", "aZoneGUID"},
    {"AdvEdit_nAreaCovermentPart", "nAreaCovermentPart", 2},
};

const Line kBasic[] = {
    {K::EnergySource, "Label_EnergySource", "Energieträger", "SpeedButton_BasicEnergySource"},
    {K::Combo, "AdvComboBox_enumGenerator", "Art der Wärmeerzeugung"},
    {K::Combo, "AdvComboBox_eImproved", "Verfeinerte Auswahl"},
    {K::Combo, "AdvComboBox_enumHeatCircuitTemperature", "Systemtemperatur"},
    {K::Check, "CheckBox_bBasicGeneratorInsightTermoshell", "Raumluftabhängige Wärmeerzeuger innerhalb der wärmegedämmten Hülle"},
};
const Line kPeak[] = {
    {K::Check, "CheckBox_bPeakLoadGenerator", "Spitzenlast-Wärmeerzeuger vorhanden"},
    {K::EnergySource, "Label_PeakEnergySource", "Energieträger", "SpeedButton_PeakEnergySource"},
    {K::Combo, "AdvComboBox_enumPeakLoadGenerator", "Art der Wärmeerzeugung"},
    {K::Combo, "AdvComboBox_ePeakImproved", "Verfeinerte Auswahl"},
    {K::Check, "CheckBox_bPeakGeneratorInsightTermoshell", "Raumluftabhängige Wärmeerzeuger innerhalb der wärmegedämmten Hülle"},
};
const Line kSolar[] = {
    {K::Check, "CheckBox_bSolarGenerator", "Solare Heizungunterstützung vorhanden"},
    {K::Check, "CheckBox_bFlatCollector", "Flachkollektor"},
    {K::Check, "CheckBox_bWithCirculation", "mit Zirkulation"},
};
const Line kBackup[] = {
    {K::Combo, "AdvComboBox_enumeBackupPartType", "Deckungsanteile"},
    {K::Combo, "AdvComboBox_iBivalentPoint", "Bivalenzpunkt der  Grundheizung", "[°C]"},
    {K::Combo, "AdvComboBox_enumBackupHeatingMode", "Betriebsweise des Grundlast-Wärmeerzeugers"},
    {K::Edit, "AdvEdit_nBasicGeneratorPortion", "Anteil für Grundlast-Wärmeerzeuger"},
    {K::Edit, "AdvEdit_nPeakGeneratorPortion", "Anteil für Spitzenlast-Wärmeerzeuger"},
    {K::Edit, "AdvEdit_nSolarGeneratorPortion", "Anteil für solare Heizungsunterstüzung"},
    {K::Edit, "AdvEdit_nGeneratorPortionSumme", "Summe"},
};
const Line kStoragePresent[] = {
    {K::Check, "CheckBox_bStoragePresent", "Speicherung vorhanden (z.B. Pufferspeicher bei Währmepumpenanlagen)"},
};
const Line kStorage[] = {
    {K::Caption, "Label_SystemTemperature", "Systemtemperatur"},
    {K::Combo, "AdvComboBox_enumTHStoragePosition", "Aufstellung der Speicherung"},
};
const Line kBuffer[] = {
    {K::Check, "CheckBox_bCombinedWithBiomasse", "Pufferspeicher im Kombination mit Biomasse-Währmeerzeugern"},
    {K::Check, "CheckBox_bStorageSeriesConnection", "Rheihenschaltung des Pufferspeicher im Verteilnetz"},
};
const Line kDistribution[] = {
    {K::Combo, "AdvComboBox_enumTHHorizontalDistribution", "Horizontale Verteilung"},
    {K::Combo, "AdvComboBox_enumTHDistributionStrands", "Verteilungsstränge"},
    {K::Combo, "AdvComboBox_enumTHHeatingSysTemperature", "Systemtemperatur und Temperaturspreizung"},
    {K::Check, "CheckBox_bDezentralHeatPiping", "Dezentrales System"},
    {K::Check, "CheckBox_bRegulatedPump", "geregelte Pumpe"},
};
const Line kEmission[] = {
    {K::Combo, "AdvComboBox_enumTHHeatingSystem", "Heizungssystem"},
    {K::Combo, "AdvComboBox_THMajorConfigHeatingSurfaces", "Überwiegende Anordnung"},
    {K::Combo, "AdvComboBox_THHeatingController", "Regelung"},
    {K::Check, "CheckBox_bAirCirculationFan", "System mit Ventilator zur Luftumwälzung"},
};
const Line kZone[] = {
    {K::Combo, "AdvComboBox_Zone", "Auswahl Zone"},
    {K::Edit, "AdvEdit_nQhCovermentPart", "Anteil für Qh", "[%]"},
    {K::Edit, "AdvEdit_nAreaCovermentPart", "Anteil Fläche", "[%]"},
};

// The controllers a heating system can have, in the order offered.
QList<int> controllersFor(int heatingSystem)
{
    switch (heatingSystem) {
    case 0:
        return {0, 1, 4, 5};
    case 1:
    case 4:
        return {2, 3, 4, 5};
    case 2:
    case 3:
    case 5:
        return {6};
    default:
        return {};
    }
}

// The peak-load kinds a basic generator kind can be joined by.
QList<int> peakKindsFor(int generator)
{
    switch (generator) {
    case 6:
        return {0};
    case 11:
        return {0, 1};
    default:
        return {};
    }
}

const QList<int> kBoilerTypes = {0, 1, 2, 3};

} // namespace

TFrameQDGuiTechnicHelperGUHeating::TFrameQDGuiTechnicHelperGUHeating(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDGuiTechnicHelperGUBasic(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    setObjectName(QStringLiteral("FrameQDGuiTechnicHelperGUHeating"));
    QWidget *generation = oAddTab("AdvOfficePage_Generation", QStringLiteral("Erzeugung"));
    oAddGroup(generation, "GroupBox_BasicGenerator", QStringLiteral(" Grundlast-Wärmeerzeuger "), kBasic);
    oAddGroup(generation, "GroupBox_PeakGenerator", QStringLiteral(" Spitzenlast-Wärmeerzeuger "), kPeak);
    oAddGroup(generation, "GroupBox_SolarGenerator", QStringLiteral(" Solare Heizungunterstützung "), kSolar);
    oAddGroup(generation, "GroupBox_BackupPart", QString(), kBackup);
    static_cast<QVBoxLayout *>(generation->layout())->addStretch();

    QWidget *storage = oAddTab("AdvOfficePage_Storage", QStringLiteral("Speicherung"));
    oAddGroup(storage, "GroupBox_StoragePresent", QString(), kStoragePresent);
    oAddGroup(storage, "GroupBox_Storage", QString(), kStorage);
    oAddGroup(storage, "GroupBox_Buffer", QStringLiteral(" Pufferspeicher "), kBuffer);
    static_cast<QVBoxLayout *>(storage->layout())->addStretch();

    QWidget *distribution = oAddTab("AdvOfficePage_Distribution", QStringLiteral("Verteilung"));
    oAddGroup(distribution, "GroupBox_Distribution", QString(), kDistribution);
    static_cast<QVBoxLayout *>(distribution->layout())->addStretch();

    QWidget *emission = oAddTab("AdvOfficePage_Emission", QStringLiteral("Übergabe"));
    oAddGroup(emission, "GroupBox_Emission", QString(), kEmission);
    oAddGroup(emission, "GroupBox_Zone", QString(), kZone);
    static_cast<QVBoxLayout *>(emission->layout())->addStretch();

    auto combo = [this](const char *name) { return findChild<QComboBox *>(QLatin1String(name)); };
    m_generator = combo("AdvComboBox_enumGenerator");
    m_improved = combo("AdvComboBox_eImproved");
    m_peakGenerator = combo("AdvComboBox_enumPeakLoadGenerator");
    m_peakImproved = combo("AdvComboBox_ePeakImproved");
    m_circuitTemperature = combo("AdvComboBox_enumHeatCircuitTemperature");
    m_controller = combo("AdvComboBox_THHeatingController");
    m_zone = combo("AdvComboBox_Zone");
    m_sum = findChild<QLineEdit *>(QStringLiteral("AdvEdit_nGeneratorPortionSumme"));
    m_sum->setReadOnly(true);
    m_sum->setFocusPolicy(Qt::NoFocus);
    m_basicButton = findChild<QObject *>(QStringLiteral("SpeedButton_BasicEnergySource"));
    m_peakButton = findChild<QObject *>(QStringLiteral("SpeedButton_PeakEnergySource"));
    // The share of Qh is not kept by the unit: the field only shows that it takes no input.
    pEnableLine("AdvEdit_nQhCovermentPart", false);
    QComboBox *bivalence = combo("AdvComboBox_iBivalentPoint");
    for (int point = -10; point <= 5; ++point)
        bivalence->addItem(QString::number(point), point);

    // Only the user's choices write: the lists the page fills say nothing.
    pOnUserChoice(m_generator, [this] { AdvComboBox_enumGeneratorChange(true); });
    pOnUserChoice(m_peakGenerator, [this] { AdvComboBox_enumPeakLoadGeneratorChange(true); });
    pOnUserChoice(m_improved, [this] { AdvComboBox_eImprovedChange(); });
    connect(m_binder, &PageBinder::written, this, &TFrameQDGuiTechnicHelperGUHeating::pWritten);
}

TQDTechnicHelperGUHeating *TFrameQDGuiTechnicHelperGUHeating::oGetUnit() const
{
    return qobject_cast<TQDTechnicHelperGUHeating *>(oGetBusinessObject());
}

void TFrameQDGuiTechnicHelperGUHeating::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDGuiTechnicHelperGUBasic::pPrepare();
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    if (m_generator->count() == 0) {
        pFillEnumCombo(m_generator, oOwnedEnumeration(unit, "TQDTHHeatingGenerator"), {0, 1, 2, 3, 4, 5, 6, 11});
        m_generator->setCurrentIndex(m_generator->count() > 0 ? 0 : -1);
    }
    pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumBackupHeatingMode")),
                         oOwnedEnumeration(unit, "TQDBackupHeatingMode"), {2});
    const std::pair<const char *, const char *> lists[] = {
        {"AdvComboBox_enumeBackupPartType", "TQDTHBackupPartType"},
        {"AdvComboBox_enumTHStoragePosition", "TQDTHTermalShellPosition"},
        {"AdvComboBox_enumTHHeatingSystem", "TQDTHHeatingSystem"},
        {"AdvComboBox_THMajorConfigHeatingSurfaces", "TQDTHMajorConfigHeatingSurfaces"},
        {"AdvComboBox_enumTHHorizontalDistribution", "TQDTHHorizontalDistribution"},
        {"AdvComboBox_enumTHDistributionStrands", "TQDTHDistributionStrands"},
        {"AdvComboBox_enumTHHeatingSysTemperature", "TQDTHHeatingSysTemperature"},
    };
    for (const auto &[name, enumeration] : lists)
        pFillComboFromEnum(findChild<QComboBox *>(QLatin1String(name)), oOwnedEnumeration(unit, enumeration));
    pFillZoneCombo(m_zone);
}

void TFrameQDGuiTechnicHelperGUHeating::pLoadFromObject()
{
    TFrameQDGuiTechnicHelperGUBasic::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    pSelectOrdinal(m_generator, unit->GeteGenerator());
    m_binder->load(unit, kBindings);
    pShowZoneOf(m_zone, unit);
    pShowSum();
    pShowEnergySources();
    AdvComboBox_enumTHHeatingSystemChange();
    AdvComboBox_enumGeneratorChange(false);
    AdvComboBox_enumPeakLoadGeneratorChange(false);
    pUpdateView();
}

void TFrameQDGuiTechnicHelperGUHeating::pLeave()
{
    m_binder->commit();
    TFrameQDGuiTechnicHelperGUBasic::pLeave();
}

void TFrameQDGuiTechnicHelperGUHeating::pShowEnergySources()
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    TKXEnergySource *basic = unit ? unit->oGetEnergySource() : nullptr;
    pShowSourceName("Label_EnergySource", basic ? basic->GetaName() : QString());
    TKXEnergySource *peak = unit ? unit->oGetPeakEnergySource() : nullptr;
    pShowSourceName("Label_PeakEnergySource", peak ? peak->GetaName() : QString());
}

void TFrameQDGuiTechnicHelperGUHeating::pShowSum()
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    const TKXCurrency sum = unit->nGetPortionSum();
    m_sum->setText(NameValueCodec::strFormatFixed(sum.raw(), 2));
    // The shares are parts of the whole: a sum other than 1 is shown in red.
    QPalette palette = m_sum->palette();
    palette.setColor(QPalette::Text, sum == TKXCurrency(1.0) ? palette.color(QPalette::WindowText) : QColor(Qt::red));
    m_sum->setPalette(palette);
}

void TFrameQDGuiTechnicHelperGUHeating::AdvComboBox_enumGeneratorChange(bool byUser)
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (byUser)
        pApplyGeneratorKind(m_generator, unit, "Label_EnergySource");
    const int kind = unit->GeteGenerator();
    pFillRefinements(m_improved, unit);
    pSolarRule();
    pFillEnumCombo(m_peakGenerator, oOwnedEnumeration(unit, "TQDTHHeatingGenerator"), peakKindsFor(kind));
    if (m_peakGenerator->count() > 0)
        m_peakGenerator->setCurrentIndex(0);
    pSelectOrdinal(m_peakGenerator, unit->GetePeakLoadGenerator());
    const bool peak = m_peakGenerator->count() > 0;
    auto *peakBox = findChild<QCheckBox *>(QStringLiteral("CheckBox_bPeakLoadGenerator"));
    peakBox->setEnabled(peak);
    if (!peak) {
        peakBox->setChecked(false);
        unit->SetbPeakLoadGenerator(false);
    }
    if (byUser)
        pUpdateView();
}

void TFrameQDGuiTechnicHelperGUHeating::AdvComboBox_enumPeakLoadGeneratorChange(bool byUser)
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (byUser && m_peakGenerator->currentIndex() >= 0) {
        unit->SetePeakLoadGenerator(qint16(m_peakGenerator->currentData().toInt()));
        if (!unit->bIsEnergySourceAllowed(unit->GetaPeakEnergySourceGUID(), unit->GetePeakLoadGenerator())) {
            unit->SetaPeakEnergySourceGUID(QString());
            pShowSourceName("Label_PeakEnergySource", QString());
        }
    }
    if (unit->GetePeakLoadGenerator() == 0) {
        pFillEnumCombo(m_peakImproved, oOwnedEnumeration(unit, "TQDTHBoilerType"), kBoilerTypes);
        pSelectOrdinal(m_peakImproved, unit->GeteTHPeakBoilerType());
    } else {
        m_peakImproved->clear();
    }
    pShowLine("AdvComboBox_ePeakImproved", m_peakImproved->count() > 0);
    pSolarRule();
    if (byUser)
        pUpdateView();
}

void TFrameQDGuiTechnicHelperGUHeating::pSolarRule()
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    const bool allowed = unit->GeteGenerator() != 6 && !(unit->GetbPeakLoadGenerator() && unit->GetePeakLoadGenerator() == 1);
    auto *solar = findChild<QCheckBox *>(QStringLiteral("CheckBox_bSolarGenerator"));
    solar->setEnabled(allowed);
    if (!allowed) {
        solar->setChecked(false);
        unit->SetbSolarGenerator(false);
    }
}

void TFrameQDGuiTechnicHelperGUHeating::AdvComboBox_eImprovedChange()
{
    pApplyRefinement(m_improved, oGetUnit());
}

void TFrameQDGuiTechnicHelperGUHeating::AdvComboBox_enumTHHeatingSystemChange()
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const int system = unit->GeteTHHeatingSystem();
    pFillEnumCombo(m_controller, oOwnedEnumeration(unit, "TQDTHHeatingController"), controllersFor(system));
    pSelectOrdinal(m_controller, unit->GeteTHHeatingController());
    if (m_controller->currentIndex() < 0 && m_controller->count() > 0)
        m_controller->setCurrentIndex(0);
    // The controller shown is the unit's: one the system cannot have gives way to the first offered.
    const auto controller = qint16(m_controller->currentIndex() < 0 ? 0 : m_controller->currentData().toInt());
    if (controller != unit->GeteTHHeatingController())
        unit->SeteTHHeatingController(controller);
    pEnableLine("CheckBox_bAirCirculationFan", system == 0 || system == 1);
    pEnableLine("AdvComboBox_THMajorConfigHeatingSurfaces", system == 0 || system == 2 || system == 3);
}

void TFrameQDGuiTechnicHelperGUHeating::pUpdateView()
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pShowLine("AdvComboBox_eImproved", m_improved->count() > 0);

    const int kind = unit->GeteGenerator();
    const bool circuit = kind == 0 || kind == 11;
    m_circuitTemperature->clear();
    m_circuitTemperature->setEnabled(circuit);
    if (circuit) {
        const TKXEnumObject *temperatures = oOwnedEnumeration(unit, "TQDTHHeatCircuitTemperature");
        if (kind == 11)
            pFillEnumComboExcept(m_circuitTemperature, temperatures, {1});
        else
            pFillComboFromEnum(m_circuitTemperature, temperatures);
        pSelectOrdinal(m_circuitTemperature, unit->GeteTHHeatCircuitTemperature());
    }

    const bool peak = unit->GetbPeakLoadGenerator();
    for (const char *name : {"AdvComboBox_enumPeakLoadGenerator", "CheckBox_bPeakGeneratorInsightTermoshell"})
        findChild<QWidget *>(QLatin1String(name))->setEnabled(peak);
    findChild<QWidget *>(QStringLiteral("SpeedButton_PeakEnergySource"))->setEnabled(peak);

    const int backup = unit->GeteTHBackupPartType();
    for (const char *name : {"AdvComboBox_iBivalentPoint", "AdvComboBox_enumBackupHeatingMode"})
        findChild<QWidget *>(QLatin1String(name))->setEnabled(backup == 1);
    for (const char *name : {"AdvEdit_nBasicGeneratorPortion", "AdvEdit_nPeakGeneratorPortion", "AdvEdit_nSolarGeneratorPortion"})
        findChild<QWidget *>(QLatin1String(name))->setEnabled(backup == 2);

    const bool solar = unit->GetbSolarGenerator();
    pShowLine("AdvEdit_nPeakGeneratorPortion", peak);
    pShowLine("AdvEdit_nSolarGeneratorPortion", solar);
    pEnableLine("CheckBox_bFlatCollector", solar);
    pEnableLine("CheckBox_bWithCirculation", solar);

    const bool storage = unit->GetbStoragePresent();
    for (const char *name : {"AdvComboBox_enumTHStoragePosition", "CheckBox_bCombinedWithBiomasse", "CheckBox_bStorageSeriesConnection"})
        findChild<QWidget *>(QLatin1String(name))->setEnabled(storage);

    const bool central = !unit->GetbDecentralDistribution();
    for (const char *name : {"AdvComboBox_enumTHHorizontalDistribution", "AdvComboBox_enumTHDistributionStrands",
                             "AdvComboBox_enumTHHeatingSysTemperature", "CheckBox_bRegulatedPump"})
        findChild<QWidget *>(QLatin1String(name))->setEnabled(central);
}

void TFrameQDGuiTechnicHelperGUHeating::pWritten(QWidget *control)
{
    if (!control || !oGetUnit())
        return;
    const QString name = control->objectName();
    if (name == QLatin1String("AdvComboBox_enumTHHeatingSystem")) {
        AdvComboBox_enumTHHeatingSystemChange();
    } else if (name.endsWith(QLatin1String("GeneratorPortion"))) {
        pShowSum();
    } else if (name == QLatin1String("CheckBox_bPeakLoadGenerator")) {
        // A peak-load heat pump leaves no room for solar support.
        pSolarRule();
        pUpdateView();
    } else if (name == QLatin1String("AdvComboBox_enumeBackupPartType") || name == QLatin1String("CheckBox_bDezentralHeatPiping")
               || name == QLatin1String("CheckBox_bSolarGenerator") || name == QLatin1String("CheckBox_bStoragePresent")) {
        pUpdateView();
    }
}

void TFrameQDGuiTechnicHelperGUHeating::AdvPopupMenu_EnergySource_Popup()
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    const int kind = oGetPopupComponent() == m_peakButton ? unit->GetePeakLoadGenerator() : unit->GeteGenerator();
    pFillEnergySourceMenus([unit, kind](TKXEnergySources::EntryList *list, bool master) {
        unit->pGetEnergySourcesForGenerator(kind, list, master);
    });
}

void TFrameQDGuiTechnicHelperGUHeating::pApplyEnergySource(const QString &guid)
{
    TQDTechnicHelperGUHeating *unit = oGetUnit();
    if (!unit)
        return;
    if (oGetPopupComponent() == m_peakButton)
        unit->SetaPeakEnergySourceGUID(guid);
    else if (oGetPopupComponent() == m_basicButton)
        unit->SetaEnergySourceGUID(guid);
    pShowEnergySources();
}

#include "moc_TFrameQDGuiTechnicHelperGUHeating.cpp"
