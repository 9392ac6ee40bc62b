/*
 * Builds each chart in the same order: axes are added to the chart, each scenario that was not
 * refused becomes a series attached to both, and the extremes met on the way set the ranges.
 * chartView comes last and wraps the finished chart. Ownership passes along the same path: the
 * chart takes its axes and series, the view takes the chart, and the parent widget takes the view.
 */
#include "gui/view/comparison_charts.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "core/steps/comparison_report.h"
#include "core/steps/thinning_comparison.h"
#include "core/text/printed_value.h"

namespace arbex::gui {

namespace {

QString seriesName(const arbex::ThinningComparison& comparison, const arbex::ThinningScenario& s) {
    return QString::fromStdString(arbex::scenarioName(comparison, s));
}

QValueAxis* axis(const QString& title) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setLabelFormat(QStringLiteral("%.0f"));
    return a;
}

QChartView* chartView(QChart* chart, const QString& name, QWidget* parent) {
    chart->legend()->setAlignment(Qt::AlignRight);
    // Reaches only axes already added to the chart, so chartView must be called after both addAxis
    // calls.
    for (QAbstractAxis* a : chart->axes()) a->setTitleFont(QFont(chart->font().family(), 8));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 260);
    return view;
}

void attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    // The series has to belong to the chart before it can be attached to an axis, and the axes
    // must have been added to that chart too.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// Widens an axis a little beyond its values, so no point sits on the frame.
void fit(QValueAxis* a, double low, double high) {
    if (low > high) {  // nothing to show
        low = 0.0;
        high = 1.0;
    }
    // The margin is 8 percent of the span but at least 1, so a single value still gets a range.
    // Values from 1000 to 3000 give 840 to 3160, which applyNiceNumbers then rounds to even tick
    // steps; a lone 50 gives 49 to 51.
    const double margin = std::max((high - low) * 0.08, 1.0);
    a->setRange(std::max(0.0, low - margin), high + margin);
    a->applyNiceNumbers();
}

}  // namespace

QChartView* makeRemovalChart(const arbex::ThinningComparison& comparison, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Volume removed and volume after %1 years").arg(comparison.years));
    QValueAxis* x = axis(QStringLiteral("Volume removed (cubic feet per acre)"));
    QValueAxis* y = axis(QStringLiteral("Volume after %1 years (cubic feet per acre)").arg(comparison.years));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The extremes start reversed, so the first point replaces them all. If no scenario yields a
    // point, low stays above high and fit falls back to 0 to 1.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const auto& s : comparison.scenarios) {
        // A point needs both volumes; a scenario lacking either is left out rather than drawn at
        // zero.
        if (s.refused || !s.volumeRemoved || !s.volume) continue;
        auto* point = new QScatterSeries;
        point->setName(seriesName(comparison, s));
        point->setMarkerSize(11.0);
        point->append(*s.volumeRemoved, *s.volume);
        attach(chart, point, x, y);
        minX = std::min<double>(minX, *s.volumeRemoved);
        maxX = std::max<double>(maxX, *s.volumeRemoved);
        minY = std::min<double>(minY, *s.volume);
        maxY = std::max<double>(maxY, *s.volume);
    }
    fit(x, minX, maxX);
    fit(y, minY, maxY);
    return chartView(chart, QStringLiteral("removalChart"), parent);
}

QChartView* makeBasalAreaChart(const arbex::ThinningComparison& comparison, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Basal area before thinning, after thinning and after %1 years")
                        .arg(comparison.years));
    QValueAxis* x = axis(QStringLiteral("Years"));
    QValueAxis* y = axis(QStringLiteral("Basal area (square feet per acre)"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The basal areas the tables print, as the comparison table shows them.
    const auto printed = [](std::optional<double> value) {
        // A missing basal area counts as 0 here, so the scenario keeps its line, unlike in the
        // removal chart.
        return arbex::printedValue(value.value_or(0.0), 2);
    };
    const double before = printed(comparison.basalAreaBefore);
    // Starting from the shared first value keeps low and high in order even when every scenario
    // was refused.
    double low = before, high = before;
    for (const auto& s : comparison.scenarios) {
        if (s.refused) continue;
        auto* line = new QLineSeries;
        line->setName(seriesName(comparison, s));
        line->setPointsVisible(true);
        const double residual = printed(s.residualBasalArea);
        const double projected = printed(s.basalArea);
        // Two points at year 0 draw the thinning as a vertical step. With 120 before, 80 left and
        // 110 after 10 years, the line runs (0, 120), (0, 80), (10, 110).
        line->append(0.0, before);
        line->append(0.0, residual);
        line->append(comparison.years, projected);
        attach(chart, line, x, y);
        low = std::min({low, residual, projected});
        high = std::max({high, residual, projected});
    }
    // The time axis skips fit, so it starts at 0 and ends exactly at the period without a margin.
    x->setRange(0.0, comparison.years);
    // One tick more than the number of intervals, with at most ten intervals: 5 years give 6 ticks
    // a year apart, 20 years give 11 ticks two years apart.
    x->setTickCount(std::min(comparison.years, 10) + 1);
    fit(y, low, high);
    return chartView(chart, QStringLiteral("basalAreaChart"), parent);
}

}  // namespace arbex::gui
