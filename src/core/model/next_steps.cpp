#include "core/model/next_steps.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/forestry/species_table.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

// The stand as each step of a list will meet it.
struct StandAhead {
    StandStep step = StandStep::New;
    bool thinned = false;  // entered after thinning, or thinned
    // Species and DBH class holding trees; none after a projection of the
    // list, which moves trees between classes before they are known.
    std::optional<std::set<std::pair<int, int>>> cells;
};

bool isCell(int species, int dbhClass) {
    return species >= 1 && species <= kSpeciesCount && dbhClass >= 1 && dbhClass <= kMaxDbhClass;
}

// A projected stand carries on with its trees to the hundredth, as its
// stand table file holds them (carry_on.h): a class left with less than
// half a hundredth of a tree holds none.
template <typename Grid>
std::set<std::pair<int, int>> heldCells(const Grid& treesPerAcre, StandStep step) {
    std::set<std::pair<int, int>> cells;
    for (int species = 1; species <= kSpeciesCount; ++species) {
        for (int dbh = 1; dbh <= kMaxDbhClass; ++dbh) {
            const double trees = treesPerAcre[species][dbh];
            const bool held = step == StandStep::Projected
                                  ? std::strtod(printfString("%.2f", trees).c_str(), nullptr) != 0.0
                                  : trees != 0.0;
            if (held) cells.insert({species, dbh});
        }
    }
    return cells;
}

std::optional<Mismatch> thinningMismatch(const StandAhead& stand) {
    if (stand.step == StandStep::Initialized || stand.step == StandStep::Projected) return std::nullopt;
    return stand.thinned ? Mismatch::AlreadyThinned : Mismatch::NotAtThinningStep;
}

std::optional<Mismatch> projectionMismatch(const StandAhead& stand) {
    if (stand.step == StandStep::Thinned || stand.step == StandStep::Projected) return std::nullopt;
    return Mismatch::NotThinnedBeforeProjection;
}

// Walks the steps, each leaving the stand at the step the next one meets.
std::optional<StepMismatch> firstMismatch(StandAhead stand, const std::vector<StepRequest>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (const auto* thinning = std::get_if<ThinningRequest>(&steps[i])) {
            if (const auto kind = thinningMismatch(stand)) return StepMismatch{i, *kind};
            if (const auto* cuts = std::get_if<std::vector<ClassCut>>(&thinning->how)) {
                for (const ClassCut& cut : *cuts) {
                    if (stand.cells && !stand.cells->contains({cut.species, cut.dbhClass}))
                        return StepMismatch{i, Mismatch::ClassNotHeld, cut.species, cut.dbhClass};
                }
            }
            stand.step = StandStep::Thinned;
            stand.thinned = true;
        } else {
            if (const auto kind = projectionMismatch(stand)) return StepMismatch{i, *kind};
            stand.step = StandStep::Projected;
            stand.cells.reset();
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<StepMismatch> planMismatch(const Stand& stand, const std::vector<StepRequest>& steps) {
    StandAhead ahead;
    ahead.step = stand.step;
    ahead.thinned = stand.step == StandStep::Thinned || stand.step == StandStep::Projected;
    ahead.cells = heldCells(stand.treesPerAcre, ahead.step);
    return firstMismatch(std::move(ahead), steps);
}

std::optional<StepMismatch> planMismatch(const StandState& stand, const std::vector<StepRequest>& steps) {
    StandAhead ahead;
    ahead.step = standOf(stand).step;
    ahead.thinned = stand.thinned == 1;
    ahead.cells = heldCells(stand.treesPerAcre, ahead.step);
    return firstMismatch(std::move(ahead), steps);
}

std::optional<StepMismatch> planMismatch(const InitializeRequest& request,
                                         const std::vector<StepRequest>& steps) {
    StandAhead ahead;
    ahead.thinned = request.entry == EntryType::AfterThinning;
    ahead.step = ahead.thinned ? StandStep::Thinned : StandStep::Initialized;
    ahead.cells.emplace();
    for (const StandEntry& entry : request.entries) {
        if (isCell(entry.species, entry.dbhClass) && entry.treesPerAcre > 0.0 &&
            std::isfinite(entry.treesPerAcre))
            ahead.cells->insert({entry.species, entry.dbhClass});
    }
    return firstMismatch(std::move(ahead), steps);
}

std::string mismatchMessage(const StepMismatch& mismatch) {
    switch (mismatch.kind) {
    case Mismatch::AlreadyThinned: return "the stand is already thinned and cannot be thinned again";
    case Mismatch::NotAtThinningStep: return "the stand cannot be thinned in its step";
    case Mismatch::ClassNotHeld: {
        const std::string_view name = speciesName(mismatch.species);
        const std::string species =
            name.empty() ? "species " + std::to_string(mismatch.species) : std::string(name);
        return printfString("a manual thinning names a class the stand does not hold: %d in. %s",
                            mismatch.dbhClass, species.c_str());
    }
    case Mismatch::NotThinnedBeforeProjection: return "the stand must be thinned before it is projected";
    }
    return {};
}

}  // namespace arbex
