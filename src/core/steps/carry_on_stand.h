// A projected stand carried on into the next step of a document, in a
// person's command and in an unattended run alike: the stand replaced by the
// stand its stand table file holds (carry_on.h), the projection's footnote
// closed by what the next step starts from.
#pragma once

#include "core/model/stand.h"

namespace arbex {

class StandDocument;

// Nothing unless the document's stand has been projected. `entry` says the
// next step: before thinning for a thinning, after thinning for a projection.
void carryOnStand(StandDocument& document, EntryType entry);

}  // namespace arbex
