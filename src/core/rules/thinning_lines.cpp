/*
 * Builds the text that starts a class's line and tests whether a text holds nothing but digits and
 * points.
 */
#include "core/rules/thinning_lines.h"

#include "core/forestry/species_table.h"

namespace arbex {

std::string thinningLinePrefix(int dbhClass, int species) {
    return std::to_string(dbhClass) + " in. " + std::string(speciesName(species)) + "  TREES/ACRE: ";
}

bool onlyDigitsAndPoint(const std::string& text) {
    // Empty text and several points pass too.
    return text.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace arbex
