#include "TFrameQDGuiTechnicHelperGUHeatingDHW.h"

#include "PageBinder.h"
#include "PageCommands.h"
#include "PageHelpers.h"
#include "TKXEnergySource.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TechnicHelperRules.h"
#include "TechnicsPageHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace TechnicsPages;
using Rule = TFrameQDGuiTechnicHelperGUHeatingDHW::Rule;

namespace {

const PageBinding kBindings[] = {
    {"DBAdvEdit1", "aName"},
    {"AdvComboBox_eOperationMode", "eOperationMode"},
    {"AdvCombobox_eSystemTemperature", "eSystemTemperature"},
    {"DBEdit_Appartment", "aAppartment"},
    {"DBEdit_Manufaktorer", "aManufactorer"},
    {"DBEdit_GeneratorType", "aBoilerType"},
    {"DBEdit_QdotNFrom", "nQdotNFrom"},
    {"DBEdit_QdotNTill", "nQdotNTill"},
    {"DBEdit_nQ_a", "nQ_a"},
    {"DBEdit_iAge", "iAge"},
    {"DBAdvEdit_iNumberOfLivingUnits", "iNumberOfLivingUnitsWithIdenticalHVSystem"},
    {"DBCheckBox_bLocadtedInHeatedArea", "bLocatedInHeatedArea"},
    {"DBCheckBox_bDecentalSystem", "bDecentralSystem"},
    {"DBCheckBox_bAdditionalGeneratorAvailable", "bAdditionalGenerator"},
    {"DBEdit_aAdditionalAppartment", "aAdditionalAppartment"},
    {"DBEdit_aAdditionalManufaktorer", "aAdditionalManufactorer"},
    {"DBEdit_aAdditionalGeneratorType", "aAdditionalBoilerType"},
    {"DBEdit_nQdotNFrom", "nAdditionalQdotNFrom"},
    {"DBEdit_nQdotNTill", "nAdditionalQdotNTill"},
    {"DBEdit_nAdditionalQ_a", "nAdditionalQ_a"},
    {"DBEdit_iAdditionalAge", "iAdditionalAge"},
    {"DBCheckBox_bAdditionalLocadtedInHeatedArea", "bAdditionalLocatedInHeatedArea"},
    {"DBCheckBox_bSolarAvailable", "bAdditionalSolarHeating"},
    {"AdvCombobox_eSolarUsedFor", "eSolarUsedFor"},
    {"AdvComboBox_eSolarType", "eSolarType"},
    {"DBCheckBox_bSolarCirculation", "bSolarCirculation"},
    {"DBCheckBox_bStorageAvailable", "bStorageAvailable"},
    {"AdvComboBox_eStorageType", "eStorageType"},
    {"DBEdit_nStorageVolume", "nSorageVolume"},
    {"DBCheckBox_bSerialOperation", "bOperatedSerial"},
    {"DBCheckBox_bStorageInThermalShell", "bStorageInThermalShell"},
    {"AdvComboBox_eHeatingDistributionInsulation", "eHeatingDistributionInsulation"},
    {"DBCheckBox_bHydraulicBalance", "bHeatingDistributionHydraulicBalance"},
    {"DBCheckBox_bHeatingPipeTraceHeating", "bHeatingPipeTraceHeating"},
    {"DBCheckBox4", "bHeatingDistributionLocatedInHeatedArea"},
    {"DBCheckBox6", "bPumpsRegulated"},
    {"AdvComboBox_eDHWDistributionInsulation", "eDHWDistributionInsulation"},
    {"AdvComboBox_eDHWDezentralDistribution", "eDHWDecentralDistribution"},
    {"DBCheckBox_bDHWPipeTraceHeating", "bDHWDistributionPipeTraceHeating"},
    {"DBCheckBox_DHWCirculation", "bWithCirculation"},
    {"DBCheckBox_DHWPipesInThermalSHell", "bDHWDistributionLocatedInHeatedArea"},
    {"AdvComboBox_eEmissionPosition", "eHeatingEmissionPosition"},
    {"AdvComboBox_eEmissionType", "eHeatingEmissionType"},
    {"AdvComboBox_eEmissionControl", "eHeatingEmissionControl"},
    {"DBEdit_nEmissionFaktorHeating", "nEmissionFactorHeating"},
    {"DBEdit_nEmissionFaktorDHW", "nEmissionFactorDHW"},
    {"DBEdit_nEmissionFaktorHeatingSum", "nEmissionFaktorHeatingSum", -1, WriteOn::Never},
    {"DBEdit_nEmissionFaktorDHWSum", "nEmissionFaktorDHWSum", -1, WriteOn::Never},
};

enum class Kind : quint8 { Edit, Combo, Check, EnergySource };

// One line of a group; an energy-source line names its label and, as unit, its button.
struct Line
{
    Kind kind;
    const char *name;
    const char *caption;
    const char *unit = "";
};

const Line kGeneral[] = {
    {Kind::Combo, "AdvCombobox_eInstallationType", "Art der Anlage"},
    {Kind::Combo, "AdvComboBox_eOperationMode", "Art der Steuerung"},
    {Kind::Edit, "DBAdvEdit1", "Bezeichnung Anlage"},
};
const Line kGenerator[] = {
    {Kind::Combo, "AdvCombobox_eGeneratorType", "Art des Erzeugers"},
    {Kind::EnergySource, "Label_aEnergySource", "Energieträger / Brennstoff", "SpeedButton_EnergySource"},
    {Kind::Combo, "AdvCombobox_eSystemTemperature", "Systemtemperatur"},
    {Kind::Edit, "DBEdit_Appartment", "Bezeichnung Wohneinheit"},
    {Kind::Edit, "DBEdit_Manufaktorer", "Hersteller"},
    {Kind::Edit, "DBEdit_GeneratorType", "Typ"},
    {Kind::Edit, "DBEdit_QdotNFrom", "Leistung von", "[kW]"},
    {Kind::Edit, "DBEdit_QdotNTill", "Leistung bis", "[kW]"},
    {Kind::Edit, "DBEdit_nQ_a", "Abgasverlust", "[-]"},
    {Kind::Edit, "DBEdit_iAge", "Baujahr"},
    {Kind::Edit, "DBAdvEdit_iNumberOfLivingUnits", "Anzahl der Wohneinheiten mit identischer Technik"},
    {Kind::Check, "DBCheckBox_bLocadtedInHeatedArea", "Raumluftabhängige Wärmeerzeuger innerhalb der wärmegedämmten Hülle"},
    {Kind::Check, "DBCheckBox_bDecentalSystem", "Dezentrales System"},
};
const Line kAdditional[] = {
    {Kind::Check, "DBCheckBox_bAdditionalGeneratorAvailable", "Spitzenlastkessel vorhanden"},
    {Kind::Combo, "AdvCombobox_eAdditionalGeneratorType", "Art des Erzeugers"},
    {Kind::EnergySource, "Label_aAdditionalEnergySource", "Energieträger / Brennstoff", "SpeedButton_AdditionalEnergySource"},
    {Kind::Edit, "DBEdit_aAdditionalAppartment", "Bezeichnung Wohneinheit"},
    {Kind::Edit, "DBEdit_aAdditionalManufaktorer", "Hersteller"},
    {Kind::Edit, "DBEdit_aAdditionalGeneratorType", "Typ"},
    {Kind::Edit, "DBEdit_nQdotNFrom", "Leistung von", "[kWh]"},
    {Kind::Edit, "DBEdit_nQdotNTill", "Leistung bis", "[kWh]"},
    {Kind::Edit, "DBEdit_nAdditionalQ_a", "Abgasverlust", "[-]"},
    {Kind::Edit, "DBEdit_iAdditionalAge", "Baujahr"},
    {Kind::Check, "DBCheckBox_bAdditionalLocadtedInHeatedArea", "Raumluftabhängige Wärmeerzeuger innerhalb der wärmegedämmten Hülle"},
};
const Line kSolar[] = {
    {Kind::Check, "DBCheckBox_bSolarAvailable", "Solare Unterstützung vorhanden"},
    {Kind::Combo, "AdvCombobox_eSolarUsedFor", "Art der Unterstützung"},
    {Kind::Combo, "AdvComboBox_eSolarType", "Kollektortyp"},
    {Kind::Check, "DBCheckBox_bSolarCirculation", "Zirkulation vorhanden"},
};
const Line kStorage[] = {
    {Kind::Check, "DBCheckBox_bStorageAvailable", "Speicher vorhanden"},
    {Kind::Combo, "AdvComboBox_eStorageType", "Art des Speichers"},
    {Kind::Edit, "DBEdit_nStorageVolume", "Speichervolumen", "[l]"},
    {Kind::Check, "DBCheckBox_bSerialOperation", "Reihenschaltung im Verteilnetz"},
    {Kind::Check, "DBCheckBox_bStorageInThermalShell", "Speicher steht innerhalb der thermischen Hülle"},
};
const Line kHeatingDistribution[] = {
    {Kind::Combo, "AdvComboBox_eHeatingDistributionInsulation", "Dämmung der Rohrleitungen"},
    {Kind::Check, "DBCheckBox_bHydraulicBalance", "Hydraulischer Abgleich nachgewiesen (KfW)"},
    {Kind::Check, "DBCheckBox_bHeatingPipeTraceHeating", "Rohrbegleitheizung vorhanden"},
    {Kind::Check, "DBCheckBox4", "Rohrleitungen liegen im beheizten Bereich"},
    {Kind::Check, "DBCheckBox6", "geregelte Pumpen vorhanden"},
};
const Line kDHWDistribution[] = {
    {Kind::Combo, "AdvComboBox_eDHWDistributionInsulation", "Dämmung der Rohrleitungen"},
    {Kind::Combo, "AdvComboBox_eDHWDezentralDistribution", "Verteilung dezentrale Systeme"},
    {Kind::Check, "DBCheckBox_bDHWPipeTraceHeating", "Rohrbegleitheizung vorhanden"},
    {Kind::Check, "DBCheckBox_DHWCirculation", "Zirkulation vorhanden"},
    {Kind::Check, "DBCheckBox_DHWPipesInThermalSHell", "Rohrleitungen liegen im beheizten Bereich"},
};
const Line kEmission[] = {
    {Kind::Combo, "AdvComboBox_eEmissionPosition", "Anordnung"},
    {Kind::Combo, "AdvComboBox_eEmissionType", "Art"},
    {Kind::Combo, "AdvComboBox_eEmissionControl", "Art der Regelung"},
};
const Line kShares[] = {
    {Kind::Combo, "AdvComboBox_Zone", "Auswahl Zone"},
    {Kind::Edit, "DBEdit_nEmissionFaktorHeating", "Heizung", "[%]"},
    {Kind::Edit, "DBEdit_nEmissionFaktorDHW", "Brauchwasser", "[%]"},
};

QWidget *newTab(QTabWidget *pager, const char *name, const QString &caption)
{
    auto *tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    new QVBoxLayout(tab);
    pager->addTab(tab, caption);
    return tab;
}

} // namespace

TFrameQDGuiTechnicHelperGUHeatingDHW::TFrameQDGuiTechnicHelperGUHeatingDHW(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDGuiTechnicHelperGUBasic(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    setObjectName(QStringLiteral("FrameQDGuiTechnicHelperGUHeatingDHW"));
    QTabWidget *pager = oGetPager();
    QList<QWidget *> fields;
    auto addGroup = [&](QWidget *tab, const char *name, const QString &caption, std::span<const Line> lines) {
        auto *group = new QGroupBox(caption);
        group->setObjectName(QLatin1String(name));
        tab->layout()->addWidget(group);
        auto *grid = new QGridLayout(group);
        for (const Line &line : lines) {
            const int row = grid->rowCount();
            QWidget *control = nullptr;
            switch (line.kind) {
            case Kind::Edit:
                control = PageHelpers::newEdit(line.name);
                break;
            case Kind::Combo:
                control = PageHelpers::newCombo(line.name);
                break;
            case Kind::Check:
                control = PageHelpers::newCheck(line.name, QString::fromUtf8(line.caption));
                grid->addWidget(control, row, 0, 1, 3);
                m_lines.insert(QLatin1String(line.name), {control});
                fields << control;
                continue;
            case Kind::EnergySource: {
                auto *label = new QLabel;
                label->setObjectName(QLatin1String(line.name));
                QList<QWidget *> made = oAddFieldLine(grid, row, QString::fromUtf8(line.caption), label);
                QToolButton *button = oNewEnergySourceButton(line.unit);
                grid->addWidget(button, row, 2);
                m_lines.insert(QLatin1String(line.name), made << button);
                continue;
            }
            }
            control->setEnabled(true);
            fields << control;
            m_lines.insert(QLatin1String(line.name),
                           oAddFieldLine(grid, row, QString::fromUtf8(line.caption), control, QString::fromUtf8(line.unit)));
        }
        return grid;
    };

    QWidget *generation = newTab(pager, "AdvOfficePage_Generation", QStringLiteral("Erzeugung"));
    auto save = PageCommands::oNewSaveCommand(this, QStringLiteral("Action_Post"));
    m_post = save.action;
    static_cast<QVBoxLayout *>(generation->layout())
        ->addWidget(PageCommands::oNewToolBar(generation, QStringLiteral("AdvToolBar_TechnicHelper"),
                                              {{QStringLiteral("AdvToolBarButton_Post"), m_post}},
                                              QStringLiteral("AdvToolBarButton_popUp"), save.popup));
    addGroup(generation, "GroupBox_General", QStringLiteral("Anlage"), kGeneral);
    addGroup(generation, "GroupBox_Generator", QStringLiteral("Erzeuger"), kGenerator);
    addGroup(generation, "GroupBox_AdditionalGenerator", QStringLiteral("Spitzenlasterzeuger"), kAdditional);
    addGroup(generation, "GroupBox_SolarGenerator", QStringLiteral("Solare Unterstützung"), kSolar);
    static_cast<QVBoxLayout *>(generation->layout())->addStretch();

    QWidget *storage = newTab(pager, "AdvOfficePage_Storage", QStringLiteral("Speicherung"));
    addGroup(storage, "GroupBox_Storage", QStringLiteral("Speicher"), kStorage);
    static_cast<QVBoxLayout *>(storage->layout())->addStretch();

    QWidget *distribution = newTab(pager, "AdvOfficePage_Distribution", QStringLiteral("Verteilung"));
    addGroup(distribution, "GroupBox_HeatingDistribution", QStringLiteral("Heizung"), kHeatingDistribution);
    addGroup(distribution, "GroupBox_DHWDistribution", QStringLiteral("Brauchwasser"), kDHWDistribution);
    static_cast<QVBoxLayout *>(distribution->layout())->addStretch();

    QWidget *emission = newTab(pager, "AdvOfficePage_Emission", QStringLiteral("Übergabe"));
    addGroup(emission, "GroupBox_HeatingEmissionControl", QStringLiteral("Übergabe"), kEmission);
    QGridLayout *shares = addGroup(emission, "GroupBox8", QStringLiteral("Deckungsanteil"), kShares);
    static_cast<QVBoxLayout *>(emission->layout())->addStretch();
    auto *total = new QLabel(QStringLiteral("gesamt:"));
    total->setObjectName(QStringLiteral("Label_Sum"));
    shares->addWidget(total, 0, 3);
    for (const auto &[share, sum] : {std::pair{"DBEdit_nEmissionFaktorHeating", "DBEdit_nEmissionFaktorHeatingSum"},
                                     std::pair{"DBEdit_nEmissionFaktorDHW", "DBEdit_nEmissionFaktorDHWSum"}}) {
        QLineEdit *sumEdit = PageHelpers::newEdit(sum);
        sumEdit->setReadOnly(true);
        sumEdit->setFocusPolicy(Qt::NoFocus);
        QList<QWidget *> &line = m_lines[QLatin1String(share)];
        int row = 0, column = 0, rows = 0, columns = 0;
        shares->getItemPosition(shares->indexOf(line.first()), &row, &column, &rows, &columns);
        shares->addWidget(sumEdit, row, 3);
        line << sumEdit;
    }

    m_installationType = findChild<QComboBox *>(QStringLiteral("AdvCombobox_eInstallationType"));
    m_generatorType = findChild<QComboBox *>(QStringLiteral("AdvCombobox_eGeneratorType"));
    m_additionalType = findChild<QComboBox *>(QStringLiteral("AdvCombobox_eAdditionalGeneratorType"));
    m_zone = findChild<QComboBox *>(QStringLiteral("AdvComboBox_Zone"));
    m_energySource = findChild<QLabel *>(QStringLiteral("Label_aEnergySource"));
    m_additionalEnergySource = findChild<QLabel *>(QStringLiteral("Label_aAdditionalEnergySource"));
    m_energySourceButton = findChild<QToolButton *>(QStringLiteral("SpeedButton_EnergySource"));
    m_additionalEnergySourceButton = findChild<QToolButton *>(QStringLiteral("SpeedButton_AdditionalEnergySource"));

    // Only the user's choices write: lists the page fills say nothing.
    pOnUserChoice(m_installationType, [this] { AdvCombobox_eInstallationTypeChange(); });
    pOnUserChoice(m_generatorType, [this] { AdvCombobox_eGeneratorTypeChange(); });
    pOnUserChoice(m_additionalType, [this] { AdvCombobox_eAdditionalGeneratorTypeChange(); });
    connect(m_zone, &QComboBox::activated, this, [this] {
        TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
        if (bSuppressEvents || !installation || m_zone->currentIndex() < 0)
            return;
        if (QObject *zone = oComboObject(m_zone))
            installation->SetaZoneGUID(zone->property("aGUID").toString());
    });
    connect(m_post, &QAction::triggered, this, &TFrameQDGuiTechnicHelperGUHeatingDHW::mnItemPostClick);
    PageCommands::pConnectUserEdits(fields, this, [this] { m_post->setEnabled(true); });
    connect(m_binder, &PageBinder::written, this, &TFrameQDGuiTechnicHelperGUHeatingDHW::pWritten);
}

TQDTechnicHelperGUHeatingDHW *TFrameQDGuiTechnicHelperGUHeatingDHW::oGetInstallation() const
{
    return qobject_cast<TQDTechnicHelperGUHeatingDHW *>(oGetBusinessObject());
}

QWidget *TFrameQDGuiTechnicHelperGUHeatingDHW::oTab(const char *name) const
{
    return findChild<QWidget *>(QLatin1String(name));
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pPrepare()
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TFrameQDGuiTechnicHelperGUBasic::pPrepare();
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation)
        return;
    const std::pair<const char *, const TKXEnumObject *> lists[] = {
        {"AdvCombobox_eGeneratorType", installation->GetoGeneratorType()},
        {"AdvCombobox_eSystemTemperature", installation->GetoSystemTemperature()},
        {"AdvCombobox_eSolarUsedFor", installation->GetoSolarUsedFor()},
        {"AdvComboBox_eSolarType", installation->GetoSolarType()},
        {"AdvCombobox_eInstallationType", installation->GetoInstallationType()},
        {"AdvComboBox_eOperationMode", installation->GetoOperationMode()},
        {"AdvCombobox_eAdditionalGeneratorType", installation->GetoAdditionalGeneratorType()},
        {"AdvComboBox_eStorageType", installation->GetoStorageType()},
        {"AdvComboBox_eHeatingDistributionInsulation", installation->GetoHeatingDistributionInsulation()},
        {"AdvComboBox_eDHWDistributionInsulation", installation->GetoDHWDistributionInsulation()},
        {"AdvComboBox_eDHWDezentralDistribution", installation->GetoDHWDezentralDistribution()},
        {"AdvComboBox_eEmissionPosition", installation->GetoHeatingEmissionPosition()},
        {"AdvComboBox_eEmissionType", installation->GetoHeatingEmissionType()},
    };
    for (const auto &[name, enumeration] : lists)
        pFillComboFromEnum(findChild<QComboBox *>(QLatin1String(name)), enumeration);
    // Emission control without the kinds that need a room-by-room plant.
    pFillEnumComboExcept(findChild<QComboBox *>(QStringLiteral("AdvComboBox_eEmissionControl")),
                         installation->GetoHeatingEmissionControl(), {0, 1, 5});
    pFillZoneCombo(m_zone);
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pLoadFromObject()
{
    TFrameQDGuiTechnicHelperGUBasic::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation)
        return;
    pSelectOrdinal(m_installationType, installation->GeteInstallationType());
    pFillGeneratorTypes();
    m_binder->load(installation, kBindings);
    pApply({Rule::V2});
    pApply({Rule::V13, Rule::V14, Rule::V3, Rule::V5, Rule::V4, Rule::V6, Rule::V7, Rule::V8, Rule::V10, Rule::V9,
            Rule::Tab, Rule::V11});
    pShowEnergySources();
    // An installation without zone serves the building's first zone from now on.
    if (TQDObject *zone = installation->oGetZone()) {
        pSelectComboObject(m_zone, zone);
    } else if (m_zone->count() > 0) {
        m_zone->setCurrentIndex(0);
        installation->SetaZoneGUID(oComboObject(m_zone)->property("aGUID").toString());
    }
    pApply({Rule::V15});
    m_post->setEnabled(false);
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pLeave()
{
    mnItemPostClick();
    TFrameQDGuiTechnicHelperGUBasic::pLeave();
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::mnItemPostClick()
{
    m_binder->commit();
    m_post->setEnabled(false);
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pFillGeneratorTypes()
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const int type = iFillGeneratorTypes(m_generatorType, installation->GetoGeneratorType(),
                                         installation->GeteInstallationType(), installation->GeteGeneratorType());
    installation->SeteGeneratorType(qint16(type));
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pShowEnergySources()
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    TKXEnergySource *source = installation ? installation->oGetEnergySource() : nullptr;
    m_energySource->setText(source ? source->GetaName() : QString());
    TKXEnergySource *additional = installation ? installation->oGetAdditionalEnergySource() : nullptr;
    m_additionalEnergySource->setText(additional ? additional->GetaName() : QString());
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::AdvCombobox_eInstallationTypeChange()
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation || m_installationType->currentIndex() < 0)
        return;
    installation->SeteInstallationType(qint16(m_installationType->currentData().toInt()));
    pFillGeneratorTypes();
    // A generator type the new list did not offer was replaced, and its energy source with it.
    pShowEnergySources();
    pApply({Rule::Tab, Rule::V5, Rule::V8, Rule::V6, Rule::V9, Rule::V10, Rule::V11, Rule::V13});
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::AdvCombobox_eGeneratorTypeChange()
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation || m_generatorType->currentIndex() < 0)
        return;
    installation->SeteGeneratorType(qint16(m_generatorType->currentData().toInt()));
    pApply({Rule::V10, Rule::V9, Rule::V6, Rule::V7});
    pShowEnergySources();
    pApply({Rule::Tab, Rule::V4, Rule::V11, Rule::V2});
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::AdvCombobox_eAdditionalGeneratorTypeChange()
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation || m_additionalType->currentIndex() < 0)
        return;
    installation->SeteAdditionalGeneratorType(qint16(m_additionalType->currentData().toInt()));
    pShowEnergySources();
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::AdvPopupMenu_EnergySource_Popup()
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation)
        return;
    const int generator = oGetPopupComponent() == m_additionalEnergySourceButton ? installation->GeteAdditionalGeneratorType()
                                                                                 : installation->GeteGeneratorType();
    pFillEnergySourceMenus([installation, generator](TKXEnergySources::EntryList *list, bool master) {
        installation->pGetEnergySourcesForGeneratorType(generator, list, master);
    });
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pApplyEnergySource(const QString &guid)
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation)
        return;
    if (oGetPopupComponent() == m_additionalEnergySourceButton)
        installation->SetaAdditionalEnergySourceID(guid);
    else if (oGetPopupComponent() == m_energySourceButton)
        installation->SetaEnergySourceID(guid);
    pShowEnergySources();
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pWritten(QWidget *control)
{
    m_post->setEnabled(false);
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!control || !installation)
        return;
    const QString name = control->objectName();
    if (name == QLatin1String("DBCheckBox_bAdditionalGeneratorAvailable")) {
        pApply({Rule::V3});
        if (installation->GetbAdditionalGenerator())
            pApply({Rule::V2});
    } else if (name == QLatin1String("DBCheckBox_bSolarAvailable")) {
        pApply({Rule::V14});
    } else if (name == QLatin1String("DBCheckBox_bStorageAvailable")) {
        pApply({Rule::V15});
    } else if (name.startsWith(QLatin1String("DBEdit_nEmissionFaktor"))) {
        m_binder->reload(findChild<QWidget *>(QStringLiteral("DBEdit_nEmissionFaktorHeatingSum")));
        m_binder->reload(findChild<QWidget *>(QStringLiteral("DBEdit_nEmissionFaktorDHWSum")));
    }
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pSetLine(const char *control, bool visible)
{
    pSetLineVisible(m_lines.value(QLatin1String(control)), visible);
}

void TFrameQDGuiTechnicHelperGUHeatingDHW::pApply(std::initializer_list<Rule> rules)
{
    TQDTechnicHelperGUHeatingDHW *installation = oGetInstallation();
    if (!installation)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    auto group = [this](const char *name) { return findChild<QGroupBox *>(QLatin1String(name)); };
    QTabWidget *pager = oGetPager();
    for (Rule rule : rules) {
        const TechnicHelperRules::HeatingDHWView view = TechnicHelperRules::viewOf(*installation);
        switch (rule) {
        case Rule::Tab:
            PageHelpers::pSetTabShown(pager, oTab("AdvOfficePage_Distribution"), view.distributionTab);
            break;
        case Rule::V2:
            group("GroupBox_AdditionalGenerator")->setVisible(view.additionalGroup);
            if (view.additionalGroup) {
                pFillEnumCombo(m_additionalType, installation->GetoAdditionalGeneratorType(),
                               TechnicHelperRules::additionalGeneratorTypesOf(*installation));
                pSelectOrdinal(m_additionalType, installation->GeteAdditionalGeneratorType());
            }
            break;
        case Rule::V3:
            for (const Line &line : kAdditional)
                if (line.kind != Kind::Check || qstrcmp(line.name, "DBCheckBox_bAdditionalGeneratorAvailable") != 0)
                    pSetLine(line.name, installation->GetbAdditionalGenerator());
            break;
        case Rule::V4:
            if (view.decentralDHW) {
                PageHelpers::pSetTabShown(pager, oTab("AdvOfficePage_Distribution"), true);
                group("GroupBox_HeatingDistribution")->setVisible(false);
                group("GroupBox_DHWDistribution")->setVisible(true);
            }
            for (const char *pipes : {"DBCheckBox_DHWCirculation", "DBCheckBox_DHWPipesInThermalSHell",
                                      "DBCheckBox_bDHWPipeTraceHeating", "AdvComboBox_eDHWDistributionInsulation"})
                pSetLine(pipes, !view.decentralDHW);
            pSetLine("AdvComboBox_eDHWDezentralDistribution", view.decentralDHW);
            break;
        case Rule::V5:
            group("GroupBox_DHWDistribution")->setVisible(view.dhwDistribution);
            break;
        case Rule::V6:
            pSetLine("DBEdit_nEmissionFaktorDHW", view.dhwShare);
            break;
        case Rule::V7:
            pSetLine("AdvComboBox_eEmissionControl", view.emissionControl);
            break;
        case Rule::V8:
            group("GroupBox_HeatingDistribution")->setVisible(view.heatingDistribution);
            pSetLine("AdvCombobox_eSystemTemperature", view.heatingDistribution);
            break;
        case Rule::V9:
            group("GroupBox_HeatingEmissionControl")->setVisible(view.emissionGroup);
            break;
        case Rule::V10:
            pSetLine("DBEdit_nEmissionFaktorHeating", view.heatingShare);
            break;
        case Rule::V11:
            pSetLine("AdvComboBox_eOperationMode", view.operationModeAndStorage);
            PageHelpers::pSetTabShown(pager, oTab("AdvOfficePage_Storage"), view.operationModeAndStorage);
            break;
        case Rule::V13:
            group("GroupBox_SolarGenerator")->setVisible(view.solarGroup);
            // Solar support the installation can no longer have is given up with the group.
            if (!view.solarGroup && installation->GetbAdditionalSolarHeating()) {
                installation->SetbAdditionalSolarHeating(false);
                m_binder->reload(findChild<QWidget *>(QStringLiteral("DBCheckBox_bSolarAvailable")));
            }
            pApply({Rule::V14});
            break;
        case Rule::V14: {
            const bool solar = installation->GetbAdditionalSolarHeating();
            pSetLine("DBCheckBox_bSolarCirculation", solar);
            pSetLine("AdvComboBox_eSolarType", solar);
            pSetLine("AdvCombobox_eSolarUsedFor", solar && view.solarUseWithSolar);
            break;
        }
        case Rule::V15: {
            const bool storage = installation->GetbStorageAvailable();
            for (const char *name : {"DBEdit_nStorageVolume", "DBCheckBox_bStorageInThermalShell", "DBCheckBox_bSerialOperation"})
                pSetLine(name, storage);
            break;
        }
        }
    }
}

#include "moc_TFrameQDGuiTechnicHelperGUHeatingDHW.cpp"
