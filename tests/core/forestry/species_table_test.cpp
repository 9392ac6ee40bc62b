#include "core/forestry/species_table.h"

#include <gtest/gtest.h>

namespace arbex {
namespace {

TEST(SpeciesTable, LookupIsExactAndCoversAllThirteen) {
    for (int s = 1; s <= kSpeciesCount; ++s) EXPECT_EQ(findSpecies(SpeciesTable::names[s]), s);
    EXPECT_EQ(findSpecies("n.red oak"), 2);
    EXPECT_EQ(findSpecies("northern red oak"), 0);
    EXPECT_EQ(findSpecies("Black cherry"), 0);
    EXPECT_EQ(findSpecies("other "), 0);
    EXPECT_EQ(findSpecies(""), 0);
    EXPECT_EQ(speciesName(13), "other");
    EXPECT_EQ(speciesName(0), "");
    EXPECT_EQ(speciesName(14), "");
}

TEST(SpeciesTable, CoefficientsAreTheStoredSinglePrecisionValues) {
    // The printed figures are the shortest decimals of the stored floats.
    EXPECT_EQ(SpeciesTable::heightCoef[1].c1, 0.07590001f);
    EXPECT_EQ(SpeciesTable::heightCoef[6].c1, 0.009479999f);
    EXPECT_EQ(SpeciesTable::heightCoef[13].c2, -9.760999f);
    EXPECT_EQ(SpeciesTable::growthCoefKnownBa[12].g4, 0.0f);
    EXPECT_EQ(SpeciesTable::barkRatio[1], 0.939);
}

}  // namespace
}  // namespace arbex
