// A chart as plain data: its titles, its categories along the x axis and its
// series of values, each with the fill it is drawn with. The windowed program
// turns a plan into a chart; the plans themselves are built and tested here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arbex {

enum class ChartForm {
    GroupedBars,  // the series side by side in each category
    StackedBars,  // the series on top of each other in each category
    Lines,        // one line per series through the categories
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

struct ChartPlan {
    std::string title;
    std::string xTitle;  // with units
    std::string yTitle;  // with units
    ChartForm form = ChartForm::GroupedBars;
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;

    bool operator==(const ChartPlan&) const = default;
};

}  // namespace arbex
