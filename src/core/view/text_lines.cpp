#include "core/view/text_lines.h"

#include <algorithm>

namespace arbex {

int lineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int longestLine(std::string_view text) {
    int longest = 0;
    int current = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            longest = std::max(longest, current);
            current = 0;
            if (c == '\r') {
                if (i + 1 == text.size()) return longest;
                ++i;  // "\r\n" is one break; the character after a "\r" never counts
            }
            continue;
        }
        ++current;
    }
    return std::max(longest, current);
}

}  // namespace arbex
