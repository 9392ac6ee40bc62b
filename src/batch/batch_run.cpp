#include "batch/batch_run.h"

#include <memory>

#include "batch/batch_compare.h"
#include "batch/batch_csv.h"
#include "batch/batch_database.h"
#include "batch/batch_options.h"
#include "batch/batch_talk.h"
#include "batch/inventory_run.h"
#include "batch/stand_run.h"
#include "batch/standard_output.h"
#include "core/document/stand_document.h"
#include "core/view/output_text.h"

namespace arbex::batch {

namespace {

constexpr int kSucceeded = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

int usageError(std::ostream& errors, const std::string& why) {
    errors << "arbex-batch: " << why << "\n\n" << usageText();
    return kUsage;
}

}  // namespace

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors,
             bool errorsIsTerminal) {
    BatchOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const UsageError& error) {
        return usageError(errors, error.what());
    }
    if (options.help || options.version) {
        if (options.help) {
            out << usageText();
        } else {
            out << "arbex-batch " << ARBEX_VERSION << '\n';
        }
        return flushStandardOutput(out, errors) ? kSucceeded : kRefused;
    }
    if (options.source == StandSource::Inventory) {
        return runInventory(options, out, errors, errorsIsTerminal && !options.quiet);
    }

    BatchTalk talk(options.quiet, errors);
    auto document = std::make_unique<StandDocument>();
    HeadlessView view;
    view.allTables = true;
    view.biomass = options.biomass;
    document->setFirstView(&view);

    int comparedYears = 0;
    bool allSucceeded = false;
    try {
        if (options.compares()) comparedYears = comparisonYears(options);
        allSucceeded = runStand(*document, options, ValuePlaces{}, talk, errors);
    } catch (const UsageError& error) {
        return usageError(errors, error.what());
    }
    if (!allSucceeded) talk.sayWhyRefused();
    const StandStatus status{!allSucceeded, allSucceeded ? std::string() : talk.lastMessage()};
    bool written = true;
    if (options.compares()) {
        // A stand that never reached its thinning step has nothing to
        // compare; the database gets its case, refused, all the same.
        if (!allSucceeded) {
            if (options.outDb) writeStandToDatabase(*document, options, status, {}, errors);
            return kRefused;
        }
        written = writeComparison(*document, options, comparedYears, out, errors);
    } else {
        if (!options.csvToStandardOutput()) out << wholeOutputText(document->history, 0);
        written = writeCsvFiles(*document, options, out, errors);
        if (options.outDb) written &= writeStandToDatabase(*document, options, status, {}, errors);
    }
    // A full disk or a closed standard output shows here at the latest.
    written &= flushStandardOutput(out, errors);
    return allSucceeded && written ? kSucceeded : kRefused;
}

}  // namespace arbex::batch
