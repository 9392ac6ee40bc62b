#include "core/steps/comparison_csv.h"

#include <array>
#include <charconv>

#include "core/files/csv_fields.h"
#include "core/steps/comparison_report.h"

namespace arbex {

namespace {

constexpr std::string_view kHeader =
    "stand,years,basal_area_before,target,status,residual_basal_area,trees_removed,volume_removed,"
    "basal_area,trees_per_acre,volume,volume_growth,basal_area_growth,message,"
    "stocking_thinned,stocking_projected";
constexpr std::string_view kStockingHeader = ",residual_basal_area_target";

void appendText(std::string& out, std::string_view text) {
    out += ',';
    appendCsvField(out, text);
}

void appendCell(std::string& out, const std::optional<float>& value) {
    out += ',';
    if (value) appendShortestFloat(out, *value);
}

// Shortest text that reads back to the same double; empty when none.
void appendShortestDouble(std::string& out, const std::optional<double>& value) {
    out += ',';
    if (!value) return;
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), *value);
    out.append(text.data(), written.ptr);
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
    if (comparison.kind == ComparisonTargets::Stocking) appendShortestDouble(out, s.residualBasalAreaTarget);
    out += kCsvLineEnd;
}

}  // namespace

std::string comparisonCsvText(std::string_view stand, const ThinningComparison& comparison) {
    std::string out(kHeader);
    if (comparison.kind == ComparisonTargets::Stocking) out += kStockingHeader;
    out += kCsvLineEnd;
    for (const ThinningScenario& scenario : comparison.scenarios)
        appendScenario(out, stand, comparison, scenario);
    return out;
}

}  // namespace arbex
