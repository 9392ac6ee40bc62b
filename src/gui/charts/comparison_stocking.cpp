#include "gui/charts/comparison_stocking.h"

#include <QChart>
#include <QChartView>
#include <string>

#include "core/charts/series_styles.h"
#include "core/charts/stocking_chart.h"
#include "core/steps/thinning_comparison.h"
#include "gui/charts/chart_builder.h"

namespace arbex::gui {

namespace {

// A stand the comparison knows both numbers of, as a mark; else a mark
// without trees, which the chart leaves out.
arbex::StockingMark markOf(std::optional<float> trees, std::optional<double> basalArea, std::string label) {
    if (!trees || !basalArea) return {0.0, 0.0, std::move(label)};
    return {static_cast<double>(*trees), *basalArea, std::move(label)};
}

}  // namespace

arbex::ChartPlan comparisonStockingPlan(const arbex::ThinningComparison& comparison) {
    std::vector<arbex::StockingPath> paths;
    paths.push_back({"Before thinning",
                     arbex::stepStyle(0),
                     {markOf(comparison.treesBefore, comparison.basalAreaBefore, {})}});
    const std::string after = "after " + std::to_string(comparison.years) + " years";
    for (std::size_t i = 0; i < comparison.scenarios.size(); ++i) {
        const arbex::ThinningScenario& s = comparison.scenarios[i];
        if (s.refused) continue;
        // The thinning's mark carries the target; the period's is the line's other end.
        paths.push_back({"BA " + s.target,
                         arbex::stepStyle(static_cast<int>(i) + 1),
                         {markOf(s.treesAfterThinning, s.basalAreaAfterThinning, s.target),
                          markOf(s.treesPerAcre, s.basalArea, {})}});
    }
    arbex::ChartPlan plan = arbex::stockingChart(paths);
    plan.title = "Stocking after thinning and " + after;
    return plan;
}

QChartView* makeStockingChart(const arbex::ThinningComparison& comparison, QWidget* parent) {
    const arbex::ChartPlan plan = comparisonStockingPlan(comparison);
    auto* view = new QChartView(buildChart(plan), parent);
    view->setObjectName(QStringLiteral("stockingChart"));
    view->setRenderHint(QPainter::Antialiasing, needsAntialiasing(plan));
    view->setMinimumSize(360, 260);
    return view;
}

}  // namespace arbex::gui
