#include "core/text/printed_value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace arbex {

double printedValue(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // 309 digits before the point at most, the decimals after it.
    std::array<char, 400> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc{}) return value;
    double printed = value;
    std::from_chars(text.data(), written.ptr, printed);
    return printed;
}

}  // namespace arbex
