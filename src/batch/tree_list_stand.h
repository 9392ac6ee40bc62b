// One stand of a tree-list inventory, from whichever file it comes: its
// tree records as the reader found them, and the plot design they were
// measured on, turned into the stand table entries of an InventoryStand
// exactly as a stand-table inventory would give them.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "batch/inventory_stand.h"
#include "core/model/tree_tally.h"

namespace arbex::batch {

// The plot design as the inventory gives it; no value where it gives none,
// which the defaults of PlotDesign then stand for (see plotDesign).
struct GivenPlotDesign {
    std::optional<double> basalAreaFactor, smallPlotSize, breakDbh, plots, nonstockedPlots, stockedPercent;
};

enum class DesignValue { BasalAreaFactor, SmallPlotSize, BreakDbh, Plots, NonstockedPlots, StockedPercent };

struct DesignFault {
    DesignValue value;
    std::string why;
};

// The first value of the design that cannot be used, or none.
std::optional<DesignFault> checkPlotDesign(const GivenPlotDesign& given);

// How a tree record's HISTORY code reads: null or 0 to 5 a live tree, 6 to 9
// a dead one; no value for any other code.
enum class TreeHistory { Live, Dead };
std::optional<TreeHistory> treeHistoryOf(std::optional<double> code);

class TreeListStand {
public:
    // How the records give their trees: a count on the plots, or trees per
    // acre directly (a tree-list CSV's tpa column).
    enum class Trees { Counted, PerAcre };
    explicit TreeListStand(Trees trees) : trees_(trees) {}

    // A record's plot, dead or live: the plots a stand without NUM_PLOTS has.
    void addPlot(const std::string& plot) { plots_.insert(plot); }
    void addDead() { ++dead_; }
    // A live record; place names it in a refusal ("line 7", "FVS_TreeInit, row 12").
    void addLive(const std::string& speciesCode, double dbh, double trees, std::string place);

    // The stand's entries and notes from its records; false with the stand's
    // refusal set (after `where`) when no live tree is left to enter.
    bool enter(const GivenPlotDesign& given, InventoryStand& stand, const std::string& where) const;

private:
    struct Record {
        std::string code;
        double dbh;
        double trees;
        std::string place;
    };

    PlotDesign plotDesign(const GivenPlotDesign& given) const;
    std::vector<std::string> notes(const TallyCounts& counts,
                                   const std::set<std::string>& unknownCodes) const;

    Trees trees_;
    std::set<std::string> plots_;
    int dead_ = 0;
    std::vector<Record> live_;
};

}  // namespace arbex::batch
