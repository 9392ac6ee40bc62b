// Lower case for the words of the command line, inventory files and databases
// (column names, "ob", "yes", "unknown"). std::tolower follows LC_CTYPE: in a
// Turkish single-byte locale 'I' becomes a dotless i and "IB" would no longer
// read as "ib"; only A to Z change here, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace arbex {

inline std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace arbex
