/*
 * Runs one stand to its end inside the constructor and keeps the document, so that the other
 * methods only read or save what the run left there. The options are parsed first, then the view
 * is attached, the steps are run, and a comparison is made if one was asked for. A refused step
 * does not throw: it sets the refusal text and skips the comparison.
 */
#include "stand_session.h"

#include <sstream>
#include <stdexcept>

#include "batch/batch_compare.h"
#include "batch/batch_csv.h"
#include "batch/batch_talk.h"
#include "batch/stand_run.h"
#include "core/document/stand_document.h"
#include "core/files/csv_summary_file.h"
#include "core/files/csv_table_file.h"
#include "core/files/session_file.h"
#include "core/forestry/species_table.h"
#include "core/steps/comparison_csv.h"
#include "core/steps/thinning_comparison.h"

namespace arbex::python {

namespace {

// Called from the initializer list, so wrong arguments throw before a document is created.
batch::BatchOptions standOptions(const std::vector<std::string>& arguments) {
    batch::BatchOptions options = batch::parseOptions(arguments);
    if (options.source == batch::StandSource::Inventory || options.help || options.version) {
        throw std::invalid_argument("a stand's run takes one stand, not an inventory");
    }
    return options;
}

}  // namespace

StandSession::StandSession(const std::vector<std::string>& arguments)
    : options_(standOptions(arguments)), document_(std::make_unique<StandDocument>()) {
    // The document keeps a pointer to view_, which is declared before document_ and so outlives
    // it. The view is filled in and attached before the run, so that the steps find its settings.
    view_.allTables = true;
    view_.biomass = options_.biomass;
    document_->setFirstView(&view_);
    name_ = batch::standNameOf(options_);
    const int comparedYears = options_.compares() ? batch::comparisonYears(options_) : 0;

    std::ostringstream said;
    // The talk and the run write to the same stream, so said_ holds their messages in the order
    // they came.
    batch::BatchTalk talk(false, said);
    succeeded_ = batch::runStand(*document_, options_, batch::ValuePlaces{}, talk, said);
    said_ = said.str();
    if (!succeeded_) {
        refusal_ = talk.lastMessage().empty() ? "the stand was refused" : talk.lastMessage();
        return;
    }
    if (options_.compares()) {
        const ComparisonRequest request =
            options_.comparesStocking()
                ? ComparisonRequest{options_.compareStocking, comparedYears, ComparisonTargets::Stocking}
                : ComparisonRequest{options_.compareTargets, comparedYears, ComparisonTargets::BasalArea};
        const ThinningComparison comparison = compareThinnings(*document_, request);
        comparisonCsv_ = comparisonCsvText(name_, comparison);
        anyScenarioRefused_ = comparison.anyRefused();
    }
}

// Defined here because the header only declares StandDocument, and unique_ptr needs the full type
// to delete it.
StandSession::~StandSession() = default;

std::string StandSession::tableCsv() const { return tableCsvText(name_, document_->history); }

std::string StandSession::summaryCsv() const { return summaryCsvText(name_, document_->results); }

std::vector<StandCell> StandSession::cells() const {
    std::vector<StandCell> cells;
    const StandState& stand = document_->stand;
    for (int species = 1; species <= kSpeciesCount; ++species) {
        // Both indexes start at 1, so row 0 and slot 0 are passed over; the last species is
        // included, while kDbhSlots itself is one past the last class.
        for (int dbh = 1; dbh < kDbhSlots; ++dbh) {
            const double trees = stand.treesPerAcre[species][dbh];
            if (trees > 0.0) cells.push_back({species, dbh, trees, stand.classVolume[species][dbh]});
        }
    }
    return cells;
}

bool StandSession::save(const std::string& path, std::string& why) {
    return writeSessionFile(path, *document_, false, &why);
}

}  // namespace arbex::python
