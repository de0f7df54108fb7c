#include "TFrameCircu51CircuitDistributionCooling.h"

#include "ClassIdentity.h"
#include "ColdWaterPumpEditor.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TQDBuildingPart.h"
#include "TQDCircuit.h"
#include "TQDCircuitDistribution.h"
#include "TQDGenerationUnit.h"
#include "TechnicsPageHelpers.h"
#include "enums/KXEnumClassesCircuit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>

using namespace TechnicsPages;

namespace {

constexpr PageBinding kDuctArea{.control = "AdvEdit_nA_K_A", .property = "nA_K_A", .decimals = 2,
    .caption = "Luftkanalfläche außerhalb der thermischen Hülle", .unit = "[m²]"};
constexpr PageBinding kPipePlacement{.control = "AdvComboBox_enumPipePlacement", .property = "ePipePlacement",
    .caption = "Lage der Verteilung", .kind = FieldKind::List};
constexpr PageBinding kDistributionInMachine{.control = "CheckBox_bDistributionInMashine",
    .property = "bDistributionInMashine", .caption = "Verteilung energetisch bereits in der Maschine berücksichtigt",
    .kind = FieldKind::Box};
const PageBinding kDistributionRows[] = {kDuctArea, kPipePlacement, kDistributionInMachine};
// The zone around the distribution: the page keeps the list in step with the distribution itself, no binder.
constexpr PageBinding kAmbientZone{.control = "AdvComboBox_enumAmbientZone", .property = nullptr,
    .caption = "Auswahl Zone", .kind = FieldKind::List};

} // namespace

TFrameCircu51CircuitDistributionCooling::TFrameCircu51CircuitDistributionCooling(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitDistribution(parent, adapter)
{
    auto *general = qobject_cast<QGridLayout *>(findChild<QGroupBox *>(QStringLiteral("GroupBox_DistributionGeneral"))->layout());
    const FieldLine duct = pAddLine(general, kDuctArea);
    duct.edit()->setAlignment(Qt::AlignRight);
    m_ductLine = duct.widgets();
    const FieldLine placement = pAddLine(general, kPipePlacement);
    m_placementLine = placement.widgets();
    m_inMachine = pAddLine(general, kDistributionInMachine).box();
    // The zone around the distribution is kept in step with the distribution but not offered.
    const FieldLine zoneLine = pAddLine(general, kAmbientZone);
    m_zone = zoneLine.list();
    pSetLineVisible(zoneLine.widgets(), false);
    pSetLineVisible(m_ductLine, false);
    pSetLineVisible(m_placementLine, false);
    m_inMachine->setVisible(false);

    QWidget *pumps = oGetTab(Level::Pump);
    auto *pumpGeneral = qobject_cast<QGridLayout *>(findChild<QGroupBox *>(QStringLiteral("GroupBox_PumpGeneral"))->layout());
    m_pump = new ColdWaterPumpEditor(this, pumpGeneral, pumps, QStringLiteral("geregelte Pumpe"));
    static_cast<QVBoxLayout *>(pumps->layout())->addStretch();
    m_pump->pWatch(oGetList(Level::Pump));
    m_pump->pApply(nullptr);

    ListDetailController *distributions = oGetList(Level::Distribution);
    for (QWidget *control : {duct.control, placement.control, static_cast<QWidget *>(m_inMachine)})
        distributions->pWatchDetail(control);
}

void TFrameCircu51CircuitDistributionCooling::pAddBindings(Level level, std::vector<PageBinding> &table) const
{
    TFrameCircu51CircuitDistribution::pAddBindings(level, table);
    if (level == Level::Distribution) {
        table.insert(table.end(), std::begin(kDistributionRows), std::end(kDistributionRows));
    } else if (level == Level::Pump) {
        const std::span<const PageBinding> pump = ColdWaterPumpEditor::bindings();
        table.insert(table.end(), pump.begin(), pump.end());
    }
}

void TFrameCircu51CircuitDistributionCooling::pPrepare()
{
    TFrameCircu51CircuitDistribution::pPrepare();
    PageHelpers::pSetTabShown(oGetPager(), oGetTab(Level::Pipe), false);
    if (!oGetDistributions())
        return;
    const QObject *circuit = oCircuit();
    pSetLineVisible(m_ductLine, bIsExactlyA<TQDCircuitColdAir>(circuit));
    pSetLineVisible(m_placementLine, bIsExactlyA<TQDCircuitColdWaterAC>(circuit));

    const QScopedValueRollback quiet(bSuppressEvents, true);
    pFillObjectCombo(m_zone, oBuildingZones(oGetDistributions()));
}

void TFrameCircu51CircuitDistributionCooling::pDefineGridColumns(QTableWidget *grid)
{
    TFrameCircu51CircuitDistribution::pDefineGridColumns(grid);
    if (grid == oGetGrid(Level::Distribution))
        oGetList(Level::Distribution)->pSetColumns({QStringLiteral("2"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0")});
}

bool TFrameCircu51CircuitDistributionCooling::bMachineBoxApplies(const TKXObject *distribution) const
{
    const auto *node = qobject_cast<const TKXDBObject *>(distribution);
    while (node && !qobject_cast<const TQDBasicCircuit *>(node))
        node = node->oParent();
    const auto *circuit = qobject_cast<const TQDBasicCircuit *>(node);
    const TQDLinkedGUs *links = circuit ? circuit->oGetChildOfClass<TQDLinkedGUs>(false) : nullptr;
    const TQDLinkedGenerator *last = nullptr;
    for (TKXDBObject *child : links ? links->children() : QList<TKXDBObject *>())
        if (child->metaObject() == &TQDLinkedGenerator::staticMetaObject)
            last = static_cast<const TQDLinkedGenerator *>(child);
    const auto *unit = last ? qobject_cast<const TQDGUCooling *>(last->GetoLink()) : nullptr;
    return unit && int(unit->GeteCoolingSystem()) == 1;
}

void TFrameCircu51CircuitDistributionCooling::pShowDistribution(TKXObject *distribution)
{
    auto *placement = oControlOf<QComboBox>(this, kPipePlacement);
    if (placement->count() == 0 && distribution) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pFillEnumComboExcept(placement, distribution->findChild<TQDPipePlacement *>(QString(), Qt::FindDirectChildrenOnly), {});
    }
    TFrameCircu51CircuitDistribution::pShowDistribution(distribution);
    const QScopedValueRollback quiet(bSuppressEvents, true);
    const bool applies = bMachineBoxApplies(distribution);
    if (!applies)
        m_inMachine->setChecked(false);
    m_inMachine->setVisible(applies);

    const auto *cooling = qobject_cast<const TQDCircuitDistributionCooling *>(distribution);
    const QString zone = cooling ? cooling->GetaAmbientZone() : QString();
    int index = -1;
    for (int i = 0; !zone.isEmpty() && i < m_zone->count(); ++i)
        if (const auto *candidate = qobject_cast<const TKXDBObject *>(m_zone->itemData(i).value<QObject *>());
            candidate && candidate->GetaGUID() == zone)
            index = i;
    m_zone->setCurrentIndex(index);
}

void TFrameCircu51CircuitDistributionCooling::pShowPump(TKXObject *pump)
{
    m_pump->pFillCombos(pump);
    TFrameCircu51CircuitDistribution::pShowPump(pump);
    m_pump->pApply(pump);
}

void TFrameCircu51CircuitDistributionCooling::pOnWritten(Level level, QWidget *control)
{
    if (level == Level::Pump)
        m_pump->pOnWritten(oSelected(Level::Pump), control, oGetBinder(Level::Pump));
}

// ---- adapter ---------------------------------------------------------------------------------------------

void TBACircu51CircuitColdDistribution::pInit()
{
    TBACircu51Distribution::pInit();
    SetPageClass(pageClassOf<TFrameCircu51CircuitDistributionCooling>());
}

#include "moc_TFrameCircu51CircuitDistributionCooling.cpp"
