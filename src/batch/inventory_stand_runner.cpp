#include "batch/inventory_stand_runner.h"

#include <algorithm>
#include <exception>

#include "batch/batch_talk.h"
#include "batch/inventory_options.h"
#include "batch/stand_run.h"
#include "core/document/stand_document.h"

namespace arbex::batch {

namespace {

// A message on one line of standard error.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A table slot as a new document has it. Its cells are left as they are:
// a new document's are not cleared either, and a row is cleared when it is
// begun.
void emptyTable(OutputTable& table) {
    table.title.clear();
    table.footnote.clear();
    for (auto& heading : table.headings) heading.clear();
    table.kind = kEmptySlot;
    table.lastRow = -1;
    table.lastColumn = -1;
    std::fill(std::begin(table.columnWidths), std::end(table.columnWidths), 0);
    table.headingTop = table.titleWidth = table.titleBottom = table.titleTop = 0;
    table.footnoteWidth = table.gridTop = table.gridBottom = 0;
}

}  // namespace

InventoryStandRunner::InventoryStandRunner(const InventorySource& source, const BatchOptions& commandLine)
    : names_(source.standNames()),
      reader_(source.reader()),
      commandLine_(commandLine),
      document_(std::make_unique<StandDocument>()) {
    document_->setFirstView(&view_);
}

InventoryStandRunner::~InventoryStandRunner() = default;

// Every slot a table was begun in since the last stand is emptied, also
// those past the last table, which a failed step leaves behind.
void InventoryStandRunner::emptyDocument() {
    for (auto& table : document_->history.tables) {
        if (table.kind != kEmptySlot) emptyTable(table);
    }
    document_->history.lastTable = -1;
    document_->results.clear();
    document_->stand = StandState{};
    document_->modified = false;
    document_->lastFolder.clear();
    view_ = HeadlessView{};
}

StandStatus InventoryStandRunner::runReadStand(const InventoryStand& stand, BatchOptions& options) {
    if (!stand.refusal.empty()) return {true, stand.refusal};
    try {
        options = standOptions(commandLine_, stand);
    } catch (const UsageError& error) {
        return {true, error.what()};
    }
    BatchTalk talk(options.quiet, quiet_);
    view_.allTables = true;
    view_.biomass = options.biomass;
    bool ran = false;
    try {
        ran = runStand(*document_, options, valuePlaces(commandLine_, stand), talk, quiet_);
    } catch (const UsageError& error) {
        talk.message(error.what());
    }
    if (ran) return {};
    return {true, talk.lastMessage().empty() ? "the stand was refused" : talk.lastMessage()};
}

StandOutput InventoryStandRunner::run(std::size_t stand) {
    const std::string& name = names_[stand];
    try {
        emptyDocument();
        const InventoryStand read = reader_->read(stand);
        BatchOptions used = commandLine_;
        const StandStatus status = runReadStand(read, used);
        StandOutput output = recordedStand(name, status, used, read.origin);
        output.notes = read.notes;
        if (!status.refused) output.counts = read.counts;
        return output;
    } catch (const std::exception& error) {
        // A stand that failed part way has no tables of its own to show.
        document_->history.lastTable = -1;
        document_->results.clear();
        // What throws here ends the run (see runInOrder).
        return recordedStand(name, {true, std::string("the stand could not be run: ") + error.what()},
                             commandLine_, StandOrigin{});
    }
}

StandOutput InventoryStandRunner::recordedStand(const std::string& name, const StandStatus& status,
                                                const BatchOptions& used, const StandOrigin& origin) const {
    StandOutput output;
    // A run that writes no table file formats no table record.
    if (commandLine_.tableCsv || commandLine_.outDbTables) {
        appendInventoryTableRecords(output.tableRecords, name, document_->history);
    }
    const std::optional<double> age =
        commandLine_.schedules() ? std::optional<double>(document_->stand.standAge) : std::nullopt;
    appendInventorySummaryRecords(output.summaryRecords, name, document_->results, status, age);
    if (commandLine_.outDb)
        output.caseRecord = {name, status, caseSettings(used, document_->stand, document_->results), origin};
    if (status.refused) output.refusal = "stand \"" + name + "\" refused: " + oneLine(status.message);
    return output;
}

}  // namespace arbex::batch
