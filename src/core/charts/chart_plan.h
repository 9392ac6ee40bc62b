// A chart as plain data: its titles, its categories along the x axis and its
// series of values, each with the fill it is drawn with; or, for a diagram,
// its curves over two value axes. The windowed program turns a plan into a
// chart; the plans themselves are built and tested here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arbex {

enum class ChartForm {
    GroupedBars,  // the series side by side in each category
    StackedBars,  // the series on top of each other in each category
    Lines,        // one line per series through the categories
    Diagram,      // curves over two value axes; no categories, no series
};

// Hatching over the fill colour, so that series stay apart on grey paper.
enum class FillPattern { Solid, Diagonal, Cross, Dots };

struct SeriesStyle {
    uint32_t rgb = 0;  // 0xRRGGBB
    FillPattern pattern = FillPattern::Solid;

    bool operator==(const SeriesStyle&) const = default;
};

struct ChartSeries {
    std::string name;  // the legend's text
    SeriesStyle style;
    std::vector<double> values;  // one per category

    bool operator==(const ChartSeries&) const = default;
};

// What a diagram's curve is, which says how it is drawn.
enum class CurveRole {
    Reference,  // a line to read the stand against (the stocking chart's A-, B- and C-lines)
    Guide,      // a thin line of the grid (a line of equal diameter), named at its end
    Path,       // a stand's points, marked and joined in order
};

struct CurvePoint {
    double x = 0.0;
    double y = 0.0;
    std::string label;  // written beside the point; may be empty

    bool operator==(const CurvePoint&) const = default;
};

struct ChartCurve {
    std::string name;  // the legend's text; empty for a curve the legend leaves out
    CurveRole role = CurveRole::Reference;
    SeriesStyle style;
    std::vector<CurvePoint> points;
    std::string endLabel;  // written at the last point (a guide's diameter); may be empty

    bool operator==(const ChartCurve&) const = default;
};

struct ChartPlan {
    std::string title;
    std::string xTitle;  // with units
    std::string yTitle;  // with units
    ChartForm form = ChartForm::GroupedBars;
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
    std::vector<ChartCurve> curves;  // a diagram's, in drawing order

    bool operator==(const ChartPlan&) const = default;
};

}  // namespace arbex
