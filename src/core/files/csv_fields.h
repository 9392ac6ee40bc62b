// The field and number conventions of every CSV file the program writes
// (RFC 4180: comma separated, CRLF line ends, quotes only where needed).
#pragma once

#include <string>
#include <string_view>

namespace arbex {

inline constexpr std::string_view kCsvLineEnd = "\r\n";

// Appends text as one field: in double quotes, with inner quotes doubled,
// only when it holds a comma, a quote or a line break.
void appendCsvField(std::string& out, std::string_view text);

// Appends the shortest decimal text that reads back to the same float
// ("0.1", "16777216", "1e-07"). std::to_chars ignores the locale, so the
// decimal point is a point and there are no thousands separators. NaN and
// the infinities are written "NaN", "Inf" and "-Inf".
void appendShortestFloat(std::string& out, float value);

std::string shortestFloatText(float value);

}  // namespace arbex
