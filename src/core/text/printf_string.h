// printf formatting into a std::string of the right length (the texts of the
// program are C printf formats, whose rounding they rely on).
#pragma once

#include <string>

namespace arbex {

std::string printfString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace arbex
