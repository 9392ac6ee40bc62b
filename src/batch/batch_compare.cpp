#include "batch/batch_compare.h"

#include <filesystem>

#include "core/document/stand_document.h"
#include "core/rules/project_dialog_rules.h"
#include "core/steps/comparison_report.h"
#include "core/steps/thinning_comparison.h"

namespace arbex::batch {

namespace {

std::string standName(const BatchOptions& options) {
    if (options.source == StandSource::StandFile) return std::filesystem::path(options.standFile).stem().string();
    if (options.source == StandSource::Session) return std::filesystem::path(options.sessionFile).stem().string();
    return "stand";
}

}  // namespace

int comparisonYears(const BatchOptions& options) {
    ProjectDialogRules dialog(ProjectDialogData{});
    dialog.setText(options.projectYears.value_or(""));
    const ProjectOutcome outcome = dialog.ok();
    if (!outcome.accepted) throw UsageError("--project \"" + dialog.text() + "\": " + outcome.message);
    return dialog.members().projectionPeriod;
}

bool writeComparison(const StandDocument& document, const BatchOptions& options, int years, std::ostream& out,
                     std::ostream&) {
    const ThinningComparison comparison = compareThinnings(document, {options.compareTargets, years});
    out << comparisonText(standName(options), comparison);
    return !comparison.anyRefused();
}

}  // namespace arbex::batch
