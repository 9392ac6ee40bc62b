#include "core/charts/stocking_chart.h"

#include <cmath>
#include <optional>

#include "core/charts/series_styles.h"
#include "core/model/stocking.h"

namespace arbex {

namespace {

constexpr const char* kTitle = "Stocking (upland central hardwoods)";
constexpr const char* kTreesAxis = "Trees per acre";
constexpr const char* kBasalAreaAxis = "Basal area (sq ft/acre)";

// The stocking lines are drawn through a point every quarter inch of diameter:
// fine enough that their curve shows no corners.
constexpr double kLineStep = 0.25;  // in.
// Below this diameter every inch has its line of equal diameter; above, every second inch.
constexpr double kEveryInchBelow = 10.0;  // in.
// The lines of equal diameter run from this stocking to that one, across the
// C-line and past the A-line, where a stand is read against them.
constexpr double kGuideLowestPercent = 20.0;
constexpr double kGuideHighestPercent = 120.0;

// Black lines told apart by their dashes, so a grey printout keeps them apart.
constexpr SeriesStyle kALineStyle{0x000000, FillPattern::Solid};
constexpr SeriesStyle kBLineStyle{0x000000, FillPattern::Diagonal};
constexpr SeriesStyle kCLineStyle{0x000000, FillPattern::Dots};
constexpr SeriesStyle kGuideStyle{0xA0A0A0, FillPattern::Solid};

// The diameters the stocking lines pass through, smallest to largest, both ends included.
std::vector<double> lineDiameters(double smallest) {
    std::vector<double> diameters;
    const int steps = static_cast<int>(std::lround((kChartLargestDiameter - smallest) / kLineStep));
    for (int k = 0; k < steps; ++k) diameters.push_back(smallest + kLineStep * k);
    diameters.push_back(kChartLargestDiameter);
    return diameters;
}

// A line is named in the legend and, with its letter, at its end (on the
// chart's left, at the largest diameter), as the published chart names it.
template <class OnLine>
ChartCurve referenceLine(const char* name, const char* letter, SeriesStyle style, double smallest,
                         OnLine onLine) {
    ChartCurve curve{name, CurveRole::Reference, style, {}, letter};
    for (double d : lineDiameters(smallest)) {
        const ChartPoint p = onLine(d);
        curve.points.push_back({p.treesPerAcre, p.basalArea, {}});
    }
    return curve;
}

// '8"': a diameter in whole inches as a forester writes it on the chart.
std::string inches(double diameter) { return std::to_string(std::lround(diameter)) + "\""; }

ChartCurve guideLine(double diameter) {
    const ChartPoint low = onStockingLine(kGuideLowestPercent, diameter);
    const ChartPoint high = onStockingLine(kGuideHighestPercent, diameter);
    return {{},
            CurveRole::Guide,
            kGuideStyle,
            {{low.treesPerAcre, low.basalArea, {}}, {high.treesPerAcre, high.basalArea, {}}},
            inches(diameter)};
}

bool hasPlace(const StockingMark& mark) {
    return std::isfinite(mark.treesPerAcre) && std::isfinite(mark.basalArea) && mark.treesPerAcre > 0.0 &&
           mark.basalArea > 0.0;
}

}  // namespace

double smallestDiameterDrawn(const std::vector<StockingPath>& paths) {
    bool anyMark = false;
    for (const StockingPath& path : paths) {
        for (const StockingMark& mark : path.marks) {
            if (!hasPlace(mark)) continue;
            anyMark = true;
            const std::optional<double> d = quadraticMeanDiameter(mark.treesPerAcre, mark.basalArea);
            if (d && *d < kLargePartSmallestDiameter) return kChartSmallestDiameter;
        }
    }
    // Without a stand, the whole chart.
    return anyMark ? kLargePartSmallestDiameter : kChartSmallestDiameter;
}

std::vector<double> guideDiameters(double smallest) {
    std::vector<double> diameters;
    for (double d = std::ceil(smallest); d <= kChartLargestDiameter; d += d < kEveryInchBelow ? 1.0 : 2.0) {
        diameters.push_back(d);
    }
    return diameters;
}

ChartPlan stockingChart(const std::vector<StockingPath>& paths) {
    ChartPlan plan{kTitle, kTreesAxis, kBasalAreaAxis, ChartForm::Diagram, {}, {}, {}};
    const double smallest = smallestDiameterDrawn(paths);
    for (double d : guideDiameters(smallest)) plan.curves.push_back(guideLine(d));
    plan.curves.push_back(referenceLine("A-line (100% stocking)", "A", kALineStyle, smallest,
                                        [](double d) { return onStockingLine(100.0, d); }));
    plan.curves.push_back(
        referenceLine("B-line", "B", kBLineStyle, smallest, [](double d) { return onBLine(d); }));
    plan.curves.push_back(
        referenceLine("C-line", "C", kCLineStyle, smallest, [](double d) { return onCLine(d); }));
    for (const StockingPath& path : paths) {
        ChartCurve curve{path.name, CurveRole::Path, path.style, {}, {}};
        for (const StockingMark& mark : path.marks) {
            if (hasPlace(mark)) curve.points.push_back({mark.treesPerAcre, mark.basalArea, mark.label});
        }
        if (!curve.points.empty()) plan.curves.push_back(std::move(curve));
    }
    return plan;
}

ChartPlan stockingChart(const StandHistory& stand) {
    StockingPath path{"Stand", stepStyle(0), {}};
    for (std::size_t i = 0; i < stand.steps.size(); ++i) {
        const StandStep& step = stand.steps[i];
        if (!step.basalArea) continue;
        path.marks.push_back({step.standTrees, *step.basalArea, stepLabel(step, static_cast<int>(i))});
    }
    return stockingChart(std::vector<StockingPath>{path});
}

}  // namespace arbex
