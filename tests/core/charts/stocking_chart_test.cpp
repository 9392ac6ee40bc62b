// The stocking chart's plan: its lines lie where the stocking measures put
// them, and the stand's steps are marked in order with their labels.
#include "core/charts/stocking_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/charts/history_fixture.h"
#include "core/charts/stand_charts.h"
#include "core/model/stocking.h"

namespace arbex {
namespace {

using testing::HistoryFixture;

double quadraticMeanDiameter(const CurvePoint& p) { return arbex::quadraticMeanDiameter(p.x, p.y).value(); }

const ChartCurve& curveNamed(const ChartPlan& plan, const std::string& name) {
    for (const ChartCurve& curve : plan.curves)
        if (curve.name == name) return curve;
    throw std::runtime_error("no curve " + name);
}

std::vector<const ChartCurve*> curvesOf(const ChartPlan& plan, CurveRole role) {
    std::vector<const ChartCurve*> found;
    for (const ChartCurve& curve : plan.curves)
        if (curve.role == role) found.push_back(&curve);
    return found;
}

TEST(StockingChart, LinesLieWhereTheStockingMeasuresPutThem) {
    const ChartPlan plan = stockingChart(std::vector<StockingPath>{});
    EXPECT_EQ(plan.form, ChartForm::Diagram);
    EXPECT_EQ(plan.xTitle, "Trees per acre");
    EXPECT_EQ(plan.yTitle, "Basal area (sq ft/acre)");
    EXPECT_TRUE(plan.categories.empty());
    EXPECT_TRUE(curvesOf(plan, CurveRole::Path).empty());
    struct Case {
        const char* name;
        const char* letter;
        double (*expectedBasalArea)(const Stocking&);
    };
    const Case cases[] = {
        {"A-line (100% stocking)", "A", [](const Stocking& s) { return s.aLineBasalArea; }},
        {"B-line", "B", [](const Stocking& s) { return s.bLineBasalArea; }},
        {"C-line", "C", [](const Stocking& s) { return s.cLineBasalArea; }},
    };
    for (const Case& c : cases) {
        const ChartCurve& line = curveNamed(plan, c.name);
        EXPECT_EQ(line.role, CurveRole::Reference);
        EXPECT_EQ(line.endLabel, c.letter);
        ASSERT_GE(line.points.size(), 10u) << c.name;
        // Over the chart's whole range of diameters, smallest first.
        EXPECT_NEAR(quadraticMeanDiameter(line.points.front()), kChartSmallestDiameter, 1e-6) << c.name;
        EXPECT_NEAR(quadraticMeanDiameter(line.points.back()), kChartLargestDiameter, 1e-6) << c.name;
        for (std::size_t k = 0; k < line.points.size(); ++k) {
            const CurvePoint& p = line.points[k];
            const std::optional<Stocking> stocking = stockingOf(p.x, p.y);
            ASSERT_TRUE(stocking) << c.name << " point " << k;
            EXPECT_NEAR(p.y, c.expectedBasalArea(*stocking), 1e-6 * p.y) << c.name << " point " << k;
            if (k > 0) {
                EXPECT_GT(quadraticMeanDiameter(p), quadraticMeanDiameter(line.points[k - 1]));
            }
        }
    }
    // The A-line lies above the B-line, the B-line above the C-line, at every diameter.
    const ChartCurve &a = curveNamed(plan, "A-line (100% stocking)"), &b = curveNamed(plan, "B-line"),
                     &cLine = curveNamed(plan, "C-line");
    ASSERT_EQ(a.points.size(), b.points.size());
    ASSERT_EQ(a.points.size(), cLine.points.size());
    for (std::size_t k = 0; k < a.points.size(); ++k) {
        EXPECT_GT(a.points[k].x, b.points[k].x);
        EXPECT_GT(b.points[k].x, cLine.points[k].x);
    }
}

TEST(StockingChart, GuidesAreLinesOfEqualDiameterAcrossTheStockingLines) {
    const ChartPlan plan = stockingChart(std::vector<StockingPath>{});
    const std::vector<const ChartCurve*> guides = curvesOf(plan, CurveRole::Guide);
    const std::vector<double> diameters = guideDiameters(kChartSmallestDiameter);
    ASSERT_EQ(guides.size(), diameters.size());
    ASSERT_GE(diameters.size(), 5u);
    for (std::size_t g = 0; g < guides.size(); ++g) {
        const ChartCurve& guide = *guides[g];
        const double d = diameters[g];
        EXPECT_GE(d, kChartSmallestDiameter);
        EXPECT_LE(d, kChartLargestDiameter);
        if (g > 0) {
            EXPECT_GT(d, diameters[g - 1]);
        }
        EXPECT_EQ(guide.endLabel, std::to_string(std::lround(d)) + "\"");
        EXPECT_TRUE(guide.name.empty());  // named at its end, not in the legend
        ASSERT_EQ(guide.points.size(), 2u);
        for (const CurvePoint& p : guide.points) EXPECT_NEAR(quadraticMeanDiameter(p), d, 1e-6);
        // From below the C-line to above the A-line.
        const Stocking low = *stockingOf(guide.points.front().x, guide.points.front().y);
        const Stocking high = *stockingOf(guide.points.back().x, guide.points.back().y);
        EXPECT_LT(guide.points.front().y, low.cLineBasalArea);
        EXPECT_GT(guide.points.back().y, high.aLineBasalArea);
    }
}

TEST(StockingChart, StandsOfLargeTreesAreDrawnOnTheChartsLargerPart) {
    const auto firstDiameter = [](const ChartPlan& plan, const char* name) {
        return quadraticMeanDiameter(curveNamed(plan, name).points.front());
    };
    const auto firstGuide = [](const ChartPlan& plan) {
        return curvesOf(plan, CurveRole::Guide).at(0)->endLabel;
    };
    // 100 trees with 90 sq ft: 12.9 in.; 300 trees with 40 sq ft: 4.9 in.
    const StockingPath large{"large", {}, {{100.0, 90.0, {}}, {90.0, 70.0, {}}}};
    const StockingPath small{"small", {}, {{300.0, 40.0, {}}}};
    struct Case {
        std::vector<StockingPath> paths;
        double smallest;
        const char* firstGuide;
    };
    const Case cases[] = {
        {{large}, kLargePartSmallestDiameter, "7\""},
        {{large, small}, kChartSmallestDiameter, "3\""},
        {{small, large}, kChartSmallestDiameter, "3\""},
        {{}, kChartSmallestDiameter, "3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paths.size());
        EXPECT_EQ(smallestDiameterDrawn(c.paths), c.smallest);
        const ChartPlan plan = stockingChart(c.paths);
        for (const char* line : {"A-line (100% stocking)", "B-line", "C-line"})
            EXPECT_NEAR(firstDiameter(plan, line), c.smallest, 1e-9) << line;
        EXPECT_EQ(firstGuide(plan), c.firstGuide);
    }
}

TEST(StockingChart, StandStepsAreMarkedInOrderWithTheirLabels) {
    HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    f.project(5);
    const StandHistory stand = testing::chartStandOf(f.document->history);
    ASSERT_EQ(stand.steps.size(), 3u);
    const std::vector<ChartPlan> page = chartPage(stand, {ChartKind::Stocking});
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0], stockingChart(stand));
    const std::vector<const ChartCurve*> paths = curvesOf(page[0], CurveRole::Path);
    ASSERT_EQ(paths.size(), 1u);
    const ChartCurve& path = *paths[0];
    EXPECT_EQ(path.name, "Stand");
    ASSERT_EQ(path.points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(path.points[i].label, stepLabel(stand.steps[i], static_cast<int>(i)));
        EXPECT_DOUBLE_EQ(path.points[i].x, stand.steps[i].standTrees);
        EXPECT_DOUBLE_EQ(path.points[i].y, *stand.steps[i].basalArea);
    }
    // Thinned down and to the left, then grown up.
    EXPECT_LT(path.points[1].x, path.points[0].x);
    EXPECT_NEAR(path.points[1].y, 60.0, 1.0);
    EXPECT_GT(path.points[2].y, path.points[1].y);
    // The paths come after the lines, so they are drawn on top.
    EXPECT_EQ(&page[0].curves.back(), &path);
}

TEST(StockingChart, MarksWithoutAPlaceAreLeftOut) {
    StandHistory stand;
    stand.steps.resize(3);
    stand.steps[0].standTrees = 300.0;
    stand.steps[0].basalArea = 90.0;
    stand.steps[1].standTrees = 200.0;  // a damaged session's step without a title basal area
    stand.steps[2].condition = StandCondition::Projected;
    stand.steps[2].projectionYears = 5;
    stand.steps[2].standTrees = 190.0;
    stand.steps[2].basalArea = 80.0;
    const ChartPlan plan = stockingChart(stand);
    const ChartCurve& path = *curvesOf(plan, CurveRole::Path).at(0);
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points[0].label, stepLabel(stand.steps[0], 0));
    EXPECT_EQ(path.points[1].label, stepLabel(stand.steps[2], 2));  // keeps its number

    const std::vector<StockingPath> paths = {
        {"no trees", {}, {{0.0, 50.0, "a"}, {100.0, 0.0, "b"}, {NAN, 40.0, "c"}}},
        {"one left", {}, {{0.0, 50.0, "a"}, {150.0, 70.0, "b"}}},
    };
    const ChartPlan withPaths = stockingChart(paths);
    const std::vector<const ChartCurve*> drawn = curvesOf(withPaths, CurveRole::Path);
    ASSERT_EQ(drawn.size(), 1u);  // a path with no mark left is no curve
    EXPECT_EQ(drawn[0]->name, "one left");
    ASSERT_EQ(drawn[0]->points.size(), 1u);
    EXPECT_EQ(drawn[0]->points[0], (CurvePoint{150.0, 70.0, "b"}));
}

}  // namespace
}  // namespace arbex
