// Aboveground biomass of one cell, per acre, in four components.
//
// Total and foliage follow from species and DBH alone; the merchantable stem
// follows the volume settings through the merchantable volume handed in, and
// tops and branches are what the stem leaves of the woody weight.
#include "core/forestry/biomass.h"

#include <cmath>
#include <stdexcept>

#include "core/forestry/real_conversion.h"

namespace arbex {

namespace {

constexpr double kPoundsPerTon = 2000.0;
constexpr double kLargeTreeDbh = 11.0;  // in., where the large-tree coefficients start

void requireSpecies(int species) {
    if (species < 1 || species > kSpeciesCount) {
        throw std::out_of_range("biomass asked for a species number outside 1 to 13");
    }
}

// DBH rounded half up to its class. A projected tree can outgrow class 30
// and is counted there; a negative or not-a-number DBH (only from a damaged
// file) is counted in class 0 rather than written outside the grid.
int biomassClass(double dbh) { return clampedWholePart(dbh + 0.5, 0, kMaxDbhClass); }

void addToGrid(BiomassGrid& grid, int species, int dbhClass, float tonsPerAcre) {
    grid.byCell[species][dbhClass] += tonsPerAcre;
    grid.byCell[14][dbhClass] += tonsPerAcre;
    grid.bySpecies[species] += tonsPerAcre;
    grid.total += tonsPerAcre;
}

}  // namespace

void clearBiomass(StandState& stand) {
    for (BiomassGrid* grid :
         {&stand.totalBiomass, &stand.foliageBiomass, &stand.branchBiomass, &stand.stemBiomass}) {
        *grid = BiomassGrid{};
    }
}

double woodyWeight(double dbh, int species, double height) {
    requireSpecies(species);
    if (dbh == 0.0 || height == 0.0) return 0.0;
    const BiomassCoef& coef = dbh < kLargeTreeDbh ? SpeciesTable::smallTreeBiomassCoef[species]
                                                  : SpeciesTable::largeTreeBiomassCoef[species];
    const double multiplier = coef.m;
    const double exponent = coef.e;
    return multiplier * std::pow(dbh * dbh, exponent);
}

void addTreeBiomass(StandState& s, double merchVolume) {
    const int species = s.curSpecies;
    const double woody = woodyWeight(s.treeDbh, species, s.treeHeight);  // lb per tree
    const double density = s.barkType == "ob" ? SpeciesTable::obDensity[species]
                                              : SpeciesTable::ibDensity[species];  // lb per cu ft
    const double foliageMultiplier = SpeciesTable::foliageMultiplier[species];

    // Tons per tree, each kept in single precision.
    const float stem = toSinglePrecision(merchVolume * density / kPoundsPerTon);
    const float total = toSinglePrecision(woody * foliageMultiplier / kPoundsPerTon);
    const float foliage =
        toSinglePrecision(woody * foliageMultiplier / kPoundsPerTon - woody / kPoundsPerTon);
    float branches = toSinglePrecision(woody / kPoundsPerTon - stem);
    if (branches < 0.0f) branches = 0.0f;

    const int dbhClass = biomassClass(s.treeDbh);
    addToGrid(s.totalBiomass, species, dbhClass, toSinglePrecision(total * s.curTrees));
    addToGrid(s.foliageBiomass, species, dbhClass, toSinglePrecision(foliage * s.curTrees));
    addToGrid(s.branchBiomass, species, dbhClass, toSinglePrecision(branches * s.curTrees));
    addToGrid(s.stemBiomass, species, dbhClass, toSinglePrecision(stem * s.curTrees));
}

}  // namespace arbex
