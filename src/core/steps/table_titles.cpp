#include "core/steps/table_titles.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace arbex {

void appendCondition(std::string& title, const StandState& stand, const ConditionForms& forms) {
    if (stand.projected == 1) {
        title += formatText(forms.projected, stand.projectionYears);
        return;
    }
    if (stand.standType == 1 && stand.thinned == 0) title += forms.beforeThinning;
    if (stand.standType == 2 || stand.thinned == 1) title += forms.afterThinning;
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

}  // namespace arbex
