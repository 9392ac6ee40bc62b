// The command line of arbex-batch: where the stand comes from, what is typed
// into the dialogs' fields, which steps run and where the results go.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace arbex::batch {

// An argument list that cannot be understood; exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --entry "TPA:SPECIES:DBH": an Add Entry with this species radio and these
// texts in the DBH and trees fields.
struct EntryOption {
    std::string treesText;
    int species = 0;  // 1..13
    std::string dbhText;
    std::int64_t line = 0;  // where an inventory file gives it; 0 on the command line
};

// --thin "DBH:SPECIES:TPA": the class line to select and the text typed into
// the trees edit.
struct ManualThinOption {
    int dbhClass = 0;
    int species = 0;
    std::string treesText;
};

enum class StandSource { None, StandFile, Entries, Session, Inventory };

// A step of a schedule after its first entry. The first thinning and the
// first projection are the first entry and run in that order, wherever they
// stand on the line; every step option after them adds a step, in the order
// given (consecutive --thin options are one thinning). A session whose stand
// is projected already takes every step in the order given.
struct ScheduleStep {
    enum class Kind { ThinTo, ThinToStocking, ThinToBLine, ThinByClass, Project };
    Kind kind = Kind::Project;
    std::string value;                   // residual basal area, percent stocking or years, as typed
    std::vector<ManualThinOption> cuts;  // ThinByClass

    bool thins() const { return kind != Kind::Project; }
};

struct BatchOptions {
    bool help = false;
    bool version = false;  // --version
    bool quiet = false;    // --quiet: no notices, questions or progress on standard error
    StandSource source = StandSource::None;
    std::string standFile;      // --stand
    std::string sessionFile;    // --open
    std::string inventoryFile;  // --inventory
    unsigned jobs = 0;          // --jobs: stands run at once; 0 for one per core
    // --stand-id and --group: the inventory's stands to run; all when both are empty.
    std::vector<std::string> standIds, groups;
    std::vector<EntryOption> entries;

    // Texts typed into the Initialize dialog; no value leaves the field alone.
    std::optional<std::string> volume;  // "ob" or "ib"
    std::optional<std::string> topDiameter, topHeight, stump;
    bool thinned = false;
    std::optional<std::string> priorBasalArea;
    std::optional<std::string> age, siteIndex, dominantHeight;

    std::optional<std::string> thinTo;  // automatic target
    // Automatic thinning to a percent stocking (--thin-to-stocking) or to
    // the B-line (--thin-to-b-line) of the stocking chart.
    std::optional<std::string> thinToStocking;
    bool thinToBLine = false;
    std::vector<ManualThinOption> manualThin;
    std::optional<std::string> projectYears;
    std::vector<ScheduleStep> laterSteps;    // after the first entry, in order
    std::vector<ScheduleStep> stepsInOrder;  // every step option, as given
    bool biomass = false;

    // --compare-thin-to: residual basal areas, each as typed into the
    // Thinning dialog's target field; each one thins and projects a copy.
    std::vector<std::string> compareTargets;
    // --compare-stocking: stocking levels instead, percents or "b-line";
    // each becomes the residual basal area --thin-to-stocking would thin to.
    std::vector<std::string> compareStocking;
    std::optional<std::string> compareCsv;  // --compare-csv

    std::optional<std::string> saveSession;  // --save
    std::optional<std::string> saveStand;    // --save-stand

    // CSV files of the run; "-" is standard output, in place of the tables' text.
    std::optional<std::string> tableCsv;    // --csv
    std::optional<std::string> summaryCsv;  // --summary-csv
    std::optional<std::string> standName;   // --name
    // --out-db: an SQLite database the run adds its cases and records to.
    std::optional<std::string> outDb;
    // --out-db-tables: also every table's numbers, as the table file has them.
    bool outDbTables = false;

    bool csvToStandardOutput() const { return tableCsv == "-" || summaryCsv == "-"; }

    bool thinsToStocking() const { return thinToStocking.has_value() || thinToBLine; }
    bool thins() const { return thinTo.has_value() || !manualThin.empty() || thinsToStocking(); }
    bool schedules() const { return !laterSteps.empty(); }
    bool comparesStocking() const { return !compareStocking.empty(); }
    bool compares() const { return !compareTargets.empty() || comparesStocking(); }
    // The comparison's option, for the messages about it.
    const char* compareOption() const {
        return comparesStocking() ? "--compare-stocking" : "--compare-thin-to";
    }
};

// The options with one step of the schedule in place of the first entry's
// thinning and projection: the step taken as the first entry's would be.
BatchOptions optionsOfStep(const BatchOptions& options, const ScheduleStep& step);

// Throws UsageError with the reason when the list cannot be understood.
BatchOptions parseOptions(const std::vector<std::string>& arguments);

// The checks of one stand's settings against each other and its source;
// throws UsageError with the reason.
void checkStandCombinations(const BatchOptions& options);

// The targets of "60, 70,80": the items between the commas without their
// blanks. Throws UsageError for an empty item or one that is not a number.
std::vector<std::string> splitTargetList(const std::string& list);

// The stocking levels of "50, 60, b-line" for --compare-stocking: each a
// number or "b-line". Throws UsageError for an empty item or another word.
std::vector<std::string> splitStockingList(const std::string& list);

// Species number of a name as the tables write it ("n.red oak"), as the
// Initialize dialog labels it ("northern red oak") or of its two-letter
// code ("no"); 0 when none.
int speciesFromOption(const std::string& text);

const char* usageText();

}  // namespace arbex::batch
