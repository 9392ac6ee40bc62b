/*
 * Keeps the state behind the thinning dialog: one text line per class that has trees, a selected
 * line, the texts of the edits and the kind of automatic target. lines_, classes_ and
 * originalTrees are filled together by the constructor and share one index. The line text itself
 * holds the trees set for a class, so an edit rewrites its last word, and the basal area and OK
 * read it back from there. OK gathers the manual items, then for an automatic thinning turns a
 * stocking target into a basal area text, reads that text as the target and checks it.
 */
#include "core/rules/thinning_dialog_rules.h"

#include <algorithm>
#include <cmath>

#include "core/document/prompt_port.h"
#include "core/forestry/species_table.h"
#include "core/forestry/stand_state.h"
#include "core/model/request_checks.h"
#include "core/model/thin_to_stocking.h"
#include "core/rules/thinning_lines.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"
#include "core/text/stand_entry_line.h"

namespace arbex {

namespace {

using C = ThinningControl;

// The trees per acre a line shows: the number after its last blank.
float lineTrees(const std::string& line) {
    // With no blank in the line, rfind gives npos and npos + 1 wraps to 0, so the whole line is
    // read.
    return toSinglePrecision(readLeadingNumber(std::string_view(line).substr(line.rfind(' ') + 1)));
}

std::string classLine(int dbhClass, int species, double trees) {
    return thinningLinePrefix(dbhClass, species) + printfString("%.2f", trees);
}

}  // namespace

ThinningDialogRules::ThinningDialogRules(const ThinningDialogData& members) : members_(members) {
    // Cleared because the copied members may already hold values, and each number must match the
    // line of the same index.
    members_.originalTrees.clear();
    const StandState* stand = members_.stand;
    const double initial = stand != nullptr ? stand->initialBasalArea : 0.0;
    if (stand != nullptr) {
        // Keeps the loop within classes 0 to kMaxDbhClass, whatever range the stand gives.
        const int fromDbh = std::max(stand->minDbh, 0);
        const int toDbh = std::min(stand->maxDbh, kMaxDbhClass);
        for (int s = kSpeciesCount; s >= 1; --s) {
            for (int d = fromDbh; d <= toDbh; ++d) {
                const double trees = stand->treesPerAcre[s][d];
                if (trees == 0.0) continue;
                members_.originalTrees.push_back(trees);
                lines_.push_back(classLine(d, s, trees));
                classes_.push_back({s, d});
            }
        }
    }
    initialText_ = currentText_ = printfString("%.2f", initial);
    members_.currentBasalArea = initial;
}

const std::string& ThinningDialogRules::text(ThinningControl edit) const {
    // A reference is returned, so the empty text for other controls must outlive the call.
    static const std::string empty;
    switch (edit) {
    case C::InitialBasalArea: return initialText_;
    case C::CurrentBasalArea: return currentText_;
    case C::TreesPerAcre: return treesText_;
    case C::TargetBasalArea: return targetText_;
    case C::TargetStocking: return stockingText_;
    default: return empty;
    }
}

bool ThinningDialogRules::isEnabled(ThinningControl control) const {
    switch (control) {
    case C::TreesPerAcre:
    case C::ClassList: return !automatic_;
    case C::TargetBasalArea: return automatic_ && targetKind_ == ThinTarget::BasalArea;
    case C::TargetStocking: return automatic_ && targetKind_ == ThinTarget::Stocking;
    case C::TargetByBasalArea:
    case C::TargetByStocking:
    case C::TargetByBLine: return automatic_;
    default: return true;
    }
}

ThinningOutcome ThinningDialogRules::selectLine(int line) {
    if (!isEnabled(C::ClassList) || line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return {};
    // Set before the call below, which writes to the selected line.
    selected_ = line;
    // Writing the value into the trees edit runs the edit's own rule, as typing does.
    setTreesText(printfString("%.2f", lineTrees(lines_[line])));
    return {{}, C::TreesPerAcre, true, false};
}

ThinningOutcome ThinningDialogRules::setTreesText(std::string text) {
    if (!isEnabled(C::TreesPerAcre)) return {};
    // The text is kept even when refused, so the edit goes on showing what was typed; the line and
    // the basal area then stay as they were.
    treesText_ = std::move(text);
    treesNote_.clear();
    if (selected_ < 0) return {};
    const ThinningOutcome refused{{}, C::TreesPerAcre, true, false};
    if (!onlyDigitsAndPoint(treesText_)) {
        treesNote_ = "digits and a point only";
        return refused;
    }
    const float trees = toSinglePrecision(readLeadingNumber(treesText_));
    // The original number itself is allowed: with 40 trees, 40 and 0 pass and 41 is refused.
    if (trees < 0.0f || trees > members_.originalTrees[selected_]) {
        treesNote_ = printfString("must be less than %.2f", members_.originalTrees[selected_]);
        return refused;
    }

    std::string& line = lines_[selected_];
    // Swaps what follows the last blank: for a line ending in 40.00, a typed 25 makes it end in
    // 25.00.
    line = line.substr(0, line.rfind(' ')) + " " + printfString("%.2f", trees);
    recomputeCurrentBasalArea();
    return {};
}

// Starts from the initial basal area each time instead of adjusting the last result, so repeated
// edits gather no rounding error. A 10 in. class cut from 40 to 25 trees takes off 10 * 10 *
// basalAreaFactor * 15.
void ThinningDialogRules::recomputeCurrentBasalArea() {
    const StandState* stand = members_.stand;
    double current = stand != nullptr ? stand->initialBasalArea : 0.0;
    // Without a stand there are no lines, so the loop body can use the pointer.
    for (std::size_t j = 0; j < lines_.size(); ++j) {
        const float trees = lineTrees(lines_[j]);
        if (!(trees < members_.originalTrees[j])) continue;
        const auto [s, d] = classes_[j];
        const float removed = toSinglePrecision(stand->treesPerAcre[s][d] - trees);
        current -= d * d * stand->basalAreaFactor * removed;
    }
    members_.currentBasalArea = current;
    currentText_ = printfString("%.2f", current);
}

bool ThinningDialogRules::setTargetText(std::string text) {
    if (!isEnabled(C::TargetBasalArea)) return false;
    targetText_ = std::move(text);
    return true;
}

void ThinningDialogRules::setAutomatic(bool checked) { automatic_ = checked; }

// Ignored while thinning is manual, as the three choices are then disabled.
void ThinningDialogRules::setTargetKind(ThinTarget kind) {
    if (automatic_) targetKind_ = kind;
}

bool ThinningDialogRules::setStockingText(std::string text) {
    if (!isEnabled(C::TargetStocking)) return false;
    stockingText_ = std::move(text);
    return true;
}

// Writes targetText_ directly, since setTargetText refuses text while the target is a stocking or
// the B-line. A residual of 63.201 becomes 63.21.
ThinningOutcome ThinningDialogRules::targetFromStocking() {
    const bool bLine = targetKind_ == ThinTarget::BLine;
    const C from = bLine ? C::TargetByBLine : C::TargetStocking;
    StockingTarget target = BLineTarget{};
    if (!bLine) {
        const double percent = readLeadingNumber(stockingText_);
        if (stockingText_.empty() || !onlyDigitsAndPoint(stockingText_) || !(percent > 0.0)) {
            return {"Please enter a percent stocking greater than 0.", from, true, false};
        }
        target = percent;
    }
    if (members_.stand == nullptr) return {{}, from, false, false};
    const StepOutcome<double> residual = residualBasalAreaForStocking(*members_.stand, target);
    if (const Refusal* refusal = std::get_if<Refusal>(&residual))
        return {refusal->message, from, !bLine, false};
    // Rounded up to the cent the edit shows, so the stand left stays at or above the target.
    targetText_ = printfString("%.2f", std::ceil(std::get<double>(residual) * 100.0) / 100.0);
    return {{}, {}, false, true};
}

ThinningOutcome ThinningDialogRules::ok(PromptPort& prompts) {
    // Emptied first, so pressing OK again does not gather the items twice.
    members_.manualItems.clear();
    members_.manualItemCount = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        if (readLeadingInteger(std::string_view(line).substr(line.rfind(' ') + 1)) <
            members_.originalTrees[i]) {
            members_.manualItems += line + "|";
            ++members_.manualItemCount;
        }
    }
    members_.automatic = automatic_;
    // A manual thinning ends here; its target is neither read nor checked.
    if (!automatic_) return {{}, {}, false, true};
    if (targetKind_ != ThinTarget::BasalArea) {
        const ThinningOutcome converted = targetFromStocking();
        if (!converted.accepted) return converted;
    }

    // After a conversion this reads back the rounded text, so the target is the number the edit
    // shows.
    const double target = readLeadingNumber(targetText_);
    members_.targetBasalArea = target;
    const double initial = members_.stand != nullptr ? members_.stand->initialBasalArea : 0.0;
    KeptValues kept;
    // Hands a No from an earlier OK to the check as a kept value.
    if (members_.reenterDeclined) kept.keep(RangeWarning::ResidualBasalArea);
    for (const RequestProblem& problem : checkResidualBasalArea({target}, initial, kept)) {
        if (problem.severity == ProblemSeverity::Error)
            return {problem.message, C::TargetBasalArea, true, false};
        // Yes returns to the field; No keeps the target for this dialog.
        members_.reenterDeclined = !prompts.askYesNo(problem.message);
        if (!members_.reenterDeclined) return {{}, C::TargetBasalArea, true, false};
    }
    return {{}, {}, false, true};
}

}  // namespace arbex
