/*
 * Turns a stand's options, and its stand table file where there is one, into the inputs of the
 * Initialize, thinning and projection steps. The Initialize values are gathered as texts in
 * layers, the defaults first, then the file, then the options, and only then read as numbers and
 * checked. Refusals and range questions are said through BatchTalk: a refusal returns no inputs,
 * while a question is marked as kept in the data returned. plannedSteps and expectedInitialize
 * only outline a run ahead of time and say nothing.
 */
#include "batch/stand_inputs.h"

#include <map>
#include <utility>

#include "core/forestry/real_conversion.h"
#include "core/forestry/species_table.h"
#include "core/model/class_cuts.h"
#include "core/model/request_checks.h"
#include "core/rules/accepted_initialize.h"
#include "core/rules/projection_dialog_rules.h"
#include "core/rules/stand_entry_list.h"
#include "core/rules/thinning_lines.h"
#include "core/text/lenient_number.h"
#include "core/text/list_items.h"
#include "core/text/printf_string.h"

namespace arbex::batch {

namespace {

// The texts of the Initialize fields and the choices of its radios, as the
// options and a stand table file give them.
struct InitializeFields {
    // Stays unset when neither the file nor the volume option gives it; the request then carries
    // no choice instead of a default.
    std::optional<BarkType> bark;
    std::optional<EntryType> entry;
    std::string topDiameter, topHeight, stump, prior, height;
    std::string age = "30";  // as a new stand's fields open
    std::string site = "90";
    StandEntryList list;
};

// A value given in a field; none for an empty field.
std::optional<double> given(const std::string& text) {
    // Keeps a field left empty apart from one that holds 0.
    if (text.empty()) return std::nullopt;
    return readLeadingNumber(text);
}

std::string twoDecimals(double value) { return printfString("%.2f", value); }

// The fields as a stand table file fills them: its settings to two
// decimals, its age and site as whole numbers, its entries as its lines.
InitializeFields fieldsOfFile(const StandTableFileContents& c, const InitializeDialogData& m) {
    InitializeFields f;
    // Each of the three marks alone leaves the prior field empty, so that -1 or 0 is not passed on
    // as a basal area.
    const bool priorUnknown =
        m.priorBasalAreaText == "unknown" || m.priorBasalArea == -1.0 || m.priorBasalArea == 0.0;
    if (!priorUnknown) f.prior = twoDecimals(m.priorBasalArea);
    // Only the limit the file uses is filled; the other stays empty and is read as not given.
    if (m.merchLimitType == "d") {
        f.topDiameter = twoDecimals(m.topDiameter);
    } else {
        f.topHeight = twoDecimals(m.topHeight);
    }
    f.entry = m.tableInput == 2 ? EntryType::AfterThinning : EntryType::BeforeThinning;
    f.stump = twoDecimals(m.stumpHeight);
    f.bark = m.volumeType == "ob" ? BarkType::OutsideBark : BarkType::InsideBark;
    // The file holds whole numbers (years, feet); 0 or less says nothing.
    if (m.standAge > 0.0) f.age = std::to_string(static_cast<int>(m.standAge));
    if (m.siteIndex > 0.0) f.site = std::to_string(static_cast<int>(m.siteIndex));
    // An entry that lost its "|" at the end of the list is still taken.
    const ListItems entries = readListItems(c.entryList, c.entryCount);
    for (const std::string_view entry : entries.items) f.list.appendLine(std::string(entry));
    if (!entries.unfinished.empty()) f.list.appendLine(std::string(entries.unfinished));
    return f;
}

// An entry an inventory file gives is refused where the file gives it:
// "line 12, column tpa: " and the message.
std::string entryMessage(const EntryOption& entry, const EntryProblem& problem) {
    if (entry.line <= 0) return problem.message;
    // A problem with neither the dbh nor the trees names the line alone.
    const char* column = problem.field == EntryField::Dbh     ? ", column dbh"
                         : problem.field == EntryField::Trees ? ", column tpa"
                                                              : "";
    return "line " + std::to_string(entry.line) + column + ": " + problem.message;
}

// The options' values over the fields; false after an entry was refused.
bool takeOptions(const BatchOptions& o, InitializeFields& f, BatchTalk& talk) {
    if (o.source == StandSource::Entries)
        f.entry = o.thinned ? EntryType::AfterThinning : EntryType::BeforeThinning;
    // With a stand file the option can only add the thinned state. A file marked as after thinning
    // stays so without it.
    if (o.source == StandSource::StandFile && o.thinned) f.entry = EntryType::AfterThinning;
    for (const EntryOption& entry : o.entries) {
        if (const auto problem = f.list.add(entry.species, entry.dbhText, entry.treesText)) {
            talk.message(entryMessage(entry, *problem));
            return false;
        }
    }
    if (o.volume) f.bark = *o.volume == "ib" ? BarkType::InsideBark : BarkType::OutsideBark;
    // A limit from the options replaces the file's whichever kind that was: a file's top diameter
    // "4.00" is cleared when a top height of 32 is given. If both options are set, the top height
    // is taken last and wins.
    if (o.topDiameter) {
        f.topDiameter = *o.topDiameter;
        f.topHeight.clear();
    }
    if (o.topHeight) {
        f.topHeight = *o.topHeight;
        f.topDiameter.clear();
    }
    if (o.stump) f.stump = *o.stump;
    // The thinned option replaces the file's prior basal area even when it brings none, which
    // leaves the field empty. Without it, a prior basal area among the options is not used.
    if (o.thinned) f.prior = o.priorBasalArea.value_or("");
    if (o.age) f.age = *o.age;
    if (o.siteIndex) f.site = *o.siteIndex;
    // Must follow the site index: the height takes its place, and clearing the field also drops
    // the default of 90, which would otherwise go into the request beside the height.
    if (o.dominantHeight) {
        f.site.clear();
        f.height = *o.dominantHeight;
    }
    return true;
}

InitializeRequest requestOf(const InitializeFields& f, const InitializeDialogData& members) {
    InitializeRequest r;
    for (const StandEntryLine& entry : f.list.entries())
        r.entries.push_back({entry.species, entry.dbhClass, entry.trees});
    r.bark = f.bark;
    r.topDiameter = given(f.topDiameter);
    r.topHeight = given(f.topHeight);
    r.stumpHeight = readLeadingNumber(f.stump);
    r.entry = f.entry;
    // A stand entered before thinning carries no prior basal area, even if the field has a text.
    if (r.entry == EntryType::AfterThinning) r.priorBasalArea = given(f.prior);
    r.age = readLeadingNumber(f.age);
    r.siteIndex = given(f.site);
    r.dominantHeight = given(f.height);
    // Range questions already declined in the members go into the request as kept. This reads the
    // flags before initializeInputs writes its results to the same members.
    if (members.basalAreaDeclined) r.kept.keep(RangeWarning::PriorBasalArea);
    if (members.ageDeclined) r.kept.keep(RangeWarning::StandAge);
    if (members.siteIndexDeclined) r.kept.keep(RangeWarning::SiteIndex);
    if (members.heightDeclined) r.kept.keep(RangeWarning::DominantHeight);
    return r;
}

// The option whose value a problem is about.
std::optional<ValueField> valueField(RequestField field) {
    switch (field) {
    case RequestField::TopDiameter: return ValueField::TopDiameter;
    case RequestField::TopHeight: return ValueField::TopHeight;
    case RequestField::StumpHeight: return ValueField::Stump;
    case RequestField::PriorBasalArea: return ValueField::PriorBasalArea;
    case RequestField::StandAge: return ValueField::Age;
    case RequestField::SiteIndex: return ValueField::SiteIndex;
    case RequestField::DominantHeight: return ValueField::DominantHeight;
    case RequestField::ResidualBasalArea: return ValueField::ThinTo;
    case RequestField::ProjectionYears: return ValueField::Project;
    default: return std::nullopt;
    }
}

// Says each problem: a range question kept (and remembered in `kept`), the
// refusal with its value's place. False when one refused the request.
template <typename Keep>
bool sayProblems(const RequestProblems& problems, const ValuePlaces& places, BatchTalk& talk, Keep keep) {
    // Stops at the first error, so problems after it are not said, while questions before it have
    // already been said and kept. A problem that is not an error must carry its warning, as it is
    // read without a test.
    for (const RequestProblem& problem : problems) {
        if (problem.severity == ProblemSeverity::Error) {
            talk.message(placed(places, valueField(problem.field), problem.message));
            return false;
        }
        talk.question(problem.message, false);
        keep(*problem.warning);
    }
    return true;
}

std::string classLine(int dbhClass, int species, const std::string& trees) {
    return thinningLinePrefix(dbhClass, species) + trees;
}

// The cuts of --thin as the trees edit takes each text; none after the
// refusal was said.
std::optional<std::vector<ClassCut>> classCuts(const StandState& stand, const BatchOptions& o,
                                               BatchTalk& talk) {
    std::vector<ClassCut> cuts;
    std::map<std::pair<int, int>, std::string> shown;  // a class's line value after an earlier cut
    // Both ends are held within the classes the table of trees can have, whatever range the stand
    // states.
    const int fromDbh = std::max(stand.minDbh, 0);
    const int toDbh = std::min(stand.maxDbh, kMaxDbhClass);
    for (const ManualThinOption& item : o.manualThin) {
        const int s = item.species;
        const int d = item.dbhClass;
        // The range tests come first because && stops at the first that fails; treesPerAcre is
        // indexed only with a species and class that passed. A class holding no trees counts as
        // not listed.
        const bool listed =
            s >= 1 && s <= kSpeciesCount && d >= fromDbh && d <= toDbh && stand.treesPerAcre[s][d] != 0.0;
        if (!listed) {
            talk.refuse("the Thinning dialog lists no line \"" + classLine(d, s, "") + "...\"");
            return std::nullopt;
        }
        // The trees held are those of the stand as it came in. Cuts are only collected here, so
        // two items for one class are both compared with the same figure, and the earlier one
        // changes only the line quoted in a refusal.
        const double held = stand.treesPerAcre[s][d];
        // It is the rounded single-precision number that is compared with the trees held and
        // stored in the cut.
        const float trees = toSinglePrecision(readLeadingNumber(item.treesText));
        if (!onlyDigitsAndPoint(item.treesText) || trees < 0.0f || trees > held) {
            const auto line = shown.find({s, d});
            const std::string value = line != shown.end() ? line->second : twoDecimals(held);
            talk.refuse("the trees edit refuses \"" + item.treesText + "\" for \"" + classLine(d, s, value) +
                        "\": it takes digits and a point only, up to the trees per acre the class holds");
            return std::nullopt;
        }
        shown[{s, d}] = twoDecimals(trees);
        cuts.push_back({s, d, trees});
    }
    return cuts;
}

}  // namespace

namespace {

ThinningRequest plannedThinning(const std::vector<ManualThinOption>& manualThin) {
    ThinningRequest thinning;
    if (!manualThin.empty()) {
        std::vector<ClassCut> cuts;
        // The plan names only the classes to cut; the amounts stay 0.0 and are read from their
        // texts in classCuts.
        for (const ManualThinOption& item : manualThin) cuts.push_back({item.species, item.dbhClass, 0.0});
        thinning.how = std::move(cuts);
    }
    return thinning;
}

}  // namespace

// Lists the steps in the order they will run. For a stand that is not already projected, the main
// thinning comes first, then the projection, then the later steps: a thinning target, a period and
// one later thinning give thinning, projection, thinning. A projected stand takes its steps from
// stepsInOrder alone. The values of automatic thinnings and projections are left at their
// defaults.
std::vector<StepRequest> plannedSteps(const BatchOptions& o, bool projectedStand) {
    std::vector<StepRequest> steps;
    if (!projectedStand) {
        if (o.thins() || o.compares()) steps.emplace_back(plannedThinning(o.manualThin));
        // A comparison's years are its scenarios' period, not a step of the stand.
        if (o.projectYears && !o.compares()) steps.emplace_back(ProjectionRequest{});
    }
    for (const ScheduleStep& step : projectedStand ? o.stepsInOrder : o.laterSteps) {
        if (step.thins()) {
            steps.emplace_back(plannedThinning(step.cuts));
        } else {
            steps.emplace_back(ProjectionRequest{});
        }
    }
    return steps;
}

// Gives the entries and entry type that Initialize is expected to get, without the other fields.
// Either the option or the file can mark the stand as thinned. An entry list that cannot be read
// adds no entries and is not reported here.
InitializeRequest expectedInitialize(const BatchOptions& o, const StandTableFileContents* file) {
    InitializeRequest r;
    bool thinned = o.thinned;
    if (file != nullptr) {
        thinned = thinned || file->thinned == 1;
        if (const auto entries = readEntryList(file->entryList, file->entryCount)) {
            for (const StandEntryLine& entry : *entries)
                r.entries.push_back({entry.species, entry.dbhClass, entry.trees});
        }
    }
    // The cells the entries name: an entry that Initialize will refuse stops
    // the run before any step anyway, so its trees are not read here.
    for (const EntryOption& entry : o.entries) {
        // A dbh of "12" adds class 12 with 1.0 tree, which only marks the cell as used; a text
        // such as "8.5" is passed over.
        if (isAllDigits(entry.dbhText))
            r.entries.push_back({entry.species, readLeadingInteger(entry.dbhText), 1.0});
    }
    r.entry = thinned ? EntryType::AfterThinning : EntryType::BeforeThinning;
    return r;
}

std::optional<InitializeDialogData> initializeInputs(const BatchOptions& o,
                                                     const StandTableFileContents* file,
                                                     const ValuePlaces& places, BatchTalk& talk) {
    InitializeDialogData members{};
    InitializeFields fields;
    if (file != nullptr) {
        StandState loaded;  // the stand is filled from the file by the step itself
        takeStandTable(*file, loaded, members);
        fields = fieldsOfFile(*file, members);
    }
    if (!takeOptions(o, fields, talk)) return std::nullopt;
    // Asked once the file's lines and the options' entries are both in the list, and before
    // requestOf reads it as species, classes and trees.
    if (const auto line = fields.list.firstUnusableLine()) {
        talk.message(fields.list.unusableLineMessage(*line));
        return std::nullopt;
    }
    const InitializeRequest request = requestOf(fields, members);
    members.entries = fields.list.joined();
    members.entryCount = static_cast<int32_t>(fields.list.size());
    // The members are filled before the check, but a refusal returns nullopt and drops them. The
    // flags for kept questions are set after this call, so it cannot overwrite them.
    acceptInitializeRequest(request, fields.prior, members);
    const auto keep = [&members](RangeWarning warning) { keptFlag(members, warning) = true; };
    if (!sayProblems(checkInitialize(request), places, talk, keep)) return std::nullopt;
    return members;
}

std::optional<ThinningDialogData> thinningInputs(const StandState& stand, const BatchOptions& o,
                                                 const std::optional<std::string>& target,
                                                 const ValuePlaces& places, BatchTalk& talk) {
    ThinningDialogData data{};
    // Only the address is kept, so the stand must outlive the data returned.
    data.stand = &stand;
    // A target passed in goes before the options' own, and either one makes the thinning
    // automatic: the manual cuts are then not looked at.
    if (const auto text = target ? target : o.thinTo) {
        const ResidualBasalArea residual{readLeadingNumber(*text)};
        data.automatic = true;
        data.targetBasalArea = residual.squareFeet;
        // One flag serves here, whichever range question was raised.
        const auto keep = [&data](RangeWarning) { data.reenterDeclined = true; };
        if (!sayProblems(checkResidualBasalArea(residual, stand.initialBasalArea, {}), places, talk, keep))
            return std::nullopt;
        return data;
    }
    const auto cuts = classCuts(stand, o, talk);
    if (!cuts) return std::nullopt;
    // classCuts has checked each item by itself; this takes them together and can still refuse
    // them.
    const StepOutcome<ManualCuts> manual = manualCuts(stand, *cuts);
    if (const auto* refusal = std::get_if<Refusal>(&manual)) {
        talk.message(refusal->message);
        return std::nullopt;
    }
    const ManualCuts& lines = std::get<ManualCuts>(manual);
    // Every line ends with "|", the last one included, and the count set below must match the
    // number of lines.
    for (const ThinItem& item : lines.items)
        data.manualItems += classLine(item.dbhClass, item.species, twoDecimals(item.treesPerAcre)) + "|";
    data.manualItemCount = static_cast<int32_t>(lines.items.size());
    data.currentBasalArea = lines.basalAreaAfterCuts;
    return data;
}

std::optional<int> projectionYears(const BatchOptions& o, const ValuePlaces& places, BatchTalk& talk) {
    ProjectionDialogRules period(ProjectionDialogData{});
    // A missing period goes in as an empty text, so the dialog's rules judge it like any other
    // entry.
    period.setText(o.projectYears.value_or(""));
    const ProjectionOutcome outcome = period.ok();
    if (!outcome.accepted) {
        talk.message(placed(places, ValueField::Project, outcome.message));
        return std::nullopt;
    }
    // Read only after ok has accepted the text.
    return period.members().projectionPeriod;
}

}  // namespace arbex::batch
