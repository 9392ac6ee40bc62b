#include "core/model/thin_step.h"

#include "core/forestry/biomass.h"
#include "core/forestry/real_conversion.h"
#include "core/forestry/stand_ranges.h"
#include "core/forestry/volume.h"
#include "core/model/class_cuts.h"
#include "core/text/printf_string.h"
#include "core/text/thin_item.h"

namespace arbex {

namespace {

// Basal area (sq ft per acre) of w trees of class d: the integer product
// w d d times the factor.
double basalAreaOfTrees(const StandState& s, int w, int d) { return (w * d * d) * s.basalAreaFactor; }

void clearRemovals(StandState& s) {
    s.totalVolumeRemoved = 0.0;
    s.totalTreesRemoved = 0;
    for (int d = firstDbh(s); d <= lastDbh(s); ++d) {
        for (int sp = firstSpecies(s); sp <= lastSpecies(s); ++sp) {
            s.treesRemoved[sp][d] = 0;
            s.volumeRemoved[sp][d] = 0.0;
        }
    }
}

// Runs the volume of a cell with curTrees residual and secondTrees removed trees.
void computeCell(StandState& s, int sp, int d, double residual, double removed) {
    s.curSpecies = sp;
    s.treeDbh = d;
    s.curTrees = residual;
    s.secondTrees = removed;
    computeTreeVolume(s);
}

// The cell whose whole trees carried the removed basal area past the
// amount keeps the trees that were not needed: of the held trees, all but
// the k whole trees that bring the removal past the amount.
void thinCellPartially(StandState& s, int sp, int d, double held) {
    const int w = s.treesToRemove;
    s.basalAreaRemoved -= basalAreaOfTrees(s, w, d);
    s.totalVolumeRemoved -= s.volumeRemoved[sp][d];
    s.totalTreesRemoved -= w;

    const double oneTree = d * d * s.basalAreaFactor;
    int k = 1;
    s.basalAreaRemoved += oneTree;
    while (s.basalAreaRemoved <= s.basalAreaToRemove && k < w) {
        ++k;
        s.basalAreaRemoved += oneTree;
    }
    const double kept = held - k;
    s.treesPerAcre[sp][d] = kept;
    s.treesRemoved[sp][d] = k;
    computeCell(s, sp, d, kept, k);
    s.classVolume[sp][d] = s.cellVolume;
    s.volumeRemoved[sp][d] = s.secondCellVolume;
    s.totalTreesRemoved = static_cast<int32_t>(s.totalTreesRemoved + k);
    s.totalVolumeRemoved += s.secondCellVolume;
}

enum class PassResult { Reached, Short, RemovedNothing };

// One pass from the smallest class up, species 13 down to autoThinFromSpecies.
// A cell gives up its whole trees and keeps its fraction of a tree, which
// stays in the stand: the removed basal area is that of whole trees only, so
// the residual stand must hold every tree that was not counted as removed.
PassResult thinPass(StandState& s) {
    clearBiomass(s);
    bool removedAny = false;
    for (int d = firstDbh(s); d <= lastDbh(s); ++d) {
        for (int sp = kSpeciesCount; sp >= std::max(s.autoThinFromSpecies, 1); --sp) {
            const double held = s.treesPerAcre[sp][d];
            const int w = wholePartInt(held);
            // Less than one whole tree has nothing to give: passed over as
            // an empty cell, also when an earlier pass left the fraction.
            if (w == 0) continue;
            const double kept = held - w;
            s.treesToRemove = w;
            s.basalAreaRemoved += basalAreaOfTrees(s, w, d);
            s.treesPerAcre[sp][d] = kept;
            s.treesRemoved[sp][d] = w;
            computeCell(s, sp, d, kept, w);
            // An emptied cell's volume is cleared when the stand is summarized.
            if (kept > 0.0) s.classVolume[sp][d] = s.cellVolume;
            s.volumeRemoved[sp][d] = s.secondCellVolume;
            s.totalTreesRemoved += w;
            s.totalVolumeRemoved += s.secondCellVolume;
            removedAny = removedAny || w > 0;
            if (s.basalAreaRemoved >= s.basalAreaToRemove) {
                // Whole trees that bring the removal exactly to the amount
                // leave the cell its fraction; past it, the cell also keeps
                // the whole trees that are not needed.
                if (s.basalAreaRemoved > s.basalAreaToRemove) thinCellPartially(s, sp, d, held);
                return PassResult::Reached;
            }
        }
    }
    return removedAny ? PassResult::Short : PassResult::RemovedNothing;
}

bool removesWholeTree(const StandState& s, const ThinItem& item) {
    return wholePartInt(s.treesPerAcre[item.species][item.dbhClass] - item.treesPerAcre) != 0;
}

// The residual stand summed again, its biomass recomputed for the trees left
// (the volumes are not kept).
void finishThinning(StandState& s) {
    s.residualBasalArea = s.initialBasalArea - s.basalAreaRemoved;
    summarizeStand(s);
    clearBiomass(s);
    for (int sp = firstSpecies(s); sp <= lastSpecies(s); ++sp) {
        for (int d = firstDbh(s); d <= lastDbh(s); ++d) {
            computeCell(s, sp, d, s.treesPerAcre[sp][d], s.treesRemoved[sp][d]);
        }
    }
    s.thinned = 1;
    s.step = 3;
}

// Each listed class gets its new trees per acre; the whole trees it lost are
// the removal. The stand's removals have been cleared.
std::optional<Refusal> thinItemsInPlace(StandState& s, const std::vector<ThinItem>& items,
                                        double basalAreaAfterCuts) {
    bool anyWhole = false;
    for (const auto& item : items) anyWhole = anyWhole || removesWholeTree(s, item);
    if (items.empty() || !anyWhole) return Refusal{RefusalReason::NoWholeTreeThinned, kNoTreesThinnedWarning};

    clearBiomass(s);
    for (const auto& item : items) {
        const int sp = item.species;
        const int d = item.dbhClass;
        const double v = item.treesPerAcre;
        const int x = wholePartInt(s.treesPerAcre[sp][d] - v);
        s.treesRemoved[sp][d] += x;
        s.treesPerAcre[sp][d] = v;
        computeCell(s, sp, d, v, s.treesRemoved[sp][d]);
        s.classVolume[sp][d] = s.cellVolume;
        s.volumeRemoved[sp][d] = s.secondCellVolume;
        s.totalTreesRemoved += x;
        s.totalVolumeRemoved += s.secondCellVolume;
    }
    s.basalAreaRemoved = s.initialBasalArea - basalAreaAfterCuts;
    finishThinning(s);
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> thinToBasalAreaInPlace(StandState& s, double target) {
    clearRemovals(s);
    s.residualBasalArea = target;
    s.basalAreaToRemove = s.initialBasalArea - target;
    for (bool firstPass = true;; firstPass = false) {
        const PassResult result = thinPass(s);
        if (result == PassResult::Reached) {
            finishThinning(s);
            return std::nullopt;
        }
        if (!firstPass && result == PassResult::RemovedNothing) {
            return Refusal{
                RefusalReason::ResidualUnreachable,
                printfString(
                    "The residual basal area of %.2f square feet per acre cannot be reached by removing "
                    "whole trees.  Canceling thinning.",
                    target)};
        }
        s.autoThinFromSpecies = s.minSpecies;
    }
}

std::optional<Refusal> thinByClassInPlace(StandState& s, std::string_view itemList, int itemCount,
                                          double basalAreaAfterCuts) {
    clearRemovals(s);
    std::string badItem;
    const auto items = parseThinItems(itemList, itemCount, &badItem);
    if (!items) {
        return Refusal{
            RefusalReason::UnreadableThinningLine,
            printfString("The thinning line \"%s\" cannot be read.  Please thin again.", badItem.c_str())};
    }
    return thinItemsInPlace(s, *items, basalAreaAfterCuts);
}

StepOutcome<StandState> thinToBasalArea(StandState stand, double target) {
    if (auto refusal = thinToBasalAreaInPlace(stand, target)) return std::move(*refusal);
    return stand;
}

StepOutcome<StandState> thinByClass(StandState stand, std::string_view items, int itemCount,
                                    double basalAreaAfterCuts) {
    if (auto refusal = thinByClassInPlace(stand, items, itemCount, basalAreaAfterCuts))
        return std::move(*refusal);
    return stand;
}

StepOutcome<StandState> thinByClass(StandState stand, const std::vector<ClassCut>& cuts) {
    auto manual = manualCuts(stand, cuts);
    if (auto* refusal = std::get_if<Refusal>(&manual)) return std::move(*refusal);
    const ManualCuts& listed = std::get<ManualCuts>(manual);
    clearRemovals(stand);
    if (auto refusal = thinItemsInPlace(stand, listed.items, listed.basalAreaAfterCuts))
        return std::move(*refusal);
    return stand;
}

}  // namespace arbex
