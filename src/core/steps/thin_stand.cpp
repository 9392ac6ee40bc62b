#include "core/steps/thin_stand.h"

#include "core/document/stand_document.h"
#include "core/model/step_result_of.h"
#include "core/model/thin_step.h"
#include "core/steps/carry_on_stand.h"
#include "core/steps/stand_tables.h"
#include "core/steps/trees_removed_table.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr const char* kSeparator = "-------------------";

void appendToLatestFootnote(StandDocument& document, const std::string& text) {
    if (document.history.lastTable >= 0) document.history.latest().footnote += text;
}

// On the document's stand: a refused thinning is rolled back by the command.
std::optional<Refusal> thin(StandState& stand, const ThinningDialogData& dialog) {
    if (dialog.automatic) return thinToBasalAreaInPlace(stand, dialog.targetBasalArea);
    return thinByClassInPlace(stand, dialog.manualItems, dialog.manualItemCount, dialog.currentBasalArea);
}

}  // namespace

bool thinStand(StandDocument& document, bool biomassTables) {
    // The dialog lists the classes of the stand the thinning will take.
    carryOnStand(document, EntryType::BeforeThinning);
    ThinningDialogData dialog{};
    dialog.stand = &document.stand;
    if (!document.prompts().runThinningDialog(dialog)) return false;
    std::string refusal;
    const bool thinned = applyThinning(document, dialog, biomassTables, refusal);
    if (!refusal.empty()) document.prompts().showMessage(refusal);
    return thinned;
}

bool applyThinning(StandDocument& document, const ThinningDialogData& accepted, bool biomassTables,
                   std::string& refusal) {
    carryOnStand(document, EntryType::BeforeThinning);
    // Both ways close the footnote of the stand before thinning alike, so a
    // hand-thinned stand reads and saves as an automatically thinned one.
    const std::string footnoteText =
        "\r\n" +
        printfString("Stand volume (cubic feet per acre): %.2f\r\n\r\n", document.stand.standVolume) +
        kSeparator;
    if (const auto refused = thin(document.stand, accepted)) {
        refusal = refused->message;
        return false;
    }
    appendToLatestFootnote(document, footnoteText);
    appendTreesRemovedTable(document);
    StepResult result = stepFigures(StepKind::Thin, document.stand);
    if (!buildStandTables(document, biomassTables, &result)) return false;
    document.results.push_back(std::move(result));
    return true;
}

bool thinStand(StandDocument& document) { return thinStand(document, document.firstView().showBiomass()); }

}  // namespace arbex
