// How the program reads numbers typed by the user or stored in text files:
// the longest leading decimal number (optional blanks, sign, digits,
// fraction, exponent); text that does not start with one reads as 0.
// "inf", "nan" and hexadecimal forms are not numbers here, and the reading
// never depends on the user's locale.
#pragma once

#include <optional>
#include <string_view>

namespace arbex {

double readLeadingNumber(std::string_view text);

// Optional blanks, sign and digits; 0 when there are none. Saturates at the
// int range.
int readLeadingInteger(std::string_view text);

// True when the text is one or more of the digits 0 to 9 and nothing else.
bool isAllDigits(std::string_view text);

// The whole text as one decimal number (blanks allowed around it), or no
// value when anything else is in it.
std::optional<double> readWholeNumber(std::string_view text);

}  // namespace arbex
