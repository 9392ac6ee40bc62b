#include "gui/charts/chart_builder.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "core/charts/series_styles.h"
#include "gui/charts/chart_fitting.h"
#include "gui/charts/diagram_builder.h"

namespace arbex::gui {

namespace {

constexpr double kLightFill = 128.0;       // grey level from which hatching is drawn in black
const QMargins kChartMargins(6, 4, 6, 4);  // px
constexpr double kGroupWidth = 0.9;        // share of a category's width its group of bars takes

QString text(const std::string& s) { return QString::fromStdString(s); }

QColor colourOf(const arbex::SeriesStyle& style) { return QColor::fromRgb(static_cast<QRgb>(style.rgb)); }

void drawHatching(QPainter& painter, arbex::FillPattern pattern) {
    const int n = kHatchPitch;
    switch (pattern) {
    case arbex::FillPattern::Solid: break;
    case arbex::FillPattern::Diagonal: painter.drawLine(0, n, n, 0); break;
    case arbex::FillPattern::Cross:
        painter.drawLine(0, n, n, 0);
        painter.drawLine(0, 0, n, n);
        break;
    case arbex::FillPattern::Dots: painter.drawEllipse(QRectF(n / 2.0 - 1, n / 2.0 - 1, 2, 2)); break;
    }
}

QAbstractSeries* barSeries(const arbex::ChartPlan& plan) {
    QAbstractBarSeries* bars = plan.form == arbex::ChartForm::StackedBars
                                   ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                   : static_cast<QAbstractBarSeries*>(new QBarSeries);
    // Grouped bars share their category's width; wide groups keep each bar visible.
    if (plan.form == arbex::ChartForm::GroupedBars) bars->setBarWidth(kGroupWidth);
    for (const arbex::ChartSeries& series : plan.series) {
        auto* set = new QBarSet(text(series.name));
        for (double v : series.values) set->append(v);
        set->setBrush(seriesBrush(series.style));
        set->setPen(QPen(Qt::black, 0.5));
        bars->append(set);
    }
    return bars;
}

QList<QAbstractSeries*> lineSeries(const arbex::ChartPlan& plan) {
    QList<QAbstractSeries*> lines;
    for (const arbex::ChartSeries& series : plan.series) {
        auto* line = new QLineSeries;
        line->setName(text(series.name));
        for (std::size_t k = 0; k < series.values.size(); ++k)
            line->append(static_cast<double>(k), series.values[k]);
        line->setPen(seriesPen(series.style));
        lines.append(line);
    }
    return lines;
}

}  // namespace

QBrush seriesBrush(const arbex::SeriesStyle& style) {
    const QColor fill = colourOf(style);
    if (style.pattern == arbex::FillPattern::Solid) return QBrush(fill);
    QPixmap tile(kHatchPitch, kHatchPitch);
    tile.fill(fill);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hatchColour(style), kHatchLineWidth));
    painter.setBrush(painter.pen().color());
    drawHatching(painter, style.pattern);
    painter.end();
    return QBrush(tile);
}

QColor hatchColour(const arbex::SeriesStyle& style) {
    return arbex::greyLevel(style.rgb) >= kLightFill ? Qt::black : Qt::white;
}

// Lines are drawn solid: dashed lines of fifty tables take longer to paint
// than everything else of a chart. Their widths tell the patterns apart.
QPen seriesPen(const arbex::SeriesStyle& style) {
    double width = 2.5;  // px
    switch (style.pattern) {
    case arbex::FillPattern::Solid: break;
    case arbex::FillPattern::Diagonal: width = 1.5; break;
    case arbex::FillPattern::Cross: width = 3.5; break;
    case arbex::FillPattern::Dots: width = 1.0; break;
    }
    return QPen(colourOf(style), width);
}

bool needsAntialiasing(const arbex::ChartPlan& plan) {
    return plan.form == arbex::ChartForm::Lines || plan.form == arbex::ChartForm::Diagram;
}

QChart* buildChart(const arbex::ChartPlan& plan) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(text(plan.title));
    chart->setBackgroundRoundness(0);
    // Narrow margins leave the room to the plot and its words, which matters
    // most in the three charts of the development stacked in the panel.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(kChartMargins);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (plan.form == arbex::ChartForm::Diagram) {
        addDiagram(*chart, plan);
        return chart;
    }

    // Category k stands at x = k. Labels stand under their bar or point, and
    // only as many as fit (see chart_fitting.h), so the axis takes them by value.
    auto* xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis->setStartValue(-0.5);
    xAxis->setRange(-0.5, static_cast<double>(plan.categories.size()) - 0.5);
    for (std::size_t k = 0; k < plan.categories.size(); ++k)
        xAxis->append(text(plan.categories[k]), static_cast<double>(k));
    xAxis->setGridLineVisible(false);
    xAxis->setTitleText(text(plan.xTitle));
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(text(plan.yTitle));
    yAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);

    const QList<QAbstractSeries*> all =
        plan.form == arbex::ChartForm::Lines ? lineSeries(plan) : QList<QAbstractSeries*>{barSeries(plan)};
    for (QAbstractSeries* series : all) {
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    // An empty chart keeps a readable axis instead of one collapsed to 0.
    if (plan.categories.empty())
        yAxis->setRange(0.0, 1.0);
    else
        yAxis->applyNiceNumbers();
    if (yAxis->min() > 0.0) yAxis->setMin(0.0);
    keepTextFitted(*chart, plan);
    return chart;
}

}  // namespace arbex::gui
