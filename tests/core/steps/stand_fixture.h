// Small stands filled by hand for the table builder tests: trees and volume
// per cell, with the sums, presence flags and ranges worked out here the way
// the stand model leaves them.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/document/stand_document.h"
#include "support/scripted_prompts.h"

namespace arbex::testing {

struct FixtureCell {
    int species;
    int dbhClass;
    double trees;   // per acre
    double volume;  // cu ft per acre
};

inline void fillStand(StandState& s, const std::vector<FixtureCell>& cells) {
    clearStand(s);
    s.minDbh = kMaxDbhClass;
    s.maxDbh = 0;
    s.minSpecies = kSpeciesCount;
    s.maxSpecies = 1;
    for (const FixtureCell& c : cells) {
        s.treesPerAcre[c.species][c.dbhClass] = c.trees;
        s.classVolume[c.species][c.dbhClass] = c.volume;
        s.speciesPresent[c.species] = 1;
        if (c.trees > 0) s.dbhPresent[c.dbhClass] = 1;
        s.treesByDbh[c.dbhClass] += static_cast<float>(c.trees);
        s.treesBySpecies[c.species] += static_cast<float>(c.trees);
        s.standTrees += static_cast<float>(c.trees);
        s.volumeByDbh[c.dbhClass] += c.volume;
        s.volumeBySpecies[c.species] += c.volume;
        s.standVolume += c.volume;
        s.minDbh = std::min(s.minDbh, c.dbhClass);
        s.maxDbh = std::max(s.maxDbh, c.dbhClass);
        s.minSpecies = std::min(s.minSpecies, c.species);
        s.maxSpecies = std::max(s.maxSpecies, c.species);
    }
}

// White oak and red maple in classes 6 and 10; red maple has no trees in 10.
inline const std::vector<FixtureCell> kOakMapleCells = {
    {3, 6, 20.5, 10.123}, {3, 10, 4.25, 25.5}, {12, 6, 12.0, 5.25}, {12, 10, 0.0, 0.0}};

// A document with a headless first view, the oak and maple stand entered
// before thinning, outside bark to a 4 in. top.
struct StandFixture {
    StandFixture() {
        document->setFirstView(&view);
        StandState& s = document->stand;
        fillStand(s, kOakMapleCells);
        s.standType = 1;
        s.basalArea = 12.3456;
        s.standAge = 45.9;
        s.siteIndex = 90.0;
        s.barkType = "ob";
        s.limitType = "d";
        s.topDiameter = 4.0;
        s.topHeight = 33.25;
    }

    ScriptedPrompts prompts;
    HeadlessView view;
    std::unique_ptr<StandDocument> document = std::make_unique<StandDocument>(prompts);
    StandState& stand = document->stand;
    TableHistory& history = document->history;
};

}  // namespace arbex::testing
