// Turns a diagram's plan (ChartForm::Diagram) into a Qt chart: its curves
// over two value axes that start at 0. Reference lines are black and told
// apart by their dashes, guides are thin grey lines named at their end, and
// a path's points are marked, joined in order and labelled.
#pragma once

#include "core/charts/chart_plan.h"

class QChart;

namespace arbex::gui {

// Adds the plan's axes and curves to `chart`, which has its title and legend.
void addDiagram(QChart& chart, const arbex::ChartPlan& plan);

}  // namespace arbex::gui
