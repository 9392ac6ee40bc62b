#include "core/model/tree_list_stand.h"

#include <cmath>

#include "core/forestry/species_codes.h"
#include "core/text/printf_string.h"

namespace arbex {

namespace {

constexpr double kMostTreesPerRecord = 1e9;

std::string counted(int count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string joined(const std::set<std::string>& texts) {
    std::string list;
    for (const auto& text : texts) list += (list.empty() ? "\"" : ", \"") + text + "\"";
    return list;
}

}  // namespace

void TreeListStand::addLive(const std::string& speciesCode, double dbh, double trees, std::string place) {
    live_.push_back({speciesCode, dbh, trees, std::move(place)});
}

TreeListEntries TreeListStand::enter(const GivenPlotDesign& given, const std::string& where) const {
    const PlotDesign design = plotDesignOf(given, plots_.size());
    TreeListEntries result;
    TreeTally tally;
    std::set<std::string> unknownCodes;
    for (const Record& r : live_) {
        const SpeciesCodeMatch match = speciesOfCode(r.code);
        if (match.unknown()) unknownCodes.insert(r.code);
        const double trees = trees_ == Trees::PerAcre ? r.trees : recordTreesPerAcre(design, r.trees, r.dbh);
        // No stand holds a billion trees per acre; a sum of such records could
        // overflow, and the dialog refuses far fewer anyway.
        if (!(trees <= kMostTreesPerRecord)) {
            result.refusal = r.place + ": the tree record stands for more than a billion trees per acre";
            return result;
        }
        tally.add(trees, match.species, r.dbh, match.unknown());
    }
    result.entries = tally.entries();
    result.notes = notes(tally.counts(), unknownCodes);
    result.tally = tally.counts();
    result.deadRecords = dead_;
    result.plots = design.plots;
    if (result.entries.empty())
        result.refusal = where + (live_.empty() ? "the stand has no live tree"
                                                : "no live tree of the stand is in a DBH class from 1 to 30");
    return result;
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

}  // namespace arbex
