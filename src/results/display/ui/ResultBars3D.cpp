#include "ResultBars3D.h"

#include <Q3DBars>
#include <Q3DCamera>
#include <Q3DScene>
#include <Q3DTheme>
#include <QBar3DSeries>
#include <QBarDataProxy>
#include <QCategory3DAxis>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <QValue3DAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Once a graph found no OpenGL context, none will: later views do not try again.
bool g_noContext = false;

struct BarRow
{
    QString title;
    QColor colour;
    QList<double> values;
};

// The rows of bars a description draws in 3D and the labels of their columns.
void rowsOf(const ResultChartDescription &description, const QString &yearSum, QList<BarRow> &rows, QStringList &columns)
{
    if (description.kind == TQDYearResult::ctYearBar) {
        if (description.series.isEmpty())
            return;
        columns << yearSum;
        for (const ResultChartPoint &point : description.series.constFirst().points)
            rows.append({point.label, point.colour, {point.value}});
        return;
    }
    for (const ResultChartSeries &series : description.series) {
        BarRow row{series.title, series.colour, {}};
        for (const ResultChartPoint &point : series.points)
            row.values << point.value;
        if (columns.isEmpty())
            for (const ResultChartPoint &point : series.points)
                columns << point.label;
        rows.append(row);
    }
}

double total(const BarRow &row)
{
    double sum = 0;
    for (double value : row.values)
        sum += value;
    return sum;
}

QBar3DSeries *newSeries(const QList<BarRow> &rows, const QStringList &columns)
{
    auto *series = new QBar3DSeries;
    auto *data = new QBarDataArray;
    QStringList labels;
    for (const BarRow &one : rows) {
        auto *row = new QBarDataRow;
        for (double value : one.values)
            row->append(QBarDataItem(float(value)));
        data->append(row);
        labels << one.title;
    }
    series->dataProxy()->resetArray(data, labels, columns);
    series->setMesh(QAbstract3DSeries::MeshBar);
    // The bar's own value with its row and column, shown when the user picks a bar.
    series->setItemLabelFormat(QStringLiteral("@rowLabel, @colLabel: @valueLabel"));
    return series;
}

QString legendHtml(const QList<BarRow> &rows)
{
    QStringList parts;
    for (const BarRow &row : rows)
        parts << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                     .arg(row.colour.name(), row.title.toHtmlEscaped());
    return parts.join(QStringLiteral(" &nbsp; "));
}

} // namespace

ResultBars3D::ResultBars3D(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart3D"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Label_Chart3DTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("Label_Chart3DLegend"));
    m_legend->setAlignment(Qt::AlignCenter);
    m_legend->setWordWrap(true);
    m_legend->setTextFormat(Qt::RichText);
    layout->addWidget(m_title);
    if (!g_noContext) {
        auto *graph = new Q3DBars;
        if (graph->hasContext()) {
            m_graph = graph;
        } else {
            g_noContext = true;
            delete graph;
        }
    }
    if (m_graph) {
        m_graph->setObjectName(QStringLiteral("Graph3D"));
        m_graph->activeTheme()->setType(Q3DTheme::ThemeQt);
        m_graph->activeTheme()->setBackgroundColor(Qt::white);
        m_graph->activeTheme()->setWindowColor(Qt::white);
        m_graph->activeTheme()->setLabelBackgroundEnabled(false);
        m_graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
        m_graph->setOrthoProjection(true);
        // Seen a little from the left and from above, so the rows behind show over the ones in front.
        m_graph->scene()->activeCamera()->setCameraPosition(-20, 25, 90);
        // Labels turn to the viewer instead of lying flat in their planes.
        m_graph->rowAxis()->setLabelAutoRotation(90);
        m_graph->columnAxis()->setLabelAutoRotation(90);
        m_graph->valueAxis()->setLabelAutoRotation(90);
        // Axis numbers with a decimal comma, like the table.
        m_graph->setLocale(QLocale(QLocale::German, QLocale::Germany));
        m_graph->valueAxis()->setTitleVisible(true);
        QWidget *container = QWidget::createWindowContainer(m_graph, this);
        container->setObjectName(QStringLiteral("Graph3DContainer"));
        container->setMinimumSize(100, 100);
        layout->addWidget(container, 1);
    } else {
        layout->addStretch(1);
    }
    layout->addWidget(m_legend);
}

ResultBars3D::~ResultBars3D() = default;

bool ResultBars3D::bDrawsKind(TQDYearResult::ChartType kind)
{
    return kind == TQDYearResult::ctBar || kind == TQDYearResult::ctYearBar;
}

QWindow *ResultBars3D::graphWindow() const
{
    return m_graph;
}

void ResultBars3D::pShow(const ResultChartDescription &description)
{
    m_title->setText(description.title);
    QList<BarRow> rows;
    QStringList columns;
    if (bDrawsKind(description.kind))
        rowsOf(description, m_yearSum, rows, columns);
    // A series without a colour of its own takes the theme's colour of its place.
    const QList<QColor> themeColours = m_graph ? m_graph->activeTheme()->baseColors() : QList<QColor>{Qt::gray};
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].colour.isValid())
            rows[i].colour = themeColours.at(i % themeColours.size());
    m_legend->setText(legendHtml(rows));
    if (!m_graph)
        return;
    for (QBar3DSeries *old : m_graph->seriesList()) {
        m_graph->removeSeries(old);
        delete old;
    }
    double largest = 0;
    for (const BarRow &row : rows)
        for (double value : row.values)
            largest = std::max(largest, std::abs(value));
    if (description.kind == TQDYearResult::ctBar && description.layout == TQDMultiBar::mbSideBySide) {
        // One graph series per entry: the graph sets them next to each other within each month.
        for (const BarRow &row : rows) {
            QBar3DSeries *series = newSeries({row}, columns);
            series->setName(row.title);
            series->setBaseColor(row.colour);
            m_graph->addSeries(series);
        }
    } else if (!rows.isEmpty()) {
        // The smallest entries in front: a row behind a taller one would be hidden.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const BarRow &a, const BarRow &b) { return total(a) < total(b); });
        QBar3DSeries *series = newSeries(rows, columns);
        QList<QColor> colours;
        for (const BarRow &row : rows)
            colours << row.colour;
        series->setRowColors(colours);
        m_graph->addSeries(series);
    }
    QValue3DAxis *axis = m_graph->valueAxis();
    axis->setTitle(description.axisTitle);
    axis->setLabelFormat(largest >= 10 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    if (description.fixedAxis && description.axisMaximum > 0)
        axis->setRange(0, float(description.axisMaximum));
    else
        axis->setAutoAdjustRange(true);
}

QList<ResultChartSeries> ResultBars3D::shownSeries() const
{
    QList<ResultChartSeries> shown;
    if (!m_graph)
        return shown;
    for (const QBar3DSeries *series : m_graph->seriesList()) {
        const QBarDataProxy *proxy = series->dataProxy();
        const QList<QColor> colours = series->rowColors();
        for (int r = 0; r < proxy->rowCount(); ++r) {
            ResultChartSeries row;
            row.title = proxy->rowLabels().value(r);
            row.colour = r < colours.size() ? colours.at(r) : series->baseColor();
            const QBarDataRow *items = proxy->rowAt(r);
            for (int c = 0; items && c < items->size(); ++c)
                row.points.append({proxy->columnLabels().value(c), double(items->at(c).value()), row.colour, false});
            shown.append(row);
        }
    }
    return shown;
}

QImage ResultBars3D::image(const QSize &size) const
{
    if (!m_graph)
        return {};
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    QTextDocument title;
    title.setDefaultFont(m_title->font());
    title.setDefaultTextOption(centred);
    title.setPlainText(m_title->text());
    title.setTextWidth(size.width());
    QTextDocument legend;
    legend.setDefaultFont(m_legend->font());
    legend.setDefaultTextOption(centred);
    legend.setHtml(m_legend->text());
    legend.setTextWidth(size.width());
    const int top = int(std::ceil(title.size().height()));
    const int bottom = int(std::ceil(legend.size().height()));
    const QSize graphSize(size.width(), std::max(1, size.height() - top - bottom));
    title.drawContents(&painter);
    painter.drawImage(QPoint(0, top), m_graph->renderToImage(0, graphSize));
    painter.translate(0, top + graphSize.height());
    legend.drawContents(&painter);
    return picture;
}

#include "moc_ResultBars3D.cpp"
