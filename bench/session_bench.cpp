// Writing and reading a full history: 100 stand-size tables of 32 rows by
// 15 columns with their titles, headings and footnotes, and a stand. This is
// what File Save and Open do, and what every model command's snapshot and
// rollback does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/document/prompt_port.h"
#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/forestry/species_table.h"
#include "core/model/stand_run.h"
#include "full_history.h"

namespace {

using namespace arbex;

class SilentPrompts : public PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitializeDialog(InitializeDialogData&) override { return false; }
    bool runThinningDialog(ThinningDialogData&) override { return false; }
    bool runProjectionDialog(ProjectionDialogData&) override { return false; }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest&) override { return {}; }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override { return {}; }
};

SilentPrompts prompts;

// A full stand (13 species in classes 1 to 30) initialized, thinned and
// projected by the model, so that the session reader takes it.
StandState projectedFullStand() {
    StandDescription description;
    for (int species = 1; species <= kSpeciesCount; ++species)
        for (int dbhClass = 1; dbhClass <= kMaxDbhClass; ++dbhClass)
            description.entries.push_back({species, dbhClass, 4.0});
    description.age = 40.0;
    description.site = SiteIndex{70.0};
    const auto initialized = runInitialize(description);
    const auto thinned = runThinning(std::get<SteppedStand>(initialized), 60.0);
    return runProjection(std::get<SteppedStand>(thinned), 10).record;
}

std::unique_ptr<StandDocument> fullDocument() {
    auto document = std::make_unique<StandDocument>(prompts);
    bench::fillHistory(document->history);
    document->stand = projectedFullStand();
    return document;
}

void BM_WriteFullSession(benchmark::State& state) {
    auto document = fullDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        ArchiveWriter out;
        writeSession(out, *document, true);
        bytes = out.bytes().size();
        benchmark::DoNotOptimize(out.bytes().data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteFullSession)->Unit(benchmark::kMillisecond);

void BM_ReadFullSession(benchmark::State& state) {
    auto source = fullDocument();
    ArchiveWriter out;
    writeSession(out, *source, true);
    const std::vector<uint8_t> bytes = out.takeBytes();
    auto target = std::make_unique<StandDocument>(prompts);
    for (auto _ : state) {
        ArchiveReader in(bytes);
        const auto result = readSession(in, *target);
        if (result.status != SessionReadStatus::Ok) state.SkipWithError("the session was refused");
    }
}
BENCHMARK(BM_ReadFullSession)->Unit(benchmark::kMillisecond);

}  // namespace
