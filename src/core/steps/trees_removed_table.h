// The "Trees Removed" table of a thinning: one row per cell with removed
// trees, species by species, and a row of totals.
#pragma once

namespace arbex {

class StandDocument;

void appendTreesRemovedTable(StandDocument& document);

}  // namespace arbex
