#include "core/steps/comparison_csv.h"

#include "core/files/csv_fields.h"
#include "core/steps/comparison_report.h"

namespace arbex {

namespace {

constexpr std::string_view kHeader =
    "stand,years,basal_area_before,target,status,residual_basal_area,trees_removed,volume_removed,"
    "basal_area,trees_per_acre,volume,volume_growth,basal_area_growth,message,"
    "stocking_thinned,stocking_projected";

void appendText(std::string& out, std::string_view text) {
    out += ',';
    appendCsvField(out, text);
}

void appendCell(std::string& out, const std::optional<float>& value) {
    out += ',';
    if (value) appendShortestFloat(out, *value);
}

void appendScenario(std::string& out, std::string_view stand, const ThinningComparison& comparison,
                    const ThinningScenario& s) {
    appendCsvField(out, stand);
    out += ',' + std::to_string(comparison.years);
    appendText(out, printedFigure(comparison.basalAreaBefore));
    appendText(out, s.target);
    appendText(out, s.refused ? "refused" : "ok");
    appendText(out, printedFigure(s.residualBasalArea));
    appendCell(out, s.treesRemoved);
    appendCell(out, s.volumeRemoved);
    appendText(out, printedFigure(s.basalArea));
    appendCell(out, s.treesPerAcre);
    appendCell(out, s.volume);
    appendText(out, printedFigure(s.volumeGrowth));
    appendText(out, printedFigure(s.basalAreaGrowth));
    appendText(out, s.message);
    appendText(out, printedFigure(s.stockingThinned));
    appendText(out, printedFigure(s.stockingProjected));
    out += kCsvLineEnd;
}

}  // namespace

std::string comparisonCsvText(std::string_view stand, const ThinningComparison& comparison) {
    std::string out(kHeader);
    out += kCsvLineEnd;
    for (const ThinningScenario& scenario : comparison.scenarios)
        appendScenario(out, stand, comparison, scenario);
    return out;
}

}  // namespace arbex
