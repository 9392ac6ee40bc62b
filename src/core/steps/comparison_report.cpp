#include "core/steps/comparison_report.h"

#include <algorithm>

#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr int kColumnWidth = 10;  // characters; a row of ten fits 110 columns

// A cell as the stand, stock and Trees Removed tables show it.
std::string cellText(const std::optional<float>& value) {
    return value ? printfString("%.1f", static_cast<double>(*value)) : std::string();
}

std::string rightAligned(std::string_view text, int width) {
    const int pad = std::max(0, width - static_cast<int>(text.size()));
    return std::string(static_cast<std::size_t>(pad), ' ') + std::string(text);
}

std::string headingLine(int line) {
    std::string text;
    for (const char* heading : comparisonHeadings()) {
        const std::string_view h = heading;
        const auto split = h.find('\n');
        text += " " + rightAligned(line == 0 ? h.substr(0, split) : h.substr(split + 1), kColumnWidth);
    }
    return text + "\n";
}

std::string rowLine(const ThinningScenario& scenario) {
    std::string text;
    for (const std::string& cell : comparisonRowTexts(scenario)) text += " " + rightAligned(cell, kColumnWidth);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
}

}  // namespace

const std::array<const char*, kComparisonColumns>& comparisonHeadings() {
    static const std::array<const char*, kComparisonColumns> headings = {
        "Target\nBA",        "\nStatus",          "Residual\nBA",      "Trees\nremoved",
        "Volume\nremoved",   "Projected\nBA",     "Trees\nper acre",   "\nVolume",
        "Volume\ngrowth",    "BA\ngrowth"};
    return headings;
}

std::array<std::string, kComparisonColumns> comparisonRowTexts(const ThinningScenario& s) {
    if (s.refused) return {s.target, "refused"};
    return {s.target,
            "ok",
            s.residualBasalArea,
            cellText(s.treesRemoved),
            cellText(s.volumeRemoved),
            s.basalArea,
            cellText(s.treesPerAcre),
            cellText(s.volume),
            s.volumeGrowth,
            s.basalAreaGrowth};
}

std::string comparisonText(std::string_view stand, const ThinningComparison& comparison) {
    std::string text = printfString("Thinnings of %.*s compared, each projected %d years", 
                                    static_cast<int>(stand.size()), stand.data(), comparison.years);
    text += printfString(" (basal area before thinning %s square feet per acre)\n",
                         comparison.basalAreaBefore.c_str());
    text += "Basal areas in square feet, trees and volumes (cubic feet) per acre\n\n";
    text += headingLine(0) + headingLine(1);
    for (const ThinningScenario& scenario : comparison.scenarios) text += rowLine(scenario);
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
