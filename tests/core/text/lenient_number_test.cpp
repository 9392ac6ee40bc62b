#include "core/text/lenient_number.h"

#include <gtest/gtest.h>

namespace arbex {
namespace {

TEST(LenientNumber, ReadsTheLongestLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12.5", 12.5}, {"  7 in.", 7.0}, {"-3.25abc", -3.25}, {"+4", 4.0},  {"1e2x", 100.0}, {"1e", 1.0},
        {".5", 0.5},    {"5.", 5.0},      {"abc", 0.0},        {"", 0.0},    {"-", 0.0},      {".", 0.0},
        {"inf", 0.0},   {"nan", 0.0},     {"0x1A", 0.0},       {"1,5", 1.0},
    };
    for (const auto& c : cases) EXPECT_EQ(readLeadingNumber(c.text), c.expected) << c.text;
}

TEST(LenientNumber, IntegersAndWholeNumbers) {
    EXPECT_EQ(readLeadingInteger("45.9"), 45);
    EXPECT_EQ(readLeadingInteger(" -12,3"), -12);
    EXPECT_EQ(readLeadingInteger("x1"), 0);
    EXPECT_EQ(readLeadingInteger("99999999999"), 2147483647);
    EXPECT_EQ(readWholeNumber(" 2.5 "), 2.5);
    EXPECT_FALSE(readWholeNumber("2.5x").has_value());
    EXPECT_FALSE(readWholeNumber("").has_value());
    EXPECT_FALSE(readWholeNumber("nan").has_value());
}

TEST(LenientNumber, AllDigitsMeansAtLeastOneDigitAndNothingElse) {
    struct Case {
        const char* text;
        bool digits;
    };
    const Case cases[] = {
        {"0", true},   {"1234567890", true}, {"", false},    {" 1", false}, {"1 ", false},
        {"+1", false}, {"1.0", false},       {"1e2", false}, {"x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isAllDigits(c.text), c.digits) << '"' << c.text << '"';
}

}  // namespace
}  // namespace arbex
