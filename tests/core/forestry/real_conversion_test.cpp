#include "core/forestry/real_conversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace arbex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(RealConversion, WholePartsClampIntoTheirRangeForEveryDouble) {
    struct Case {
        double value;
        int low, high, expected;
    };
    const Case cases[] = {
        {10.64 + 0.5, 0, 30, 11},
        {30.49 + 0.5, 0, 30, 30},
        {31.0, 0, 30, 30},
        {8.6e153, 0, 30, 30},
        {kInf, 0, 30, 30},
        {-kInf, 0, 30, 0},
        {kNan, 0, 30, 0},
        {-0.7, 0, 30, 0},
        {-5.0, 0, 30, 0},
        {-5.9, -10, 10, -5},
        {2147483647.9, INT_MIN, INT_MAX, INT_MAX},
        {1e300, INT_MIN, INT_MAX, INT_MAX},
        {-1e300, INT_MIN, INT_MAX, INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(clampedWholePart(c.value, c.low, c.high), c.expected) << c.value;

    EXPECT_EQ(wholePartInt(kNan), 0);
    EXPECT_EQ(wholePartInt(-kInf), INT_MIN);
    EXPECT_EQ(wholePartInt(40.0 - 37.5), 2);
    EXPECT_EQ(wholePartInt(-2.5), -2);
}

TEST(RealConversion, SinglePrecisionBeyondTheFloatRangeIsInfinite) {
    EXPECT_EQ(toSinglePrecision(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSinglePrecision(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSinglePrecision(FLT_MAX), FLT_MAX);
    EXPECT_EQ(toSinglePrecision(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(toSinglePrecision(kNan)));
}

}  // namespace
}  // namespace arbex
