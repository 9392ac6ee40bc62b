// Whole numbers printed from doubles and floats. A value read from a damaged
// session file may be NaN or far beyond the range of int, where a plain cast
// is undefined; such values print as the whole number they stand for.
#pragma once

#include <string>

namespace arbex {

// True when v truncated toward zero fits an int.
bool truncatesToInt(double v);

// v truncated toward zero, with "%d" when it fits an int; otherwise the
// truncated value with "%.0f" ("nan", "inf" and "-inf" for those values).
// width pads on the left as in "%15d".
std::string wholeNumberText(double v, int width = 0);

}  // namespace arbex
