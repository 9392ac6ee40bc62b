// Line measures of a title, footnote or heading text.
#pragma once

#include <string_view>

namespace arbex {

// 1 plus the number of "\n": an empty text is one line and a text ending in
// "\r\n" has an empty last line.
int lineCount(std::string_view text);

// Characters in the longest line. "\n" ends a line, "\r" ends a line and
// swallows the character after it, and a final "\r" ends the scan.
int longestLine(std::string_view text);

}  // namespace arbex
