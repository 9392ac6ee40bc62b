// The document's one current stand.
//
// A fixed-size record of plain arrays: the model steps never allocate per
// tree or per cell. Grids are indexed [species][dbhClass]. The widths of the
// fields (int, float, double) are part of the data model: the session file
// stores every field at its width. The model operations take no arguments;
// they pass values through the working fields of group 8.
#pragma once

#include <cstdint>
#include <string>

#include "core/forestry/species_table.h"

namespace arbex {

// Tons (2000 lb) per acre by species and DBH class, by species, and in total.
struct BiomassGrid {
    double byCell[15][kDbhSlots] = {};     // rows 1..13 species, row 14 the per-class sum
    double bySpecies[kSpeciesSlots] = {};  // index 0 stays zero
    double total = 0.0;
};

inline constexpr double kBasalAreaFactor = 0.005454;  // sq ft per sq in of DBH squared

struct StandState {
    // 1. Last Initialize inputs, kept to pre-fill the Initialize dialog.
    bool rangeWarningAccepted[4] = {};  // basal area, age, site index, dominant height
    std::string entryList;              // "%.2f %s %d in." entries, each followed by "|"
    int32_t entryCount = 0;
    int32_t tableInputType = -1;        // 1 before thinning, 2 after thinning, 3 from file
    double lastTopHeight = -1.0;        // ft
    double lastTopDiameter = -1.0;      // in.
    double lastStumpHeight = -1.0;      // ft; -1 means no stand initialized yet
    double lastBasalAreaBefore = -1.0;  // sq ft per acre
    double lastAge = -1.0;              // years
    double lastSiteIndex = -1.0;        // ft
    double lastDominantHeight = -1.0;   // ft
    std::string lastLimitType;
    std::string lastBarkType;
    std::string lastBaBeforeText;

    // 2. Volume and input settings of the current stand.
    int32_t standType = 0;             // 1 entered before thinning, 2 after thinning
    std::string barkType;              // "ob" or "ib"
    std::string limitType;             // "d" top diameter, "h" top height
    std::string initializedMark;       // "y" after Initialize
    std::string baBeforeThinningText;  // basal area before thinning, or "unknown"
    double topDiameter = 0.0;          // in., outside bark
    double topHeight = 0.0;            // ft
    double stumpHeight = 0.0;          // ft
    double basalAreaFactor = 0.0;      // set to kBasalAreaFactor by Initialize

    // 3. Stand attributes.
    double standAge = 0.0;           // years
    double siteIndex = 0.0;          // oak site index, ft at base age 50
    double dominantHeight = 0.0;     // ft
    double initialBasalArea = 0.0;   // sq ft per acre before thinning
    double basalArea = 0.0;          // sq ft per acre from the stand table
    double residualBasalArea = 0.0;  // sq ft per acre as the stand now stands

    // 4. Stand table and its sums.
    double treesPerAcre[15][kDbhSlots] = {};            // rows 1..13 used
    double classVolume[kSpeciesSlots][kDbhSlots] = {};  // cu ft per acre
    float treesByDbh[kDbhSlots] = {};
    float treesBySpecies[kSpeciesSlots] = {};
    float standTrees = 0.0f;
    double volumeByDbh[kDbhSlots] = {};
    double volumeBySpecies[kDbhSlots] = {};  // 31 slots, species 1..13 used
    double standVolume = 0.0;
    int32_t speciesPresent[kSpeciesSlots] = {};
    int32_t dbhPresent[kDbhSlots] = {};
    int32_t speciesCount = 0;
    int32_t minDbh = 0;
    int32_t maxDbh = 0;
    int32_t minSpecies = 0;
    int32_t maxSpecies = 0;

    // 5. Biomass of the stand of the most recent step.
    BiomassGrid totalBiomass;
    BiomassGrid foliageBiomass;
    BiomassGrid branchBiomass;
    BiomassGrid stemBiomass;

    // 6. Thinning results.
    int32_t treesRemoved[kSpeciesSlots][kDbhSlots] = {};  // whole trees per acre
    double volumeRemoved[kSpeciesSlots][kDbhSlots] = {};  // cu ft per acre
    int32_t totalTreesRemoved = 0;
    double totalVolumeRemoved = 0.0;
    double basalAreaRemoved = 0.0;
    double basalAreaToRemove = 0.0;
    int32_t treesToRemove = 0;
    int32_t autoThinFromSpecies = 0;
    int32_t thinned = 0;

    // 7. Projection results.
    int32_t projected = 0;
    int32_t projectionYears = 0;
    float projectedTrees[kSpeciesSlots][kDbhSlots] = {};
    int32_t projectedMaxDbh = 0;
    double projectedBasalArea = 0.0;
    double volumeBeforeProjection = 0.0;

    // 8. Working values of the per-cell computations.
    int32_t curSpecies = 0;
    int32_t curDbh = 0;
    double curTrees = 0.0;
    double secondTrees = 0.0;
    double cellVolume = 0.0;
    double secondCellVolume = 0.0;
    double ratioA = 0.0;
    double ratioB = 0.0;
    double barkFactor = 0.0;
    double treeHeight = 0.0;
    double treeDbh = 0.0;
    double stemVolume = 0.0;
    double merchVolume = 0.0;
    double searchLow = 0.0;
    double searchHigh = 0.0;
    double searchDiameter = 0.0;
    double treeBasalArea = 0.0;
    float treesTally = 0.0f;
    int32_t grownDbhClass = 0;
    double treeBaSqIn = 0.0;
    double grownBaSqIn = 0.0;
    double annualBaGrowth = 0.0;
    double grownDbh = 0.0;

    // 9. Control.
    int32_t step = 1;  // 1 new, 2 initialized, 3 thinned, 4 projected
    int32_t tableResume = 0;
    int32_t reservedFlagA = 0;
    int32_t reservedFlagB = 0;
};

// Zeroes the per-class and per-species arrays, the grids and the biomass;
// leaves the scalar sums and the ranges alone.
void clearStand(StandState& stand);

// Recounts presence, tree sums, volume sums (unless projected) and basal
// area from treesPerAcre and classVolume over the presence ranges.
void summarizeStand(StandState& stand);

}  // namespace arbex
