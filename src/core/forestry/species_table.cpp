/*
 * Converts between species numbers and exact names through one table, answering 0 or empty text
 * when nothing matches.
 */
#include "core/forestry/species_table.h"

namespace arbex {

int findSpecies(std::string_view name) {
    for (int s = 1; s <= kSpeciesCount; ++s) {
        if (SpeciesTable::names[s] == name) return s;
    }
    return 0;
}

std::string_view speciesName(int s) {
    if (s < 1 || s > kSpeciesCount) return {};
    return SpeciesTable::names[s];
}

}  // namespace arbex
