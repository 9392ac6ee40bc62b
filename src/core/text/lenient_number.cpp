#include "core/text/lenient_number.h"

#include <charconv>
#include <climits>
#include <string>

namespace arbex {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of text (after blanks), 0 when none.
std::size_t numberLength(std::string_view text, std::size_t start) {
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i - start;
}

std::size_t skipBlanks(std::string_view text, std::size_t i = 0) {
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

double parseDecimal(std::string_view number) {
    // std::from_chars is locale-independent but rejects a leading '+'.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: keep the sign and the direction the text gave.
        const bool negative = !number.empty() && number.front() == '-';
        const std::string text(number);
        const bool tiny = text.find_first_of("123456789") == std::string::npos ||
                          text.find("e-") != std::string::npos || text.find("E-") != std::string::npos;
        if (tiny) return negative ? -0.0 : 0.0;
        value = negative ? -1.7976931348623157e308 : 1.7976931348623157e308;
    }
    return value;
}

}  // namespace

double readLeadingNumber(std::string_view text) {
    const std::size_t start = skipBlanks(text);
    const std::size_t length = numberLength(text, start);
    if (length == 0) return 0.0;
    return parseDecimal(text.substr(start, length));
}

int readLeadingInteger(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

std::optional<double> readWholeNumber(std::string_view text) {
    const std::size_t start = skipBlanks(text);
    const std::size_t length = numberLength(text, start);
    if (length == 0) return std::nullopt;
    if (skipBlanks(text, start + length) != text.size()) return std::nullopt;
    return parseDecimal(text.substr(start, length));
}

bool isAllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

}  // namespace arbex
