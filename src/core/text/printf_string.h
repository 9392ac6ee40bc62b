// printf formatting into a std::string of the right length. The texts of the
// program are C printf formats, whose rounding they rely on; the result is
// what the C library gives in the "C" locale, whatever locale the process
// has set (a host program may have set one with a decimal comma), and no
// locale is ever consulted.
//
// Supported: the flags '-', '0', '+' and ' '; a width and a precision,
// each a number or '*'; the lengths 'l', "ll" and 'z'; the conversions d, i,
// u, c, s, f, F, e, E, g, G and "%%". Anything else in a format is a fault of
// the program and throws std::logic_error rather than print a wrong text.
#pragma once

#include <string>

namespace arbex {

std::string printfString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace arbex
