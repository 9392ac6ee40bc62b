// One value of a database row: NULL, a whole number, a real number or a
// text, owned or seen where it lies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace arbex::batch {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, std::string_view>;
using SqlRow = std::vector<SqlValue>;

}  // namespace arbex::batch
