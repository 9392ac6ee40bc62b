#include "core/rules/compare_dialog_rules.h"

#include <cmath>

#include "core/document/dialog_data.h"
#include "core/document/prompt_port.h"
#include "core/forestry/stand_state.h"
#include "core/model/request_checks.h"
#include "core/rules/projection_dialog_rules.h"
#include "core/rules/thinning_dialog_rules.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

using C = CompareControl;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string twoDecimalsTrimmed(double value) {
    std::string s = printfString("%.2f", value);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// A target as the Thinning dialog takes it: a basal area in its target
// field, a percent in its stocking field, or its B-line choice, which OK
// turns into the basal area that reaches it.
void typeTarget(ThinningDialogRules& thinning, ComparisonTargets kind, const std::string& target) {
    if (kind == ComparisonTargets::BasalArea) {
        thinning.setTargetText(target);
    } else if (isBLineWord(target)) {
        thinning.setTargetKind(ThinTarget::BLine);
    } else {
        thinning.setTargetKind(ThinTarget::Stocking);
        thinning.setStockingText(target);
    }
}

}  // namespace

std::string refusedTargetMessage(const std::string& target, const std::string& refusal,
                                 ComparisonTargets kind) {
    const std::string_view line =
        kind == ComparisonTargets::Stocking ? kRefusedLevelLine : kRefusedTargetLine;
    const std::size_t at = line.find("%s");
    std::string message(line.substr(0, at));
    message += target;
    message += line.substr(at + 2);
    message += '\n';
    message += refusal;
    return message;
}

std::vector<std::string> splitTargetItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        items.push_back(trimmed(list.substr(start, comma - start)));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::vector<std::string> targetRange(double start, double end, double step) {
    std::vector<std::string> targets;
    const double direction = end < start ? -1.0 : 1.0;
    // The small allowance keeps an end that the steps reach up to rounding.
    const double steps = std::floor(std::fabs(end - start) / step + 1e-9);
    for (int i = 0; i <= steps && targets.size() <= static_cast<std::size_t>(kMaxComparedTargets); ++i) {
        targets.push_back(twoDecimalsTrimmed(start + direction * i * step));
    }
    return targets;
}

void CompareDialogRules::setText(CompareControl edit, std::string text) {
    switch (edit) {
    case C::TargetList: list_ = std::move(text); break;
    case C::Start: start_ = std::move(text); break;
    case C::End: end_ = std::move(text); break;
    case C::Step: step_ = std::move(text); break;
    case C::Years: years_text_ = std::move(text); break;
    default: break;
    }
}

const std::string& CompareDialogRules::text(CompareControl edit) const {
    static const std::string empty;
    switch (edit) {
    case C::TargetList: return list_;
    case C::Start: return start_;
    case C::End: return end_;
    case C::Step: return step_;
    case C::Years: return years_text_;
    default: return empty;
    }
}

CompareOutcome CompareDialogRules::collectTargets() {
    if (!useRange_) {
        targets_ = splitTargetItems(list_);
    } else {
        const double step = readLeadingNumber(step_);
        if (!(step > 0.0)) return {kStepMessage, C::Step, true, false};
        targets_ = targetRange(readLeadingNumber(start_), readLeadingNumber(end_), step);
    }
    if (targets_.size() > static_cast<std::size_t>(kMaxComparedTargets)) {
        const char* message =
            kind_ == ComparisonTargets::Stocking ? kTooManyLevelsMessage : kTooManyTargetsMessage;
        return {message, useRange_ ? C::Step : C::TargetList, true, false};
    }
    return {{}, {}, false, true};
}

// The field a refused target comes from: the list, or the end of the range
// it lies nearer to.
CompareControl CompareDialogRules::fieldOf(const std::string& target) const {
    if (!useRange_) return C::TargetList;
    const double value = readLeadingNumber(target);
    const bool nearerEnd =
        std::fabs(value - readLeadingNumber(end_)) < std::fabs(value - readLeadingNumber(start_));
    return nearerEnd ? C::End : C::Start;
}

// Each target through the Thinning dialog's check of its target; the range
// question is asked once, as the dialog asks it once for its field.
CompareOutcome CompareDialogRules::checkTargets(PromptPort& prompts) {
    KeptValues kept;
    for (const std::string& target : targets_) {
        const CompareOutcome checked = kind_ == ComparisonTargets::Stocking
                                           ? checkLevel(target, kept, prompts)
                                           : checkBasalArea(target, kept, prompts);
        if (!checked.accepted) return checked;
    }
    return {{}, {}, false, true};
}

CompareOutcome CompareDialogRules::checkBasalArea(const std::string& target, KeptValues& kept,
                                                  PromptPort& prompts) const {
    const ResidualBasalArea residual{readLeadingNumber(target)};
    for (const RequestProblem& problem : checkResidualBasalArea(residual, stand_.initialBasalArea, kept)) {
        if (problem.severity == ProblemSeverity::Error)
            return {refusedTargetMessage(target, problem.message, kind_), fieldOf(target), true, false};
        // Yes returns to the field; No keeps every target outside the range.
        if (prompts.askYesNo(problem.message)) return {{}, fieldOf(target), true, false};
        kept.keep(RangeWarning::ResidualBasalArea);
    }
    return {{}, {}, false, true};
}

// A stocking level through the Thinning dialog's stocking field, which turns
// it into the basal area that reaches it and checks that.
CompareOutcome CompareDialogRules::checkLevel(const std::string& level, KeptValues& kept,
                                              PromptPort& prompts) const {
    ThinningDialogData data{};
    data.stand = &stand_;
    data.reenterDeclined = kept.kept(RangeWarning::ResidualBasalArea);
    ThinningDialogRules thinning(data);
    thinning.setAutomatic(true);
    typeTarget(thinning, kind_, level);
    const ThinningOutcome outcome = thinning.ok(prompts);
    // A question answered Yes (reenter) has no message of its own.
    if (!outcome.accepted) {
        const std::string message =
            outcome.message.empty() ? outcome.message : refusedTargetMessage(level, outcome.message, kind_);
        return {message, fieldOf(level), true, false};
    }
    if (thinning.members().reenterDeclined) kept.keep(RangeWarning::ResidualBasalArea);
    return {{}, {}, false, true};
}

CompareOutcome CompareDialogRules::checkYears() {
    ProjectionDialogRules project(ProjectionDialogData{});
    project.setText(years_text_);
    const ProjectionOutcome outcome = project.ok();
    if (!outcome.accepted) return {outcome.message, C::Years, true, false};
    years_ = project.members().projectionPeriod;
    return {{}, {}, false, true};
}

CompareOutcome CompareDialogRules::ok(PromptPort& prompts) {
    if (CompareOutcome targets = collectTargets(); !targets.accepted) return targets;
    if (CompareOutcome checked = checkTargets(prompts); !checked.accepted) return checked;
    return checkYears();
}

}  // namespace arbex
