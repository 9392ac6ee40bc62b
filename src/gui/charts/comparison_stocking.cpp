#include "gui/charts/comparison_stocking.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <iterator>
#include <string>

#include "core/charts/stocking_chart.h"
#include "core/steps/comparison_report.h"
#include "core/steps/thinning_comparison.h"
#include "gui/charts/chart_builder.h"

namespace arbex::gui {

namespace {

// The fills Qt's light chart theme gives the series of the comparison's other
// two charts, in order, so a scenario keeps its colour in all three.
constexpr uint32_t kThemeColours[] = {0x209FDF, 0x99CA53, 0xF6A625, 0x6D5FD5, 0xBF593E};
constexpr uint32_t kBeforeColour = 0x404040;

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
                     {kBeforeColour, arbex::FillPattern::Solid},
                     {markOf(comparison.treesBefore, comparison.basalAreaBefore, {})}});
    const std::string after = "after " + std::to_string(comparison.years) + " years";
    std::size_t drawn = 0;  // the other charts colour only the scenarios that ran
    for (const arbex::ThinningScenario& s : comparison.scenarios) {
        if (s.refused) continue;
        const arbex::SeriesStyle style{kThemeColours[drawn++ % std::size(kThemeColours)],
                                       arbex::FillPattern::Solid};
        // The thinning's mark carries the target; the period's is the line's other end.
        const std::string name = arbex::scenarioName(comparison, s);
        const bool stocking = comparison.kind == arbex::ComparisonTargets::Stocking;
        paths.push_back({name,
                         style,
                         {markOf(s.treesAfterThinning, s.basalAreaAfterThinning, stocking ? name : s.target),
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
    // The lines are named at their ends and the scenarios by their targets:
    // in a third of the window the legend would only take the plot's room.
    view->chart()->legend()->setVisible(false);
    view->setRenderHint(QPainter::Antialiasing, needsAntialiasing(plan));
    view->setMinimumSize(360, 260);
    return view;
}

}  // namespace arbex::gui
