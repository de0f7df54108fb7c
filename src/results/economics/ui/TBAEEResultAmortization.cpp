/*
 * Builds the page that compares one offer with the main variant's offer, and redraws it in
 * pLoadFromObject. The first load that finds the offers calculates the variants, fills the two
 * lists and writes the preset GUIDs into the amortisation object; later loads ask that object for
 * the offers. A choice in a list or a click on the box is stored in a business object first and
 * then runs pLoadFromObject again, so chart and grid are drawn from the refreshed rows and not
 * from the controls. bSuppressEvents is set during a load, and the handlers return while it is.
 */
#include "TBAEEResultAmortization.h"

#include "PageBinder.h"
#include "PageHelpers.h"
#include "ProjectCalculation.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXPropertyTree.h"
#include "TQDEconomicEfficiency.h"
#include "TQDEEResults.h"
#include "TQDEEUpgradingOffer.h"
#include "TQDEEUpgradingOffers.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// The economic efficiency's flag, shown in the tool bar beside the variants compared.
constexpr PageBinding kPureEnergy{.control = "CheckBox_bPureEnergy", .property = "bPureEnergy",
    .caption = "nur  reine Energieeinsparkosten berücksichtigen", .kind = FieldKind::Box};

// Stands in the chart title until a row with a negative difference is found; kPayBack then
// replaces it, with that row's index for %1.
const QString kNoPayBack = QStringLiteral("Die energetischen Maßnahmen amortisieren sich nicht");
const char *const kPayBack = "Die energetischen Maßnahmen amortisieren sich in ca. %1 Jahren";

QComboBox *offerList(const char *name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// The series joins the chart here because attachAxis works only for a series that already belongs
// to the chart.
QLineSeries *series(const QString &name, QChart *chart)
{
    auto *line = new QLineSeries(chart);
    line->setName(name);
    chart->addSeries(line);
    return line;
}

} // namespace

TBAEEResultAmortization::TBAEEResultAmortization(QObject *owner) : EmbeddedPageAdapterOf(owner) {}

TFrameQDGuiEEResultAmortization::TFrameQDGuiEEResultAmortization(QWidget *parent, TKXBAObject *adapter)
    : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameQDGuiEEResultAmortization");
    oGetPager()->setTabText(0, QStringLiteral("Amortisation"));
    QWidget *content = oGetFirstTabContent();
    auto *layout = new QVBoxLayout(content);
    auto *bar = new QToolBar(content);
    bar->setObjectName(QStringLiteral("ToolBar_Amortisation"));
    bar->addWidget(new QLabel(QStringLiteral("Modernisierungsvariante"), bar));
    m_offers = offerList("ComboBox_Offer", bar);
    bar->addWidget(m_offers);
    bar->addWidget(new QLabel(QStringLiteral("Ist-Zustand (Hauptvariante)"), bar));
    m_mainOffers = offerList("ComboBox_MainOffer", bar);
    bar->addWidget(m_mainOffers);
    // The binding serves only to create the control; pLoadFromObject and OnPureEnergyClicked carry
    // the value, because the flag belongs to the economic efficiency and not to this page's
    // object. Its kind must stay Box for the cast to succeed.
    m_pureEnergy = qobject_cast<QCheckBox *>(PageHelpers::oNewControl(kPureEnergy, bar));
    bar->addWidget(m_pureEnergy);
    layout->addWidget(bar);

    // Created without a parent, as the QChartView below takes ownership of it.
    m_chart = new QChart();
    m_chart->legend()->setVisible(true);
    m_saving = series(QStringLiteral("Energieeinsparung"), m_chart);
    m_investment = series(QStringLiteral("Investition"), m_chart);
    m_amortisation = series(QStringLiteral("Amortisation"), m_chart);
    auto *years = new QValueAxis(m_chart);
    years->setTitleText(QStringLiteral("Jahre"));
    years->setLabelFormat(QStringLiteral("%d"));
    auto *costs = new QValueAxis(m_chart);
    costs->setTitleText(QStringLiteral("Kosten in €"));
    m_chart->addAxis(years, Qt::AlignBottom);
    m_chart->addAxis(costs, Qt::AlignLeft);
    // Both axes had to be added to the chart before this loop; without the attachment the ranges
    // set at each load would not scale the lines.
    for (QLineSeries *line : {m_saving, m_investment, m_amortisation}) {
        line->attachAxis(years);
        line->attachAxis(costs);
    }
    auto *view = new QChartView(m_chart, content);
    view->setObjectName(QStringLiteral("Chart_Amortisation"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(300);
    layout->addWidget(view, 2);

    m_rows = new TKXPropertyTree(content);
    m_rows->setObjectName(QStringLiteral("PropertyTree_Rows"));
    for (const auto &[caption, property] :
         {std::pair{"Jahr", "iYear"}, std::pair{"Investition [€]", "nInvestCost"},
          std::pair{"Energieeinsparung [€]", "nSavingEnergyCost"}, std::pair{"Amortisation [€]", "nAmortization"}})
        m_rows->oAddColumn(QString::fromUtf8(caption), QString::fromLatin1(property), 2)->SetbIsReadOnly(true);
    layout->addWidget(m_rows, 1);

    // activated and clicked are emitted for the user's actions only, not for setCurrentIndex or
    // setChecked, so presetting the controls doesn't come back as a choice.
    connect(m_offers, &QComboBox::activated, this, [this] { OnOfferChosen(m_offers); });
    connect(m_mainOffers, &QComboBox::activated, this, [this] { OnOfferChosen(m_mainOffers); });
    connect(m_pureEnergy, &QCheckBox::clicked, this, &TFrameQDGuiEEResultAmortization::OnPureEnergyClicked);
}

TQDEEResultAmortization *TFrameQDGuiEEResultAmortization::oGetAmortization() const
{
    return qobject_cast<TQDEEResultAmortization *>(oGetBusinessObject());
}

// Returns with m_listsFilled still false when there is no amortisation or no offers object, so a
// later load tries again.
void TFrameQDGuiEEResultAmortization::pFillLists()
{
    TQDEEResultAmortization *amortisation = oGetAmortization();
    TQDEEUpgradingOffers *offers = amortisation ? amortisation->oGetUpgradingOffers() : nullptr;
    if (!offers)
        return;
    // Set before the calculation, so that a load started from within it would not calculate and
    // fill a second time.
    m_listsFilled = true;
    if (ProjectCalculation *calculation = ProjectCalculation::of(amortisation))
        calculation->pCalculateAllVariants();
    TQDEEUpgradingOffer *main = amortisation->oGetMainVariantOffer();
    const TQDEEUpgradingOffer *current = offers->oGetCurrentVariantOffer();
    m_offers->clear();
    m_mainOffers->clear();
    for (const TQDEEUpgradingOffer *offer : offers->offers()) {
        // The main variant's offer goes into the second list alone, which keeps it from being
        // compared with itself. Without a main offer they all go into m_offers.
        QComboBox *list = offer == main ? m_mainOffers : m_offers;
        list->addItem(offer->GetaName(), offer->GetaGUID());
    }
    // findData gives -1 when the current variant is the main one, since its offer stands in the
    // other list; the first entry is preset then.
    const int currentIndex = current ? m_offers->findData(current->GetaGUID()) : -1;
    m_offers->setCurrentIndex(currentIndex >= 0 ? currentIndex : 0);
    // The object has to agree with the preset lists, because the load goes on with the object's
    // offers. An empty list has no current data and yields an empty GUID.
    amortisation->SetSelectedOfferGUID(m_offers->currentData().toString());
    amortisation->SetMainOfferGUID(main ? main->GetaGUID() : QString());
}

void TFrameQDGuiEEResultAmortization::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    // Restores the previous value on every way out, the early return included.
    const QScopedValueRollback quiet(bSuppressEvents, true);
    TQDEEResultAmortization *amortisation = oGetAmortization();
    if (!amortisation)
        return;
    if (!m_listsFilled)
        pFillLists();
    const TQDEconomicEfficiency *efficiency = TQDEconomicEfficiency::oOf(amortisation);
    m_pureEnergy->setChecked(efficiency && efficiency->GetbPureEnergy());
    // Asked for only after pFillLists, which may just have set the GUIDs, and before the rows are
    // refreshed for the chart and the grid.
    TQDEEUpgradingOffer *selected = amortisation->oGetSelectedOffer();
    TQDEEUpgradingOffer *main = amortisation->oGetMainVariantOffer();
    amortisation->pRefreshRows();
    // The carriers may have renamed the offers' variants since the lists were filled.
    for (QComboBox *list : {m_offers, m_mainOffers})
        for (int i = 0; i < list->count(); ++i)
            if (amortisation->oGetUpgradingOffers())
                if (const auto *offer = amortisation->oGetUpgradingOffers()->oFindOfferByGUID(list->itemData(i).toString()))
                    list->setItemText(i, offer->GetaName());
    for (QLineSeries *line : {m_saving, m_investment, m_amortisation})
        line->clear();
    m_chart->setTitle(QString());
    const QList<TQDEEAmortizationRow *> rows = amortisation->rows();
    // Lacking two different offers the chart stays empty and untitled, as the series and the title
    // were cleared above.
    if (selected && main && selected != main) {
        m_chart->setTitle(kNoPayBack);
        bool paidBack = false;
        // Starting both bounds at 0 keeps the zero line in view, where the difference changes its
        // sign.
        double low = 0;
        double high = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const double saving = rows[i]->GetnSavingEnergyCost().toDouble();
            const double investment = rows[i]->GetnInvestCost().toDouble();
            const double difference = investment - saving;
            m_saving->append(i, saving);
            m_investment->append(i, investment);
            m_amortisation->append(i, difference);
            low = std::min({low, saving, investment, difference});
            high = std::max({high, saving, investment, difference});
            // The first negative difference counts; one of exactly 0 is not yet paid back. With an
            // investment of 1000 in each row and savings of 0, 600 and 1200 the differences are
            // 1000, 400 and -200, so the title names 2 years and the cost axis runs from -200 to
            // 1200.
            if (!paidBack && difference < 0) {
                paidBack = true;
                m_chart->setTitle(QString::fromUtf8(kPayBack).arg(i));
            }
        }
        // The axes are no members, so they are told apart by their alignment. Eleven rows have the
        // indexes 0 to 10 and give the range 0 to 10; the lower limits of 1 and low + 1 keep a
        // range from collapsing when there is at most one row or all values are 0.
        const QList<QAbstractAxis *> axes = m_chart->axes();
        for (QAbstractAxis *axis : axes)
            if (auto *values = qobject_cast<QValueAxis *>(axis))
                values->alignment() == Qt::AlignBottom ? values->setRange(0, std::max<qsizetype>(1, rows.size() - 1))
                                                       : values->setRange(low, high > low ? high : low + 1);
    }
    // Runs in either case, so the grid is set even when the chart has nothing to compare.
    m_rows->SetoContainerObject(amortisation->oGetRows());
}

// Serves both lists; the pointer tells which GUID to compare and to set. Picking the entry that is
// already set emits activated too, and the comparison spares the reload then.
void TFrameQDGuiEEResultAmortization::OnOfferChosen(QComboBox *list)
{
    TQDEEResultAmortization *amortisation = oGetAmortization();
    if (bSuppressEvents || !amortisation)
        return;
    const QString guid = list->currentData().toString();
    const bool selectedList = list == m_offers;
    const QString &before = selectedList ? amortisation->strSelectedOfferGUID() : amortisation->strMainOfferGUID();
    if (guid == before)
        return;
    if (selectedList) {
        amortisation->SetSelectedOfferGUID(guid);
    } else {
        amortisation->SetMainOfferGUID(guid);
    }
    pLoadFromObject();
}

// The flag has to be stored before the reload, which reads it back into the box and refreshes the
// rows.
void TFrameQDGuiEEResultAmortization::OnPureEnergyClicked(bool checked)
{
    TQDEEResultAmortization *amortisation = oGetAmortization();
    TQDEconomicEfficiency *efficiency = amortisation ? TQDEconomicEfficiency::oOf(amortisation) : nullptr;
    if (bSuppressEvents || !efficiency)
        return;
    efficiency->SetbPureEnergy(checked);
    pLoadFromObject();
}

#include "moc_TBAEEResultAmortization.cpp"
