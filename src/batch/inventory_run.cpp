#include "batch/inventory_run.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "batch/interrupt_cleanup.h"
#include "batch/inventory_records.h"
#include "batch/inventory_source.h"
#include "batch/inventory_stand_runner.h"
#include "batch/ordered_work.h"
#include "batch/output_file.h"
#include "batch/progress_bar.h"
#include "batch/result_database.h"
#include "core/files/csv_table_file.h"
#include "core/text/printf_string.h"

namespace arbex::batch {

namespace {

constexpr int kAllRan = 0;
constexpr int kSomeRefused = 1;
constexpr int kNothingWritten = 2;

// Stands that may wait, finished, for the one being written, per thread:
// enough that a slow stand does not idle the others, few enough that the
// memory held stays flat (a stand's records take some 100 kB).
constexpr std::size_t kWindowPerThread = 8;

// The table file, the summary file and the results database, any of which
// may not be asked for.
class InventoryOutputs {
public:
    bool open(const BatchOptions& o, std::ostream& out, std::string& error) {
        if (o.outDb) {
            database_ = std::make_unique<ResultDatabase>();
            if (!database_->open(*o.outDb, error)) return false;
            databaseTables_ = o.outDbTables;
        }
        if (o.tableCsv) {
            if (!tables_.open(*o.tableCsv, out, error)) return false;
            std::string header;
            appendTableCsvHeader(header);
            tables_.write(header);
        }
        if (o.summaryCsv) {
            if (!summary_.open(*o.summaryCsv, out, error)) return false;
            summary_.write(inventorySummaryHeader(o.schedules()));
        }
        tablesWanted_ = o.tableCsv.has_value();
        summaryWanted_ = o.summaryCsv.has_value();
        return true;
    }

    // False when an output can no longer be written, so the run can stop.
    // `stand` counts from 0.
    bool write(std::size_t stand, const StandOutput& output) {
        if (tablesWanted_) tables_.write(output.tableRecords);
        if (summaryWanted_) summary_.write(output.summaryRecords);
        if (database_ && databaseError_.empty()) {
            const std::string_view tables = databaseTables_ ? std::string_view(output.tableRecords) : "";
            database_->add(stand + 1, output.caseRecord, {tables, output.summaryRecords, {}}, databaseError_);
        }
        return !tables_.failed() && !summary_.failed() && databaseError_.empty();
    }

    // Both files in place, or neither (the second is discarded when the
    // first fails). The database keeps the stands it was given before.
    bool commit(std::string& error) {
        if (!databaseError_.empty()) {
            error = databaseError_;
            return false;
        }
        if (database_ && !database_->close(error)) return false;
        return (!tablesWanted_ || tables_.commit(error)) && (!summaryWanted_ || summary_.commit(error));
    }

private:
    OutputFile tables_, summary_;
    bool tablesWanted_ = false, summaryWanted_ = false;
    std::unique_ptr<ResultDatabase> database_;
    std::string databaseError_;
    bool databaseTables_ = false;
};

unsigned threadCount(const BatchOptions& o, std::size_t stands) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned jobs = o.jobs != 0 ? o.jobs : cores;
    return static_cast<unsigned>(std::min<std::size_t>(jobs, stands));
}

// An output file that is the inventory itself would replace it.
std::optional<std::string> overwrittenInventory(const BatchOptions& o) {
    for (const auto& output : {o.tableCsv, o.summaryCsv}) {
        std::error_code unknown;
        if (output && *output != "-" && std::filesystem::equivalent(*output, o.inventoryFile, unknown)) {
            return "the output \"" + *output + "\" is the inventory itself; name another file";
        }
    }
    return std::nullopt;
}

// The run's line about its tree lists: "tree lists: 3 dead tree records
// left out, ..." with the counts that are not 0.
std::string treeListTotals(const TreeListCounts& c) {
    std::string parts;
    const auto add = [&parts](int count, const std::string& what) {
        if (count > 0) parts += (parts.empty() ? "" : ", ") + std::to_string(count) + " " + what;
    };
    add(c.deadRecords, "dead (left out)");
    add(c.belowFirstClass, "below DBH class 1 (left out)");
    add(c.aboveLastClass, "above DBH class 30 (held in it)");
    std::string line = "tree records of the run: " + parts;
    if (c.unknownCodeTrees > 0.0)
        line +=
            (parts.empty() ? "" : "; ") +
            printfString("%.2f trees per acre of unknown species codes taken as other", c.unknownCodeTrees);
    return line;
}

// Runs every stand into the outputs; the number of stands refused.
std::size_t runStands(const InventorySource& source, const BatchOptions& options, InventoryOutputs& outputs,
                      ProgressBar& progress) {
    std::size_t refused = 0;
    TreeListCounts counts;
    // A run stopped early could not write its files, which their commit reports.
    runInventoryStands(source, options, [&](std::size_t stand, StandOutput&& output) {
        counts += output.counts;
        if (!options.quiet) {
            for (const auto& note : output.notes)
                progress.say("arbex-batch: stand \"" + source.standNames()[stand] + "\": " + note);
        }
        if (!output.refusal.empty()) {
            ++refused;
            progress.say("arbex-batch: " + output.refusal);
        }
        progress.advance(stand + 1);
        return outputs.write(stand, output);
    });
    if (counts.any() && !options.quiet) progress.say("arbex-batch: " + treeListTotals(counts));
    return refused;
}

int nothingWritten(std::ostream& errors, const std::string& why) {
    errors << "arbex-batch: " << why << '\n';
    return kNothingWritten;
}

}  // namespace

bool runInventoryStands(const InventorySource& source, const BatchOptions& options,
                        const std::function<bool(std::size_t, StandOutput&&)>& deliver) {
    const std::size_t stands = source.standNames().size();
    const unsigned threads = threadCount(options, stands);
    std::vector<std::unique_ptr<InventoryStandRunner>> runners;
    for (unsigned t = 0; t < threads; ++t) {
        runners.push_back(std::make_unique<InventoryStandRunner>(source, options));
    }
    return runInOrder<StandOutput>(
        stands, threads, kWindowPerThread * threads,
        [&](std::size_t stand, unsigned thread) { return runners[thread]->run(stand); }, deliver);
}

int runInventory(const BatchOptions& options, std::ostream& out, std::ostream& errors,
                 bool errorsIsTerminal) {
    std::string why;
    const std::unique_ptr<InventorySource> source = openInventorySource(options, why);
    if (!source) return nothingWritten(errors, why);
    if (const auto overwritten = overwrittenInventory(options)) return nothingWritten(errors, *overwritten);

    const InterruptCleanup cleanup;
    InventoryOutputs outputs;
    if (!outputs.open(options, out, why)) return nothingWritten(errors, why);
    ProgressBar progress(errors, source->standNames().size(), errorsIsTerminal);
    std::size_t refused = 0;
    try {
        refused = runStands(*source, options, outputs, progress);
    } catch (const std::exception& error) {
        // A stand's records that cannot be made or handed on (memory running
        // out): the files would lack them, so neither is written.
        progress.finish();
        return nothingWritten(errors, std::string("the inventory could not be run: ") + error.what());
    }
    progress.finish();
    if (!outputs.commit(why)) return nothingWritten(errors, why);
    return refused == 0 ? kAllRan : kSomeRefused;
}

}  // namespace arbex::batch
