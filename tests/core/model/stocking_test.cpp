// The stocking chart for upland central hardwoods: the chart's own worked
// examples read to chart precision, and stands worked by hand from the
// equations to the last digit.
#include "core/model/stocking.h"

#include <gtest/gtest.h>

namespace arbex {
namespace {

// Readings of the published chart: a diameter to a tenth of an inch, a
// stocking to about a percent, basal areas to about 2 square feet.
struct ChartReading {
    double trees;
    double basalArea;
    double diameter;
    double percent;
    std::optional<double> bLine;
    std::optional<double> cLine;
};

TEST(Stocking, ReadsLikeThePublishedChart) {
    const ChartReading readings[] = {
        {220.0, 90.0, 8.7, 81.0, 65.0, 51.0},  // the field handbook's example
        {200.0, 90.0, 9.1, 80.0, 65.0, std::nullopt},
        {150.0, 115.0, 11.9, 95.0, std::nullopt, std::nullopt},
    };
    for (const ChartReading& r : readings) {
        SCOPED_TRACE(testing::Message() << r.trees << " trees, " << r.basalArea << " sq ft");
        const std::optional<Stocking> s = stockingOf(r.trees, r.basalArea);
        ASSERT_TRUE(s.has_value());
        EXPECT_NEAR(s->quadraticMeanDiameter, r.diameter, 0.05);
        EXPECT_NEAR(s->percent, r.percent, 1.0);
        if (r.bLine) {
            EXPECT_NEAR(s->bLineBasalArea, *r.bLine, 2.0);
        }
        if (r.cLine) {
            EXPECT_NEAR(s->cLineBasalArea, *r.cLine, 2.0);
        }
        EXPECT_GT(s->aLineBasalArea, s->bLineBasalArea);
        EXPECT_GT(s->bLineBasalArea, s->cLineBasalArea);
    }
}

// 100 trees of 10 in. (basal area 100 x 0.005454 x 100 = 54.54): the mean
// diameter is 10 and the arithmetic mean by Gingrich's relation
// -0.259 + 9.73 = 9.471. An A-line tree holds -0.0507 + 0.1698 x 9.471 +
// 3.17 = 4.7274758 thousandths of an acre, a B-line tree 0.175 + 0.205 x
// 9.471 + 6.0 = 8.116555.
TEST(Stocking, AStandOfOneDiameterByHand) {
    const std::optional<Stocking> s = stockingOf(100.0, 54.54);
    ASSERT_TRUE(s.has_value());
    EXPECT_NEAR(s->quadraticMeanDiameter, 10.0, 1e-12);
    EXPECT_NEAR(s->percent, 47.274758, 1e-9);
    EXPECT_NEAR(s->aLineBasalArea, 1000.0 / 4.7274758 * 0.5454, 1e-9);
    EXPECT_NEAR(s->bLineBasalArea, 1000.0 / 8.116555 * 0.5454, 1e-9);
    EXPECT_NEAR(s->cLineBasalArea, 1000.0 / 8.116555 * 0.5454 * 51.0 / 65.0, 1e-9);
    EXPECT_NEAR(bLinePercent(10.0), 100.0 * 4.7274758 / 8.116555, 1e-9);

    const ChartPoint a = onStockingLine(100.0, 10.0);
    EXPECT_NEAR(a.treesPerAcre, 1000.0 / 4.7274758, 1e-9);
    const ChartPoint sixty = onStockingLine(60.0, 10.0);
    EXPECT_NEAR(sixty.treesPerAcre, 0.6 * a.treesPerAcre, 1e-9);
    EXPECT_NEAR(sixty.basalArea, 0.6 * a.basalArea, 1e-9);
    const ChartPoint b = onBLine(10.0);
    EXPECT_NEAR(b.treesPerAcre, 1000.0 / 8.116555, 1e-9);
    const ChartPoint c = onCLine(10.0);
    EXPECT_NEAR(c.basalArea, s->cLineBasalArea, 1e-12);
}

// Any stand placed on a line of the chart reads back that line's stocking.
TEST(Stocking, PointsOnTheLinesReadBackTheirStocking) {
    for (double diameter : {kChartSmallestDiameter, 5.0, 8.0, 12.0, kChartLargestDiameter, 20.0}) {
        SCOPED_TRACE(diameter);
        for (double percent : {40.0, 60.0, 100.0, 110.0}) {
            const ChartPoint p = onStockingLine(percent, diameter);
            const std::optional<Stocking> s = stockingOf(p.treesPerAcre, p.basalArea);
            ASSERT_TRUE(s.has_value());
            EXPECT_NEAR(s->quadraticMeanDiameter, diameter, 1e-9);
            EXPECT_NEAR(s->percent, percent, 1e-9);
        }
        const ChartPoint b = onBLine(diameter);
        const std::optional<Stocking> onB = stockingOf(b.treesPerAcre, b.basalArea);
        ASSERT_TRUE(onB.has_value());
        EXPECT_NEAR(onB->percent, bLinePercent(diameter), 1e-9);
        EXPECT_NEAR(onB->bLineBasalArea, b.basalArea, 1e-9);
    }
}

TEST(Stocking, NoStockingWithoutTreesOrBasalArea) {
    EXPECT_FALSE(stockingOf(0.0, 50.0).has_value());
    EXPECT_FALSE(stockingOf(100.0, 0.0).has_value());
    EXPECT_FALSE(stockingOf(-5.0, 50.0).has_value());

    StepResult result;
    EXPECT_FALSE(stockingOf(result).has_value());
    result.basalArea = 90.0;
    EXPECT_FALSE(stockingOf(result).has_value());
    result.trees = SpeciesClassTable{};
    result.trees->total = 220.0f;
    const std::optional<Stocking> s = stockingOf(result);
    ASSERT_TRUE(s.has_value());
    EXPECT_DOUBLE_EQ(s->percent, stockingOf(220.0, 90.0)->percent);
}

}  // namespace
}  // namespace arbex
