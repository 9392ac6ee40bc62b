/*
 * Runs a whole inventory of stands and gives each of its two outputs back as text, as a file, or
 * not at all. The arguments are completed with the output options and parsed, the source is
 * opened, and both sinks take their header before a stand is run. One callback then passes each
 * stand's records to the sinks and, if asked for, to the results database. The database is closed
 * and the sinks are committed only after the run has ended without an error, and the texts are
 * moved out last.
 */
#include "inventory_in_memory.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "batch/batch_options.h"
#include "batch/inventory_records.h"
#include "batch/inventory_run.h"
#include "batch/inventory_source.h"
#include "batch/output_file.h"
#include "batch/result_database.h"
#include "core/files/csv_table_file.h"

namespace arbex::python {

namespace {

// One output as the stands' records come in.
class OutputSink {
public:
    explicit OutputSink(const InventoryOutput& output) : to_(output.to), path_(output.file) {}

    bool wanted() const { return to_ != InventoryOutput::To::Nowhere; }

    // Comes before the first write(): in memory it replaces the text with the header, so records
    // added earlier would be lost.
    void open(const std::string& header) {
        if (to_ == InventoryOutput::To::File) {
            std::string why;
            if (!file_.open(path_, unusedOut_, why)) throw InventoryUnusable(why);
            file_.write(header);
        } else if (to_ == InventoryOutput::To::Memory) {
            text_ = header;
        }
    }

    // False when the file can no longer be written.
    bool write(const std::string& records) {
        if (to_ == InventoryOutput::To::File) {
            file_.write(records);
            return !file_.failed();
        }
        if (to_ == InventoryOutput::To::Memory) text_ += records;
        return true;
    }

    void commit() {
        std::string why;
        if (to_ == InventoryOutput::To::File && !file_.commit(why)) throw InventoryUnusable(why);
    }

    // Moves the text out, so it is called once, at the end; it is empty unless the output goes to
    // memory.
    std::string take() { return std::move(text_); }

private:
    InventoryOutput::To to_;
    std::string path_;
    std::ostream unusedOut_{nullptr};  // files only, never standard output
    batch::OutputFile file_;
    std::string text_;
};

}  // namespace

InventoryResults runInventoryInMemory(std::vector<std::string> arguments, const InventoryOutput& tables,
                                      const InventoryOutput& summary) {
    OutputSink tableSink(tables), summarySink(summary);
    // The options name the outputs that are wanted (an inventory needs one),
    // so that a stand formats only the records someone takes.
    if (tableSink.wanted()) arguments.insert(arguments.end(), {"--csv", "tables"});
    // Added even when the summary goes nowhere. The two file names here only switch the records
    // on, since the sinks open their own paths.
    arguments.insert(arguments.end(), {"--summary-csv", "summary"});
    const batch::BatchOptions options = batch::parseOptions(arguments);
    if (options.source != batch::StandSource::Inventory)
        throw std::invalid_argument("an inventory's run takes --inventory");

    std::string why;
    const auto source = batch::openInventorySource(options, why);
    if (!source) throw InventoryUnusable(why);
    std::string tableHeader;
    appendTableCsvHeader(tableHeader);
    tableSink.open(tableHeader);
    summarySink.open(batch::inventorySummaryHeader());

    // A results database (--out-db) gets each stand's case and summary
    // records, as arbex-batch's inventory run adds them.
    std::optional<batch::ResultDatabase> database;
    if (options.outDb) {
        database.emplace();
        if (!database->open(*options.outDb, why)) throw InventoryUnusable(why);
    }
    std::string databaseError;

    InventoryResults results;
    results.stands = source->standNames().size();
    try {
        batch::runInventoryStands(*source, options, [&](std::size_t stand, batch::StandOutput&& output) {
            if (!output.refusal.empty()) ++results.refused;
            // The result is kept instead of returned at once, so that a table file that fails does
            // not keep this stand's records from the database and the summary.
            const bool tablesWritten = tableSink.write(output.tableRecords);
            // Stands are counted from 0 here and from 1 in the database, so index 0 is added as 1.
            // The callback can only return false, so the reason waits in databaseError until the
            // run is over.
            if (database &&
                !database->add(stand + 1, output.caseRecord, {{}, output.summaryRecords, {}}, databaseError))
                return false;
            return summarySink.write(output.summaryRecords) && tablesWritten;
        });
    } catch (const std::exception& error) {
        throw InventoryUnusable(std::string("the inventory could not be run: ") + error.what());
    }
    // Thrown before either commit(), so a database that failed during the run leaves both files
    // uncommitted.
    if (!databaseError.empty()) throw InventoryUnusable(databaseError);
    if (database && !database->close(why)) throw InventoryUnusable(why);
    tableSink.commit();
    summarySink.commit();
    results.tables = tableSink.take();
    results.summary = summarySink.take();
    return results;
}

}  // namespace arbex::python
