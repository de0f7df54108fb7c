#include "TFrameQDErgebnisDiagramm.h"

#include "ProjectContext.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDResultViewNodes.h"
#include "TQDSummaryResults.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLinearGradient>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <memory>

namespace {

QChartView *newChartView(QWidget *parent, const QString &name, const QString &title, QChart *&chart)
{
    chart = new QChart();
    chart->setTitle(title);
    chart->legend()->hide();
    auto *view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(180);
    return view;
}

// The default colours of a series' bars, as the chart's theme gives them.
QColor defaultColour(int index)
{
    static const QColor colours[] = {QColor(32, 159, 223), QColor(153, 202, 83), QColor(246, 166, 37),
                                     QColor(109, 95, 213), QColor(191, 89, 62)};
    return colours[index % 5];
}

QBrush gradientOf(const QColor &colour)
{
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, colour.lighter(150));
    gradient.setColorAt(1, colour);
    return QBrush(gradient);
}

} // namespace

TBAFrameResultDiagramm::TBAFrameResultDiagramm(QObject *owner) : PageAdapterOf<TFrameQDErgebnisDiagramm>(owner) {}

TFrameQDErgebnisDiagramm::TFrameQDErgebnisDiagramm(QWidget *parent, TKXBAObject *adapter)
    : TFramesNorDesktop(parent, adapter)
{
    setObjectName(QStringLiteral("FrameQDErgebnisDiagramm"));
    oGetPanelLayout()->addWidget(newChartView(oGetPanelMain(), QStringLiteral("Chart_Overview"),
                                              QString::fromUtf8("Energieübersicht"), m_overviewChart),
                                 1);
    oGetPanelLayout()->addWidget(newChartView(oGetPanelMain(), QStringLiteral("Chart_Transmission"),
                                              QString::fromUtf8("Wärmeübertragung [%]"), m_transmissionChart),
                                 1);
}

void TFrameQDErgebnisDiagramm::pDrawBars(QChart *chart, const QList<ResultViewFigures::Bar> &bars)
{
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    // A bar set has one colour: each bar is a set of its own with its value in its own column.
    auto *series = new QStackedBarSeries();
    QStringList categories;
    for (const ResultViewFigures::Bar &bar : bars)
        categories.append(bar.label);
    for (int i = 0; i < bars.size(); ++i) {
        auto *set = new QBarSet(bars[i].label);
        for (int column = 0; column < bars.size(); ++column)
            *set << (column == i ? bars[i].value : 0.0);
        const QColor colour = bars[i].colour.isValid() ? bars[i].colour : defaultColour(i);
        set->setColor(colour);
        set->setBrush(gradientOf(colour));
        set->setBorderColor(colour.darker(120));
        series->append(set);
    }
    chart->addSeries(series);
    auto *axisX = new QBarCategoryAxis();
    axisX->append(categories);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto *axisY = new QValueAxis();
    axisY->setMin(0);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
}

void TFrameQDErgebnisDiagramm::pPrepare()
{
    pFill();
}

void TFrameQDErgebnisDiagramm::pLoadFromObject()
{
    pFill();
}

void TFrameQDErgebnisDiagramm::pFill()
{
    m_overview.clear();
    m_transmission.clear();
    auto *node = qobject_cast<TQDResultDiagram *>(oGetBusinessObject());
    ProjectContext *context = node ? node->oGetProjectContext() : nullptr;
    auto *factory = dynamic_cast<TQDObjectFactory *>(context);
    TQDBuilding *building = context ? context->oGetCurrentBuilding() : nullptr;
    if (factory && factory->bIsResidentalProject()) {
        m_overview = ResultViewFigures::residentialOverviewBars();
        TQDZones *zones = building ? building->oGetZones() : nullptr;
        TQDZone *first = zones ? zones->oGetFirstZone() : nullptr;
        TQDHTResultList *list = first ? first->oGetWBHTResultList() : nullptr;
        m_transmission = ResultViewFigures::transmissionBars(list ? list->oByConstructionType() : nullptr);
    } else if (node) {
        m_overview = ResultViewFigures::overviewBars(building);
        const std::unique_ptr<TQDHTResultContainer, void (*)(TQDHTResultContainer *)> sum(
            node->oCreateHTResultContainer(), [](TQDHTResultContainer *container) { kxFree(container); });
        m_transmission = ResultViewFigures::transmissionBars(sum.get());
    }
    pDrawBars(m_overviewChart, m_overview);
    pDrawBars(m_transmissionChart, m_transmission);
}

#include "moc_TFrameQDErgebnisDiagramm.cpp"
