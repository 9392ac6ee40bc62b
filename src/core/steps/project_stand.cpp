#include "core/steps/project_stand.h"

#include "core/document/stand_document.h"
#include "core/forestry/real_conversion.h"
#include "core/model/step_result_of.h"
#include "core/steps/carry_on_stand.h"
#include "core/steps/stand_tables.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

std::string projectionSummary(const StandState& s, int years) {
    std::string text = printfString("\r\n%d- YEAR PROJECTION COMPLETE:\r\n", years);
    text += printfString("Predicted stand basal area (square feet per acre): %.2f\r\n",
                         static_cast<double>(toSinglePrecision(s.projectedBasalArea)));
    text += printfString("Predicted stand basal area growth (square feet per acre): %.2f\r\n",
                         static_cast<double>(toSinglePrecision(s.projectedBasalArea - s.residualBasalArea)));
    text += printfString("Predicted stand volume (cubic feet per acre): %.2f\r\n", s.standVolume);
    text += printfString("Predicted stand volume growth (cubic feet per acre): %.2f\r\n\r\n",
                         s.standVolume - s.volumeBeforeProjection);
    return text;
}

}  // namespace

bool projectStand(StandDocument& document, bool biomassTables) {
    carryOnStand(document, EntryType::AfterThinning);
    ProjectionDialogData dialog{};
    if (!document.prompts().runProjectionDialog(dialog)) return false;
    return applyProjection(document, dialog.projectionPeriod, biomassTables);
}

bool applyProjection(StandDocument& document, int years, bool biomassTables) {
    carryOnStand(document, EntryType::AfterThinning);
    growStandInPlace(document.stand, years);
    if (document.history.lastTable >= 0) document.history.latest().footnote += "\r\n-------------------";
    StepResult result = stepFigures(StepKind::Project, document.stand);
    if (!buildStandTables(document, biomassTables, &result)) return false;
    document.history.latest().footnote += projectionSummary(document.stand, years);
    document.results.push_back(std::move(result));
    return true;
}

bool projectStand(StandDocument& document) {
    return projectStand(document, document.firstView().showBiomass());
}

}  // namespace arbex
