// Turns a chart plan (plain data) into a Qt chart: bars grouped or stacked,
// or lines, over a category axis, or a diagram's curves (diagram_builder.h),
// with titled axes and a legend, each series in the fill its plan names.
// Every chart of the program is built here.
#pragma once

#include <QBrush>
#include <QPen>

#include "core/charts/chart_plan.h"

class QChart;

namespace arbex::gui {

// A new chart, without animation; the caller owns it.
QChart* buildChart(const arbex::ChartPlan& plan);

// One repeat of the hatching (px on screen, scene units in a picture) and
// the width of its lines.
inline constexpr int kHatchPitch = 8;
inline constexpr double kHatchLineWidth = 1.2;

// The fill of a bar: its colour with the hatching of its pattern drawn over
// it, in black on light colours and in white on dark ones.
QBrush seriesBrush(const arbex::SeriesStyle& style);
QColor hatchColour(const arbex::SeriesStyle& style);
// The pen of a line: its colour, as wide as its pattern says.
QPen seriesPen(const arbex::SeriesStyle& style);

// Only lines need smoothing; bars are upright rectangles, and their hatched
// fills paint several times faster without it. Text is smoothed either way.
bool needsAntialiasing(const arbex::ChartPlan& plan);

}  // namespace arbex::gui
