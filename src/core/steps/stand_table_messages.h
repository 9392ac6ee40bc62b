// Messages of a table that came out without rows.
#pragma once

namespace arbex {

inline constexpr const char* kStandTableProblemMessage =
    "There is a problem displaying the Stand Table.  Returning to previous conditions.";
inline constexpr const char* kStockTableProblemMessage =
    "There is a problem displaying the Stock Table.  Returning to previous conditions.";

}  // namespace arbex
