#include "core/rules/comparison_targets.h"

#include <algorithm>
#include <cctype>

#include "core/text/lenient_number.h"

namespace arbex {

bool isBLineWord(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    return std::equal(text.begin(), text.end(), kBLineWord.begin(), kBLineWord.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

StockingTarget stockingTargetOf(std::string_view text) {
    if (isBLineWord(text)) return BLineTarget{};
    return readLeadingNumber(text);
}

}  // namespace arbex
