// The two charts of a thinning comparison: volume removed against volume
// after the period (one point per scenario), and basal area over the steps
// (before thinning, after thinning, after the period; one line per scenario).
// Refused scenarios have no point and no line. Both read the numbers the
// tables printed, so they agree with the comparison's table.
#pragma once

class QChartView;
class QWidget;

namespace arbex {
struct ThinningComparison;
}

namespace arbex::gui {

QChartView* makeRemovalChart(const arbex::ThinningComparison& comparison, QWidget* parent);
QChartView* makeBasalAreaChart(const arbex::ThinningComparison& comparison, QWidget* parent);

}  // namespace arbex::gui
