#include "TBAEconomicEfficiency.h"

#include "PageBinder.h"
#include "PageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using PageHelpers::named;
using PageHelpers::pAddLine;

const PageBinding kBindings[] = {
    {"AdvEdit_nCostDevelopment", "nCostDevelopment", 2},
    {"AdvEdit_nGrossWagesDevelopment", "nGrossWagesDevelopment", 2},
    {"AdvEdit_nCapitalInterest", "nCapitalInterest", 2},
    {"CheckBox_bPureEnergy", "bPureEnergy"},
};

} // namespace

TBAEconomicEfficiency::TBAEconomicEfficiency(QObject *owner) : PageAdapterOf(owner) {}

TFrameQDGuiEconomicEfficiency::TFrameQDGuiEconomicEfficiency(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter), m_binder(new PageBinder(this, &bSuppressEvents))
{
    pOpenInParent(parent, "FrameQDGuiEconomicEfficiency");
    oGetPager()->setTabText(0, QStringLiteral("Wirtschaftlichkeit"));
    QWidget *content = oGetFirstTabContent();
    auto *layout = new QVBoxLayout(content);
    auto *group = new QGroupBox(QStringLiteral("Allgemein"), content);
    group->setObjectName(QStringLiteral("AdvGroupBox_General"));
    layout->addWidget(group);
    auto *grid = new QGridLayout(group);
    pAddLine(grid, QStringLiteral("Preisentwicklung"), named<QLineEdit>("AdvEdit_nCostDevelopment", group),
             QStringLiteral("%"));
    pAddLine(grid, QStringLiteral("Bruttolohnentwicklung"), named<QLineEdit>("AdvEdit_nGrossWagesDevelopment", group),
             QStringLiteral("%"));
    pAddLine(grid, QStringLiteral("Zinssatz für Investitionskosten"),
             named<QLineEdit>("AdvEdit_nCapitalInterest", group), QStringLiteral("%"));
    auto *pure = named<QCheckBox>("CheckBox_bPureEnergy", group);
    pure->setText(QStringLiteral("nur  reine Energiekosten *) berücksichtigen"));
    grid->addWidget(pure, grid->rowCount(), 0, 1, 3);
    auto *note = new QLabel(QStringLiteral("*) Reine Energiekosten sind der Teil der Kosten einer Maßnahme, der auf "
                                           "die Energieeinsparung entfällt (die energiebedingten Mehrkosten)."),
                            content);
    note->setObjectName(QStringLiteral("Label_PureEnergyNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

void TFrameQDGuiEconomicEfficiency::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    const QScopedValueRollback quiet(bSuppressEvents, true);
    if (TKXObject *object = oGetBusinessObject())
        m_binder->load(object, kBindings);
}

void TFrameQDGuiEconomicEfficiency::pLeave()
{
    m_binder->commit();
    TFrameQDParent::pLeave();
}

#include "moc_TBAEconomicEfficiency.cpp"
