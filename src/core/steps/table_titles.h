// Title pieces shared by the stand, stock and biomass tables.
#pragma once

#include <string>

#include "core/forestry/stand_state.h"

namespace arbex {

// The three wordings of a title's condition, by the step the stand has
// reached. projected takes projectionYears through its "%d".
struct ConditionForms {
    const char* projected;
    const char* beforeThinning;
    const char* afterThinning;
};

// Appends the condition in the order the stand is tested: projected first,
// then before thinning, then after thinning.
void appendCondition(std::string& title, const StandState& stand, const ConditionForms& forms);

}  // namespace arbex
