/*
 * Clears a stand's arrays and rebuilds its derived sums from the tree and volume grids. The
 * rebuild clamps the ranges, zeroes the sums inside them, refreshes the presence flags and then
 * adds up cell by cell. Per-class and per-species sums outside the ranges keep their old values,
 * so the ranges must be set before the call. basalAreaFactor must be set too, since the basal area
 * is scaled by it.
 */
#include "core/forestry/stand_state.h"

#include <algorithm>

#include "core/forestry/biomass.h"

namespace arbex {

namespace {

// R and C are deduced from the array, so grids of 14 and of 15 rows share this code.
template <typename T, std::size_t R, std::size_t C>
void zeroGrid(T (&grid)[R][C]) {
    for (auto& row : grid) std::fill(std::begin(row), std::end(row), T{});
}

template <typename T, std::size_t N>
void zeroArray(T (&values)[N]) {
    std::fill(std::begin(values), std::end(values), T{});
}

}  // namespace

void clearStand(StandState& stand) {
    zeroArray(stand.volumeByDbh);
    zeroArray(stand.volumeBySpecies);
    zeroArray(stand.dbhPresent);
    zeroArray(stand.treesByDbh);
    zeroArray(stand.speciesPresent);
    zeroArray(stand.treesBySpecies);
    zeroGrid(stand.classVolume);
    zeroGrid(stand.volumeRemoved);
    zeroGrid(stand.treesRemoved);
    zeroGrid(stand.projectedTrees);
    zeroGrid(stand.treesPerAcre);
    clearBiomass(stand);
}

void summarizeStand(StandState& s) {
    // The ranges come from the stand; a damaged file could hold any value, so
    // every loop stays inside the arrays.
    const int minDbh = std::max(s.minDbh, 0);
    const int maxDbh = std::min(s.maxDbh, kMaxDbhClass);
    const int minSpecies = std::max(s.minSpecies, 1);
    const int maxSpecies = std::min(s.maxSpecies, kSpeciesCount);
    // After a projection the volume sums are left as they stand; tree sums and basal area are
    // still rebuilt.
    const bool rebuildVolume = s.projected == 0;

    for (int c = minDbh; c <= maxDbh; ++c) {
        s.treesByDbh[c] = 0.0f;
        if (rebuildVolume) s.volumeByDbh[c] = 0.0;
    }
    for (int sp = minSpecies; sp <= maxSpecies; ++sp) {
        s.treesBySpecies[sp] = 0.0f;
        if (rebuildVolume) s.volumeBySpecies[sp] = 0.0;
    }
    s.standTrees = 0.0f;
    if (rebuildVolume) s.standVolume = 0.0;

    for (int sp = minSpecies; sp <= maxSpecies; ++sp) {
        bool holdsTrees = false;
        for (int c = minDbh; c <= maxDbh; ++c) holdsTrees = holdsTrees || s.treesPerAcre[sp][c] > 0.0;
        // The count moves only when the flag changes, so summarizing twice does not count a
        // species twice.
        if (holdsTrees && s.speciesPresent[sp] == 0) {
            s.speciesPresent[sp] = 1;
            ++s.speciesCount;
        } else if (!holdsTrees && s.speciesPresent[sp] == 1) {
            s.speciesPresent[sp] = 0;
            --s.speciesCount;
        }
    }
    for (int c = minDbh; c <= maxDbh; ++c) {
        bool holdsTrees = false;
        for (int sp = minSpecies; sp <= maxSpecies; ++sp)
            holdsTrees = holdsTrees || s.treesPerAcre[sp][c] > 0.0;
        s.dbhPresent[c] = holdsTrees ? 1 : 0;
    }

    s.basalAreaRemoved = 0.0;
    s.basalArea = 0.0;
    s.treesTally = 0.0f;
    // The loop counters are fields of the stand: after a non-empty range curDbh is left one past
    // maxDbh.
    for (s.curDbh = minDbh; s.curDbh <= maxDbh; ++s.curDbh) {
        const int c = s.curDbh;
        for (s.curSpecies = minSpecies; s.curSpecies <= maxSpecies; ++s.curSpecies) {
            const int sp = s.curSpecies;
            const double t = s.treesPerAcre[sp][c];
            // A cell without trees loses any volume left in it, even after a projection.
            if (t == 0.0) {
                s.classVolume[sp][c] = 0.0;
                continue;
            }
            s.curTrees = t;
            s.treesByDbh[c] = static_cast<float>(s.treesByDbh[c] + t);
            s.treesBySpecies[sp] = static_cast<float>(s.treesBySpecies[sp] + t);
            s.standTrees = static_cast<float>(s.standTrees + t);
            s.treesTally = static_cast<float>(s.treesTally + t);
            if (rebuildVolume) {
                s.cellVolume = s.classVolume[sp][c];
                s.volumeByDbh[c] += s.cellVolume;
                s.volumeBySpecies[sp] += s.cellVolume;
                s.standVolume += s.cellVolume;
            }
            // For class 10 and a factor of 0.005454 this is 0.5454 sq ft per tree, so 20 trees add
            // 10.908.
            s.treeBasalArea = c * c * s.basalAreaFactor;
            s.basalArea += s.treeBasalArea * t;
        }
    }
}

}  // namespace arbex
