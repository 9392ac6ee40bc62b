#include "batch/inventory_database.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "batch/ascii_case.h"
#include "batch/interrupt_cleanup.h"
#include "batch/inventory_sql.h"
#include "batch/tree_list_stand.h"
#include "core/text/lenient_number.h"
#include "core/text/printf_string.h"

namespace arbex::batch {

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kStandTable = "FVS_StandInit";
constexpr const char* kTreeTable = "FVS_TreeInit";

// The columns the run reads; those marked optional may be missing.
struct ColumnSpec {
    const char* name;
    bool optional;
};
constexpr std::array<ColumnSpec, 13> kStandColumns{{{"STAND_ID", false},
                                                    {"AGE", false},
                                                    {"SITE_INDEX", false},
                                                    {"BASAL_AREA_FACTOR", false},
                                                    {"INV_PLOT_SIZE", false},
                                                    {"BRK_DBH", false},
                                                    {"NUM_PLOTS", false},
                                                    {"NONSTK_PLOTS", true},
                                                    {"STK_PCNT", true},
                                                    {"INV_YEAR", true},
                                                    {"LATITUDE", true},
                                                    {"LONGITUDE", true},
                                                    {"GROUPS", true}}};
enum StandField {
    StandId,
    Age,
    SiteIndex,
    Baf,
    PlotSize,
    BreakDbh,
    Plots,
    Nonstocked,
    StockedPercent,
    InvYear,
    Latitude,
    Longitude,
    Groups
};

constexpr std::array<ColumnSpec, 6> kTreeColumns{{{"STAND_ID", false},
                                                  {"PLOT_ID", false},
                                                  {"TREE_COUNT", false},
                                                  {"HISTORY", false},
                                                  {"SPECIES", false},
                                                  {"DIAMETER", false}}};
enum TreeField { TreeStand, PlotId, TreeCount, History, Species, Diameter };

bool isLocked(const SQLite::Exception& e) {
    return e.getErrorCode() == SQLITE_BUSY || e.getErrorCode() == SQLITE_LOCKED;
}

std::string databaseFault(const std::exception& e) {
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e);
        sqlite != nullptr && isLocked(*sqlite))
        return "the database is locked by another program; run again when it is done";
    return std::string("the database cannot be read: ") + e.what();
}

// A table of the database by its name in any case, and where each column
// the run reads lies among its columns as written in the database.
struct TableColumns {
    std::string name;                  // as the convention names it, for messages
    std::string table;                 // the name as the database writes it
    bool hasRowid = false;             // a table, not a view
    std::vector<std::string> columns;  // as the database writes them; empty where missing
    std::vector<std::string> types;    // the columns' declared types, as the schema gives them
};

template <std::size_t N>
std::optional<TableColumns> findTable(SQLite::Database& db, const char* name,
                                      const std::array<ColumnSpec, N>& specs, std::string& error) {
    SQLite::Statement find(db, findTableSql());
    find.bind(1, name);
    if (!find.executeStep()) {
        error = std::string("the database has no table ") + name;
        return std::nullopt;
    }
    TableColumns t;
    t.name = name;
    t.table = find.getColumn(0).getString();
    t.hasRowid = find.getColumn(1).getString() == "table";
    t.columns.assign(N, {});
    t.types.assign(N, {});
    SQLite::Statement info(db, tableColumnsSql(t.table));
    while (info.executeStep()) {
        const std::string column = info.getColumn(1).getString();
        for (std::size_t c = 0; c < N; ++c) {
            if (asciiLowerCase(column) != asciiLowerCase(specs[c].name)) continue;
            t.columns[c] = column;
            t.types[c] = info.getColumn(2).getString();
        }
    }
    for (std::size_t c = 0; c < N; ++c) {
        if (t.columns[c].empty() && !specs[c].optional) {
            error = "the table " + std::string(name) + " has no column " + specs[c].name;
            return std::nullopt;
        }
    }
    return t;
}

// A cell as a number: no value for NULL or empty text; text that is not a
// number is left in `text` for the message. A number's text is not made
// (SQLite's formatting of it costs more than the rest of reading a tree):
// a message takes it from the column.
struct Cell {
    bool null = true;
    std::optional<double> number;
    std::string text;
};

Cell cellOf(const SQLite::Column& column) {
    Cell cell;
    if (column.isNull()) return cell;
    if (column.isInteger() || column.isFloat()) {
        cell.null = false;
        cell.number = column.getDouble();
        return cell;
    }
    cell.text = column.getString();
    if (cell.text.find_first_not_of(" \t") == std::string::npos) return cell;
    cell.null = false;
    if (column.isText()) cell.number = readWholeNumber(cell.text);
    if (cell.number && !std::isfinite(*cell.number)) cell.number.reset();
    return cell;
}

std::string rowText(const SQLite::Column& rowid, std::int64_t ordinal) {
    return "row " + std::to_string(rowid.isNull() ? ordinal : rowid.getInt64());
}

std::string numberText(double value) { return printfString("%g", value); }

class DatabaseReader : public StandReader {
public:
    DatabaseReader(const std::string& path, const std::string& treesPath, const TableColumns& stands,
                   const TableColumns& trees, const std::vector<std::string>& names,
                   const std::vector<std::optional<std::int64_t>>& integerIds)
        : names_(names), integerIds_(integerIds), stands_(stands), trees_(trees) {
        try {
            // Each thread reads through connections of its own, so they need no mutex.
            const int flags = SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX;
            db_ = std::make_unique<SQLite::Database>(path, flags, kBusyTimeoutMs);
            if (treesPath != path)
                treesDb_ = std::make_unique<SQLite::Database>(treesPath, flags, kBusyTimeoutMs);
        } catch (const std::exception& e) {
            openFault_ = databaseFault(e);
        }
    }

    InventoryStand read(std::size_t stand) override {
        InventoryStand result;
        result.name = names_.at(stand);
        if (!openFault_.empty()) {
            result.refusal = openFault_;
            return result;
        }
        try {
            readStand(result, stand);
        } catch (const std::exception& e) {
            result.refusal = databaseFault(e);
        }
        // A statement left part way holds the database's read lock; between
        // stands another program may write.
        for (auto* statement : {standQuery_.get(), treeQuery_.get()}) {
            if (statement != nullptr) statement->tryReset();
        }
        if (!result.refusal.empty()) {
            result.entries.clear();
            result.notes.clear();
        }
        return result;
    }

private:
    bool refuse(InventoryStand& stand, const std::string& why) {
        stand.refusal = why;
        return false;
    }

    std::string at(const TableColumns& t, const std::string& row, const std::string& column) const {
        return t.name + ", " + row + (row.empty() ? "" : ", ") + "column " + column + ": ";
    }

    // A number of the stand record: no value for NULL; false, with the
    // refusal set, for text that is no number.
    bool standNumber(SQLite::Statement& q, StandField f, InventoryStand& stand,
                     std::optional<double>& value) {
        const Cell cell = cellOf(q.getColumn(static_cast<int>(f) + 1));
        if (cell.null) return true;
        if (!cell.number)
            return refuse(stand,
                          at(stands_, "", kStandColumns[f].name) + "\"" + cell.text + "\" is not a number");
        value = cell.number;
        return true;
    }

    // The rows of one stand by a statement prepared once per thread.
    // A stand id the stand records hold as a whole number is looked for as
    // one, so that it is found also in columns without a declared type.
    SQLite::Statement& query(std::unique_ptr<SQLite::Statement>& statement, SQLite::Database& db,
                             const TableColumns& t, std::size_t key, std::size_t stand) {
        if (!statement) {
            statement = std::make_unique<SQLite::Statement>(
                db, rowsOfKeySql(t.table, t.hasRowid, t.columns, t.columns[key]));
        }
        if (const auto& id = integerIds_.at(stand)) {
            statement->bind(1, *id);
        } else {
            statement->bind(1, names_.at(stand));
        }
        return *statement;
    }

    void readStand(InventoryStand& stand, std::size_t number) {
        SQLite::Statement& q = query(standQuery_, *db_, stands_, StandId, number);
        if (!q.executeStep()) {
            stand.refusal = "the inventory database changed while it was read";
            return;
        }
        GivenPlotDesign design;
        std::optional<double> age, site;
        if (!standNumber(q, Baf, stand, design.basalAreaFactor) ||
            !standNumber(q, PlotSize, stand, design.smallPlotSize) ||
            !standNumber(q, BreakDbh, stand, design.breakDbh) ||
            !standNumber(q, Plots, stand, design.plots) ||
            !standNumber(q, Nonstocked, stand, design.nonstockedPlots) ||
            !standNumber(q, StockedPercent, stand, design.stockedPercent) ||
            !standNumber(q, Age, stand, age) || !standNumber(q, SiteIndex, stand, site))
            return;
        takeOrigin(q, stand);
        int rows = 1;
        while (q.executeStep()) ++rows;
        if (rows > 1) {
            stand.refusal =
                stands_.name + ": " + std::to_string(rows) + " rows give the stand; a stand has one";
            return;
        }
        takeSetting(stand, InventoryColumn::Age, Age, age);
        takeSetting(stand, InventoryColumn::SiteIndex, SiteIndex, site);
        if (const auto fault = checkPlotDesign(design)) {
            static constexpr StandField kFields[] = {Baf,   PlotSize,   BreakDbh,
                                                     Plots, Nonstocked, StockedPercent};
            stand.refusal =
                at(stands_, "", kStandColumns[kFields[static_cast<int>(fault->value)]].name) + fault->why;
            return;
        }
        TreeListStand trees(TreeListStand::Trees::Counted);
        if (!readTrees(stand, number, trees)) return;
        trees.enter(design, stand, trees_.name + ": ");
    }

    // AGE and SITE_INDEX above 0 are the stand's; 0 or less says nothing.
    void takeSetting(InventoryStand& stand, InventoryColumn column, StandField f,
                     std::optional<double> value) {
        if (!value || !(*value > 0.0)) return;
        const auto c = static_cast<std::size_t>(column);
        stand.settings[c] = numberText(*value);
        stand.settingPlaces[c] = stands_.name + ", column " + kStandColumns[f].name;
    }

    void takeOrigin(SQLite::Statement& q, InventoryStand& stand) {
        const auto number = [&](StandField f) { return cellOf(q.getColumn(static_cast<int>(f) + 1)).number; };
        if (const auto year = number(InvYear); year && *year == std::floor(*year) && std::fabs(*year) < 1e6)
            stand.origin.inventoryYear = static_cast<int>(*year);
        stand.origin.latitude = number(Latitude);
        stand.origin.longitude = number(Longitude);
        const SQLite::Column groups = q.getColumn(static_cast<int>(Groups) + 1);
        if (!groups.isNull()) stand.origin.groups = groups.getString();
    }

    bool treeNumber(SQLite::Statement& q, TreeField f, const std::string& row, const char* negative,
                    InventoryStand& stand, double& value) {
        const Cell cell = cellOf(q.getColumn(static_cast<int>(f) + 1));
        if (cell.number && *cell.number >= 0.0) {
            value = *cell.number;
            return true;
        }
        const std::string where = at(trees_, row, kTreeColumns[f].name);
        if (cell.null) return refuse(stand, where + "the row gives no value");
        if (!cell.number) return refuse(stand, where + "\"" + cell.text + "\" is not a number");
        return refuse(stand,
                      where + negative + "\"" + q.getColumn(static_cast<int>(f) + 1).getString() + "\"");
    }

    bool readTrees(InventoryStand& stand, std::size_t number, TreeListStand& trees) {
        SQLite::Statement& q = query(treeQuery_, treesDb_ ? *treesDb_ : *db_, trees_, TreeStand, number);
        std::int64_t ordinal = 0;
        while (q.executeStep()) {
            const std::string row = rowText(q.getColumn(0), ++ordinal);
            const SQLite::Column plot = q.getColumn(PlotId + 1);
            trees.addPlot(plot.isNull() ? std::string() : plot.getString());
            const Cell history = cellOf(q.getColumn(History + 1));
            const auto live = history.null     ? std::optional<TreeHistory>(TreeHistory::Live)
                              : history.number ? treeHistoryOf(history.number)
                                               : std::nullopt;
            if (!live)
                return refuse(stand, at(trees_, row, kTreeColumns[History].name) +
                                         "a tree history is a code from 0 to 9, not \"" +
                                         q.getColumn(History + 1).getString() + "\"");
            if (*live == TreeHistory::Dead) {
                trees.addDead();
                continue;
            }
            const SQLite::Column species = q.getColumn(Species + 1);
            const std::string code = species.isNull() ? std::string() : species.getString();
            if (code.find_first_not_of(" \t") == std::string::npos)
                return refuse(stand, at(trees_, row, kTreeColumns[Species].name) + "the row gives no value");
            double dbh = 0.0, count = 0.0;
            if (!treeNumber(q, Diameter, row, "a diameter is 0 or more, not ", stand, dbh) ||
                !treeNumber(q, TreeCount, row, "a tree count is 0 or more, not ", stand, count))
                return false;
            trees.addLive(code, dbh, count, trees_.name + ", " + row);
        }
        return true;
    }

    const std::vector<std::string>& names_;
    const std::vector<std::optional<std::int64_t>>& integerIds_;
    const TableColumns& stands_;
    const TableColumns& trees_;
    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<SQLite::Database> treesDb_;  // the indexed copy of the tree records, where there is one
    std::unique_ptr<SQLite::Statement> standQuery_, treeQuery_;
    std::string openFault_;
};

// Whether an index of the table starts with the column, so that SQLite
// finds a stand's rows without reading the whole table.
bool hasIndexOn(SQLite::Database& db, const TableColumns& t, const std::string& column) {
    if (!t.hasRowid) return false;
    SQLite::Statement indexes(db, tableIndexesSql(t.table));
    while (indexes.executeStep()) {
        SQLite::Statement columns(db, indexColumnsSql(indexes.getColumn(1).getString()));
        if (columns.executeStep() &&
            asciiLowerCase(columns.getColumn(2).getString()) == asciiLowerCase(column))
            return true;
    }
    return false;
}

// The tree records copied, with their rowids, into a file of their own with
// an index on STAND_ID: without one, each stand's query would read the whole
// table and a run would take time in the square of its stands. The copy
// lives in the temporary folder for the run and is removed after it, or
// when the run is interrupted.
class IndexedCopy {
public:
    IndexedCopy() = default;
    IndexedCopy(const IndexedCopy&) = delete;
    IndexedCopy& operator=(const IndexedCopy&) = delete;
    ~IndexedCopy() {
        if (path_.empty()) return;
        InterruptCleanup::remove(cleanupSlot_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    // The copy's table; throws what SQLite or the file system throws.
    TableColumns make(const std::string& source, const TableColumns& trees) {
        std::string name = (std::filesystem::temp_directory_path() / "arbex-trees-XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0) throw std::runtime_error(std::strerror(errno));
        ::close(fd);
        path_ = name;
        // An interrupted run removes the copy with its output files.
        cleanupSlot_ = InterruptCleanup::add(path_);
        SQLite::Database copy(path_, SQLite::OPEN_READWRITE | SQLite::OPEN_URI, kBusyTimeoutMs);
        copy.exec(scratchDatabaseSql());
        SQLite::Statement attach(copy, attachSourceSql());
        attach.bind(1, readOnlyUri(source));
        attach.exec();
        copy.exec(copyTableSql(trees.table, trees.hasRowid, trees.columns, trees.types, "trees", TreeStand));
        copy.exec(detachSourceSql());
        TableColumns copied = trees;
        copied.table = "trees";
        copied.columns = copyColumns(trees.columns.size());
        return copied;
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int cleanupSlot_ = -1;
};

class DatabaseSource : public InventorySource {
public:
    const std::vector<std::string>& standNames() const override { return names_; }
    std::unique_ptr<StandReader> reader() const override {
        return std::make_unique<DatabaseReader>(path_, copy_.path().empty() ? path_ : copy_.path(), stands_,
                                                trees_, names_, integerIds_);
    }

    bool open(const std::string& path, const StandSelection& selection, std::string& error) {
        path_ = path;
        SQLite::Database db(path, SQLite::OPEN_READONLY, kBusyTimeoutMs);
        const auto stands = findTable(db, kStandTable, kStandColumns, error);
        if (!stands) return false;
        const auto trees = findTable(db, kTreeTable, kTreeColumns, error);
        if (!trees) return false;
        stands_ = *stands;
        trees_ = *trees;
        if (!selection.groups.empty() && stands_.columns[Groups].empty()) {
            error =
                "the table " + std::string(kStandTable) + " has no column GROUPS, which --group selects by";
            return false;
        }
        if (!listStands(db, selection, error)) return false;
        if (hasIndexOn(db, trees_, trees_.columns[TreeStand])) return true;
        try {
            trees_ = copy_.make(path, trees_);
        } catch (const std::exception& e) {
            error = "the tree records cannot be copied into the temporary folder: " + databaseFault(e);
            return false;
        }
        return true;
    }

private:
    // Selected stands go to SQL as bound parameters, never as its text.
    bool listStands(SQLite::Database& db, const StandSelection& selection, std::string& error) {
        SQLite::Statement q(
            db, standListSql(stands_.table, stands_.hasRowid, stands_.columns[StandId],
                             selection.standIds.size(), stands_.columns[Groups], selection.groups.size()));
        int parameter = 0;
        for (const auto& standId : selection.standIds) q.bind(++parameter, standId);
        for (const auto& group : selection.groups) q.bind(++parameter, group);
        std::unordered_set<std::string> seen;
        std::int64_t ordinal = 0;
        while (q.executeStep()) {
            const std::string row = rowText(q.getColumn(0), ++ordinal);
            const SQLite::Column name = q.getColumn(1);
            if (name.isNull() || name.getString().empty()) {
                error = stands_.name + ", " + row + ", column STAND_ID: the row names no stand";
                return false;
            }
            if (!seen.insert(name.getString()).second) continue;
            names_.push_back(name.getString());
            integerIds_.push_back(name.isInteger() ? std::optional<std::int64_t>(name.getInt64())
                                                   : std::nullopt);
        }
        for (const auto& standId : selection.standIds) {
            if (!seen.contains(standId) && selection.groups.empty()) {
                error = "--stand-id \"" + standId + "\": the inventory has no such stand";
                return false;
            }
        }
        if (names_.empty()) {
            error = selection.groups.empty() && selection.standIds.empty()
                        ? stands_.name + " names no stand"
                        : "no stand of the inventory is among the stands and groups asked for";
            return false;
        }
        return true;
    }

    std::string path_;
    TableColumns stands_, trees_;
    IndexedCopy copy_;
    std::vector<std::string> names_;
    std::vector<std::optional<std::int64_t>>
        integerIds_;  // of the names the stand records hold as whole numbers
};

}  // namespace

std::unique_ptr<InventorySource> openInventoryDatabase(const std::string& path,
                                                       const StandSelection& selection, std::string& error) {
    auto source = std::make_unique<DatabaseSource>();
    try {
        if (!source->open(path, selection, error)) return nullptr;
    } catch (const std::exception& e) {
        error = databaseFault(e);
        return nullptr;
    }
    return source;
}

}  // namespace arbex::batch
