// The three model steps on a full stand (all 13 species in classes 1 to 30):
// Initialize, thin to a residual basal area and project 10 years, with the
// dialogs answered by a script. No snapshot, no file.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/document/stand_document.h"
#include "core/steps/initialize_stand.h"
#include "core/steps/project_stand.h"
#include "core/steps/thin_stand.h"
#include "full_stand.h"

namespace {

using arbex::bench::answerDialogs;
using arbex::bench::ScriptedPrompts;

void BM_InitializeThinProjectFullStand(benchmark::State& state) {
    ScriptedPrompts prompts;
    answerDialogs(prompts);
    auto document = std::make_unique<arbex::StandDocument>(prompts);
    for (auto _ : state) {
        document->history.lastTable = -1;
        document->results.clear();
        const bool ok = arbex::initializeStand(*document) && arbex::thinStand(*document) &&
                        arbex::projectStand(*document);
        if (!ok) state.SkipWithError("a model step failed");
        benchmark::DoNotOptimize(document->stand.standVolume);
    }
}
BENCHMARK(BM_InitializeThinProjectFullStand)->Unit(benchmark::kMillisecond);

void BM_InitializeFullStand(benchmark::State& state) {
    ScriptedPrompts prompts;
    answerDialogs(prompts);
    auto document = std::make_unique<arbex::StandDocument>(prompts);
    for (auto _ : state) {
        document->history.lastTable = -1;
        document->results.clear();
        if (!arbex::initializeStand(*document)) state.SkipWithError("Initialize failed");
        benchmark::DoNotOptimize(document->stand.standVolume);
    }
}
BENCHMARK(BM_InitializeFullStand)->Unit(benchmark::kMillisecond);

}  // namespace
