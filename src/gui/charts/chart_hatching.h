// Hatched fills drawn as lines and dots. On screen a hatched bar is filled
// with a small tiled bitmap; an SVG file cannot keep such a fill (its boxes
// come out empty), and an enlarged picture would blur it. The pictures of
// the charts therefore fill each hatched bar and legend box with its plain
// colour and draw its hatching over it, in the picture's own units.
#pragma once

class QChart;

namespace arbex {
struct ChartPlan;
}

namespace arbex::gui {

// `chart` was built from `plan` and is laid out in a scene; its hatched
// boxes are drawn anew as described above. Solid fills and lines are left alone.
void drawHatchingAsLines(QChart& chart, const arbex::ChartPlan& plan);

}  // namespace arbex::gui
