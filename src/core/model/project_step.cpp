#include "core/model/project_step.h"

#include <algorithm>
#include <cmath>

#include "core/forestry/biomass.h"
#include "core/forestry/real_conversion.h"
#include "core/forestry/stand_ranges.h"
#include "core/forestry/volume.h"

namespace arbex {

namespace {

// Square inches per square foot: a tree's basal area here is k x 144 x D x D.
constexpr double kSqInPerSqFt = 144.0;

void startProjection(StandState& s, int years) {
    s.projectionYears = years;
    s.standAge += years;
    if (s.volumeBeforeProjection == 0.0) s.volumeBeforeProjection = s.standVolume;
    s.standVolume = 0.0;
    for (int sp = firstSpecies(s); sp <= lastSpecies(s); ++sp) {
        s.volumeBySpecies[sp] = 0.0;
        for (int c = firstDbh(s); c <= lastDbh(s); ++c) {
            s.volumeByDbh[c] = 0.0;
            s.classVolume[sp][c] = 0.0;
        }
    }
    clearBiomass(s);
}

void growCell(StandState& s, int sp, int c, int years) {
    const double k = s.basalAreaFactor;
    const double t = s.treesPerAcre[sp][c];
    s.curTrees = t;
    s.treeBaSqIn = k * kSqInPerSqFt * c * c;
    const double g = annualBasalAreaGrowth(s, sp, s.treeBaSqIn);
    s.annualBaGrowth = g;
    s.grownBaSqIn = std::max(years * g + s.treeBaSqIn, s.treeBaSqIn);
    s.curTrees = t * std::pow(fiveYearSurvival(g), years / 5.0);
    s.grownDbh = std::sqrt(s.grownBaSqIn / k / kSqInPerSqFt);
    // Trees that grow past the last class are held in it.
    s.grownDbhClass = clampedWholePart(s.grownDbh + 0.5, 0, kMaxDbhClass);
    const int grown = s.grownDbhClass;
    s.projectedTrees[sp][grown] = s.projectedTrees[sp][grown] + static_cast<float>(s.curTrees);
    if (grown > s.projectedMaxDbh) s.projectedMaxDbh = grown;
    s.projectedBasalArea += k * s.curTrees * s.grownDbh * s.grownDbh;

    s.curSpecies = sp;
    s.treeDbh = s.grownDbh;
    computeTreeVolume(s);
    s.volumeByDbh[grown] += s.cellVolume;
    s.volumeBySpecies[sp] += s.cellVolume;
    s.standVolume += s.cellVolume;
    s.classVolume[sp][grown] += s.cellVolume;
}

void takeProjectedTrees(StandState& s) {
    s.maxDbh = std::min(s.projectedMaxDbh, kMaxDbhClass);
    for (int sp = firstSpecies(s); sp <= lastSpecies(s); ++sp) {
        for (int c = firstDbh(s); c <= lastDbh(s); ++c) {
            s.treesPerAcre[sp][c] = s.projectedTrees[sp][c];
            if (s.treesPerAcre[sp][c] == 0.0) s.classVolume[sp][c] = 0.0;
        }
    }
}

}  // namespace

double annualBasalAreaGrowth(const StandState& s, int sp, double b) {
    const double age = s.standAge;
    double g = 0.0;
    if (s.baBeforeThinningText == "unknown") {
        const auto& u = SpeciesTable::growthCoefUnknownBa[static_cast<std::size_t>(sp)];
        g = u.g1 * b / age + u.g0 * b + u.g2 * s.residualBasalArea + u.g3;
    } else {
        const auto& kc = SpeciesTable::growthCoefKnownBa[static_cast<std::size_t>(sp)];
        g = kc.g1 * b / age + kc.g0 * b + kc.g2 * s.residualBasalArea + kc.g3 * s.initialBasalArea + kc.g4;
    }
    return g < 0.0 ? 0.0 : g;
}

double fiveYearSurvival(double g) { return 0.90477 + 0.09523 * (1.0 - std::exp(-0.72469 * g)); }

void growStandInPlace(StandState& s, int years) {
    startProjection(s, years);
    for (int sp = firstSpecies(s); sp <= lastSpecies(s); ++sp) {
        for (int c = firstDbh(s); c <= lastDbh(s); ++c) {
            if (s.treesPerAcre[sp][c] != 0.0) growCell(s, sp, c, years);
        }
    }
    takeProjectedTrees(s);
    s.projected = 1;
    summarizeStand(s);
    s.basalArea = s.projectedBasalArea;
    s.step = 4;
}

StandState growStand(StandState stand, int years) {
    growStandInPlace(stand, years);
    return stand;
}

}  // namespace arbex
