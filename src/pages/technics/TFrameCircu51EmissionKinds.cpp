#include "TFrameCircu51EmissionKinds.h"

#include "ClassRegistry.h"
#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "PageListTab.h"
#include "ProjectGuidIndex.h"
#include "TQDCircuit.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

using namespace TechnicsPages;

namespace {

enum Column { TargetColumn = 2, ShareColumn = 3 };

constexpr PageBinding kStandardFactor{.control = "CheckBox_bn_c_ce_aux", .property = "bn_c_ce_aux",
    .caption = "Standard Faktor Energiebedarf Übergabe", .kind = FieldKind::Box};
constexpr PageBinding kFactor{.control = "AdvEdit_n_c_ce_aux", .property = "n_c_ce_aux", .decimals = 2,
    .caption = "Faktor Energiebedarf Übergabe", .unit = "[-]"};
const PageBinding kCoolingRows[] = {kStandardFactor, kFactor};
// The efficiencies of the emission belong to other circuits' emissions: the cooling page keeps them hidden and
// binds them to nothing.
const PageBinding kCoolingEfficiencyRows[] = {
    {.control = "CheckBox_beta_h_ce", .property = nullptr, .caption = "Standard Nutzungsgrad Übergabe Wärme",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_neta_h_ce", .property = nullptr, .caption = "Nutzungsgrad Übergabe Wärme", .unit = "[-]"},
    {.control = "CheckBox_beta_c_ce", .property = nullptr, .caption = "Standard für Nutzungsgrad Übergabe Kälte",
        .kind = FieldKind::Box},
    {.control = "AdvEdit_neta_c_ce", .property = nullptr, .caption = "Nutzungsgrad Übergabe Kälte", .unit = "[-]"},
};

const StandardPair kCoolingPair[] = {{kStandardFactor.control, {kFactor.control}}};

} // namespace

// ---- cooling ---------------------------------------------------------------------------------------------

TFrameCircu51CircuitEmissionCooling::TFrameCircu51CircuitEmissionCooling(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitEmission(parent, adapter)
{
    if (auto *label = qobject_cast<QLabel *>(m_typeLine.value(0)))
        label->setText(QStringLiteral("Art System Sekundärluftventilatoren"));
    m_hint = new QLabel(QStringLiteral("Bitte eine Erzeugungseinheit zuweisen!"));
    m_hint->setObjectName(QStringLiteral("Label_GUHinweis"));
    m_hint->hide();
    oGetGeneralGrid()->addWidget(m_hint, 1, 2);

    QGroupBox *group = newGroup("GroupBox_Parameter", QStringLiteral("Kennwerte"));
    auto *grid = new QGridLayout(group);
    QWidget *factorBox = oAddFieldLine(grid, 0, kStandardFactor).control;
    QWidget *factor = oAddFieldLine(grid, 1, kFactor).control;
    // The efficiencies of the emission belong to other circuits' emissions: this page keeps them hidden.
    int row = 2;
    for (const PageBinding &efficiency : kCoolingEfficiencyRows)
        m_efficiencyLines << oAddFieldLine(grid, row++, efficiency).widgets();
    oGetFirstPageLayout()->addWidget(group);
    oGetFirstPageLayout()->addStretch();

    m_pairs = new StandardPairs(this, kCoolingPair);
    oGetList()->pWatchDetail(factorBox);
    oGetList()->pWatchDetail(factor);
    connect(oGetTypeCombo(), &QComboBox::activated, this, &TFrameCircu51CircuitEmissionCooling::pTypeChosen);
}

void TFrameCircu51CircuitEmissionCooling::pPrepare()
{
    TFrameCircu51CircuitEmission::pPrepare();
    pSetLineVisible(m_efficiencyLines, false);
}

void TFrameCircu51CircuitEmissionCooling::pAddKindBindings(std::vector<PageBinding> &table) const
{
    table.insert(table.end(), std::begin(kCoolingRows), std::end(kCoolingRows));
}

bool TFrameCircu51CircuitEmissionCooling::bIsKindEmission(const TQDCircuitEmission *emission) const
{
    return qobject_cast<const TQDCircuitEmissionCold *>(emission) != nullptr;
}

void TFrameCircu51CircuitEmissionCooling::pFillZoneList()
{
    pFillZones([](const TQDZone *zone) { return zone->bIsCooledByStaticSystems(); },
               QStringLiteral("Keine Zone durch statische Systeme gekühlt (Zone: Konditionierung)"));
}

void TFrameCircu51CircuitEmissionCooling::pFillTypeLists(TQDCircuitEmission *emission)
{
    auto *cold = qobject_cast<TQDCircuitEmissionCold *>(emission);
    m_system = cold ? cold->iGetCoolingSystem() : -1;
    QComboBox *type = oGetTypeCombo();
    m_hint->setVisible(m_system == -1);
    pSetLineVisible(m_typeLine, m_system != 2);
    if (m_system == -1)
        return;
    type->clear();
    m_texts.pCreate<TQDEmissionSystemColdWater, TQDEmissionSystemDirectEvaporation>(this, cold->oGetLanguage());
    if (m_system == 0)
        pFillComboFromEnum(type, m_texts.oGet<TQDEmissionSystemColdWater>());
    else if (m_system == 1)
        pFillComboFromEnum(type, m_texts.oGet<TQDEmissionSystemDirectEvaporation>());
    if (type->count() > 0)
        type->setCurrentIndex(0);
}

void TFrameCircu51CircuitEmissionCooling::pShowEmission(TQDCircuitEmission *emission)
{
    {
        // Each circuit's list follows its own unit's cooling system: the list is made anew for every
        // emission shown, never kept from another circuit's.
        const QScopedValueRollback quiet(bSuppressEvents, true);
        oGetTypeCombo()->clear();
    }
    TFrameCircu51CircuitEmission::pShowEmission(emission);
    auto *cold = qobject_cast<TQDCircuitEmissionCold *>(emission);
    if (cold) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        if (m_system == 0)
            pSelectOrdinal(oGetTypeCombo(), cold->GeteEmissionTypeColdWater());
        else if (m_system == 1)
            pSelectOrdinal(oGetTypeCombo(), cold->GeteEmissionDirectEvaporation());
    }
    m_pairs->apply();
}

void TFrameCircu51CircuitEmissionCooling::pTypeChosen()
{
    auto *cold = qobject_cast<TQDCircuitEmissionCold *>(oSelectedEmission());
    QComboBox *type = oGetTypeCombo();
    if (bSuppressEvents || !cold || type->currentIndex() < 0)
        return;
    const auto ordinal = qint16(type->currentData().toInt());
    if (m_system == 0) {
        // The kind chosen sets its cold water, also when it is chosen again after the circuit's temperatures
        // were typed over.
        const bool again = cold->GeteEmissionTypeColdWater() == ordinal;
        cold->SeteEmissionTypeColdWater(ordinal);
        if (again)
            cold->pApplyColdWaterKind();
    } else if (m_system == 1)
        cold->SeteEmissionDirectEvaporation(ordinal);
}

// ---- water for air handling ------------------------------------------------------------------------------

TFrameCircu51CircuitEmissionWaterForAC::TFrameCircu51CircuitEmissionWaterForAC(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitEmission(parent, adapter)
{
    pSetLineVisible(m_typeLine, false);
    pSetLineVisible(m_zoneLine, false);
    m_demandLabel = new QLabel(QStringLiteral("Bedarfsdeckung bei RLT"));
    m_demandLabel->setObjectName(QStringLiteral("Label_aDemand"));
    m_units = PageHelpers::newCombo("AdvComboBox_RLTs");
    oGetGeneralGrid()->addWidget(m_demandLabel, 4, 0);
    oGetGeneralGrid()->addWidget(m_units, 4, 1);
    oGetFirstPageLayout()->addStretch();
    oGetList()->pWatchDetail(m_units);
    connect(m_units, &QComboBox::activated, this, &TFrameCircu51CircuitEmissionWaterForAC::pWriteUnit);
    pOnFieldExit(m_units, [this] { pWriteUnit(); });
}

QStringList TFrameCircu51CircuitEmissionWaterForAC::columns() const
{
    return {QStringLiteral("4"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"), QStringLiteral("RLT=120"),
            QStringLiteral("Deckungsanteil=120")};
}

void TFrameCircu51CircuitEmissionWaterForAC::pPrepare()
{
    TFrameCircu51CircuitEmission::pPrepare();
    // Not named after the label: the captions applied by name would put one text on both kinds.
    m_demandLabel->setText(bCircuitIs("TQDCircuitHeatWaterChiller")
                               ? PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_DemandAtChiller"),
                                                         QStringLiteral("Bedarfsdeckung bei Kältemaschine"))
                               : PageHelpers::strCaption(oGetAdapter(), QStringLiteral("Text_DemandAtAirHandling"),
                                                         QStringLiteral("Bedarfsdeckung bei RLT")));
}

void TFrameCircu51CircuitEmissionWaterForAC::pFillTypeLists(TQDCircuitEmission *emission)
{
    QList<TKXObject *> offered;
    const char *unitClass = bCircuitIs("TQDCircuitHeatWaterChiller") ? "TQDGUCooling" : "TQDGUACS";
    if (ProjectGuidIndex *index = ProjectGuidIndex::of(emission)) {
        QList<TKXBusinessObject *> units;
        index->pGetGUs(units, unitClass);
        for (TKXBusinessObject *unit : units)
            offered.append(unit);
    }
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pFillObjectCombo(m_units, offered);
}

void TFrameCircu51CircuitEmissionWaterForAC::pShowEmission(TQDCircuitEmission *emission)
{
    TFrameCircu51CircuitEmission::pShowEmission(emission);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    auto *water = qobject_cast<TQDCircuitEmissionWaterForAC *>(emission);
    pSelectComboObject(m_units, water ? water->oGetGenerationUnitByGUID(water->GetaDemandACS()) : nullptr);
}

void TFrameCircu51CircuitEmissionWaterForAC::pEnableDetails(bool enabled)
{
    TFrameCircu51CircuitEmission::pEnableDetails(enabled);
    m_units->setEnabled(enabled);
}

void TFrameCircu51CircuitEmissionWaterForAC::pAfterAddRow(TQDCircuitEmission *emission)
{
    auto *water = qobject_cast<TQDCircuitEmissionWaterForAC *>(emission);
    if (!water || water->GetaDemandACS().isEmpty())
        return;
    const int row = oGetList()->iRowOf(water);
    if (TQDObject *unit = water->oGetGenerationUnitByGUID(water->GetaDemandACS()))
        PageHelpers::pSetGridCell(oGetGrid(), row, TargetColumn, unit->GetaName());
    PageHelpers::pSetGridCell(oGetGrid(), row, ShareColumn, NameValueCodec::strFormatFixed(water->GetnContribution().raw(), 2));
}

void TFrameCircu51CircuitEmissionWaterForAC::pWriteUnit()
{
    auto *water = qobject_cast<TQDCircuitEmissionWaterForAC *>(oSelectedEmission());
    if (bSuppressEvents || !water)
        return;
    auto *unit = qobject_cast<TKXBusinessObject *>(oComboObject(m_units));
    water->SetaDemandACS(unit ? unit->GetaGUID() : QString());
}

// ---- warm air and cold air -------------------------------------------------------------------------------

TFrameCircu51CircuitEmissionAir::TFrameCircu51CircuitEmissionAir(QWidget *parent, TKXBAObject *adapter, const Fields &fields)
    : TFrameCircu51CircuitEmission(parent, adapter), m_fields(fields)
{
    pSetLineVisible(m_typeLine, false);
    QGroupBox *group = newGroup("GroupBox_Parameter", QStringLiteral("Kennwerte"));
    auto *grid = new QGridLayout(group);
    m_box = oAddFieldLine(grid, 0, fields.box).box();
    m_edit = oAddFieldLine(grid, 1, fields.edit).edit();
    m_box->setEnabled(false);
    m_edit->setEnabled(false);
    oGetFirstPageLayout()->addWidget(group);
    oGetFirstPageLayout()->addStretch();
    oGetList()->pWatchDetail(m_box);
    oGetList()->pWatchDetail(m_edit);
    connect(m_box, &QCheckBox::clicked, this, [this] {
        if (!bSuppressEvents)
            m_edit->setEnabled(!m_box->isChecked());
    });
}

void TFrameCircu51CircuitEmissionAir::pAddKindBindings(std::vector<PageBinding> &table) const
{
    table.insert(table.end(), {m_fields.box, m_fields.edit});
}

bool TFrameCircu51CircuitEmissionAir::bIsKindEmission(const TQDCircuitEmission *emission) const
{
    return emission && emission->metaObject()->inherits(m_fields.emissionClass);
}

void TFrameCircu51CircuitEmissionAir::pFillZoneList()
{
    pFillZones(m_fields.zoneOffered, QString::fromUtf8(m_fields.noZone));
}

void TFrameCircu51CircuitEmissionAir::pShowEmission(TQDCircuitEmission *emission)
{
    TFrameCircu51CircuitEmission::pShowEmission(emission);
    const bool shown = bIsKindEmission(emission);
    m_box->setEnabled(shown);
    m_edit->setEnabled(shown && !m_box->isChecked());
}

TFrameCircu51CircuitEmissionHeatAir::TFrameCircu51CircuitEmissionHeatAir(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitEmissionAir(parent, adapter,
                                      {{.control = "CheckBox_beta_vh_ce", .property = "beta_vh_ce",
                                        .caption = "Standard Nutzungsgrad Übergabe Wärme", .kind = FieldKind::Box},
                                       {.control = "AdvEdit_neta_vh_ce", .property = "neta_vh_ce", .decimals = 2,
                                        .caption = "Nutzungsgrad Übergabe Wärme an den Raum ", .unit = "[-]"},
                                       &TQDCircuitEmissionHeatAir::staticMetaObject,
                                       [](const TQDZone *zone) { return zone->bIsHeatedByAir(); },
                                       "Keine Zone durch RLT-Systeme beheizt (Zone: Konditionierung)"})
{
}

TFrameCircu51CircuitEmissionColdAir::TFrameCircu51CircuitEmissionColdAir(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitEmissionAir(parent, adapter,
                                      {{.control = "CheckBox_beta_vc_ce", .property = "beta_vc_ce",
                                        .caption = "Standard Nutzungsgrad Übergabe Kälte", .kind = FieldKind::Box},
                                       {.control = "AdvEdit_neta_vc_ce", .property = "neta_vc_ce", .decimals = 2,
                                        .caption = "Nutzungsgrad Übergabe Kälte an den Raum ", .unit = "[-]"},
                                       &TQDCircuitEmissionColdAir::staticMetaObject,
                                       [](const TQDZone *zone) { return zone->bIsCooledByAir(); },
                                       "Keine Zone durch RLT-Systeme gekühlt (Zone: Konditionierung)"})
{
}

// ---- adapters --------------------------------------------------------------------------------------------

TBACircu51CircuitEmissionCooling::TBACircu51CircuitEmissionCooling(QObject *owner) : EmissionAdapterOf(owner) {}
TBACircu51CircuitEmissionWaterAC::TBACircu51CircuitEmissionWaterAC(QObject *owner) : EmissionAdapterOf(owner) {}
TBACircu51CircuitEmissionHeatAir::TBACircu51CircuitEmissionHeatAir(QObject *owner) : EmissionAdapterOf(owner) {}
TBACircu51CircuitEmissionColdAir::TBACircu51CircuitEmissionColdAir(QObject *owner) : EmissionAdapterOf(owner) {}

#include "moc_TFrameCircu51EmissionKinds.cpp"
