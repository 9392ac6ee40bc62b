/*
 * Finds a table and its columns in an open inventory database and turns cells and stand records
 * into checked values. findTable comes first, since its TableColumns supplies the names that the
 * row and stand list statements are built from. Faults in the data come back as a message in
 * `error`; what SQLite throws passes through to the caller, who can word it with databaseFault.
 */
#include "core/files/inventory_tables.h"

#include <sqlite3.h>

#include <cmath>
#include <unordered_set>

#include "core/files/inventory_sql.h"
#include "core/text/ascii_case.h"
#include "core/text/lenient_number.h"

namespace arbex {

namespace {

bool isLocked(const SQLite::Exception& e) {
    return e.getErrorCode() == SQLITE_BUSY || e.getErrorCode() == SQLITE_LOCKED;
}

}  // namespace

std::string databaseFault(const std::exception& e) {
    // The pointer form of dynamic_cast gives null for other exceptions, which then fall through to
    // the general message.
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e);
        sqlite != nullptr && isLocked(*sqlite))
        return "the database is locked by another program; run again when it is done";
    return std::string("the database cannot be read: ") + e.what();
}

std::optional<TableColumns> findTable(SQLite::Database& db, const char* name,
                                      std::span<const ColumnSpec> specs, std::string& error) {
    const std::size_t n = specs.size();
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
    // Both lists run parallel to specs, so a position in specs, such as a StandField value, also
    // indexes them.
    t.columns.assign(n, {});
    t.types.assign(n, {});
    SQLite::Statement info(db, tableColumnsSql(t.table));
    while (info.executeStep()) {
        const std::string column = info.getColumn(1).getString();
        for (std::size_t c = 0; c < n; ++c) {
            if (asciiLowerCase(column) != asciiLowerCase(specs[c].name)) continue;
            t.columns[c] = column;
            t.types[c] = info.getColumn(2).getString();
        }
    }
    for (std::size_t c = 0; c < n; ++c) {
        // An optional column that is missing keeps its empty name, which rowsOfKeySql selects as
        // NULL.
        if (t.columns[c].empty() && !specs[c].optional) {
            error = "the table " + std::string(name) + " has no column " + specs[c].name;
            return std::nullopt;
        }
    }
    return t;
}

Cell cellOf(const SQLite::Column& column) {
    Cell cell;
    if (column.isNull()) return cell;
    if (column.isInteger() || column.isFloat()) {
        cell.null = false;
        cell.number = column.getDouble();
        return cell;
    }
    cell.text = column.getString();
    // Text of blanks and tabs alone counts as no value: null stays true, though the text is kept.
    if (cell.text.find_first_not_of(" \t") == std::string::npos) return cell;
    cell.null = false;
    // A blob is never read as a number, so it ends up as a cell that is not null and has no
    // number.
    if (column.isText()) cell.number = readWholeNumber(cell.text);
    if (cell.number && !std::isfinite(*cell.number)) cell.number.reset();
    return cell;
}

std::string rowText(const SQLite::Column& rowid, std::int64_t ordinal) {
    return "row " + std::to_string(rowid.isNull() ? ordinal : rowid.getInt64());
}

bool readStandList(SQLite::Statement& q, const TableColumns& stands, std::vector<ListedStand>& list,
                   std::string& error) {
    std::unordered_set<std::string> seen;
    std::int64_t ordinal = 0;
    while (q.executeStep()) {
        // The ordinal grows on every row, repeated stands included, so a view's row numbers match
        // the rows read.
        const std::string row = rowText(q.getColumn(0), ++ordinal);
        const SQLite::Column name = q.getColumn(1);
        if (name.isNull() || name.getString().empty()) {
            error = stands.name + ", " + row + ", column STAND_ID: the row names no stand";
            return false;
        }
        // Names are compared as text, so the integer 12 and the text "12" are one stand, and the
        // first record settles whether integerId is set.
        if (!seen.insert(name.getString()).second) continue;
        list.push_back({name.getString(), name.isInteger() ? std::optional(name.getInt64()) : std::nullopt});
    }
    return true;
}

}  // namespace arbex
