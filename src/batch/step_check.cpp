/*
 * Predicts a stand's step, thinned state and occupied cells, then tests the requested steps
 * against that prediction without changing any document. The prediction comes from the options or
 * stand table file, or from a document already read, and both forms go through the same check.
 * Step 2 can be thinned, step 3 can be projected, and step 4 has been projected.
 */
#include "batch/step_check.h"

#include <string>

#include "core/document/stand_document.h"
#include "core/files/stand_table_file.h"
#include "core/forestry/species_table.h"
#include "core/text/lenient_number.h"
#include "core/text/stand_entry_line.h"

namespace arbex::batch {

namespace {

// The cells of the --entry options that the dialog can take; an entry it
// refuses stops Initialize anyway.
ExpectedStand fromEntries(const BatchOptions& o) {
    ExpectedStand stand;
    stand.thinned = o.thinned;
    for (const EntryOption& entry : o.entries) {
        if (isAllDigits(entry.dbhText))
            stand.cells.insert({entry.species, readLeadingInteger(entry.dbhText)});
    }
    return stand;
}

// Parses the file for its cells alone; a failure at any stage gives nullopt rather than a message.
std::optional<ExpectedStand> fromStandFile(const BatchOptions& o) {
    std::string text;
    StandTableFileContents contents;
    if (!readStandTableFileText(o.standFile, text) ||
        parseStandTableText(text, contents) != StandTableParse::Ok) {
        return std::nullopt;
    }
    const auto entries = readEntryList(contents.entryList, contents.entryCount);
    if (!entries) return std::nullopt;
    ExpectedStand stand;
    // Either the option or the file's own flag is enough to make the stand count as thinned.
    stand.thinned = o.thinned || contents.thinned == 1;
    for (const StandEntryLine& entry : *entries) stand.cells.insert({entry.species, entry.dbhClass});
    return stand;
}

}  // namespace

std::optional<ExpectedStand> expectInitializedStand(const BatchOptions& o) {
    std::optional<ExpectedStand> stand =
        o.source == StandSource::StandFile ? fromStandFile(o) : std::optional(fromEntries(o));
    // Set here for both sources, so the two readers need only fill in thinned and the cells.
    if (stand) stand->step = stand->thinned ? 3 : 2;
    return stand;
}

ExpectedStand expectOpenedStand(const StandDocument& document) {
    const StandState& s = document.stand;
    ExpectedStand stand;
    stand.step = s.step;
    stand.thinned = s.thinned == 1;
    for (int species = 1; species <= kSpeciesCount; ++species) {
        for (int dbh = 1; dbh <= kMaxDbhClass; ++dbh) {
            // Species and classes count from 1, so index 0 is not read; any nonzero tree count,
            // however small, makes the cell held.
            if (s.treesPerAcre[species][dbh] != 0.0) stand.cells.insert({species, dbh});
        }
    }
    return stand;
}

void checkStepsFit(const ExpectedStand& stand, const BatchOptions& o) {
    if (o.thins() || o.compares()) {
        if (stand.step != 2) {
            throw UsageError(stand.thinned ? "the stand is already thinned and cannot be thinned again"
                                           : "the stand cannot be thinned in its step");
        }
        for (const ManualThinOption& item : o.manualThin) {
            if (!stand.cells.contains({item.species, item.dbhClass})) {
                throw UsageError(
                    "--thin names a class the stand does not hold: " + std::to_string(item.dbhClass) +
                    " in. " + std::string(speciesName(item.species)));
            }
        }
    }
    // A requested thinning has passed the step 2 test above, so projection will meet step 3. From
    // step 2, thinning plus projection passes, while projection alone throws.
    const int stepBeforeProjection = o.thins() ? 3 : stand.step;
    // A comparison's years are its scenarios' period, not a step of the stand.
    if (o.projectYears && !o.compares() && stepBeforeProjection != 3) {
        throw UsageError(stepBeforeProjection == 4 ? "the stand has been projected already"
                                                   : "the stand must be thinned before it is projected");
    }
}

}  // namespace arbex::batch
