// One stand of a tree-list inventory, from whichever file it comes: its
// tree records as the reader found them, and the plot design they were
// measured on, turned into the stand table entries a stand table of the
// same stand would give.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model/plot_design.h"
#include "core/model/tree_tally.h"

namespace arbex {

// A tree list as stand table entries, with what it left out or took as
// "other" said (notes) and counted.
struct TreeListEntries {
    std::vector<TallyEntry> entries;
    std::vector<std::string> notes;
    TallyCounts tally;
    int deadRecords = 0;
    double plots = 0.0;  // the plots the trees per acre stand for
    // Why the stand cannot be entered; empty when it can.
    std::string refusal;
};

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

    // The stand's entries and notes from its records; the refusal set (after
    // `where`) when no live tree is left to enter.
    TreeListEntries enter(const GivenPlotDesign& given, const std::string& where) const;

private:
    struct Record {
        std::string code;
        double dbh;
        double trees;
        std::string place;
    };

    std::vector<std::string> notes(const TallyCounts& counts,
                                   const std::set<std::string>& unknownCodes) const;

    Trees trees_;
    std::set<std::string> plots_;
    int dead_ = 0;
    std::vector<Record> live_;
};

}  // namespace arbex
