#include "batch/batch_compare.h"

#include "batch/batch_csv.h"
#include "core/document/stand_document.h"
#include "core/rules/projection_dialog_rules.h"
#include "core/steps/comparison_csv.h"
#include "core/steps/comparison_report.h"
#include "core/steps/thinning_comparison.h"

namespace arbex::batch {

int comparisonYears(const BatchOptions& options) {
    ProjectionDialogRules dialog(ProjectionDialogData{});
    dialog.setText(options.projectYears.value_or(""));
    const ProjectionOutcome outcome = dialog.ok();
    if (!outcome.accepted) throw UsageError("--project \"" + dialog.text() + "\": " + outcome.message);
    return dialog.members().projectionPeriod;
}

bool writeComparison(const StandDocument& document, const BatchOptions& options, int years, std::ostream& out,
                     std::ostream& errors) {
    const ComparisonRequest request =
        options.comparesStocking()
            ? ComparisonRequest{options.compareStocking, years, ComparisonTargets::Stocking}
            : ComparisonRequest{options.compareTargets, years, ComparisonTargets::BasalArea};
    const ThinningComparison comparison = compareThinnings(document, request);
    const std::string stand = standNameOf(options);
    const bool csvToOut = options.compareCsv == "-";
    if (!csvToOut) out << comparisonText(stand, comparison);
    bool written = true;
    if (options.compareCsv) {
        written = writeCsvText(*options.compareCsv, comparisonCsvText(stand, comparison), "comparison file",
                               out, errors);
    }
    return written && !comparison.anyRefused();
}

}  // namespace arbex::batch
