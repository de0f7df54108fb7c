#include "TBAEconomicEfficiency.h"

#include "PageBinder.h"
#include "PageHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using PageHelpers::pAddLine;

// The lines of the group, in their order.
const PageBinding kBindings[] = {
    {.control = "AdvEdit_nCostDevelopment", .property = "nCostDevelopment", .decimals = 2,
        .caption = "Preisentwicklung", .unit = "%"},
    {.control = "AdvEdit_nGrossWagesDevelopment", .property = "nGrossWagesDevelopment", .decimals = 2,
        .caption = "Bruttolohnentwicklung", .unit = "%"},
    {.control = "AdvEdit_nCapitalInterest", .property = "nCapitalInterest", .decimals = 2,
        .caption = "Zinssatz für Investitionskosten", .unit = "%"},
    {.control = "CheckBox_bPureEnergy", .property = "bPureEnergy",
        .caption = "nur  reine Energiekosten *) berücksichtigen", .kind = FieldKind::Box},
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
    for (const PageBinding &line : kBindings)
        pAddLine(grid, line);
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
