// Writing and reading a full history: 100 stand-size tables of 32 rows by
// 15 columns with their titles, headings and footnotes, and a stand. This is
// what File Save and Open do, and what every model command's snapshot and
// rollback does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/document/prompt_port.h"
#include "core/forestry/species_table.h"
#include "core/document/stand_document.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"

namespace {

using namespace arbex;

class SilentPrompts : public PromptPort {
public:
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
    bool runInitialDialog(InitialDialogData&) override { return false; }
    bool runThinDialog(ThinDialogData&) override { return false; }
    bool runProjectDialog(ProjectDialogData&) override { return false; }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest&) override { return {}; }
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override { return {}; }
};

SilentPrompts prompts;

void fillStandSizeTable(OutputTable& table, int index) {
    table.kind = index % 2 == 0 ? kStandTable : kStockTable;
    table.title = index % 2 == 0 ? "Stand table (after thinning)\r\n" : "Stock table (after thinning) \r\n";
    table.title += "BA =98.76, AGE =35, SI =73.82\r\n                   Trees Per Acre By Species";
    table.footnote = "\r\nStand volume (cubic feet per acre): 2345.68\r\n\r\n-------------------";
    table.headings[0] = "\nDBH\nClass";
    for (int s = 1; s <= kSpeciesCount; ++s)
        table.headings[static_cast<std::size_t>(s)] = "\n\n" + std::string(SpeciesTable::names[s]);
    table.headings[14] = "\n\nTOTAL";
    table.lastRow = 31;
    table.lastColumn = 14;
    for (int r = 0; r <= 31; ++r)
        for (int c = 0; c <= 14; ++c) table.cells[r][c] = static_cast<float>(r * 15 + c) * 1.37f;
    table.cells[31][0] = kTotalLabelCell;
}

std::unique_ptr<StandDocument> fullDocument() {
    auto document = std::make_unique<StandDocument>(prompts);
    for (int i = 0; i < kMaxTables; ++i) fillStandSizeTable(document->history.tables[static_cast<std::size_t>(i)], i);
    document->history.lastTable = kMaxTables - 1;
    document->stand.step = 4;
    document->stand.basalAreaFactor = kBasalAreaFactor;
    document->stand.entryList = "12.50 white oak 6 in.|3.25 red maple 10 in.|";
    document->stand.entryCount = 2;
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
