#include "core/text/printf_fields.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace arbex {

namespace {

// The digits of a non-negative finite double in one to_chars format. The
// longest is "%.Nf" of the largest double: 309 digits, the point and N more.
class DoubleDigits {
public:
    DoubleDigits(double magnitude, std::chars_format format, int precision) {
        const std::size_t needed = 320 + static_cast<std::size_t>(precision);
        char* first = local_;
        if (needed > sizeof local_) {
            large_.resize(needed);
            first = large_.data();
        }
        const auto result = std::to_chars(first, first + needed, magnitude, format, precision);
        text_ = std::string_view(first, static_cast<std::size_t>(result.ptr - first));
    }
    DoubleDigits(const DoubleDigits&) = delete;
    DoubleDigits& operator=(const DoubleDigits&) = delete;

    std::string_view text() const { return text_; }

private:
    char local_[384];
    std::string large_;
    std::string_view text_;
};

// The sign a signed conversion writes before its digits.
std::string_view signOf(const PrintfSpec& spec, bool negative) {
    if (negative) return "-";
    if (spec.plusSign) return "+";
    if (spec.blankSign) return " ";
    return {};
}

// Sign, zeros and body, padded to the width: blanks on the left, blanks on
// the right ('-'), or zeros between the sign and the digits ('0').
void appendPadded(std::string& out, const PrintfSpec& spec, std::string_view sign, std::size_t zeros,
                  std::string_view body, bool zeroPadding) {
    const std::size_t length = sign.size() + zeros + body.size();
    const std::size_t width = static_cast<std::size_t>(spec.width);
    const std::size_t padding = width > length ? width - length : 0;
    if (!spec.leftAligned && !zeroPadding) out.append(padding, ' ');
    out += sign;
    if (!spec.leftAligned && zeroPadding) out.append(padding, '0');
    out.append(zeros, '0');
    out += body;
    if (spec.leftAligned) out.append(padding, ' ');
}

// "1.25000" without its trailing zeros, and without the point when nothing
// follows it, as %g writes a number.
void dropTrailingZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
}

// %e and %g (scientific form): "d.ddde+XX", the exponent of two digits at least.
std::string scientificText(double magnitude, int precision, bool trimZeros) {
    const DoubleDigits digits(magnitude, std::chars_format::scientific, precision);
    const std::string_view text = digits.text();
    const std::size_t e = text.find('e');
    std::string mantissa(text.substr(0, e));
    if (trimZeros) dropTrailingZeros(mantissa);
    return mantissa + std::string(text.substr(e));
}

std::string fixedText(double magnitude, int precision, bool trimZeros) {
    const DoubleDigits digits(magnitude, std::chars_format::fixed, precision);
    std::string text(digits.text());
    if (trimZeros) dropTrailingZeros(text);
    return text;
}

// The exponent of to_chars' scientific form: "1.5e-05" has -5.
int exponentOf(std::string_view scientific) {
    std::size_t i = scientific.find('e') + 1;
    const bool negative = scientific[i] == '-';
    int exponent = 0;
    for (++i; i < scientific.size(); ++i) exponent = exponent * 10 + (scientific[i] - '0');
    return negative ? -exponent : exponent;
}

// %g: the exponent X that %e with precision P - 1 writes chooses %f with
// precision P - 1 - X when P > X >= -4, %e with precision P - 1 otherwise.
std::string generalText(double magnitude, int precision) {
    const int significant = precision == 0 ? 1 : precision;
    const DoubleDigits scientific(magnitude, std::chars_format::scientific, significant - 1);
    const std::string_view text = scientific.text();
    const int exponent = exponentOf(text);
    if (significant > exponent && exponent >= -4)
        return fixedText(magnitude, significant - 1 - exponent, true);
    return scientificText(magnitude, significant - 1, true);
}

bool isUpperCase(char conversion) { return conversion >= 'A' && conversion <= 'Z'; }

}  // namespace

void appendIntegerField(std::string& out, const PrintfSpec& spec, bool negative,
                        unsigned long long magnitude) {
    char digits[24];
    char* end = digits;
    // "%.0d" of 0 writes no digit.
    if (spec.precision != 0 || magnitude != 0)
        end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const std::string_view body(digits, static_cast<std::size_t>(end - digits));
    const std::size_t minimum = spec.precision > 0 ? static_cast<std::size_t>(spec.precision) : 0;
    const std::size_t zeros = minimum > body.size() ? minimum - body.size() : 0;
    const std::string_view sign = spec.conversion == 'u' ? std::string_view() : signOf(spec, negative);
    appendPadded(out, spec, sign, zeros, body, spec.zeroPadded && spec.precision < 0);
}

void appendFloatField(std::string& out, const PrintfSpec& spec, double value) {
    const std::string_view sign = signOf(spec, std::signbit(value));
    const bool upper = isUpperCase(spec.conversion);
    if (!std::isfinite(value)) {
        const std::string_view word = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        appendPadded(out, spec, sign, 0, word, false);
        return;
    }
    const double magnitude = std::fabs(value);
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    std::string body;
    switch (spec.conversion) {
    case 'f':
    case 'F': body = fixedText(magnitude, precision, false); break;
    case 'e':
    case 'E': body = scientificText(magnitude, precision, false); break;
    default: body = generalText(magnitude, precision); break;
    }
    if (upper) {
        for (char& c : body) {
            if (c == 'e') c = 'E';
        }
    }
    appendPadded(out, spec, sign, 0, body, spec.zeroPadded);
}

void appendTextField(std::string& out, const PrintfSpec& spec, std::string_view text) {
    appendPadded(out, spec, {}, 0, text, false);
}

}  // namespace arbex
