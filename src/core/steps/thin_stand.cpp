#include "core/steps/thin_stand.h"

#include "core/document/stand_document.h"
#include "core/model/step_result_of.h"
#include "core/model/thin_step.h"
#include "core/steps/stand_tables.h"
#include "core/steps/trees_removed_table.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr const char* kSeparator = "-------------------";

void appendToLatestFootnote(StandDocument& document, const std::string& text) {
    if (document.history.lastTable >= 0) document.history.latest().footnote += text;
}

StepOutcome<StandState> thin(const StandState& stand, const ThinDialogData& dialog) {
    if (dialog.automatic) return thinToBasalArea(stand, dialog.targetBasalArea);
    return thinByClass(stand, dialog.manualItems, dialog.manualItemCount, dialog.currentBasalArea);
}

}  // namespace

bool thinStand(StandDocument& document, bool biomassTables) {
    ThinDialogData dialog{};
    dialog.stand = &document.stand;
    if (!document.prompts().runThinDialog(dialog)) return false;

    auto outcome = thin(document.stand, dialog);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        document.prompts().showMessage(refusal->message);
        return false;
    }
    // Both ways close the footnote of the stand before thinning alike, so a
    // hand-thinned stand reads and saves as an automatically thinned one.
    appendToLatestFootnote(document, "\r\n" +
                                         printfString("Stand volume (cubic feet per acre): %.2f\r\n\r\n",
                                                      document.stand.standVolume) +
                                         kSeparator);
    document.stand = std::get<StandState>(std::move(outcome));
    appendTreesRemovedTable(document);
    StepResult result = stepFigures(StepKind::Thin, document.stand);
    if (!buildStandTables(document, biomassTables, &result)) return false;
    document.results.push_back(std::move(result));
    return true;
}

bool thinStand(StandDocument& document) { return thinStand(document, document.firstView().showBiomass()); }

}  // namespace arbex
