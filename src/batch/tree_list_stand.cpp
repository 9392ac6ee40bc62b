#include "batch/tree_list_stand.h"

#include <cmath>

#include "core/forestry/species_codes.h"
#include "core/text/printf_string.h"

namespace arbex::batch {

namespace {

using V = DesignValue;

constexpr double kMostTreesPerRecord = 1e9;

std::string number(double value) { return printfString("%g", value); }

std::string counted(int count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string joined(const std::set<std::string>& texts) {
    std::string list;
    for (const auto& text : texts) list += (list.empty() ? "\"" : ", \"") + text + "\"";
    return list;
}

}  // namespace

std::optional<DesignFault> checkPlotDesign(const GivenPlotDesign& g) {
    const auto bad = [](const std::optional<double>& v, auto test) {
        return v && !(std::isfinite(*v) && test(*v));
    };
    if (bad(g.basalAreaFactor, [](double v) { return v != 0.0; }))
        return DesignFault{V::BasalAreaFactor,
                           "a basal area factor is above 0 for a prism or below 0 for a fixed plot, not " +
                               number(*g.basalAreaFactor)};
    if (bad(g.smallPlotSize, [](double v) { return v > 0.0; }))
        return DesignFault{V::SmallPlotSize,
                           "a plot size (1/acres) is above 0, not " + number(*g.smallPlotSize)};
    if (bad(g.breakDbh, [](double v) { return v >= 0.0; }))
        return DesignFault{V::BreakDbh, "a break DBH is 0 or more, not " + number(*g.breakDbh)};
    if (bad(g.plots, [](double v) { return v >= 0.0; }))
        return DesignFault{V::Plots, "a number of plots is 0 or more, not " + number(*g.plots)};
    const double plots = g.plots.value_or(0.0);
    if (bad(g.nonstockedPlots, [plots](double v) { return v >= 0.0 && (plots <= 0.0 || v <= plots); }))
        return DesignFault{
            V::NonstockedPlots,
            "the nonstocked plots are from 0 to the number of plots, not " + number(*g.nonstockedPlots)};
    if (bad(g.stockedPercent, [](double v) { return v >= 0.0 && v <= 100.0; }))
        return DesignFault{V::StockedPercent,
                           "a stocked percent is from 0 to 100, not " + number(*g.stockedPercent)};
    return std::nullopt;
}

std::optional<TreeHistory> treeHistoryOf(std::optional<double> code) {
    if (!code) return TreeHistory::Live;
    if (*code >= 0.0 && *code <= 5.0 && *code == std::floor(*code)) return TreeHistory::Live;
    if (*code >= 6.0 && *code <= 9.0 && *code == std::floor(*code)) return TreeHistory::Dead;
    return std::nullopt;
}

void TreeListStand::addLive(const std::string& speciesCode, double dbh, double trees, std::string place) {
    live_.push_back({speciesCode, dbh, trees, std::move(place)});
}

// A value the inventory leaves out, or gives as 0 where 0 means nothing
// (no number of plots, no stocked percent), takes its default.
PlotDesign TreeListStand::plotDesign(const GivenPlotDesign& g) const {
    PlotDesign d;
    if (g.basalAreaFactor) d.basalAreaFactor = *g.basalAreaFactor;
    if (g.smallPlotSize) d.smallPlotSize = *g.smallPlotSize;
    if (g.breakDbh) d.breakDbh = *g.breakDbh;
    d.plots =
        g.plots && *g.plots > 0.0 ? *g.plots : static_cast<double>(std::max<std::size_t>(plots_.size(), 1));
    if (g.nonstockedPlots) d.nonstockedPlots = std::min(*g.nonstockedPlots, d.plots);
    if (g.stockedPercent && *g.stockedPercent > 0.0) d.stockedPercent = *g.stockedPercent;
    return d;
}

bool TreeListStand::enter(const GivenPlotDesign& given, InventoryStand& stand,
                          const std::string& where) const {
    const PlotDesign design = plotDesign(given);
    TreeTally tally;
    std::set<std::string> unknownCodes;
    for (const Record& r : live_) {
        const SpeciesCodeMatch match = speciesOfCode(r.code);
        if (match.unknown()) unknownCodes.insert(r.code);
        const double trees = trees_ == Trees::PerAcre ? r.trees : recordTreesPerAcre(design, r.trees, r.dbh);
        // No stand holds a billion trees per acre; a sum of such records could
        // overflow, and the dialog refuses far fewer anyway.
        if (!(trees <= kMostTreesPerRecord)) {
            stand.entries.clear();
            stand.refusal = r.place + ": the tree record stands for more than a billion trees per acre";
            return false;
        }
        tally.add(trees, match.species, r.dbh, match.unknown());
    }
    for (const TallyEntry& e : tally.entries()) {
        stand.entries.push_back({e.treesText, e.species, std::to_string(e.dbhClass), 0});
    }
    stand.notes = notes(tally.counts(), unknownCodes);
    stand.counts = {dead_, tally.counts().belowFirstClass, tally.counts().aboveLastClass,
                    tally.counts().unknownCodeTrees};
    if (!stand.entries.empty()) return true;
    stand.refusal = where + (live_.empty() ? "the stand has no live tree"
                                           : "no live tree of the stand is in a DBH class from 1 to 30");
    return false;
}

std::vector<std::string> TreeListStand::notes(const TallyCounts& c,
                                              const std::set<std::string>& unknownCodes) const {
    std::vector<std::string> notes;
    if (dead_ > 0) notes.push_back(counted(dead_, "dead tree record") + " left out");
    if (c.belowFirstClass > 0)
        notes.push_back(counted(c.belowFirstClass, "tree record") + " below DBH class 1 left out (" +
                        printfString("%.2f", c.belowFirstClassTrees) + " trees per acre)");
    if (c.aboveLastClass > 0)
        notes.push_back(counted(c.aboveLastClass, "tree record") + " above DBH class 30 held in it");
    if (!unknownCodes.empty())
        notes.push_back("unknown species codes " + joined(unknownCodes) + " taken as other (" +
                        printfString("%.2f", c.unknownCodeTrees) + " trees per acre)");
    if (c.cellsBelowHundredth > 0)
        notes.push_back(counted(c.cellsBelowHundredth, "species and class sum") +
                        " below 0.005 trees per acre left out");
    return notes;
}

}  // namespace arbex::batch
