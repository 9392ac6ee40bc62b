/*
 * Turns a comparison of thinnings into CSV text: a header, then one record per scenario. The field
 * helpers put a comma before their value, so a record's first field is written without them, and
 * an absent value still leaves its empty field to keep the columns aligned. A comparison by
 * stocking gets one more column, in the header and the records alike.
 */
#include "core/steps/comparison_csv.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/files/csv_fields.h"
#include "core/steps/comparison_report.h"

namespace arbex {

namespace {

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
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room here.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), *value);
    out.append(text.data(), written.ptr);
}

// The order of the calls must follow kComparisonCsvColumns, since nothing ties a value to its
// column by name.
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
    // The same test picks the header in comparisonCsvText; were the two to differ, records would
    // have one field more or less than the header.
    if (comparison.kind == ComparisonTargets::Stocking) appendShortestDouble(out, s.residualBasalAreaTarget);
    out += kCsvLineEnd;
}

}  // namespace

std::string comparisonCsvText(std::string_view stand, const ThinningComparison& comparison) {
    std::string out;
    if (comparison.kind == ComparisonTargets::Stocking) {
        std::array<OutputColumn, kComparisonCsvColumns.size() + 1> columns{};
        std::copy(kComparisonCsvColumns.begin(), kComparisonCsvColumns.end(), columns.begin());
        columns.back() = kStockingComparisonColumn;
        appendCsvHeader(out, columns);
    } else {
        appendCsvHeader(out, kComparisonCsvColumns);
    }
    for (const ThinningScenario& scenario : comparison.scenarios)
        appendScenario(out, stand, comparison, scenario);
    return out;
}

}  // namespace arbex
