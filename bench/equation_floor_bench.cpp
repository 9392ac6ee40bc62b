// The floor under a full stand's simulation (bench/full_stand.h): the model's
// equations alone, evaluated for every occupied cell in the order the steps
// need them (Initialize, automatic thinning to the target, a 10-year
// projection), the results kept in plain local arrays. No sums by class or
// species, no presence ranges, no tables, no text: what is left is the least
// work any front end must do for the stand. Beside it the same stand through
// the model's pure functions (stand_run.h), so that the two give the share
// of the model's time that is bookkeeping.
//
// The volume equations (height, whole-stem volume, the top-diameter search,
// the stump, the bark factor) and the biomass equations are reached through
// computeTreeVolume, their one public entry: it takes a StandState as its
// argument list. The floor hands it a single scratch record holding one cell's
// inputs; the record's biomass grids, which computeTreeVolume adds each
// cell's biomass to, are the only sums kept in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

#include "core/forestry/real_conversion.h"
#include "core/forestry/volume.h"
#include "core/model/project_step.h"
#include "core/model/site_curves.h"
#include "core/model/stand_run.h"
#include "full_stand.h"

namespace {

using arbex::kDbhSlots;
using arbex::kMaxDbhClass;
using arbex::kSpeciesCount;
using arbex::kSpeciesSlots;
using namespace arbex::bench;

constexpr double kSqInPerSqFt = 144.0;
// The automatic thinning's first pass takes only species 13 and 12; later
// passes go down to the first species of the stand.
constexpr int kFirstPassLastSpecies = 12;

using CellGrid = double[kSpeciesSlots][kDbhSlots];  // [species][class], per acre

// What the floor computes for a full stand: the figures a front end shows.
struct FloorStand {
    CellGrid trees = {};   // trees per acre, before thinning, then left, then grown
    CellGrid volume = {};  // cu ft per acre of the same cells
    double basalArea = 0.0;
    double basalAreaRemoved = 0.0;
    double treesRemoved = 0.0;
    double volumeRemoved = 0.0;
    double grownBasalArea = 0.0;
    double grownVolume = 0.0;
};

// One cell's volume from the volume equations: cellVolume for `trees` trees,
// secondCellVolume for `secondTrees`, at DBH `dbh`.
void cellVolume(arbex::StandState& inputs, int species, double dbh, double trees, double secondTrees) {
    inputs.curSpecies = species;
    inputs.treeDbh = dbh;
    inputs.curTrees = trees;
    inputs.secondTrees = secondTrees;
    arbex::computeTreeVolume(inputs);
}

// Initialize: every entry's volume (the volume equations, once per cell) and
// the stand's basal area (k D^2 per tree), which sets the amount to thin.
void initializeFloor(FloorStand& f, arbex::StandState& inputs) {
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        for (int d = 1; d <= kMaxDbhClass; ++d) {
            f.trees[sp][d] = kFullStandTreesPerCell;
            cellVolume(inputs, sp, d, f.trees[sp][d], 0.0);
            f.volume[sp][d] = inputs.cellVolume;
        }
    }
    // Summed class by class, as the model sums it, so that the thinning
    // meets its target at the same tree.
    for (int d = 1; d <= kMaxDbhClass; ++d) {
        for (int sp = 1; sp <= kSpeciesCount; ++sp)
            f.basalArea += d * d * inputs.basalAreaFactor * f.trees[sp][d];
    }
}

// The cell whose whole trees carry the removal past the amount gives up only
// the k whole trees that are needed to reach it.
int treesNeeded(FloorStand& f, double amount, double oneTree, int wholeTrees) {
    int k = 1;
    f.basalAreaRemoved += oneTree;
    while (f.basalAreaRemoved <= amount && k < wholeTrees) {
        ++k;
        f.basalAreaRemoved += oneTree;
    }
    return k;
}

// One pass of the automatic thinning: whole trees from the smallest class up,
// species 13 down to lastSpecies; true when the amount is reached. The cells
// that lose trees get the volume of the trees left and of those removed
// (one evaluation of the volume equations gives both).
bool thinPassFloor(FloorStand& f, arbex::StandState& inputs, double amount, int lastSpecies) {
    const double k = inputs.basalAreaFactor;
    for (int d = 1; d <= kMaxDbhClass; ++d) {
        for (int sp = kSpeciesCount; sp >= lastSpecies; --sp) {
            const double held = f.trees[sp][d];
            const int whole = arbex::wholePartInt(held);
            if (whole == 0) continue;
            f.basalAreaRemoved += (whole * d * d) * k;
            int removed = whole;
            const bool reached = f.basalAreaRemoved >= amount;
            if (f.basalAreaRemoved > amount) {
                f.basalAreaRemoved -= (whole * d * d) * k;
                removed = treesNeeded(f, amount, d * d * k, whole);
            }
            f.trees[sp][d] = held - removed;
            cellVolume(inputs, sp, d, f.trees[sp][d], removed);
            f.volume[sp][d] = inputs.cellVolume;
            f.treesRemoved += removed;
            f.volumeRemoved += inputs.secondCellVolume;
            if (reached) return true;
        }
    }
    return false;
}

// Thinning to the target: the model's own removal rule, which is arithmetic
// on basal areas; the volumes of the cells it does not touch stand as
// Initialize computed them.
void thinFloor(FloorStand& f, arbex::StandState& inputs) {
    const double amount = f.basalArea - kFullStandTarget;
    if (!thinPassFloor(f, inputs, amount, kFirstPassLastSpecies)) thinPassFloor(f, inputs, amount, 1);
    inputs.initialBasalArea = f.basalArea;
    inputs.residualBasalArea = f.basalArea - f.basalAreaRemoved;
}

// The projection of every cell left: annual basal-area growth and five-year
// survival (the growth equations, which read the stand's age, residual and
// initial basal area from the record), the diameter the grown basal area
// gives, and the volume equations at that diameter for the survivors.
void projectFloor(FloorStand& f, arbex::StandState& inputs) {
    const double k = inputs.basalAreaFactor;
    const int years = kFullStandYears;
    inputs.standAge = kFullStandAge + years;
    CellGrid grownTrees = {};
    CellGrid grownVolume = {};
    for (int sp = 1; sp <= kSpeciesCount; ++sp) {
        for (int d = 1; d <= kMaxDbhClass; ++d) {
            const double trees = f.trees[sp][d];
            if (trees == 0.0) continue;
            const double basalAreaSqIn = k * kSqInPerSqFt * d * d;
            const double growth = arbex::annualBasalAreaGrowth(inputs, sp, basalAreaSqIn);
            const double grownSqIn = std::max(years * growth + basalAreaSqIn, basalAreaSqIn);
            const double survivors = trees * std::pow(arbex::fiveYearSurvival(growth), years / 5.0);
            const double grownDbh = std::sqrt(grownSqIn / k / kSqInPerSqFt);
            const int grownClass = arbex::clampedWholePart(grownDbh + 0.5, 0, kMaxDbhClass);
            cellVolume(inputs, sp, grownDbh, survivors, 0.0);
            grownTrees[sp][grownClass] += survivors;
            grownVolume[sp][grownClass] += inputs.cellVolume;
            f.grownBasalArea += k * survivors * grownDbh * grownDbh;
            f.grownVolume += inputs.cellVolume;
        }
    }
    std::copy(&grownTrees[0][0], &grownTrees[0][0] + kSpeciesSlots * kDbhSlots, &f.trees[0][0]);
    std::copy(&grownVolume[0][0], &grownVolume[0][0] + kSpeciesSlots * kDbhSlots, &f.volume[0][0]);
}

// The equations' argument list for the full stand's settings; the dominant
// height comes from the site curve, an equation of the model too.
std::unique_ptr<arbex::StandState> equationInputs() {
    auto inputs = std::make_unique<arbex::StandState>();
    inputs->barkType = "ob";
    inputs->limitType = "d";
    inputs->topDiameter = kFullStandTopDiameter;
    inputs->stumpHeight = kFullStandStumpHeight;
    inputs->basalAreaFactor = arbex::kBasalAreaFactor;
    return inputs;
}

void runFloor(FloorStand& f, arbex::StandState& inputs) {
    inputs.dominantHeight = arbex::heightFromSiteIndex(kFullStandSiteIndex, kFullStandAge);
    initializeFloor(f, inputs);
    thinFloor(f, inputs);
    projectFloor(f, inputs);
}

// The full stand through the model's functions: Initialize, thinning to the
// target, the projection.
const arbex::SteppedStand* runModel(const arbex::StandDescription& description, arbex::SteppedStand& grown) {
    auto initialized = arbex::runInitialize(description);
    const auto* stand = std::get_if<arbex::SteppedStand>(&initialized);
    if (stand == nullptr) return nullptr;
    auto thinned = arbex::runThinning(*stand, kFullStandTarget);
    const auto* left = std::get_if<arbex::SteppedStand>(&thinned);
    if (left == nullptr) return nullptr;
    grown = arbex::runProjection(*left, kFullStandYears);
    return &grown;
}

bool closeTo(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// The floor must do the model's work: the same trees removed, the same
// basal area and volume at the end. Otherwise its time means nothing.
bool floorMatchesModel() {
    auto inputs = equationInputs();
    auto floor = std::make_unique<FloorStand>();
    runFloor(*floor, *inputs);
    auto grown = std::make_unique<arbex::SteppedStand>();
    const arbex::SteppedStand* model = runModel(fullStandDescription(), *grown);
    if (model == nullptr) return false;
    const arbex::StandState& r = model->record;
    return floor->treesRemoved == r.totalTreesRemoved &&
           closeTo(floor->volumeRemoved, r.totalVolumeRemoved) &&
           closeTo(floor->grownBasalArea, r.projectedBasalArea) && closeTo(floor->grownVolume, r.standVolume);
}

void BM_EquationFloorFullStand(benchmark::State& state) {
    if (!floorMatchesModel()) {
        state.SkipWithError("the floor does not compute the model's stand");
        return;
    }
    auto inputs = equationInputs();
    auto floor = std::make_unique<FloorStand>();
    for (auto _ : state) {
        *floor = FloorStand{};
        runFloor(*floor, *inputs);
        benchmark::DoNotOptimize(floor->trees);
        benchmark::DoNotOptimize(floor->volume);
        benchmark::DoNotOptimize(floor->volumeRemoved);
        benchmark::DoNotOptimize(floor->grownVolume);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EquationFloorFullStand)->Unit(benchmark::kMicrosecond);

void BM_FullStandThroughTheModel(benchmark::State& state) {
    const arbex::StandDescription description = fullStandDescription();
    auto grown = std::make_unique<arbex::SteppedStand>();
    for (auto _ : state) {
        const arbex::SteppedStand* model = runModel(description, *grown);
        if (model == nullptr) {
            state.SkipWithError("the model refused the full stand");
            break;
        }
        benchmark::DoNotOptimize(model->record.standVolume);
        benchmark::DoNotOptimize(model->result);
    }
}
BENCHMARK(BM_FullStandThroughTheModel)->Unit(benchmark::kMicrosecond);

}  // namespace
