// One value of a database row: NULL, a whole number, a real number or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace arbex::batch {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

}  // namespace arbex::batch
