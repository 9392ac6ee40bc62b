#include "batch/batch_options.h"

#include <algorithm>
#include <functional>
#include <map>

#include "batch/number_text.h"
#include "core/forestry/species_table.h"
#include "core/rules/compare_dialog_rules.h"
#include "core/rules/comparison_targets.h"
#include "core/text/lenient_number.h"

namespace arbex::batch {

namespace {

std::vector<std::string> splitThree(const std::string& text, const std::string& option, const char* form) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() != 3) throw UsageError(option + " \"" + text + "\" is not of the form " + form);
    return parts;
}

int requireSpecies(const std::string& name, const std::string& option) {
    const int species = speciesFromOption(name);
    if (species == 0) throw UsageError(option + " names no species of the table: \"" + name + "\"");
    return species;
}

int requireClass(const std::string& text) {
    const int dbh = text.size() <= 2 && isAllDigits(text) ? readLeadingInteger(text) : 0;
    if (dbh < 1 || dbh > kMaxDbhClass) {
        throw UsageError("--thin needs a DBH class from 1 to 30, not \"" + text + "\"");
    }
    return dbh;
}

constexpr int kMaxJobs = 1024;  // stands run at once
constexpr const char* kOneSource = "give exactly one of --stand, --entry, --open and --inventory";

void setSource(BatchOptions& o, StandSource source) {
    const bool another = o.source != StandSource::None && o.source != source;
    const bool twice = o.source == source && source != StandSource::Entries;
    if (another || twice) throw UsageError(kOneSource);
    o.source = source;
}

void setOnce(std::optional<std::string>& field, const std::string& value, const std::string& option) {
    if (field) throw UsageError(option + " is given twice");
    field = value;
}

// A number for a dialog's field: checked here, since the field would read
// "70abc" as 70 and "x" as 0.
void setNumber(std::optional<std::string>& field, const std::string& value, const std::string& option) {
    setOnce(field, value, option);
    if (!isNumberText(value)) throw UsageError(option + " " + notANumber(value));
}

// A number inside an option's value, such as the trees of --entry.
void requireNumberIn(const std::string& part, const std::string& value, const std::string& option) {
    if (!isNumberText(part)) throw UsageError(option + " \"" + value + "\": " + notANumber(part));
}

// Only the CSV files take "-"; every other file is read or written by name.
void requireInputFile(const std::string& value, const std::string& option) {
    if (value == "-") throw UsageError(option + " reads a file, not standard input (\"-\")");
}
void requireOutputFile(std::optional<std::string>& field, const std::string& value,
                       const std::string& option) {
    if (value == "-") throw UsageError(option + " writes a file, not standard output (\"-\")");
    setOnce(field, value, option);
}

// "--option=value" as the option and its value.
struct SplitArgument {
    std::string option;
    std::optional<std::string> value;
};

SplitArgument splitArgument(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

unsigned requireJobs(const std::string& text) {
    const int jobs = text.size() <= 4 && isAllDigits(text) ? readLeadingInteger(text) : 0;
    if (jobs < 1 || jobs > kMaxJobs)
        throw UsageError("--jobs needs a number of stands from 1 to 1024, not \"" + text + "\"");
    return static_cast<unsigned>(jobs);
}

void checkComparison(const BatchOptions& o) {
    if (o.compareCsv && !o.compares())
        throw UsageError("--compare-csv needs --compare-thin-to or --compare-stocking");
    if (!o.compares()) return;
    if (!o.compareTargets.empty() && o.comparesStocking())
        throw UsageError("--compare-thin-to and --compare-stocking cannot be combined");
    const std::string option = o.compareOption();
    if (o.source == StandSource::Inventory)
        throw UsageError(option + " goes with one stand, not with --inventory");
    if (o.thins()) throw UsageError(option + " cannot be combined with --thin-to or --thin");
    if (o.schedules()) throw UsageError(option + " compares first thinnings; it takes no further steps");
    if (!o.projectYears) throw UsageError(option + " needs --project YEARS");
    if (o.tableCsv || o.summaryCsv) {
        throw UsageError("--csv and --summary-csv write one run's tables; a comparison writes --compare-csv");
    }
    if (o.thinned) throw UsageError("a stand entered after thinning cannot be thinned again");
}

// An inventory gives each stand's entries; its settings are checked stand
// by stand, since a stand's own columns may override them.
void checkInventoryCombinations(const BatchOptions& o) {
    const bool laterManual = std::any_of(o.laterSteps.begin(), o.laterSteps.end(), [](const ScheduleStep& s) {
        return s.kind == ScheduleStep::Kind::ThinByClass;
    });
    if (!o.manualThin.empty() || laterManual)
        throw UsageError("--thin is not offered for inventories; give --thin-to or a thin_to column");
    if (o.saveSession || o.saveStand || o.standName) {
        throw UsageError("--save, --save-stand and --name go with one stand, not with --inventory");
    }
    if (!o.tableCsv && !o.summaryCsv && !o.outDb)
        throw UsageError("--inventory needs --csv, --summary-csv or --out-db");
}

// A stocking target is the thinning's one target, for one stand.
void checkStockingTarget(const BatchOptions& o) {
    if (!o.thinsToStocking()) return;
    if (o.thinToStocking && o.thinToBLine)
        throw UsageError("--thin-to-stocking and --thin-to-b-line cannot be combined");
    if (o.thinTo || !o.manualThin.empty())
        throw UsageError(
            "--thin-to-stocking and --thin-to-b-line cannot be combined with --thin-to or --thin");
}

void checkCombinations(const BatchOptions& o) {
    if (o.source == StandSource::None) throw UsageError(kOneSource);
    checkComparison(o);
    if (o.thinTo && !o.manualThin.empty()) throw UsageError("--thin-to and --thin cannot be combined");
    checkStockingTarget(o);
    if (o.volume && *o.volume != "ob" && *o.volume != "ib") throw UsageError("--volume takes ob or ib");
    if (o.tableCsv && o.tableCsv == o.summaryCsv) {
        throw UsageError(*o.tableCsv == "-" ? "only one of --csv and --summary-csv can go to standard output"
                                            : "--csv and --summary-csv name the same file");
    }
    for (const auto* file : {&o.tableCsv, &o.summaryCsv}) {
        if (*file && (*file)->empty()) throw UsageError("--csv and --summary-csv need a file name or -");
    }
    if (o.outDb && o.outDb->empty()) throw UsageError("--out-db needs a file name");
    if (o.outDbTables && !o.outDb) throw UsageError("--out-db-tables needs --out-db");
    if (o.outDb && (o.outDb == o.tableCsv || o.outDb == o.summaryCsv || o.outDb == o.compareCsv))
        throw UsageError("--out-db names the same file as a CSV file");
    if (o.jobs != 0 && o.source != StandSource::Inventory) throw UsageError("--jobs goes with --inventory");
    if ((!o.standIds.empty() || !o.groups.empty()) && o.source != StandSource::Inventory)
        throw UsageError("--stand-id and --group go with --inventory");
    if (o.source == StandSource::Inventory) {
        checkInventoryCombinations(o);
    } else {
        checkStandCombinations(o);
    }
}

}  // namespace

void checkStandCombinations(const BatchOptions& o) {
    if (o.priorBasalArea && !o.thinned) throw UsageError("--prior-ba needs --thinned");
    if (o.topDiameter && o.topHeight) throw UsageError("give --top-diameter or --top-height, not both");
    if (o.siteIndex && o.dominantHeight) throw UsageError("give --site-index or --dominant-height, not both");
    const bool initializeOptions = o.volume || o.topDiameter || o.topHeight || o.stump || o.thinned ||
                                   o.age || o.siteIndex || o.dominantHeight;
    if (o.source == StandSource::Session && initializeOptions) {
        throw UsageError("the Initialize options go with --stand or --entry, not with --open");
    }
    if (o.source == StandSource::Entries && o.thinned && o.thins()) {
        throw UsageError("a stand entered after thinning cannot be thinned again");
    }
    if (o.source == StandSource::Entries && !o.thinned && o.projectYears && !o.thins() && !o.compares()) {
        throw UsageError("an unthinned stand must be thinned before it is projected");
    }
}

std::vector<std::string> splitTargetList(const std::string& list) {
    std::vector<std::string> targets = splitTargetItems(list);
    for (const std::string& target : targets) {
        if (target.empty()) throw UsageError("--compare-thin-to \"" + list + "\" has an empty target");
        requireNumberIn(target, list, "--compare-thin-to");
    }
    return targets;
}

std::vector<std::string> splitStockingList(const std::string& list) {
    std::vector<std::string> levels = splitTargetItems(list);
    for (const std::string& level : levels) {
        if (level.empty()) throw UsageError("--compare-stocking \"" + list + "\" has an empty target");
        if (!isBLineWord(level) && !isNumberText(level)) {
            throw UsageError("--compare-stocking \"" + list + "\": \"" + level +
                             "\" is neither a percent stocking nor \"b-line\"");
        }
    }
    return levels;
}

int speciesFromOption(const std::string& text) {
    if (const int s = findSpecies(text); s != 0) return s;
    if (text == "northern red oak") return 2;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        if (text == SpeciesTable::codes[static_cast<std::size_t>(s)]) return s;
    }
    return 0;
}

BatchOptions optionsOfStep(const BatchOptions& options, const ScheduleStep& step) {
    BatchOptions o = options;
    o.thinTo.reset();
    o.thinToStocking.reset();
    o.thinToBLine = false;
    o.manualThin.clear();
    o.projectYears.reset();
    o.laterSteps.clear();
    o.stepsInOrder.clear();
    using Kind = ScheduleStep::Kind;
    switch (step.kind) {
    case Kind::ThinTo: o.thinTo = step.value; break;
    case Kind::ThinToStocking: o.thinToStocking = step.value; break;
    case Kind::ThinToBLine: o.thinToBLine = true; break;
    case Kind::ThinByClass: o.manualThin = step.cuts; break;
    case Kind::Project: o.projectYears = step.value; break;
    }
    return o;
}

BatchOptions parseOptions(const std::vector<std::string>& arguments) {
    BatchOptions o;
    using Kind = ScheduleStep::Kind;
    // A thinning option after a --project that followed the first thinning
    // begins a further entry; so does any step option once one has begun.
    bool firstThinningClosed = false;
    const auto thinsLater = [&] { return o.schedules() || firstThinningClosed; };
    // Every step option as given, consecutive --thin options as one step.
    const auto inOrder = [&](Kind kind, const std::string& value, const ManualThinOption* cut = nullptr) {
        const bool joins =
            cut != nullptr && !o.stepsInOrder.empty() && o.stepsInOrder.back().kind == Kind::ThinByClass;
        if (!joins) o.stepsInOrder.push_back({kind, value, {}});
        if (cut != nullptr) o.stepsInOrder.back().cuts.push_back(*cut);
    };
    const auto addLater = [&](Kind kind, const std::string& value, const std::string& option) {
        if (kind != Kind::ThinToBLine && !isNumberText(value))
            throw UsageError(option + " " + notANumber(value));
        o.laterSteps.push_back({kind, value, {}});
    };
    using Handler = std::function<void(const std::string&)>;
    const std::map<std::string, Handler> withValue = {
        {"--stand",
         [&](const std::string& v) {
             requireInputFile(v, "--stand");
             setSource(o, StandSource::StandFile);
             o.standFile = v;
         }},
        {"--open",
         [&](const std::string& v) {
             requireInputFile(v, "--open");
             setSource(o, StandSource::Session);
             o.sessionFile = v;
         }},
        {"--inventory",
         [&](const std::string& v) {
             requireInputFile(v, "--inventory");
             setSource(o, StandSource::Inventory);
             o.inventoryFile = v;
         }},
        {"--jobs",
         [&](const std::string& v) {
             if (o.jobs != 0) throw UsageError("--jobs is given twice");
             o.jobs = requireJobs(v);
         }},
        {"--stand-id", [&](const std::string& v) { o.standIds.push_back(v); }},
        {"--group", [&](const std::string& v) { o.groups.push_back(v); }},
        {"--entry",
         [&](const std::string& v) {
             setSource(o, StandSource::Entries);
             const auto p = splitThree(v, "--entry", "TPA:SPECIES:DBH");
             requireNumberIn(p[0], v, "--entry");
             requireNumberIn(p[2], v, "--entry");
             o.entries.push_back({p[0], requireSpecies(p[1], "--entry"), p[2]});
         }},
        {"--thin",
         [&](const std::string& v) {
             const auto p = splitThree(v, "--thin", "DBH:SPECIES:TPA");
             requireNumberIn(p[2], v, "--thin");
             const ManualThinOption cut{requireClass(p[0]), requireSpecies(p[1], "--thin"), p[2]};
             inOrder(Kind::ThinByClass, {}, &cut);
             if (!thinsLater()) return o.manualThin.push_back(cut);
             if (o.laterSteps.empty() || o.laterSteps.back().kind != Kind::ThinByClass)
                 o.laterSteps.push_back({Kind::ThinByClass, {}, {}});
             o.laterSteps.back().cuts.push_back(cut);
         }},
        {"--volume", [&](const std::string& v) { setOnce(o.volume, v, "--volume"); }},
        {"--top-diameter", [&](const std::string& v) { setNumber(o.topDiameter, v, "--top-diameter"); }},
        {"--top-height", [&](const std::string& v) { setNumber(o.topHeight, v, "--top-height"); }},
        {"--stump", [&](const std::string& v) { setNumber(o.stump, v, "--stump"); }},
        {"--prior-ba", [&](const std::string& v) { setNumber(o.priorBasalArea, v, "--prior-ba"); }},
        {"--age", [&](const std::string& v) { setNumber(o.age, v, "--age"); }},
        {"--site-index", [&](const std::string& v) { setNumber(o.siteIndex, v, "--site-index"); }},
        {"--dominant-height",
         [&](const std::string& v) { setNumber(o.dominantHeight, v, "--dominant-height"); }},
        {"--thin-to",
         [&](const std::string& v) {
             inOrder(Kind::ThinTo, v);
             if (thinsLater()) return addLater(Kind::ThinTo, v, "--thin-to");
             setNumber(o.thinTo, v, "--thin-to");
         }},
        {"--thin-to-stocking",
         [&](const std::string& v) {
             inOrder(Kind::ThinToStocking, v);
             if (thinsLater()) return addLater(Kind::ThinToStocking, v, "--thin-to-stocking");
             setNumber(o.thinToStocking, v, "--thin-to-stocking");
         }},
        {"--project",
         [&](const std::string& v) {
             inOrder(Kind::Project, v);
             firstThinningClosed = firstThinningClosed || o.thins();
             if (o.schedules() || o.projectYears) return addLater(Kind::Project, v, "--project");
             setNumber(o.projectYears, v, "--project");
         }},
        {"--compare-thin-to",
         [&](const std::string& v) {
             if (!o.compareTargets.empty()) throw UsageError("--compare-thin-to is given twice");
             o.compareTargets = splitTargetList(v);
         }},
        {"--compare-stocking",
         [&](const std::string& v) {
             if (o.comparesStocking()) throw UsageError("--compare-stocking is given twice");
             o.compareStocking = splitStockingList(v);
         }},
        {"--compare-csv", [&](const std::string& v) { setOnce(o.compareCsv, v, "--compare-csv"); }},
        {"--save", [&](const std::string& v) { requireOutputFile(o.saveSession, v, "--save"); }},
        {"--save-stand", [&](const std::string& v) { requireOutputFile(o.saveStand, v, "--save-stand"); }},
        {"--csv", [&](const std::string& v) { setOnce(o.tableCsv, v, "--csv"); }},
        {"--summary-csv", [&](const std::string& v) { setOnce(o.summaryCsv, v, "--summary-csv"); }},
        {"--name", [&](const std::string& v) { setOnce(o.standName, v, "--name"); }},
        {"--out-db", [&](const std::string& v) { requireOutputFile(o.outDb, v, "--out-db"); }},
    };
    const std::map<std::string, bool BatchOptions::*> flags = {
        {"--thinned", &BatchOptions::thinned},
        {"--biomass", &BatchOptions::biomass},
        {"--thin-to-b-line", &BatchOptions::thinToBLine},
        {"--quiet", &BatchOptions::quiet},
        {"--out-db-tables", &BatchOptions::outDbTables},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--" ends the options; arbex-batch takes nothing else.
        if (arguments[i] == "--") {
            if (i + 1 < arguments.size())
                throw UsageError("unexpected argument \"" + arguments[i + 1] + "\" after --");
            break;
        }
        const auto [option, attached] = splitArgument(arguments[i]);
        const bool information =
            option == "--help" || option == "-h" || option == "--version" || option == "-V";
        if ((information || flags.contains(option)) && attached) throw UsageError(option + " takes no value");
        if (information) {
            // The first of them wins, whatever else the line holds.
            (option == "--help" || option == "-h" ? o.help : o.version) = true;
            return o;
        }
        if (option == "--thin-to-b-line" && !attached) inOrder(Kind::ThinToBLine, {});
        if (option == "--thin-to-b-line" && thinsLater()) {
            addLater(Kind::ThinToBLine, {}, option);
        } else if (const auto flag = flags.find(option); flag != flags.end()) {
            o.*flag->second = true;
        } else if (const auto handler = withValue.find(option); handler != withValue.end()) {
            if (!attached && i + 1 >= arguments.size()) throw UsageError(option + " needs a value");
            handler->second(attached ? *attached : arguments[++i]);
        } else {
            throw UsageError("unknown option \"" + option + "\"");
        }
    }
    checkCombinations(o);
    return o;
}

const char* usageText() {
    return R"(Usage: arbex-batch STAND-SOURCE [INITIALIZE-OPTIONS] [STEPS] [OUTPUT]
       arbex-batch --inventory FILE [INITIALIZE-OPTIONS] [STEPS] [--jobs N]
                   [--csv FILE] [--summary-csv FILE] [--out-db FILE.db]
                   (at least one of the three)
Runs a stand through Initialize, Thin and Project without a window, playing
a person at the same dialogs, and writes the whole output to standard output.

Stand source, exactly one of:
  --stand FILE.stb           load a stand table file ("Existing stand table from disk")
  --entry "TPA:SPECIES:DBH"  one stand table entry (repeat for more); SPECIES is a
                             name as in the tables ("n.red oak"), a dialog label
                             ("northern red oak") or a two-letter code ("no")
  --open FILE.abx            continue a saved session from its step
  --inventory FILE           many stands: a CSV file of stand tables or of tree
                             records, or an inventory database (see
                             Inventories below)

Initialize options (typed into the dialog's fields; --entry needs --volume and
one of --top-diameter and --top-height, as the dialog does):
  --volume ob|ib             outside or inside bark cubic-foot volume
  --top-diameter X | --top-height X
                             merchantability limit (in. or ft)
  --stump X                  stump height for the volume estimate (ft)
  --thinned [--prior-ba X]   the stand is entered after thinning; the basal
                             area before thinning is "unknown" without --prior-ba
  --age A                    stand age (years); default: the stand table file's
                             age, or 30 as the dialog opens
  --site-index S | --dominant-height H
                             oak site index (ft, base age 50) or dominant height
                             (ft); default: the file's site index, or 90

Steps (run in the order Initialize, Thin, Project; after the first --project
each further step option adds a step of a schedule, in the order given:
--thin-to 70 --project 10 --project 5 --thin-to 65 --project 10):
  --thin-to BA               automatic thinning to a residual basal area
  --thin-to-stocking P       automatic thinning to the residual basal area that
                             leaves the stand at P percent stocking (the chart
                             for upland central hardwoods; A-line = 100)
  --thin-to-b-line           the same, to the B-line at the stand's diameter
  --thin "DBH:SPECIES:TPA"   manual thinning of one class (repeatable)
  --project YEARS            growth projection of 1 to 10 years
  --biomass                  also produce the biomass tables

Comparison of thinnings (instead of --thin-to and --thin; one of the two):
  --compare-thin-to LIST     thin the stand automatically to each residual basal
                             area of the comma-separated LIST ("60,70,80,90"),
                             each on its own copy, and project each copy by
                             --project YEARS (needed); the stand must be at its
                             thinning step. Writes a table of the scenarios to
                             standard output in place of the whole output
  --compare-stocking LIST    the same for the percent stockings of LIST
                             ("50,60,70", "b-line" for the B-line): each
                             thins to the residual basal area that
                             --thin-to-stocking would, which the table shows
                             after the target
  --compare-csv FILE         also write the comparison as CSV, one record per
                             target (stand,years,basal_area_before,target,
                             status,residual_basal_area,trees_removed,
                             volume_removed,basal_area,trees_per_acre,volume,
                             volume_growth,basal_area_growth,message,
                             stocking_thinned,stocking_projected, and for
                             --compare-stocking residual_basal_area_target);
                             FILE "-" writes it to standard output in place
                             of the table

Output, written only when every step succeeded:
  --save FILE.abx            the session
  --save-stand FILE.stb      the stand table

CSV files, written after the last step, also when a step was refused (the
document as standard output shows it); FILE "-" writes the file to standard
output in place of the tables' text:
  --csv FILE                 the table file: one record per number of every
                             table (stand,table,kind,title,dbh_class,species,
                             quantity,value)
  --summary-csv FILE         the summary file: one record per model step
                             (stand,step,operation,years,basal_area,
                             trees_per_acre,volume,trees_removed,
                             volume_removed,volume_growth)
  --name NAME                the stand's name in both files (default: the base
                             name of the --stand or --open file without its
                             extension; "stand" for --entry)

Results database, for one stand, a comparison or an inventory:
  --out-db FILE.db           add the run's results to the SQLite database
                             FILE.db, created when missing: one row per
                             stand in ARBEX_Cases (its case_id, settings,
                             status and message), the records of the
                             summary file in ARBEX_Summary and a
                             comparison's in ARBEX_Compare, each with the
                             case_id in front. Every run adds rows; nothing
                             the file holds is changed
  --out-db-tables            also the records of the table file, in
                             ARBEX_Tables (some 1000 rows a stand)

Inventories: the file is CSV with a header line; its columns, in any order
and any case, are stand, species, dbh and tpa on every row, and optionally
the stand's own settings volume, top_diameter, top_height, stump, age,
site_index, dominant_height, thinned (yes or no), prior_ba, thin_to,
thin_to_stocking (a percent or b-line) and project, which override the
options above for that stand. Each stand runs
as "--entry ..." with its settings would; the CSV files hold the stands in
the order of their first rows, and the summary ends in the columns status
(ok or refused) and message. --thin, --compare-thin-to and
--compare-stocking are not offered.
A tree-list CSV file has the columns stand, plot, species (an FIA, FVS or
PLANTS code), dbh (the diameter, in.) and count or tpa on every row, and
optionally history (6 to 9 a dead tree, left out), the plot design baf,
plot_size, break_dbh and plots, and the settings columns above; the trees
per acre are summed into 1-inch classes. An inventory database (SQLite, in
the input convention of FVS: tables FVS_StandInit and FVS_TreeInit) is read
the same way; its AGE and SITE_INDEX above 0 are the stand's.
  --stand-id ID              run only this stand (repeatable)
  --group NAME               run only the stands of an inventory database
                             whose GROUPS hold the word NAME (repeatable)
  --jobs N                   stands run at once (default: one per core)
Standard error gets one line per refused stand and, on a terminal, the
progress. Exit status: 0 every stand ran; 1 some were refused (the others
are written); 2 the arguments or the file cannot be used, or an output
cannot be written (no CSV file is written; a database keeps the whole
stands added before).

Information:
  -h, --help                 print this text and exit
  -V, --version              print the version and exit
  --quiet                    leave out the notices, the questions with their
                             answers and the progress on standard error;
                             refusals and errors are still written

An option's value may also follow it after "=" (--thin-to=70), and "--"
ends the options. Every number is a plain decimal number ("70", "4.5"); a
value such as "70abc", "70,5" or "nan" is refused. Only the CSV files take
"-"; --stand, --open, --inventory, --save, --save-stand and --out-db need a
file.

Messages the windowed program shows in a box go to standard error.
Exit status: 0 every step succeeded; 1 a check or an operation refused, or
a file or standard output could not be read or written (with
--compare-thin-to or --compare-stocking: some target was refused, the others
are written); 2 the arguments cannot be understood.
)";
}

}  // namespace arbex::batch
