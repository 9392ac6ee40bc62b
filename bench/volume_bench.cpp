// Cost of one cell's volume (and biomass) computation, the step repeated for
// every occupied cell by Initialize, thinning and the projection.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/forestry/biomass.h"
#include "core/forestry/volume.h"

namespace {

std::unique_ptr<arbex::StandState> blackCherryCell(const char* limitType) {
    auto s = std::make_unique<arbex::StandState>();
    s->curSpecies = 1;
    s->treeDbh = 10.0;
    s->curTrees = 25.0;
    s->dominantHeight = 70.0;
    s->basalAreaFactor = arbex::kBasalAreaFactor;
    s->barkType = "ib";
    s->limitType = limitType;
    s->topHeight = 40.0;
    s->topDiameter = 4.0;
    s->stumpHeight = 1.0;
    return s;
}

void runCell(benchmark::State& state, const char* limitType) {
    auto s = blackCherryCell(limitType);
    for (auto _ : state) {
        s->topHeight = 40.0;  // the top-diameter search overwrites it
        benchmark::DoNotOptimize(s->treeDbh);
        arbex::computeTreeVolume(*s);
        benchmark::DoNotOptimize(s->cellVolume);
    }
    // Keep the grids from growing without bound over millions of calls.
    arbex::clearBiomass(*s);
}

void BM_TreeVolumeTopHeight(benchmark::State& state) { runCell(state, "h"); }
void BM_TreeVolumeTopDiameter(benchmark::State& state) { runCell(state, "d"); }

}  // namespace

BENCHMARK(BM_TreeVolumeTopHeight);
BENCHMARK(BM_TreeVolumeTopDiameter);
