#include "core/text/printf_string.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/lenient_number.h"
#include "core/text/whole_number.h"
#include "core/view/cell_text.h"
#include "support/decimal_comma_locale.h"

// Most formats below are chosen at run time from tables, and some are odd on
// purpose: flags the C library ignores, conversions printfString refuses.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wformat-overflow"
#endif

namespace arbex {
namespace {

// What the C library writes under the process's current locale.
std::string cLibraryText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string cLibraryText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return length < 0 ? "(vsnprintf failed)" : std::string(text, static_cast<std::size_t>(length));
}

// Every floating-point format of the program's texts and files, and the
// flags, widths and precisions the formatter takes besides.
const std::vector<const char*> kDoubleFormats = {
    "%.2f",  "%f",      "%.1f",    "%.0f", "%g",     "%15.2f", "%15.1f", "%15.0f", "%-12.3f|", "%+.2f",
    "% .2f", "%010.2f", "%-+9.1f", "%e",   "%.3e",   "%E",     "%G",     "%.10g",  "%.17g",    "%.0g",
    "%.3g",  "%.30f",   "%.40e",   "%20g", "%-20e|", "%08.3e", "%+g",    "%F",     "%lf",      "%.2fx%.1f"};

// Values where rounding, the choice of form or the sign is easy to get wrong.
const std::vector<double> kAwkwardValues = {
    0.0,
    -0.0,
    0.125,
    0.375,
    2.675,
    1.005,
    1.015,
    0.5,
    1.5,
    2.5,
    -0.5,
    -2.5,
    0.045,
    69.54,
    -69.54,
    0.004999999999999999,
    0.005,
    0.0050000000000000001,
    0.0049999999,
    -0.004,
    -0.005,
    99.995,
    99.99499999999999,
    999999.5,
    9.9999949999999,
    0.000099999,
    0.0001,
    0.00001,
    123456.5,
    100000.0,
    999999.0,
    1000000.0,
    1e15,
    1e15 + 0.5,
    1e16,
    1e17,
    1e21,
    1e22,
    1.7976931348623157e308,
    -1.7976931348623157e308,
    4.9406564584124654e-324,
    2.2250738585072014e-308,
    1e-5,
    1e-300,
    static_cast<double>(3.4028235e38f),
    static_cast<double>(0.005f),
    static_cast<double>(12.34f),
    static_cast<double>(std::numeric_limits<float>::max()),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
};

// A few thousand doubles: any bit pattern, and amounts a cent either side
// of the .005 boundaries the tables' "%.2f" rounds at.
std::vector<double> pseudoRandomValues() {
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    for (int i = 0; i < 2000; ++i) values.push_back(std::bit_cast<double>(random()));
    std::uniform_int_distribution<int> cents(0, 1000000);
    std::uniform_int_distribution<int> steps(-3, 3);
    for (int i = 0; i < 2000; ++i) {
        double v = (cents(random) + 0.5) / 100.0;
        for (int s = steps(random); s < 0; ++s) v = std::nextafter(v, 0.0);
        for (int s = steps(random); s > 0; --s) v = std::nextafter(v, 1e300);
        values.push_back(i % 2 == 0 ? v : -v);
    }
    std::uniform_real_distribution<double> exponent(-12.0, 25.0);
    for (int i = 0; i < 1000; ++i) values.push_back(std::pow(10.0, exponent(random)));
    return values;
}

// One text per format and value, made by the given writer.
template <typename Writer>
std::vector<std::string> doubleTexts(const std::vector<double>& values, Writer write) {
    std::vector<std::string> texts;
    for (const char* format : kDoubleFormats) {
        for (double v : values) texts.push_back(write(format, v));
    }
    return texts;
}

std::string printfWriter(const char* format, double v) { return printfString(format, v, v); }
std::string cLibraryWriter(const char* format, double v) { return cLibraryText(format, v, v); }

void expectSameTexts(const std::vector<double>& values, const std::vector<std::string>& expected,
                     const std::vector<std::string>& got) {
    ASSERT_EQ(got.size(), expected.size());
    std::size_t failures = 0;
    for (std::size_t i = 0; i < got.size() && failures < 20; ++i) {
        if (got[i] == expected[i]) continue;
        ++failures;
        ADD_FAILURE() << kDoubleFormats[i / values.size()] << " of "
                      << cLibraryText("%.17g", values[i % values.size()]) << ": \"" << got[i]
                      << "\", the C library writes \"" << expected[i] << "\"";
    }
}

TEST(PrintfString, WritesDoublesAsTheCLibraryDoesInTheCLocale) {
    ASSERT_EQ(cLibraryText("%.1f", 0.5), "0.5") << "the tests run in the C locale";
    std::vector<double> values = kAwkwardValues;
    const std::vector<double> more = pseudoRandomValues();
    values.insert(values.end(), more.begin(), more.end());
    expectSameTexts(values, doubleTexts(values, cLibraryWriter), doubleTexts(values, printfWriter));
}

TEST(PrintfString, RoundsHalfwayBinaryValuesToEven) {
    // Exactly representable halves round to the even digit; the double of
    // 2.675 lies below its decimal spelling, that of 0.135 above it.
    EXPECT_EQ(printfString("%.2f %.2f %.2f %.2f", 0.125, 0.375, 2.675, 0.135), "0.12 0.38 2.67 0.14");
    EXPECT_EQ(printfString("%.0f %.0f %.0f %.0f", 0.5, 1.5, 2.5, -0.5), "0 2 2 -0");
    EXPECT_EQ(printfString("%.2f|%.2f|%g", -0.0, -0.001, 1e15), "-0.00|-0.00|1e+15");
}

TEST(PrintfString, WritesIntegersTextsAndPercentsAsTheCLibraryDoes) {
    const long longMin = std::numeric_limits<long>::min();
    const long long longLongMax = std::numeric_limits<long long>::max();
    const char unterminated[] = {'O', 'a', 'k', ' ', 'r', 'i', 'd', 'g', 'e'};
    struct Case {
        std::string got, expected;
    };
    const std::vector<Case> cases = {
        {printfString("%d|%5d|%-5d|%05d|%+d|% d", 42, -42, 42, -42, 42, 42),
         cLibraryText("%d|%5d|%-5d|%05d|%+d|% d", 42, -42, 42, -42, 42, 42)},
        {printfString("%d %i %d %.3d %.0d| %5.3d %-05d|", INT_MIN, INT_MAX, 0, 7, 0, -7, 3),
         cLibraryText("%d %i %d %.3d %.0d| %5.3d %-05d|", INT_MIN, INT_MAX, 0, 7, 0, -7, 3)},
        {printfString("%ld:%02ld:%02ld %ld", 12L, 5L, 9L, longMin),
         cLibraryText("%ld:%02ld:%02ld %ld", 12L, 5L, 9L, longMin)},
        {printfString("%lld %zu %zd %u %lu %+u", longLongMax, std::size_t{123}, std::ptrdiff_t{-4}, UINT_MAX,
                      7UL, 5U),
         cLibraryText("%lld %zu %zd %u %lu %+u", longLongMax, std::size_t{123}, std::ptrdiff_t{-4}, UINT_MAX,
                      7UL, 5U)},
        {printfString("%*d|%*d|%*.*f|%.*f", 6, 42, -6, 42, 9, 3, 2.675, -1, 0.1),
         cLibraryText("%*d|%*d|%*.*f|%.*f", 6, 42, -6, 42, 9, 3, 2.675, -1, 0.1)},
        {printfString("%s|%10s|%-10s|%.3s|%.*s|%05s", "oak", "oak", "oak", "hickory", 3, unterminated, "ab"),
         cLibraryText("%s|%10s|%-10s|%.3s|%.*s|%05s", "oak", "oak", "oak", "hickory", 3, unterminated, "ab")},
        {printfString("%c|%3c|%-3c|", 'x', 'y', 'z'), cLibraryText("%c|%3c|%-3c|", 'x', 'y', 'z')},
        {printfString("100%% of %s, %d%%", "trees", 5), cLibraryText("100%% of %s, %d%%", "trees", 5)},
        {printfString("no conversion at all"), cLibraryText("no conversion at all")},
        {printfString("%s", ""), cLibraryText("%s", "")},
        {printfString("Thinnings of %.*s compared, each projected %d years", 3, unterminated + 6, 10),
         cLibraryText("Thinnings of %.*s compared, each projected %d years", 3, unterminated + 6, 10)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // A NUL written by %c is part of the text, as the C library counts it.
    EXPECT_EQ(printfString("a%cb", 0), std::string("a\0b", 3));
    const char* none = nullptr;
    EXPECT_EQ(printfString("%s|%.3s", none, none), "(null)|");
}

TEST(PrintfString, RefusesConversionsItDoesNotWrite) {
    // Each is a valid C format the formatter would otherwise get wrong:
    // other bases, other argument sizes, locale grouping, a lone '%'.
    EXPECT_THROW(printfString("%x", 255U), std::logic_error);
    // glibc's "%#g" drops the zeros it should keep when rounding carries
    // into a new exponent (999999.5 gives "1.e+06"); the program has no use
    // for '#', so it is refused rather than copied or contradicted.
    EXPECT_THROW(printfString("%#g", 999999.5), std::logic_error);
    EXPECT_THROW(printfString("%#.0f", 2.0), std::logic_error);
    EXPECT_THROW(printfString("%o", 8U), std::logic_error);
    EXPECT_THROW(printfString("%a", 1.0), std::logic_error);
    EXPECT_THROW(printfString("%hd", static_cast<short>(1)), std::logic_error);
    EXPECT_THROW(printfString("%Lf", 1.0L), std::logic_error);
    EXPECT_THROW(printfString("%'d", 1000), std::logic_error);
    EXPECT_THROW(printfString("%p", static_cast<void*>(nullptr)), std::logic_error);
    EXPECT_THROW(printfString("%ls", L"oak"), std::logic_error);
    EXPECT_THROW(printfString("50%"), std::logic_error);
    try {
        printfString("BA =%.2f, %x", 1.0, 2U);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "printfString cannot write the conversion at character 11 of: BA =%.2f, %x");
    }
}

// The texts that tables, titles, footnotes and files are made of, and the
// numbers read from typed text, under the current locale.
struct LocaleSensitiveTexts {
    std::vector<std::string> printf;
    std::vector<std::string> cells;
    std::vector<double> read;
};

LocaleSensitiveTexts localeSensitiveTexts(const std::vector<double>& values) {
    LocaleSensitiveTexts t;
    t.printf = doubleTexts(values, printfWriter);
    auto table = std::make_unique<OutputTable>();
    table->lastRow = 0;
    table->lastColumn = 1;
    for (int kind : {kStockTable, kTotalBiomassTable}) {
        table->kind = kind;
        for (double v : values) {
            // A table cell is a float; a double beyond its range has none.
            if (std::isfinite(v) && std::fabs(v) > FLT_MAX) continue;
            table->cells[0][0] = table->cells[0][1] = static_cast<float>(v);
            t.cells.push_back(CellText(*table, 0, 1));
            t.cells.push_back(fixedWidthCellText(*table, 0, 1));
            t.cells.push_back(fixedWidthCellText(*table, 0, 0));
            t.cells.push_back(wholeNumberText(v, 15));
        }
    }
    for (const char* text : {"69.54", " 1.5e3x", "-0.005", "12,5", "3."}) {
        t.read.push_back(readLeadingNumber(text));
        t.read.push_back(readWholeNumber(text).value_or(-1.0));
    }
    return t;
}

TEST(PrintfString, ADecimalCommaLocaleChangesNoByte) {
    std::vector<double> values = kAwkwardValues;
    const std::vector<double> more = pseudoRandomValues();
    values.insert(values.end(), more.begin(), more.end());
    const std::vector<std::string> cLibraryInC = doubleTexts(values, cLibraryWriter);
    const LocaleSensitiveTexts inC = localeSensitiveTexts(values);

    testing::DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.failure();
    ASSERT_EQ(cLibraryText("%.2f", 69.54), "69,54") << "the C library itself now writes a decimal comma";
    const LocaleSensitiveTexts inComma = localeSensitiveTexts(values);

    expectSameTexts(values, cLibraryInC, inComma.printf);
    EXPECT_EQ(inComma.cells, inC.cells);
    EXPECT_EQ(inComma.read, inC.read);
    EXPECT_EQ(readLeadingNumber("69.54"), 69.54);
    EXPECT_EQ(readLeadingNumber("12,5"), 12.0);
}

}  // namespace
}  // namespace arbex
