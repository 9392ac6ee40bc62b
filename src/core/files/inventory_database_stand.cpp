/*
 * Turns the rows of one stand into a DatabaseStand and stops at the first value it must refuse.
 * The stand record is read first, then its plot design is checked, and only then are the tree rows
 * asked for and fed one by one to a TreeListStand, whose enter gives the entries. The helpers that
 * can fail store the message in result_ and return false, so read hands back whatever was gathered
 * up to that point. Both statements step forward only, so a row's values must be taken before the
 * next executeStep.
 */
#include "core/files/inventory_database_stand.h"

#include <cmath>
#include <cstdint>

namespace arbex {

namespace {

// For table T, row R and column C this gives "T, R, column C: "; an empty row, as for stand
// records, gives "T, column C: ".
std::string at(const TableColumns& t, const std::string& row, const std::string& column) {
    return t.name + ", " + row + (row.empty() ? "" : ", ") + "column " + column + ": ";
}

// Good for one read, since read moves result_ out.
class StandReading {
public:
    StandReading(const TableColumns& stands, const TableColumns& trees) : stands_(stands), trees_(trees) {}

    DatabaseStand read(SQLite::Statement& q, const std::function<SQLite::Statement&()>& treeRows) {
        if (!q.executeStep()) {
            result_.refusal = "the inventory database changed while it was read";
            return std::move(result_);
        }
        StandRecord record;
        GivenPlotDesign& design = record.design;
        // The chain ends at the first bad number, and record is then left unset in the result.
        if (!standNumber(q, Baf, design.basalAreaFactor) || !standNumber(q, PlotSize, design.smallPlotSize) ||
            !standNumber(q, BreakDbh, design.breakDbh) || !standNumber(q, Plots, design.plots) ||
            !standNumber(q, Nonstocked, design.nonstockedPlots) ||
            !standNumber(q, StockedPercent, design.stockedPercent) || !standNumber(q, Age, record.age) ||
            !standNumber(q, SiteIndex, record.siteIndex))
            return std::move(result_);
        // Origin and record are stored before the rows are counted, because counting leaves the
        // first row behind and a stand refused later still keeps its record.
        takeOrigin(q, record);
        result_.record = record;
        int rows = 1;
        while (q.executeStep()) ++rows;
        if (rows > 1) {
            result_.refusal =
                stands_.name + ": " + std::to_string(rows) + " rows give the stand; a stand has one";
            return std::move(result_);
        }
        result_.oneRecord = true;
        if (const auto fault = checkPlotDesign(design)) {
            // Indexed by the value the fault names, so the order here must match that enumeration.
            static constexpr StandField kFields[] = {Baf,   PlotSize,   BreakDbh,
                                                     Plots, Nonstocked, StockedPercent};
            result_.refusal =
                at(stands_, "", kStandColumns[kFields[static_cast<int>(fault->value)]].name) + fault->why;
            return std::move(result_);
        }
        TreeListStand trees(TreeListStand::Trees::Counted);
        // treeRows is called only here, so a stand refused earlier never runs its tree query.
        if (!readTrees(treeRows(), trees)) return std::move(result_);
        // A refusal by enter stays inside trees, where why() looks first.
        result_.trees = trees.enter(design, trees_.name + ": ");
        return std::move(result_);
    }

private:
    bool refuse(const std::string& why) {
        result_.refusal = why;
        return false;
    }

    // A number of the stand record: no value for NULL; false, with the
    // refusal set, for text that is no number.
    bool standNumber(SQLite::Statement& q, StandField f, std::optional<double>& value) {
        // Fields start at column 1; column 0 is what readTrees names a row by.
        const Cell cell = cellOf(q.getColumn(static_cast<int>(f) + 1));
        if (cell.null) return true;
        if (!cell.number)
            return refuse(at(stands_, "", kStandColumns[f].name) + "\"" + cell.text + "\" is not a number");
        value = cell.number;
        return true;
    }

    // Nothing here refuses the stand: an unusable value just stays empty. A year of 2015.5 is
    // dropped, and the 1e6 limit keeps the cast to int in range.
    static void takeOrigin(SQLite::Statement& q, StandRecord& record) {
        const auto number = [&](StandField f) { return cellOf(q.getColumn(static_cast<int>(f) + 1)).number; };
        if (const auto year = number(InvYear); year && *year == std::floor(*year) && std::fabs(*year) < 1e6)
            record.inventoryYear = static_cast<int>(*year);
        record.latitude = number(Latitude);
        record.longitude = number(Longitude);
        const SQLite::Column groups = q.getColumn(static_cast<int>(Groups) + 1);
        if (!groups.isNull()) record.groups = groups.getString();
    }

    // Unlike standNumber, this refuses NULL. A value below 0 is refused with the text in negative
    // followed by the value itself.
    bool treeNumber(SQLite::Statement& q, TreeField f, const std::string& row, const char* negative,
                    double& value) {
        const Cell cell = cellOf(q.getColumn(static_cast<int>(f) + 1));
        if (cell.number && *cell.number >= 0.0) {
            value = *cell.number;
            return true;
        }
        const std::string where = at(trees_, row, kTreeColumns[f].name);
        if (cell.null) return refuse(where + "the row gives no value");
        if (!cell.number) return refuse(where + "\"" + cell.text + "\" is not a number");
        return refuse(where + negative + "\"" + q.getColumn(static_cast<int>(f) + 1).getString() + "\"");
    }

    bool readTrees(SQLite::Statement& q, TreeListStand& trees) {
        std::int64_t ordinal = 0;
        while (q.executeStep()) {
            const std::string row = rowText(q.getColumn(0), ++ordinal);
            const SQLite::Column plot = q.getColumn(PlotId + 1);
            // Plots are added before the dead are skipped, so a plot with only dead trees is still
            // passed on.
            trees.addPlot(plot.isNull() ? std::string() : plot.getString());
            const Cell history = cellOf(q.getColumn(History + 1));
            // NULL counts as live, while text that is no number gives no history and is refused
            // below.
            const auto live = history.null     ? std::optional<TreeHistory>(TreeHistory::Live)
                              : history.number ? treeHistoryOf(history.number)
                                               : std::nullopt;
            if (!live)
                return refuse(at(trees_, row, kTreeColumns[History].name) +
                              "a tree history is a code from 0 to 9, not \"" +
                              q.getColumn(History + 1).getString() + "\"");
            // Dead trees leave before the species and size checks, so their rows may lack those
            // values.
            if (*live == TreeHistory::Dead) {
                trees.addDead();
                continue;
            }
            const SQLite::Column species = q.getColumn(Species + 1);
            const std::string code = species.isNull() ? std::string() : species.getString();
            // A code of only spaces and tabs is treated like NULL.
            if (code.find_first_not_of(" \t") == std::string::npos)
                return refuse(at(trees_, row, kTreeColumns[Species].name) + "the row gives no value");
            double dbh = 0.0, count = 0.0;
            if (!treeNumber(q, Diameter, row, "a diameter is 0 or more, not ", dbh) ||
                !treeNumber(q, TreeCount, row, "a tree count is 0 or more, not ", count))
                return false;
            trees.addLive(code, dbh, count, trees_.name + ", " + row);
        }
        return true;
    }

    // Held by reference, so both tables must outlive the reading.
    const TableColumns& stands_;
    const TableColumns& trees_;
    DatabaseStand result_;
};

}  // namespace

// A fresh StandReading for each call keeps one stand's refusal or record out of the next;
// resetting and binding the statements is left to the caller.
DatabaseStand readDatabaseStand(SQLite::Statement& standRows,
                                const std::function<SQLite::Statement&()>& treeRows,
                                const TableColumns& stands, const TableColumns& trees) {
    return StandReading(stands, trees).read(standRows, treeRows);
}

}  // namespace arbex
