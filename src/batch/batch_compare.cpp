#include "batch/batch_compare.h"

#include "batch/batch_csv.h"
#include "batch/batch_database.h"
#include "core/document/stand_document.h"
#include "core/files/csv_fields.h"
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
    const std::string csv = comparisonCsvText(stand, comparison);
    if (options.compareCsv) written = writeCsvText(*options.compareCsv, csv, "comparison file", out, errors);
    if (options.outDb) {
        // The case is the stand compared; each target's outcome is its row's.
        const std::string_view records =
            std::string_view(csv).substr(csv.find(kCsvLineEnd) + kCsvLineEnd.size());
        written &= writeStandToDatabase(document, options, StandStatus{}, records, errors);
    }
    return written && !comparison.anyRefused();
}

}  // namespace arbex::batch
