// The first line of a stand table file, read field by field and checked the
// way the Initialize dialog checks the same values, so that a damaged file is
// refused with the line and field before anything is loaded from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/files/stand_table_file.h"

namespace arbex {

inline constexpr int kStandTableHeaderFields = 14;

// A number as the file's writer gives it ("%d", "%f", "%.2f"): blanks, an
// optional sign, digits with an optional decimal point, blanks. No exponent,
// no "nan" or "inf"; no value when the text is anything else or lies
// outside the range of a double.
std::optional<double> readPlainDecimal(std::string_view text);

// Fills the header fields of contents from line 1. Returns the message that
// refuses the line, naming its first field that the program never writes;
// no value when every field can be used.
std::optional<std::string> readStandTableHeader(std::string_view line, StandTableFileContents& contents);

// "There was an error reading the stand table file: <what>.  Canceling
// Initialize.", the form of every refusal that says where the file is wrong.
std::string standTableRefusal(const std::string& what);

// A piece of the file as a message quotes it: at most 40 characters.
std::string quotedPiece(std::string_view text);

}  // namespace arbex
