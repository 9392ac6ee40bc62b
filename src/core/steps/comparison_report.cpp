#include "core/steps/comparison_report.h"

#include <algorithm>
#include <array>

#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr int kColumnWidth = 10;  // characters; a row of twelve fits 132 columns, of thirteen 143

// A cell as the stand, stock and Trees Removed tables show it.
std::string cellText(const std::optional<float>& value) {
    return value ? printfString("%.1f", static_cast<double>(*value)) : std::string();
}

std::string rightAligned(std::string_view text, int width) {
    const int pad = std::max(0, width - static_cast<int>(text.size()));
    return std::string(static_cast<std::size_t>(pad), ' ') + std::string(text);
}

bool comparesStocking(const ThinningComparison& comparison) {
    return comparison.kind == ComparisonTargets::Stocking;
}

// Every column but the last, the message, is a column of the fixed-width table.
std::string headingLine(const ThinningComparison& comparison, int line) {
    std::string text;
    const std::vector<std::string> headings = comparisonHeadings(comparison);
    for (std::size_t c = 0; c + 1 < headings.size(); ++c) {
        const std::string_view h = headings[c];
        const auto split = h.find('\n');
        text += " " + rightAligned(line == 0 ? h.substr(0, split) : h.substr(split + 1), kColumnWidth);
    }
    return text + "\n";
}

std::string rowLine(const ThinningComparison& comparison, const ThinningScenario& scenario) {
    std::string text;
    const std::vector<std::string> cells = comparisonRowTexts(comparison, scenario);
    for (std::size_t c = 0; c + 1 < cells.size(); ++c) text += " " + rightAligned(cells[c], kColumnWidth);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
}

// A basal-area comparison's headings and row texts; a stocking comparison
// adds its column after the target.
constexpr std::array<const char*, kComparisonColumns> kHeadings = {
    "Target\nBA",      "\nStatus",      "Residual\nBA",      "Trees\nremoved",
    "Volume\nremoved", "Projected\nBA", "Trees\nper acre",   "\nVolume",
    "Volume\ngrowth",  "BA\ngrowth",    "Stocking\nthinned", "Stocking\nprojected",
    "\nMessage"};

std::vector<std::string> basalAreaRowTexts(const ThinningScenario& s) {
    if (s.refused) return {s.target, "refused", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, s.message};
    return {s.target,
            "ok",
            printedFigure(s.residualBasalArea),
            cellText(s.treesRemoved),
            cellText(s.volumeRemoved),
            printedFigure(s.basalArea),
            cellText(s.treesPerAcre),
            cellText(s.volume),
            printedFigure(s.volumeGrowth),
            printedFigure(s.basalAreaGrowth),
            printedFigure(s.stockingThinned),
            printedFigure(s.stockingProjected),
            s.message};
}

}  // namespace

std::string printedFigure(const std::optional<double>& value) {
    return value ? printfString("%.2f", *value) : std::string();
}

int comparisonColumnCount(const ThinningComparison& comparison) {
    return comparesStocking(comparison) ? kComparisonColumns + 1 : kComparisonColumns;
}

int comparisonStatusColumn(const ThinningComparison& comparison) {
    return comparesStocking(comparison) ? 2 : 1;
}

std::vector<std::string> comparisonHeadings(const ThinningComparison& comparison) {
    std::vector<std::string> headings(kHeadings.begin(), kHeadings.end());
    if (comparesStocking(comparison)) {
        headings.front() = "Target\nstocking";
        headings.insert(headings.begin() + 1, "Target\nBA");
    }
    return headings;
}

std::vector<std::string> comparisonRowTexts(const ThinningComparison& comparison, const ThinningScenario& s) {
    std::vector<std::string> cells = basalAreaRowTexts(s);
    if (comparesStocking(comparison))
        cells.insert(cells.begin() + 1, printedFigure(s.residualBasalAreaTarget));
    return cells;
}

std::string scenarioName(const ThinningComparison& comparison, const ThinningScenario& s) {
    if (!comparesStocking(comparison)) return "BA " + s.target;
    return isBLineWord(s.target) ? std::string("B-line") : s.target + "%";
}

std::string comparisonBlockText(const ThinningComparison& comparison, int row1, int column1, int row2,
                                int column2) {
    const int rows = static_cast<int>(comparison.scenarios.size());
    const int firstRow = std::clamp(std::min(row1, row2), 0, rows);
    const int lastRow = std::clamp(std::max(row1, row2), -1, rows - 1);
    const int columns = comparisonColumnCount(comparison);
    const int firstColumn = std::clamp(std::min(column1, column2), 0, columns - 1);
    const int lastColumn = std::clamp(std::max(column1, column2), 0, columns - 1);
    std::string text;
    for (int r = firstRow; r <= lastRow; ++r) {
        const auto cells = comparisonRowTexts(comparison, comparison.scenarios[static_cast<std::size_t>(r)]);
        if (r > firstRow) text += "\r\n";
        for (int c = firstColumn; c <= lastColumn; ++c) {
            if (c > firstColumn) text += '\t';
            text += cells[static_cast<std::size_t>(c)];
        }
    }
    return text;
}

std::string comparisonText(std::string_view stand, const ThinningComparison& comparison) {
    std::string text = printfString("Thinnings of %.*s compared, each projected %d years",
                                    static_cast<int>(stand.size()), stand.data(), comparison.years);
    text += printfString(" (basal area before thinning %s square feet per acre)\n",
                         printedFigure(comparison.basalAreaBefore).c_str());
    text += "Basal areas in square feet, trees and volumes (cubic feet) per acre\n\n";
    text += headingLine(comparison, 0) + headingLine(comparison, 1);
    for (const ThinningScenario& scenario : comparison.scenarios) text += rowLine(comparison, scenario);
    bool first = true;
    for (const ThinningScenario& scenario : comparison.scenarios) {
        if (scenario.message.empty()) continue;
        if (first) text += "\n";
        first = false;
        text += scenario.target + ": " + scenario.message + "\n";
    }
    return text;
}

}  // namespace arbex
