#include "core/text/whole_number.h"

#include <cmath>

#include "core/text/printf_string.h"

namespace arbex {

bool truncatesToInt(double v) {
    // Every double strictly between these two truncates into int's range;
    // NaN fails both comparisons.
    return v > -2147483649.0 && v < 2147483648.0;
}

std::string wholeNumberText(double v, int width) {
    if (truncatesToInt(v)) return printfString("%*d", width, static_cast<int>(v));
    return printfString("%*.0f", width, std::trunc(v));
}

}  // namespace arbex
