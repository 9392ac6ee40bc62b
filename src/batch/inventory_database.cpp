#include "batch/inventory_database.h"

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

#include "batch/interrupt_cleanup.h"
#include "core/files/inventory_database_stand.h"
#include "core/files/inventory_sql.h"
#include "core/files/inventory_tables.h"
#include "core/text/ascii_case.h"
#include "core/text/printf_string.h"

namespace arbex::batch {

namespace {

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
            db_ = std::make_unique<SQLite::Database>(path, flags, kInventoryBusyTimeoutMs);
            if (treesPath != path)
                treesDb_ = std::make_unique<SQLite::Database>(treesPath, flags, kInventoryBusyTimeoutMs);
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
        const DatabaseStand read = readDatabaseStand(
            query(standQuery_, *db_, stands_, StandId, number),
            [&]() -> SQLite::Statement& {
                return query(treeQuery_, treesDb_ ? *treesDb_ : *db_, trees_, TreeStand, number);
            },
            stands_, trees_);
        if (const auto& record = read.record) {
            stand.origin = {record->inventoryYear, record->latitude, record->longitude, record->groups};
            if (read.oneRecord) {
                takeSetting(stand, InventoryColumn::Age, Age, record->age);
                takeSetting(stand, InventoryColumn::SiteIndex, SiteIndex, record->siteIndex);
            }
        }
        if (read.trees) {
            takeTreeList(*read.trees, stand);
        } else {
            stand.refusal = read.refusal;
        }
    }

    // AGE and SITE_INDEX above 0 are the stand's; 0 or less says nothing.
    void takeSetting(InventoryStand& stand, InventoryColumn column, StandField f,
                     std::optional<double> value) {
        if (!value || !(*value > 0.0)) return;
        const auto c = static_cast<std::size_t>(column);
        stand.settings[c] = numberText(*value);
        stand.settingPlaces[c] = stands_.name + ", column " + kStandColumns[f].name;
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
        SQLite::Database copy(path_, SQLite::OPEN_READWRITE | SQLite::OPEN_URI, kInventoryBusyTimeoutMs);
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
        SQLite::Database db(path, SQLite::OPEN_READONLY, kInventoryBusyTimeoutMs);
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
        std::vector<ListedStand> listed;
        if (!readStandList(q, stands_, listed, error)) return false;
        std::unordered_set<std::string> seen;
        for (ListedStand& stand : listed) {
            seen.insert(stand.name);
            names_.push_back(std::move(stand.name));
            integerIds_.push_back(stand.integerId);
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
