#include "core/files/csv_fields.h"

#include <charconv>
#include <cmath>

namespace arbex {

namespace {

bool needsQuotes(std::string_view text) {
    for (char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

void appendCsvField(std::string& out, std::string_view text) {
    if (!needsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendShortestFloat(std::string& out, float value) {
    // Only a faulty stand gets here with these; std::to_chars would write
    // "nan", "-nan" and "inf", which R reads as text, so they take the
    // spelling that R, pandas and strtof all read as numbers.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0.0f ? "-Inf" : "Inf";
        return;
    }
    // The longest shortest form of a float is 15 characters ("-1.1754944e-38").
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

std::string shortestFloatText(float value) {
    std::string text;
    appendShortestFloat(text, value);
    return text;
}

}  // namespace arbex
