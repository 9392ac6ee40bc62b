// The four biomass tables (tons per acre by species and DBH class) appended
// after the stock table while Show Biomass is on.
#pragma once

namespace arbex {

class StandDocument;

// Appends total aboveground, foliage, tops and branches, and merchantable
// stem biomass, in that order. False (after its message, with the failed
// table dropped) when a table came out without rows; the tables appended
// before it stay.
bool buildBiomassTables(StandDocument& document);

}  // namespace arbex
