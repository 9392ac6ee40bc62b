// Exporting a full history as CSV: 100 stand-size tables of 32 rows by 15
// columns (48,000 records in the table file). The target is under 20 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/forestry/species_table.h"
#include "core/files/atomic_file.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/document/table_history.h"

namespace {

using namespace arbex;

// Cells of many digits, as volumes and grown trees per acre have them.
void fillStandSizeTable(OutputTable& table, int index) {
    table.kind = index % 2 == 0 ? kStandTable : kStockTable;
    table.title = index % 2 == 0 ? "Stand table (after thinning)\r\n" : "Stock table (after thinning) \r\n";
    table.title += "BA =98.76, AGE =35, SI =73.82\r\n                   Trees Per Acre By Species";
    table.headings[0] = "\nDBH\nClass";
    for (int s = 1; s <= kSpeciesCount; ++s)
        table.headings[static_cast<std::size_t>(s)] = "\n\n" + std::string(SpeciesTable::names[s]);
    table.headings[14] = "\n\nTOTAL";
    table.lastRow = 31;
    table.lastColumn = 14;
    for (int r = 0; r <= 31; ++r) {
        table.cells[r][0] = static_cast<float>(r);
        for (int c = 1; c <= 14; ++c) table.cells[r][c] = static_cast<float>(r * 15 + c + index) / 7.3f;
    }
    table.cells[31][0] = kTotalLabelCell;
}

std::unique_ptr<TableHistory> fullHistory() {
    auto history = std::make_unique<TableHistory>();
    for (int t = 0; t < kMaxTables; ++t) fillStandSizeTable(history->tables[static_cast<std::size_t>(t)], t);
    history->lastTable = kMaxTables - 1;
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
    for (auto _ : state) {
        std::string text = summaryCsvText("Oak ridge, lot 4", *history);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SummaryFileOfAFullHistory)->Unit(benchmark::kMicrosecond);

// The whole export as the program does it: the text, then the atomic write
// (temporary file, flushed to the disk, renamed) into the temporary folder.
void BM_TableFileWrittenToDisk(benchmark::State& state) {
    const auto history = fullHistory();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("arbex_csv_bench_" + std::to_string(::getpid()) + ".csv")).string();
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
