#include "TFrameCircu51CircuitEmissionHeating.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "TQDCircuitEmission.h"
#include "TQDZone.h"
#include "TechnicsPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace TechnicsPages;

namespace {

const char ParameterTab[] = "AdvOfficePage_Parameter";
const char HallTab[] = "AdvOfficePage_HallHeating";

// The emission types offered, in this order; the others are no choice for a heating circuit.
const QList<int> kOfferedTypes = {0, 1, 7, 2, 3, 4};

// The type, shown in the general group the emission page makes.
constexpr PageBinding kEmissionType{.control = "AdvComboBox_enumEmissionType", .property = "eEmissionType",
    .caption = "Art der Wärmeübergabe (Typ)", .kind = FieldKind::List};

// "Kennwerte" of the room systems: "Allgemein".
constexpr PageBinding kPosition{.control = "AdvComboBox_enumPosition", .property = "ePositionCircuit",
    .caption = "Heizkreisanordnung", .kind = FieldKind::List};
constexpr PageBinding kElectricType{.control = "AdvComboBox_enumElectricType", .property = "eElectricType",
    .caption = "Art der Elektroheizung", .kind = FieldKind::List};
constexpr PageBinding kMediumType{.control = "AdvComboBox_enumMediumType", .property = "eMediumType",
    .caption = "Wärmeträgermedium", .kind = FieldKind::List};
constexpr PageBinding kConstructionSystem{.control = "AdvComboBox_enumConstructionSystem",
    .property = "eConstructionSystem", .caption = "System Flächenheizung", .kind = FieldKind::List};
constexpr PageBinding kInsulationLevel{.control = "AdvComboBox_enumInsulationLevel", .property = "eInsulationLevel",
    .caption = "Art Dämmung", .kind = FieldKind::List};
constexpr PageBinding kHeaterType{.control = "AdvComboBox_enumHeaterType", .property = "eHeaterType",
    .caption = "Art der Luftheizung", .kind = FieldKind::List};
const PageBinding kParameterGeneralRows[] = {kPosition,           kElectricType,    kMediumType,
                                             kConstructionSystem, kInsulationLevel, kHeaterType};

// "Regelung". The control type is the page's own: which property it writes follows the type.
constexpr PageBinding kControlType{.control = "AdvComboBox_enumControlType", .property = nullptr,
    .caption = "Art der Regelung", .kind = FieldKind::List};
constexpr PageBinding kNumControls{.control = "AdvEdit_iNumControls", .property = "iNumControls", .decimals = -1,
    .when = WriteOn::Change, .caption = "Anzahl Antriebe elektronische Regelung"};
constexpr PageBinding kActuatorType{.control = "AdvComboBox_enumactuatorType", .property = "eActuatorType",
    .caption = "Art Stellantrieb elektronische Regelung", .kind = FieldKind::List};
constexpr PageBinding kStandardControlPower{.control = "CheckBox_bP_C", .property = "bP_C",
    .caption = "Standard Leistung Regelung", .kind = FieldKind::Box};
constexpr PageBinding kControlPower{.control = "AdvEdit_np_c", .property = "nP_C", .decimals = 0,
    .caption = "elektrische Nennleistungsaufnahme Regelung", .unit = "[W]"};
constexpr PageBinding kNumFans{.control = "AdvEdit_iNumFans", .property = "iNumFans", .decimals = -1,
    .when = WriteOn::Change, .caption = "Anzahl Ventilatoren/ Gebläse"};
constexpr PageBinding kHeaterPower{.control = "AdvEdit_nqdot_lh", .property = "nQdot_LH", .decimals = 0,
    .caption = "elektrische Nennleistungsaufn. Lufterhitzer", .unit = "[kW]"};
constexpr PageBinding kStandardFanPower{.control = "CheckBox_bP_V", .property = "bP_V",
    .caption = "Standard Leistung Ventilator/Gebl.", .kind = FieldKind::Box};
constexpr PageBinding kFanPower{.control = "AdvEdit_np_v", .property = "nP_V", .decimals = 0,
    .caption = "elektrische Nennleistungsaufn.Ventilator/Gebläse", .unit = "[W]"};
constexpr PageBinding kNumPumps{.control = "AdvEdit_iNumpumps", .property = "iNumPumps", .decimals = -1,
    .when = WriteOn::Change, .caption = "Anzahl zusätzlicher Pumpen"};
constexpr PageBinding kStandardPumpPower{.control = "CheckBox_bP_P", .property = "bP_P",
    .caption = "Standard Leistung zus. Pumpen", .kind = FieldKind::Box};
constexpr PageBinding kPumpPower{.control = "AdvEdit_np_p", .property = "nP_P", .decimals = 0,
    .caption = "elektrische Nennleistungsaufnahme zus. Pumpen", .unit = "[W]"};
constexpr PageBinding kControlVariable{.control = "AdvComboBox_enumControlVariable", .property = "eControlVariable",
    .caption = "Regelgröße", .kind = FieldKind::List};
constexpr PageBinding kControlPerformance{.control = "AdvComboBox_enumControlPerformance", .property = "ePerformance",
    .caption = "Regelgüte", .kind = FieldKind::List};
const PageBinding kControlRows[] = {kControlType,      kNumControls,  kActuatorType,      kStandardControlPower,
                                    kControlPower,     kNumFans,      kHeaterPower,       kStandardFanPower,
                                    kFanPower,         kNumPumps,     kStandardPumpPower, kPumpPower,
                                    kControlVariable,  kControlPerformance};

// "Kennwerte" of the hall heating: "Allgemein". The control type is the page's own.
constexpr PageBinding kHallEmissionType{.control = "AdvComboBox_enumHallEmissionType", .property = "eHallEmissionType",
    .caption = "Art der Hallenheizung", .kind = FieldKind::List};
constexpr PageBinding kHeatingDirect{.control = "CheckBox_bHeatingDirect", .property = "bHeatingDirect",
    .caption = "direktes System", .kind = FieldKind::Box};
constexpr PageBinding kPowerLess50kW{.control = "CheckBox_bPowerless50kw", .property = "bPowerLess50kW",
    .caption = "Leistung bis 50 kW", .kind = FieldKind::Box};
// A hall heating shows its zone's room height until one is typed.
constexpr PageBinding kRoomHeight{.control = "AdvEdit_nRoomHeight", .property = "nHallRoomHeight", .decimals = 2,
    .caption = "Raumhöhe", .unit = "[m]"};
constexpr PageBinding kHallControlType{.control = "AdvComboBox_eControlTypeHallHeating", .property = nullptr,
    .caption = "Art der Regelung", .kind = FieldKind::List};
constexpr PageBinding kPositionAirOutlet{.control = "AdvComboBox_enumPositionAirOutlet",
    .property = "ePositionAirOutlet", .caption = "Anordnung Luftauslass", .kind = FieldKind::List};
constexpr PageBinding kAirDistribution{.control = "AdvComboBox_enumAirDistribution", .property = "eAirDistributionType",
    .caption = "Art der Luftverteilung", .kind = FieldKind::List};
constexpr PageBinding kBurnerType{.control = "AdvComboBox_enumBurnerType", .property = "eBurnerType",
    .caption = "Art des Brenners", .kind = FieldKind::List};
constexpr PageBinding kIndirectAirType{.control = "AdvComboBox_enumIndirectAirType", .property = "eIndirectAirType",
    .caption = "Art des indirekten Systems", .kind = FieldKind::List};
constexpr PageBinding kRadiantType{.control = "AdvComboBox_enumRadiantType", .property = "eRadiantType",
    .caption = "Art des Wärmestrahlers", .kind = FieldKind::List};
constexpr PageBinding kNumUnits{.control = "AdvEdit_iNumUnit", .property = "iNumUnits", .caption = "Anzahl Geräte",
    .unit = "[-]"};
constexpr PageBinding kFloorHeatingType{.control = "AdvComboBox_enumFloorHeatingType", .property = "eFloorHeatingType",
    .caption = "Art der Fußbodenheizung", .kind = FieldKind::List};
const PageBinding kHallGeneralRows[] = {kHallEmissionType, kHeatingDirect,     kPowerLess50kW, kRoomHeight,
                                        kHallControlType,  kPositionAirOutlet, kAirDistribution, kBurnerType,
                                        kIndirectAirType,  kRadiantType,       kNumUnits,      kFloorHeatingType};

// "Randbedingungen" of the hall heating.
constexpr PageBinding kStandardGenerationAux{.control = "CheckBox_bP_h_aux", .property = "bP_h_aux",
    .caption = "Standard Nennleistungsaufnahme", .kind = FieldKind::Box};
constexpr PageBinding kGenerationAux{.control = "AdvEdit_np_h_aux", .property = "nP_h_aux", .decimals = 2,
    .caption = "Nennleistungsaufnahme des Geräts Erzeugung", .unit = "[W]"};
constexpr PageBinding kStandardEmissionAux{.control = "CheckBox_bP_h_ce_aux", .property = "bP_h_ce_aux",
    .caption = "Standard Nennleistungsaufnahme", .kind = FieldKind::Box};
constexpr PageBinding kEmissionAux{.control = "AdvEdit_np_h_ce_aux", .property = "nP_h_ce_aux", .decimals = 2,
    .caption = "Nennleistungsaufnahme des Geräts Übergabe", .unit = "[W]"};
const PageBinding kHallBoundRows[] = {kStandardGenerationAux, kGenerationAux, kStandardEmissionAux, kEmissionAux};

// The kind's table, in the order it loads the fields.
const PageBinding kKindRows[] = {
    kEmissionType,      kPosition,          kElectricType,     kMediumType,        kConstructionSystem,
    kInsulationLevel,   kHeaterType,        kNumControls,      kActuatorType,      kStandardControlPower,
    kControlPower,      kNumFans,           kHeaterPower,      kStandardFanPower,  kFanPower,
    kNumPumps,          kStandardPumpPower, kPumpPower,        kControlVariable,   kControlPerformance,
    kHallEmissionType,  kHeatingDirect,     kPowerLess50kW,    kRoomHeight,        kPositionAirOutlet,
    kAirDistribution,   kBurnerType,        kIndirectAirType,  kRadiantType,       kNumUnits,
    kFloorHeatingType,  kStandardGenerationAux, kGenerationAux, kStandardEmissionAux, kEmissionAux,
};

// The lists of the room systems' "Allgemein" group and of the control group that only some types show.
const PageBinding kTypeLists[] = {kPosition,    kMediumType, kConstructionSystem, kInsulationLevel,
                                  kElectricType, kHeaterType, kControlVariable,    kControlPerformance};

struct TypeLists
{
    int type;
    std::initializer_list<PageBinding> shown;
};
const TypeLists kShownByType[] = {
    {0, {kPosition}},
    {1, {kMediumType, kConstructionSystem, kInsulationLevel}},
    {2, {kPosition, kElectricType}},
    {3, {kHeaterType, kControlVariable, kControlPerformance}},
};

const StandardPair kHallPairs[] = {
    {kStandardGenerationAux.control, {kGenerationAux.control}},
    {kStandardEmissionAux.control, {kEmissionAux.control}},
};

template <class T> void fillAll(QComboBox *combo, QObject *page, OwnedEnumerations &texts, KXEnumTextSource *language)
{
    texts.pCreate<T>(page, language);
    PageHelpers::pFillComboFromEnum(combo, texts.oGet<T>());
}

} // namespace

TFrameCircu51CircuitEmissionHeating::TFrameCircu51CircuitEmissionHeating(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitEmission(parent, adapter)
{
    if (auto *label = qobject_cast<QLabel *>(m_typeLine.value(0)))
        label->setText(QStringLiteral("Art der Wärmeübergabe (Typ)"));
    oGetFirstPageLayout()->addStretch();

    m_parameterTab = new QWidget;
    m_parameterTab->setObjectName(QLatin1String(ParameterTab));
    oGetPager()->addTab(m_parameterTab, QStringLiteral("Kennwerte"));
    buildParameterTab(m_parameterTab);
    m_hallTab = new QWidget;
    m_hallTab->setObjectName(QLatin1String(HallTab));
    oGetPager()->addTab(m_hallTab, QStringLiteral("Kennwerte"));
    buildHallTab(m_hallTab);

    // Every field of the two tabs opens "Speichern" when changed and closes it when left.
    for (QWidget *tab : {m_parameterTab, m_hallTab})
        for (QWidget *control : tab->findChildren<QWidget *>())
            if (qobject_cast<QComboBox *>(control) || qobject_cast<QLineEdit *>(control)
                || qobject_cast<QCheckBox *>(control))
                if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                    oGetList()->pWatchDetail(control);
    m_hallPairs = new StandardPairs(this, kHallPairs);
    connect(m_controlType, &QComboBox::activated, this, &TFrameCircu51CircuitEmissionHeating::pControlTypeChosen);
    connect(m_hallControlType, &QComboBox::activated, this, [this] {
        TQDCircuitEmissionHeating *heating = oHeating();
        if (!bSuppressEvents && heating && m_hallControlType->currentIndex() >= 0)
            heating->SeteControlTypeHall(qint16(m_hallControlType->currentData().toInt()));
    });
    // A click on a box of the control group opens or closes its power at once; the binder writes it.
    for (const PageBinding &box : {kStandardControlPower, kStandardFanPower, kStandardPumpPower})
        connect(oControlOf<QCheckBox>(this, box), &QCheckBox::clicked, this, [this, box](bool ticked) {
            if (bSuppressEvents)
                return;
            if (box == kStandardControlPower) {
                widget(kControlPower)->setEnabled(!ticked);
                widget(kActuatorType)->setEnabled(ticked);
            } else if (box == kStandardFanPower) {
                widget(kFanPower)->setEnabled(!ticked);
            } else {
                widget(kPumpPower)->setEnabled(!ticked);
                widget(kHeaterPower)->setEnabled(ticked);
            }
        });
}

void TFrameCircu51CircuitEmissionHeating::buildParameterTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    QGridLayout *grid = nullptr;
    layout->addWidget(newGroup("GroupBox_ParameterGeneral", QStringLiteral("Allgemein"), grid));
    int row = 0;
    for (const PageBinding &list : kParameterGeneralRows)
        oAddFieldLine(grid, row++, list);

    layout->addWidget(newGroup("GroupBox_Control", QStringLiteral("Regelung"), grid));
    row = 0;
    for (const PageBinding &control : kControlRows)
        oAddFieldLine(grid, row++, control);
    m_controlType = oControlOf<QComboBox>(tab, kControlType);
    layout->addStretch();
}

void TFrameCircu51CircuitEmissionHeating::buildHallTab(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    QGridLayout *grid = nullptr;
    layout->addWidget(newGroup("GroupBox_HallGeneral", QStringLiteral("Allgemein"), grid));
    int row = 0;
    for (const PageBinding &field : kHallGeneralRows)
        oAddFieldLine(grid, row++, field);
    m_hallControlType = oControlOf<QComboBox>(tab, kHallControlType);

    layout->addWidget(newGroup("GroupBox_HallBounds", QStringLiteral("Randbedingungen"), grid));
    row = 0;
    for (const PageBinding &field : kHallBoundRows)
        oAddFieldLine(grid, row++, field);
    layout->addStretch();
}

QWidget *TFrameCircu51CircuitEmissionHeating::widget(const PageBinding &row) const
{
    return oControlOf<QWidget>(this, row);
}

QList<QWidget *> TFrameCircu51CircuitEmissionHeating::line(const PageBinding &row) const
{
    QList<QWidget *> found;
    const QString name = QLatin1String(row.control);
    for (const QString &part : {QStringLiteral("Label_") + name, name, QStringLiteral("Unit_") + name})
        if (auto *w = findChild<QWidget *>(part))
            found << w;
    return found;
}

void TFrameCircu51CircuitEmissionHeating::pAddKindBindings(std::vector<PageBinding> &table) const
{
    table.insert(table.end(), std::begin(kKindRows), std::end(kKindRows));
}

bool TFrameCircu51CircuitEmissionHeating::bIsKindEmission(const TQDCircuitEmission *emission) const
{
    return qobject_cast<const TQDCircuitEmissionHeating *>(emission) != nullptr;
}

TQDCircuitEmissionHeating *TFrameCircu51CircuitEmissionHeating::oHeating() const
{
    return qobject_cast<TQDCircuitEmissionHeating *>(oSelectedEmission());
}

void TFrameCircu51CircuitEmissionHeating::pPrepare()
{
    TFrameCircu51CircuitEmission::pPrepare();
    PageHelpers::pSetTabShown(oGetPager(), m_parameterTab, false);
    PageHelpers::pSetTabShown(oGetPager(), m_hallTab, false);
    oGetPager()->setCurrentIndex(0);
    // Hot-water emissions have the general fields only.
    pSetLineVisible(m_typeLine, !bCircuitIs("TQDCircuitDHW"));
}

void TFrameCircu51CircuitEmissionHeating::pFillZoneList()
{
    if (bCircuitIs("TQDCircuitDHW"))
        pFillZones([](const TQDZone *zone) { return zone->bHasDHWDemand(); },
                   QStringLiteral("Keine Zone mit Trinkwarmwasserbedarf"), QStringLiteral("Text_NoZoneDHW"));
    else
        pFillZones([](const TQDZone *zone) { return zone->bIsHeatedByStaticSystems(); },
                   QStringLiteral("Keine Zone durch statische Systeme beheizt (Zone: Konditionierung)"));
}

void TFrameCircu51CircuitEmissionHeating::pFillTypeLists(TQDCircuitEmission *emission)
{
    auto *heating = qobject_cast<TQDCircuitEmissionHeating *>(emission);
    if (!heating)
        return;
    pFillEnumCombo(oGetTypeCombo(), heating->GetoEmissionType(), kOfferedTypes);
    KXEnumTextSource *language = heating->oGetLanguage();
    fillAll<TQDPositionCircuit>(oControlOf<QComboBox>(this, kPosition), this, m_texts, language);
    fillAll<TQDEmissionElectricType>(oControlOf<QComboBox>(this, kElectricType), this, m_texts, language);
    fillAll<TQDMediumType>(oControlOf<QComboBox>(this, kMediumType), this, m_texts, language);
    fillAll<TQDConstructionSystem>(oControlOf<QComboBox>(this, kConstructionSystem), this, m_texts, language);
    fillAll<TQDInsulationLevel>(oControlOf<QComboBox>(this, kInsulationLevel), this, m_texts, language);
    fillAll<TQDHeaterType>(oControlOf<QComboBox>(this, kHeaterType), this, m_texts, language);
    fillAll<TQDActuatorType>(oControlOf<QComboBox>(this, kActuatorType), this, m_texts, language);
    fillAll<TQDControlVariable>(oControlOf<QComboBox>(this, kControlVariable), this, m_texts, language);
    fillAll<TQDEmissionPerformance>(oControlOf<QComboBox>(this, kControlPerformance), this, m_texts, language);
    fillAll<TQDHallEmissionType>(oControlOf<QComboBox>(this, kHallEmissionType), this, m_texts, language);
    fillAll<TQDPositionAirOutlet>(oControlOf<QComboBox>(this, kPositionAirOutlet), this, m_texts, language);
    fillAll<TQDAirDistributionType>(oControlOf<QComboBox>(this, kAirDistribution), this, m_texts, language);
    fillAll<TQDBurnerType>(oControlOf<QComboBox>(this, kBurnerType), this, m_texts, language);
    fillAll<TQDIndirectAirType>(oControlOf<QComboBox>(this, kIndirectAirType), this, m_texts, language);
    fillAll<TQDRadiantType>(oControlOf<QComboBox>(this, kRadiantType), this, m_texts, language);
    fillAll<TQDFloorHeatingType>(oControlOf<QComboBox>(this, kFloorHeatingType), this, m_texts, language);
}

void TFrameCircu51CircuitEmissionHeating::pShowEmission(TQDCircuitEmission *emission)
{
    TFrameCircu51CircuitEmission::pShowEmission(emission);
    if (!oHeating()) {
        PageHelpers::pSetTabShown(oGetPager(), m_parameterTab, false);
        PageHelpers::pSetTabShown(oGetPager(), m_hallTab, false);
        return;
    }
    m_hallPairs->apply();
    // The stored type is applied, never written: a type the list does not offer stays as stored until the
    // user chooses one.
    pApplyType();
}

void TFrameCircu51CircuitEmissionHeating::pApplyType()
{
    pShowTypeTab();
    pFillControlTypes();
}

void TFrameCircu51CircuitEmissionHeating::pShowTypeTab()
{
    TQDCircuitEmissionHeating *heating = oHeating();
    if (!heating)
        return;
    setUpdatesEnabled(false);
    const int type = heating->GeteEmissionType();
    if (type == 4)
        pApplyHallRule();
    else if (type != 7)
        pApplyParameterRules();
    PageHelpers::pSetTabShown(oGetPager(), m_hallTab, type == 4);
    PageHelpers::pSetTabShown(oGetPager(), m_parameterTab, type != 4 && type != 7);
    setUpdatesEnabled(true);
}

void TFrameCircu51CircuitEmissionHeating::pApplyParameterRules()
{
    TQDCircuitEmissionHeating *heating = oHeating();
    if (!heating)
        return;
    for (const PageBinding &list : kTypeLists)
        pSetLineVisible(line(list), false);
    for (const TypeLists &lists : kShownByType)
        if (lists.type == heating->GeteEmissionType())
            for (const PageBinding &list : lists.shown)
                pSetLineVisible(line(list), true);
    pApplyCountRules();
}

void TFrameCircu51CircuitEmissionHeating::pApplyCountRules()
{
    TQDCircuitEmissionHeating *heating = oHeating();
    if (!heating)
        return;
    auto ticked = [this](const PageBinding &box) { return oControlOf<QCheckBox>(this, box)->isChecked(); };

    const bool controls = heating->GetiNumControls() != 0;
    pSetLineEnabled(line(kControlPower), controls);
    findChild<QWidget *>(QStringLiteral("Label_") + QLatin1String(kActuatorType.control))->setEnabled(controls);
    widget(kStandardControlPower)->setEnabled(controls);
    widget(kControlPower)->setEnabled(controls && !ticked(kStandardControlPower));
    widget(kActuatorType)->setEnabled(controls && ticked(kStandardControlPower));

    const bool fans = heating->GetiNumFans() != 0;
    pSetLineEnabled(line(kFanPower), fans);
    widget(kStandardFanPower)->setEnabled(fans);
    widget(kFanPower)->setEnabled(fans && !ticked(kStandardFanPower));

    const bool pumps = heating->GetiNumPumps() != 0;
    pSetLineEnabled(line(kPumpPower), pumps);
    pSetLineEnabled(line(kHeaterPower), pumps);
    widget(kStandardPumpPower)->setEnabled(pumps);
    widget(kPumpPower)->setEnabled(pumps && !ticked(kStandardPumpPower));
}

void TFrameCircu51CircuitEmissionHeating::pApplyHallRule()
{
    TQDCircuitEmissionHeating *heating = oHeating();
    if (!heating)
        return;
    pSetLineVisible(line(kAirDistribution), heating->bIsHallEmissionType0());
    pSetLineVisible(line(kPositionAirOutlet), heating->bIsHallEmissionType0());
    pSetLineVisible(line(kBurnerType), heating->bIsHallType0Direct());
    pSetLineVisible(line(kIndirectAirType), heating->bIsHallType0Indirect());
    pSetLineVisible(line(kRadiantType), heating->bIsHallEmissionType1());
    pSetLineVisible(line(kNumUnits), heating->bIsHallRadiant1or2());
    widget(kPowerLess50kW)->setVisible(heating->bIsHallRadiant1());
    pSetLineVisible(line(kFloorHeatingType), heating->bIsHallEmissionType2());
}

const char *TFrameCircu51CircuitEmissionHeating::strControlProperty(const TQDCircuitEmissionHeating *heating) const
{
    switch (heating->GeteEmissionType()) {
    case 0:
        return "eControlTypeRadiator";
    case 1:
        return heating->GeteMediumType() == 0   ? "eControlTypePanelWater"
               : heating->GeteMediumType() == 1 ? "eControlTypePanelElectric"
                                                : nullptr;
    case 2:
        return heating->GeteElectricType() == 0   ? "eControlTypeElectricDirect"
               : heating->GeteElectricType() == 1 ? "eControlTypeElectricStorage"
                                                  : nullptr;
    default:
        return nullptr;
    }
}

void TFrameCircu51CircuitEmissionHeating::pFillControlTypes()
{
    TQDCircuitEmissionHeating *heating = oHeating();
    if (!heating)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_controlType->clear();
    const QList<QWidget *> controlLine = line(kControlType);
    pSetLineVisible(controlLine, true);
    const int type = heating->GeteEmissionType();
    const TKXEnumObject *texts = nullptr;
    if (type == 0)
        texts = heating->GetoControlTypeRadiator();
    else if (type == 1)
        texts = heating->GeteMediumType() == 0   ? static_cast<const TKXEnumObject *>(heating->GetoControlTypePanelWater())
                : heating->GeteMediumType() == 1 ? heating->GetoControlTypePanelElectric()
                                                 : nullptr;
    else if (type == 2)
        texts = heating->GeteElectricType() == 0   ? static_cast<const TKXEnumObject *>(heating->GetoControlTypeElectricDirect())
                : heating->GeteElectricType() == 1 ? heating->GetoControlTypeElectricStorage()
                                                   : nullptr;
    else if (type == 3)
        pSetLineVisible(controlLine, false);
    else if (type == 4) {
        pFillComboFromEnum(m_hallControlType, heating->GetoControlTypeHall());
        pSelectOrdinal(m_hallControlType, heating->GeteControlTypeHall());
    }
    if (texts) {
        pFillComboFromEnum(m_controlType, texts);
        if (const char *property = strControlProperty(heating))
            pSelectOrdinal(m_controlType, heating->property(property).toInt());
    }
    if (m_controlType->count() > 0 && m_controlType->currentIndex() < 0)
        m_controlType->setCurrentIndex(0);
}

void TFrameCircu51CircuitEmissionHeating::pControlTypeChosen()
{
    TQDCircuitEmissionHeating *heating = oHeating();
    if (bSuppressEvents || !heating || m_controlType->currentIndex() < 0)
        return;
    if (const char *property = strControlProperty(heating))
        heating->setProperty(property, QVariant::fromValue(qint16(m_controlType->currentData().toInt())));
}

void TFrameCircu51CircuitEmissionHeating::pKindWritten(QWidget *control)
{
    const PageBinding *row = oGetKindBinder()->rowOf(control);
    const auto is = [row](std::initializer_list<PageBinding> rows) {
        return row && std::find(rows.begin(), rows.end(), *row) != rows.end();
    };
    if (is({kEmissionType})) {
        pApplyType();
    } else if (is({kMediumType, kHeaterType})) {
        pFillControlTypes();
    } else if (is({kElectricType})) {
        pFillControlTypes();
        pSetEditing(false);
    } else if (is({kNumControls, kNumFans, kNumPumps})) {
        pApplyCountRules();
    } else if (is({kHallEmissionType, kRadiantType, kHeatingDirect, kPowerLess50kW, kBurnerType})) {
        pApplyHallRule();
    }
}

void TFrameCircu51CircuitEmissionHeating::pZoneWritten()
{
    // A hall heating without a typed height counts its zone's: the field shows the new zone's at once (it
    // showed the height of no zone, 0,00, until the page was opened anew).
    const QScopedValueRollback quiet(bSuppressEvents, true);
    oGetKindBinder()->reload(widget(kRoomHeight));
}

TBACircu51CircuitEmissionHeat::TBACircu51CircuitEmissionHeat(QObject *owner) : EmissionAdapterOf(owner) {}

#include "moc_TFrameCircu51CircuitEmissionHeating.cpp"
