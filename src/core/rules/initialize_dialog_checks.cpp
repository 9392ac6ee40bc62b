// The checks of the Initialize dialog's OK button, in the order a person
// meets them; the first one that fails keeps the dialog open.
#include "core/document/prompt_port.h"
#include "core/model/request_checks.h"
#include "core/rules/accepted_initialize.h"
#include "core/rules/initialize_dialog_rules.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using C = InitializeControl;

InitializeOutcome refuse(std::string message, C focus, bool selectAll = true) {
    return {std::move(message), focus, selectAll, false};
}

InitializeOutcome reenter(C field) { return {{}, field, true, false}; }

// The control that shows a request's value.
std::optional<C> controlOf(RequestField field) {
    switch (field) {
    case RequestField::Entries: return C::EntryDbh;
    case RequestField::TreesPerAcre: return C::EntryTrees;
    case RequestField::TopDiameter: return C::TopDiameter;
    case RequestField::TopHeight: return C::TopHeight;
    case RequestField::StumpHeight: return C::StumpHeight;
    case RequestField::PriorBasalArea: return C::PriorBasalArea;
    case RequestField::StandAge: return C::StandAge;
    case RequestField::SiteIndex: return C::SiteIndex;
    case RequestField::DominantHeight: return C::DominantHeight;
    default: return std::nullopt;  // radios: the message names them
    }
}

// An edit's text is selected for typing over; the entry fields are left as they are.
bool selectsAll(RequestField field) { return field != RequestField::Entries; }

}  // namespace

InitializeOutcome InitializeDialogRules::ok(PromptPort& prompts) {
    if (isChecked(C::StandTableFile)) {
        members_.tableInput = 3;
        return {{}, {}, false, true};
    }
    InitializeOutcome outcome = checkEntryLines();
    if (!outcome.message.empty() || outcome.focus) return outcome;
    return checkRequest(prompts);
}

InitializeOutcome InitializeDialogRules::checkEntryLines() {
    members_.entries = list_.joined();
    members_.entryCount = static_cast<int32_t>(list_.size());

    // Lines that came in with the previous stand or a stand table file may
    // name no known species or class; the model would store them nowhere.
    if (const auto line = list_.firstUnusableLine()) {
        selected_.assign(list_.size(), false);
        selected_[*line] = true;
        return refuse(list_.unusableLineMessage(*line), C::EntryList, false);
    }
    return {};
}

InitializeRequest InitializeDialogRules::request() const {
    InitializeRequest r;
    for (const StandEntryLine& entry : list_.entries())
        r.entries.push_back({entry.species, entry.dbhClass, entry.trees});
    const auto given = [this](C edit) -> std::optional<double> {
        if (text(edit).empty()) return std::nullopt;
        return readLeadingNumber(text(edit));
    };
    r.topHeight = given(C::TopHeight);
    r.topDiameter = given(C::TopDiameter);
    r.stumpHeight = readLeadingNumber(text(C::StumpHeight));
    if (isChecked(C::InsideBark)) r.bark = BarkType::InsideBark;
    if (isChecked(C::OutsideBark)) r.bark = BarkType::OutsideBark;
    if (isChecked(C::UnthinnedStand)) r.entry = EntryType::BeforeThinning;
    if (isChecked(C::ThinnedStand)) r.entry = EntryType::AfterThinning;
    if (r.entry == EntryType::AfterThinning) r.priorBasalArea = given(C::PriorBasalArea);
    r.age = readLeadingNumber(text(C::StandAge));
    r.siteIndex = given(C::SiteIndex);
    r.dominantHeight = given(C::DominantHeight);
    if (members_.basalAreaDeclined) r.kept.keep(RangeWarning::PriorBasalArea);
    if (members_.ageDeclined) r.kept.keep(RangeWarning::StandAge);
    if (members_.siteIndexDeclined) r.kept.keep(RangeWarning::SiteIndex);
    if (members_.heightDeclined) r.kept.keep(RangeWarning::DominantHeight);
    return r;
}

// Each problem as the dialog shows it: an error refuses with its message, a
// range question keeps the value on No (and is not asked again) and
// returns to the field on Yes.
InitializeOutcome InitializeDialogRules::checkRequest(PromptPort& prompts) {
    const InitializeRequest r = request();
    acceptInitializeRequest(r, text(C::PriorBasalArea), members_);
    for (const RequestProblem& problem : checkInitialize(r)) {
        const std::optional<C> field = controlOf(problem.field);
        if (problem.severity == ProblemSeverity::Error) {
            return {problem.message, field, field && selectsAll(problem.field), false};
        }
        bool& kept = keptFlag(members_, *problem.warning);
        kept = !prompts.askYesNo(problem.message);
        if (!kept) return reenter(*field);
    }
    return {{}, {}, false, true};
}

}  // namespace arbex
