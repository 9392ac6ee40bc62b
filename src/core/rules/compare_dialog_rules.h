// The Compare Thinnings dialog as plain rules: the residual basal areas, or
// the stocking levels, as a list ("60, 70, 80, 90"; a stocking list may hold
// "b-line") or as a start, an end and a step, and the years of the
// projection. Each target passes the Thinning dialog's check of its
// automatic target, a stocking level as that dialog's stocking target, and
// the years the Project dialog's check, with their messages and range
// question.
#pragma once

#include <string>
#include <vector>

#include "core/document/dialog_outcome.h"
#include "core/model/requests.h"
#include "core/rules/comparison_targets.h"

namespace arbex {

class PromptPort;
struct StandState;

enum class CompareControl : int {
    Ok = 1,
    Cancel = 2,
    TargetList,
    Start,
    End,
    Step,
    Years,
};

using CompareOutcome = DialogOutcome<CompareControl>;

inline constexpr int kMaxComparedTargets = 100;
inline constexpr const char* kStepMessage = "Please enter a step greater than 0.";
inline constexpr const char* kTooManyTargetsMessage = "Please enter at most 100 residual basal areas.";
inline constexpr const char* kTooManyLevelsMessage = "Please enter at most 100 stocking levels.";
// The first line of a refused target's message, naming the target as the
// list or the range gives it; the Thinning dialog's refusal follows.
inline constexpr const char* kRefusedTargetLine = "The residual basal area \"%s\" is out of range.";
inline constexpr const char* kRefusedLevelLine = "The stocking level \"%s\" is out of range.";

// A refused target's message: which target, then why.
std::string refusedTargetMessage(const std::string& target, const std::string& refusal,
                                 ComparisonTargets kind = ComparisonTargets::BasalArea);

class CompareDialogRules {
public:
    explicit CompareDialogRules(const StandState& stand) : stand_(stand) {}

    void setUseRange(bool range) { useRange_ = range; }
    bool usesRange() const { return useRange_; }
    void setTargetKind(ComparisonTargets kind) { kind_ = kind; }
    ComparisonTargets targetKind() const { return kind_; }
    void setText(CompareControl edit, std::string text);
    const std::string& text(CompareControl edit) const;

    // Checks the targets in the order they will run, then the years.
    CompareOutcome ok(PromptPort& prompts);

    // After a successful ok(): each target as typed into the Thinning
    // dialog's field (its basal-area or its stocking field), and the years.
    const std::vector<std::string>& targets() const { return targets_; }
    int years() const { return years_; }

private:
    CompareOutcome collectTargets();
    CompareOutcome checkTargets(PromptPort& prompts);
    CompareOutcome checkBasalArea(const std::string& target, KeptValues& kept, PromptPort& prompts) const;
    CompareOutcome checkLevel(const std::string& level, KeptValues& kept, PromptPort& prompts) const;
    CompareOutcome checkYears();
    CompareControl fieldOf(const std::string& target) const;

    const StandState& stand_;
    bool useRange_ = false;
    ComparisonTargets kind_ = ComparisonTargets::BasalArea;
    std::string list_, start_, end_, step_, years_text_;
    std::vector<std::string> targets_;
    int years_ = 0;
};

// "60, 70,80" as its items without their blanks; an empty item stays, as
// an empty field would.
std::vector<std::string> splitTargetItems(const std::string& list);

// From start to end by step (sq ft per acre), both ends included, each target
// to two decimals without trailing zeros ("62.5").
std::vector<std::string> targetRange(double start, double end, double step);

}  // namespace arbex
