// A thinning comparison on the stocking chart: the stand before thinning,
// and for each scenario that ran its stand after the thinning joined to its
// stand after the period, one legend entry per scenario.
#pragma once

#include "core/charts/chart_plan.h"

class QChartView;
class QWidget;

namespace arbex {
struct ThinningComparison;
}

namespace arbex::gui {

arbex::ChartPlan comparisonStockingPlan(const arbex::ThinningComparison& comparison);

QChartView* makeStockingChart(const arbex::ThinningComparison& comparison, QWidget* parent);

}  // namespace arbex::gui
