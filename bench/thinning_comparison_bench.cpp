// Compare Thinnings on a full stand (all 13 species in classes 1 to 30, about
// 670 sq ft per acre): ten residual basal areas, each thinned and projected
// 10 years on the copy, through the Thin and Project commands. The target is
// under 15 ms for the ten.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/document/stand_document.h"
#include "core/steps/model_commands.h"
#include "core/steps/thinning_comparison.h"
#include "full_stand.h"

namespace {

void BM_CompareTenThinningsOnAFullStand(benchmark::State& state) {
    arbex::bench::ScriptedPrompts prompts;
    arbex::bench::answerDialogs(prompts);
    auto document = std::make_unique<arbex::StandDocument>(prompts);
    if (arbex::initializeCommand(*document) != arbex::CommandOutcome::Succeeded) {
        state.SkipWithError("Initialize failed");
        return;
    }
    const arbex::ComparisonRequest request{{"35", "43", "51", "59", "67", "75", "83", "91", "99", "107"}, 10};
    for (auto _ : state) {
        const auto comparison = arbex::compareThinnings(*document, request);
        if (comparison.scenarios.size() != 10 || comparison.anyRefused())
            state.SkipWithError("a scenario failed");
        benchmark::DoNotOptimize(comparison.scenarios.back().volume);
    }
}
BENCHMARK(BM_CompareTenThinningsOnAFullStand)->Unit(benchmark::kMillisecond);

}  // namespace
