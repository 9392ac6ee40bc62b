// Thinning in a document: the Thinning dialog's choice carried out on the
// stand, a Trees Removed table and the tables of the residual stand appended.
#pragma once

#include "core/model/thin_step.h"

namespace arbex {

class StandDocument;

// True when the stand was thinned and its tables appended; false when the
// dialog was cancelled, the thinning was refused (after its message) or the
// tables could not be built.
bool thinStand(StandDocument& document, bool biomassTables);

// The same, with the biomass tables as the first view shows them.
bool thinStand(StandDocument& document);

}  // namespace arbex
