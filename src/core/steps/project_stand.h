// Growth projection in a document: the Project dialog's period, the stand
// grown by it, the projected tables and a summary appended.
#pragma once

#include "core/model/project_step.h"

namespace arbex {

class StandDocument;

// True when the stand was projected and its tables and summary appended;
// false when the Project dialog was cancelled or the tables could not be built.
bool projectStand(StandDocument& document, bool biomassTables);

// The stand grown by `years` (1 to 10) and its tables and summary appended;
// false when the tables could not be built.
bool applyProjection(StandDocument& document, int years, bool biomassTables);

// The same, with the biomass tables as the first view shows them.
bool projectStand(StandDocument& document);

}  // namespace arbex
