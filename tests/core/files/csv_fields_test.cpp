// The field and number conventions shared by every CSV file.
#include "core/files/csv_fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "support/decimal_comma_locale.h"

namespace arbex {
namespace {

TEST(CsvFields, QuotesOnlyFieldsWithACommaAQuoteOrALineBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"n.red oak", "n.red oak"},
        {"Stand table (before thinning)", "Stand table (before thinning)"},
        {"Smith, lot 4", "\"Smith, lot 4\""},
        {"the \"north\" lot", "\"the \"\"north\"\" lot\""},
        {"\"", "\"\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"tab\tand 'apostrophe'", "tab\tand 'apostrophe'"},
    };
    for (const auto& [text, field] : cases) {
        std::string out = "x,";
        appendCsvField(out, text);
        EXPECT_EQ(out, "x," + field) << text;
    }
}

float fromText(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return v;
}

TEST(CsvFields, FloatsTakeTheShortestTextThatReadsBackToThem) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},
        {0.1f, "0.1"},
        {7.5f, "7.5"},
        {3592.2139f, "3592.2139"},
        {69.54f, "69.54"},
        {16777216.0f, "16777216"},
        {123456792.0f, "123456792"},  // a whole float prints all its digits
        {1.0e8f, "1e+08"},
        {1.0e-7f, "1e-07"},
        {0.001f, "0.001"},
        {-0.25f, "-0.25"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "Inf"},
        {-std::numeric_limits<float>::infinity(), "-Inf"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shortestFloatText(value), text);
        EXPECT_EQ(std::bit_cast<uint32_t>(fromText(text)), std::bit_cast<uint32_t>(value)) << text;
    }
}

TEST(CsvFields, NaNIsWrittenAsSpreadsheetsAndDataFramesReadIt) {
    EXPECT_EQ(shortestFloatText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(shortestFloatText(-std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_TRUE(std::isnan(fromText("NaN")));
}

// Every text reads back to its float, bit for bit, across the whole range of
// finite floats (a sample of about a million bit patterns of both signs).
TEST(CsvFields, EveryFiniteFloatReadsBackExactly) {
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        const std::string text = shortestFloatText(value);
        ASSERT_EQ(text.find(','), std::string::npos) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(fromText(text)), static_cast<uint32_t>(bits)) << text;
    }
}

TEST(CsvFields, ADecimalCommaLocaleChangesNoNumber) {
    testing::DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.failure();
    EXPECT_EQ(shortestFloatText(3592.2139f), "3592.2139");
    EXPECT_EQ(shortestFloatText(1234567.0f), "1234567");
    EXPECT_EQ(shortestFloatText(1.0e-7f), "1e-07");
}

}  // namespace
}  // namespace arbex
