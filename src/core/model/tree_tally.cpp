#include "core/model/tree_tally.h"

#include <cmath>

#include "core/text/printf_string.h"

namespace arbex {

double stockedShare(const PlotDesign& d) {
    if (d.stockedPercent) return *d.stockedPercent / 100.0;
    return (d.plots - d.nonstockedPlots) / d.plots;
}

double recordTreesPerAcre(const PlotDesign& d, double count, double dbh) {
    double perPlot = 0.0;
    if (dbh < d.breakDbh) {
        perPlot = count * d.smallPlotSize;  // the small-tree plot of 1/size acre
    } else if (d.basalAreaFactor > 0.0) {
        perPlot = count * d.basalAreaFactor / (kBasalAreaConstant * dbh * dbh);  // a prism plot
    } else {
        perPlot = count * std::fabs(d.basalAreaFactor);  // a fixed plot of 1/|factor| acre
    }
    return perPlot / d.plots * stockedShare(d);
}

int dbhClassOf(double dbh) {
    if (!(dbh >= 0.5)) return 0;
    if (dbh >= kMaxDbhClass + 0.5) return kMaxDbhClass;
    return static_cast<int>(std::floor(dbh + 0.5));
}

void TreeTally::add(double treesPerAcre, int species, double dbh, bool unknownCode) {
    const int dbhClass = dbhClassOf(dbh);
    if (dbhClass == 0) {
        ++counts_.belowFirstClass;
        counts_.belowFirstClassTrees += treesPerAcre;
        return;
    }
    if (dbh >= kMaxDbhClass + 0.5) ++counts_.aboveLastClass;
    if (unknownCode) counts_.unknownCodeTrees += treesPerAcre;
    trees_[static_cast<std::size_t>(species)][static_cast<std::size_t>(dbhClass)] += treesPerAcre;
}

std::vector<TallyEntry> TreeTally::entries() {
    std::vector<TallyEntry> entries;
    counts_.cellsBelowHundredth = 0;
    for (int c = 1; c <= kMaxDbhClass; ++c) {
        for (int s = 1; s <= kSpeciesCount; ++s) {
            const double trees = trees_[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)];
            if (trees <= 0.0) continue;
            std::string text = printfString("%.2f", trees);
            // A sum the dialog would read as no tree is no entry.
            if (text == "0.00") {
                ++counts_.cellsBelowHundredth;
                continue;
            }
            entries.push_back({s, c, std::move(text)});
        }
    }
    return entries;
}

}  // namespace arbex
