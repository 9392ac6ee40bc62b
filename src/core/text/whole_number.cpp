#include "core/text/whole_number.h"

#include <cmath>
#include <cstdio>

namespace arbex {

bool truncatesToInt(double v) {
    // Every double strictly between these two truncates into int's range;
    // NaN fails both comparisons.
    return v > -2147483649.0 && v < 2147483648.0;
}

std::string wholeNumberText(double v, int width) {
    char text[400];  // "%.0f" of the largest double needs 309 digits
    if (truncatesToInt(v)) {
        std::snprintf(text, sizeof text, "%*d", width, static_cast<int>(v));
    } else {
        std::snprintf(text, sizeof text, "%*.0f", width, std::trunc(v));
    }
    return text;
}

}  // namespace arbex
