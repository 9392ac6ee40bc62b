// One conversion of a printf format, written as the C library writes it in
// the "C" locale: the pieces printfString puts together. The numbers are
// written with std::to_chars, which rounds the exact binary value of a double
// as printf does and never reads the locale.
#pragma once

#include <string>
#include <string_view>

namespace arbex {

// What a conversion specification says besides its argument.
struct PrintfSpec {
    bool leftAligned = false;  // '-'
    bool zeroPadded = false;   // '0'
    bool plusSign = false;     // '+'
    bool blankSign = false;    // ' '
    int width = 0;
    int precision = -1;  // -1: none given
    char conversion = 0;
};

// d, i (signed) and u: negative tells the sign, magnitude the digits.
void appendIntegerField(std::string& out, const PrintfSpec& spec, bool negative,
                        unsigned long long magnitude);

// f, F, e, E, g and G.
void appendFloatField(std::string& out, const PrintfSpec& spec, double value);

// s and c: the bytes as they are, cut to the precision by the caller.
void appendTextField(std::string& out, const PrintfSpec& spec, std::string_view text);

}  // namespace arbex
