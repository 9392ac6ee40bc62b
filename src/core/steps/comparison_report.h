// A thinning comparison as people read it: one row per scenario with the
// numbers as the tables print them (cells to one decimal, titles' and
// footnotes' numbers as printed). The window's table and arbex-batch's text
// table show the same texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/steps/thinning_comparison.h"

namespace arbex {

// The columns of a basal-area comparison: the numbers' columns, then the
// message of a refusal or the range note. A stocking comparison has one
// column more, after its target: the residual basal area the level became.
inline constexpr int kComparisonNumberColumns = 12;
inline constexpr int kComparisonColumns = kComparisonNumberColumns + 1;

// A basal area, growth or percent stocking as the tables print it ("%.2f"); empty when none.
std::string printedFigure(const std::optional<double>& value);

int comparisonColumnCount(const ThinningComparison& comparison);

// The column that says "ok" or "refused".
int comparisonStatusColumn(const ThinningComparison& comparison);

// Column headings, each two lines separated by "\n".
std::vector<std::string> comparisonHeadings(const ThinningComparison& comparison);

// The texts of one scenario's row; a refused scenario shows its target (and
// the basal area a stocking level became), "refused" and its message, and
// nothing else.
std::vector<std::string> comparisonRowTexts(const ThinningComparison& comparison,
                                            const ThinningScenario& scenario);

// A scenario as the charts name it: "BA 60", or a stocking level's "60%" and "B-line".
std::string scenarioName(const ThinningComparison& comparison, const ThinningScenario& scenario);

// Rows and columns between two corners of the table (either order), cells
// joined by tabs, rows by "\r\n", no break after the last row: what the
// output view's block copy gives a spreadsheet.
std::string comparisonBlockText(const ThinningComparison& comparison, int row1, int column1, int row2,
                                int column2);

// The fixed-width table for a terminal: a line naming the stand and the
// period, the headings, one line per scenario, then the refusals' messages
// and the range notes, each under its target.
std::string comparisonText(std::string_view stand, const ThinningComparison& comparison);

}  // namespace arbex
