// printf formatting into a std::string of the right length (the texts of the
// program are C printf formats, whose rounding they rely on).
#pragma once

#include <cstdio>
#include <string>

namespace arbex {

template <typename... Args>
std::string printfString(const char* format, Args... args) {
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace arbex
