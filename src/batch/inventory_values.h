// The values an inventory row may hold, column by column: a species as
// --entry takes it, a DBH class, trees per acre, and the texts of the
// stand's own settings. Each is checked here so that a bad value is reported
// with its line and column instead of reaching a dialog.
#pragma once

#include <string>

#include "batch/inventory_columns.h"

namespace arbex::batch {

// The value of `text` in `column` as the stand's settings keep it ("ob",
// "yes", "unknown", a number's text), or no value with the reason in why.
struct CheckedValue {
    std::string value;
    std::string why;  // empty when the value is good
};
CheckedValue checkInventoryValue(InventoryColumn column, const std::string& text);

// Whether two checked values of a column say the same ("60" and "60.0").
bool sameInventoryValue(const std::string& a, const std::string& b);

// "yes" for a stand entered after thinning.
inline constexpr const char* kThinnedYes = "yes";
// The basal area before thinning is not known.
inline constexpr const char* kUnknownPriorBasalArea = "unknown";
// The thin_to_stocking value that thins to the B-line.
inline constexpr const char* kBLineTarget = "b-line";

}  // namespace arbex::batch
