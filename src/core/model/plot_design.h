// The plot design and tree history of a tree list as an inventory gives them,
// checked before a tree is tallied: the part of reading a tree list that
// every reader of one (a tree-list CSV file, an inventory database, the
// windowed program's import) shares.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/model/tree_tally.h"

namespace arbex {

// The plot design as the inventory gives it; no value where it gives none,
// which the defaults of PlotDesign then stand for (see plotDesignOf).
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

// The design a checked one stands for: a value the inventory leaves out, or
// gives as 0 where 0 means nothing (no number of plots, no stocked
// percent), takes its default; a stand without a number of plots has the
// plots its records name (at least one).
PlotDesign plotDesignOf(const GivenPlotDesign& given, std::size_t plotsNamed);

// How a tree record's HISTORY code reads: null or 0 to 5 a live tree, 6 to 9
// a dead one; no value for any other code.
enum class TreeHistory { Live, Dead };
std::optional<TreeHistory> treeHistoryOf(std::optional<double> code);

}  // namespace arbex
