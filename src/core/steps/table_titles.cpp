#include "core/steps/table_titles.h"

#include "core/text/printf_string.h"

namespace arbex {

void appendCondition(std::string& title, const StandState& stand, const ConditionForms& forms) {
    if (stand.projected == 1) {
        title += printfString(forms.projected, stand.projectionYears);
        return;
    }
    if (stand.standType == 1 && stand.thinned == 0) title += forms.beforeThinning;
    if (stand.standType == 2 || stand.thinned == 1) title += forms.afterThinning;
}

}  // namespace arbex
