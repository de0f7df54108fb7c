#include "TFrameCircu51CircuitDistributionAir.h"

#include "NameValueCodec.h"
#include "PageClassOf.h"
#include "PageHelpers.h"
#include "TQDCircuitDistribution.h"
#include "TechnicsPageHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace TechnicsPages;

namespace {

// The area of the air ducts: a size the distribution gives back, shown, not typed.
constexpr PageBinding kDuctArea{.control = "AdvEdit_nA_K_A", .property = "nA_K_A", .decimals = 1,
    .caption = "Luftkanalfläche (Oberfläche) außerhalb der thermischen Hülle", .unit = "[m²]"};

} // namespace

TFrameCircu51CircuitDistributionAir::TFrameCircu51CircuitDistributionAir(QWidget *parent, TKXBAObject *adapter)
    : TFrameCircu51CircuitDistribution(parent, adapter)
{
    auto *general = qobject_cast<QGridLayout *>(findChild<QGroupBox *>(QStringLiteral("GroupBox_DistributionGeneral"))->layout());
    QLineEdit *area = pAddLine(general, kDuctArea).edit();
    area->setAlignment(Qt::AlignRight);
    area->setEnabled(false);
    oGetList(Level::Distribution)->pWatchDetail(area);
}

void TFrameCircu51CircuitDistributionAir::pAddBindings(Level level, std::vector<PageBinding> &table) const
{
    TFrameCircu51CircuitDistribution::pAddBindings(level, table);
    if (level == Level::Distribution)
        table.push_back(kDuctArea);
}

void TFrameCircu51CircuitDistributionAir::pPrepare()
{
    TFrameCircu51CircuitDistribution::pPrepare();
    for (Level level : {Level::Pipe, Level::Pump})
        PageHelpers::pSetTabShown(oGetPager(), oGetTab(level), false);
}

void TFrameCircu51CircuitDistributionAir::pDefineGridColumns(QTableWidget *grid)
{
    TFrameCircu51CircuitDistribution::pDefineGridColumns(grid);
    if (!oGetBusinessObject())
        return;
    for (Level level : {Level::Distribution, Level::Pipe, Level::Pump})
        if (oGetGrid(level) == grid)
            oGetList(level)->pSetColumns({QStringLiteral("3"), QStringLiteral(" =25"), QStringLiteral("Bezeichnung=0"),
                                          QStringLiteral("Luftkanalfläche=120")});
}

void TFrameCircu51CircuitDistributionAir::pFillGridRow(QTableWidget *grid, int row, TKXObject *object)
{
    if (const auto *distribution = qobject_cast<TQDCircuitDistributionAir *>(object))
        PageHelpers::pSetGridCell(grid, row, 2, NameValueCodec::strFormatFixed(distribution->GetnA_K_A().raw(), 2));
}

void TFrameCircu51CircuitDistributionAir::pEnableDistribution(bool enabled)
{
    TFrameCircu51CircuitDistribution::pEnableDistribution(enabled);
    // Without a distribution the field keeps the last value shown but takes no input: whatever were typed
    // there would belong to no object.
    oControlOf<QWidget>(this, kDuctArea)->setEnabled(enabled);
}

// ---- adapter ---------------------------------------------------------------------------------------------

void TBACircu51AirDistribution::pInit()
{
    TBACircu51Distribution::pInit();
    SetPageClass(pageClassOf<TFrameCircu51CircuitDistributionAir>());
}

#include "moc_TFrameCircu51CircuitDistributionAir.cpp"
