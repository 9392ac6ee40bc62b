// Keeps a chart's text whole at the size it is drawn. Qt's charts cut a
// label, an axis title or a legend entry that does not fit into "...", so a
// chart in a window that is not maximized loses its words. Before that can
// happen the chart labels fewer categories (every second DBH class, say),
// moves its legend beside the plot when one row cannot hold it, and breaks
// a long axis title into two lines.
#pragma once

#include "core/charts/chart_plan.h"

class QChart;

namespace arbex::gui {

// Fits `chart` (built from `plan`) now and after every change of its size.
void keepTextFitted(QChart& chart, const arbex::ChartPlan& plan);

}  // namespace arbex::gui
