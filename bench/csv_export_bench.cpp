// Exporting a full history as CSV: 100 stand-size tables of 32 rows by 15
// columns (48,000 records in the table file). The target is under 20 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/document/table_history.h"
#include "core/files/atomic_file.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/files/session_results.h"
#include "full_history.h"

namespace {

using namespace arbex;

std::unique_ptr<TableHistory> fullHistory() {
    auto history = std::make_unique<TableHistory>();
    bench::fillHistory(*history);
    return history;
}

void BM_TableFileOfAFullHistory(benchmark::State& state) {
    const auto history = fullHistory();
    for (auto _ : state) {
        std::string text = tableCsvText("Oak ridge, lot 4", *history);
        benchmark::DoNotOptimize(text.data());
        state.counters["bytes"] = static_cast<double>(text.size());
    }
}
BENCHMARK(BM_TableFileOfAFullHistory)->Unit(benchmark::kMillisecond);

void BM_SummaryFileOfAFullHistory(benchmark::State& state) {
    const auto history = fullHistory();
    const std::vector<StepResult> results = stepResultsFromTables(*history);
    for (auto _ : state) {
        std::string text = summaryCsvText("Oak ridge, lot 4", results);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SummaryFileOfAFullHistory)->Unit(benchmark::kMicrosecond);

// What opening a session adds: the steps' results read back from its tables.
void BM_ResultsOfASessionsFullHistory(benchmark::State& state) {
    const auto history = fullHistory();
    for (auto _ : state) {
        std::vector<StepResult> results = stepResultsFromTables(*history);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_ResultsOfASessionsFullHistory)->Unit(benchmark::kMicrosecond);

// The whole export as the program does it: the text, then the atomic write
// (temporary file, flushed to the disk, renamed) into the temporary folder.
void BM_TableFileWrittenToDisk(benchmark::State& state) {
    const auto history = fullHistory();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("arbex_csv_bench_" + std::to_string(::getpid()) + ".csv"))
            .string();
    for (auto _ : state) {
        std::string error;
        if (!replaceFileAtomically(path, tableCsvText("Oak ridge, lot 4", *history), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_TableFileWrittenToDisk)->Unit(benchmark::kMillisecond);

}  // namespace
