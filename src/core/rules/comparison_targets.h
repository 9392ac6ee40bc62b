// What the targets of a thinning comparison are, and how a stocking level
// is written in its list: a percent of the stocking chart's A-line ("60",
// "72.5") or the word "b-line" for the B-line at the stand's diameter.
#pragma once

#include <string_view>

#include "core/model/thin_to_stocking.h"

namespace arbex {

// Residual basal areas, as the Thinning dialog's target field takes them,
// or stocking levels, each of which becomes the residual basal area whose
// automatic thinning leaves the stand at it.
enum class ComparisonTargets { BasalArea, Stocking };

inline constexpr std::string_view kBLineWord = "b-line";

// "b-line" in any case, blanks around it allowed.
bool isBLineWord(std::string_view text);

// The stocking target a list item names. Any other text is read as the
// percent it starts with (0 when none), which the model refuses.
StockingTarget stockingTargetOf(std::string_view text);

}  // namespace arbex
