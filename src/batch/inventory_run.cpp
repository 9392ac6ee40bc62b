#include "batch/inventory_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "batch/interrupt_cleanup.h"
#include "batch/inventory_index.h"
#include "batch/inventory_records.h"
#include "batch/inventory_stand_runner.h"
#include "batch/ordered_work.h"
#include "batch/output_file.h"
#include "batch/progress_bar.h"
#include "core/files/csv_table_file.h"

namespace arbex::batch {

namespace {

constexpr int kAllRan = 0;
constexpr int kSomeRefused = 1;
constexpr int kNothingWritten = 2;

// Stands that may wait, finished, for the one being written, per thread:
// enough that a slow stand does not idle the others, few enough that the
// memory held stays flat (a stand's records take some 100 kB).
constexpr std::size_t kWindowPerThread = 8;

// The table file and the summary file, either of which may not be asked for.
class InventoryOutputs {
public:
    bool open(const BatchOptions& o, std::ostream& out, std::string& error) {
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

    // False when a file can no longer be written, so the run can stop.
    bool write(const StandOutput& stand) {
        if (tablesWanted_) tables_.write(stand.tableRecords);
        if (summaryWanted_) summary_.write(stand.summaryRecords);
        return !tables_.failed() && !summary_.failed();
    }

    // Both files in place, or neither (the second is discarded when the first fails).
    bool commit(std::string& error) {
        return (!tablesWanted_ || tables_.commit(error)) && (!summaryWanted_ || summary_.commit(error));
    }

private:
    OutputFile tables_, summary_;
    bool tablesWanted_ = false, summaryWanted_ = false;
};

unsigned threadCount(const BatchOptions& o, std::size_t stands) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned jobs = o.jobs != 0 ? o.jobs : cores;
    return static_cast<unsigned>(std::min<std::size_t>(jobs, stands));
}

// The file is read twice (once to find the stands, then each stand when it
// runs), so it must be a file and not a pipe.
bool openInventory(const std::string& path, std::filebuf& file, std::string& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !file.open(path, std::ios::in | std::ios::binary)) {
        error = "Cannot read the inventory \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error =
            "The inventory \"" + path + "\" is not a file: it is read twice, so it cannot come from a pipe";
        return false;
    }
    return true;
}

// The stands of the file; no value, with the reason (the file's name
// first), when it cannot be read or is not an inventory.
std::optional<InventoryIndex> readIndex(const std::string& path, std::string& why) {
    std::filebuf file;
    if (!openInventory(path, file, why)) return std::nullopt;
    auto index = indexInventory(file, why);
    if (!index) why = path + ": " + why;
    return index;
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

// Runs every stand into the outputs; the number of stands refused.
std::size_t runStands(const InventoryIndex& index, const BatchOptions& options, InventoryOutputs& outputs,
                      ProgressBar& progress) {
    const std::size_t stands = index.stands.size();
    const unsigned threads = threadCount(options, stands);
    std::vector<std::unique_ptr<InventoryStandRunner>> runners;
    for (unsigned t = 0; t < threads; ++t) {
        runners.push_back(std::make_unique<InventoryStandRunner>(options.inventoryFile, index, options));
    }
    std::size_t refused = 0;
    // A run stopped early could not write its files, which their commit reports.
    runInOrder<StandOutput>(
        stands, threads, kWindowPerThread * threads,
        [&](std::size_t stand, unsigned thread) { return runners[thread]->run(stand); },
        [&](std::size_t stand, StandOutput&& output) {
            if (!output.refusal.empty()) {
                ++refused;
                progress.say("arbex-batch: " + output.refusal);
            }
            progress.advance(stand + 1);
            return outputs.write(output);
        });
    return refused;
}

int nothingWritten(std::ostream& errors, const std::string& why) {
    errors << "arbex-batch: " << why << '\n';
    return kNothingWritten;
}

}  // namespace

int runInventory(const BatchOptions& options, std::ostream& out, std::ostream& errors,
                 bool errorsIsTerminal) {
    std::string why;
    const std::optional<InventoryIndex> index = readIndex(options.inventoryFile, why);
    if (!index) return nothingWritten(errors, why);
    if (const auto overwritten = overwrittenInventory(options)) return nothingWritten(errors, *overwritten);

    const InterruptCleanup cleanup;
    InventoryOutputs outputs;
    if (!outputs.open(options, out, why)) return nothingWritten(errors, why);
    ProgressBar progress(errors, index->stands.size(), errorsIsTerminal);
    std::size_t refused = 0;
    try {
        refused = runStands(*index, options, outputs, progress);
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
