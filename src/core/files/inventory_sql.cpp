/*
 * Builds the text of the SQL statements and does not run them. Schema names pass through quoted(),
 * while stand ids, group words and the file name to attach become "?" marks that the caller binds
 * in the order the text lists them. One set of statements finds a table and reads its columns and
 * rows. The other attaches a source database and copies a table of it under plain column names, so
 * attachSourceSql must have run before the text of copyTableSql does.
 */
#include "core/files/inventory_sql.h"

namespace arbex {

namespace {

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// The type affinity a declared type gives a column, by SQLite's rules, as
// a type of the copy: the schema's own text is never pasted.
std::string affinity(const std::string& declared) {
    std::string upper = declared;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // The order of the tests below decides: FLOATING POINT holds "INT" within POINT and so becomes
    // INTEGER, although it also holds "FLOA".
    const auto has = [&upper](const char* part) { return upper.find(part) != std::string::npos; };
    if (has("INT")) return " INTEGER";
    if (has("CHAR") || has("CLOB") || has("TEXT")) return " TEXT";
    if (upper.empty() || has("BLOB")) return "";
    if (has("REAL") || has("FLOA") || has("DOUB")) return " REAL";
    return " NUMERIC";
}

// The NULL keeps the first result column in place for a view, so the columns after it have the
// same numbers either way.
std::string rowid(bool hasRowid) { return hasRowid ? "rowid" : "NULL"; }

// "?, ?, ?"
std::string marks(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
    return text;
}

}  // namespace

std::string findTableSql() {
    return "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE";
}

std::string tableColumnsSql(const std::string& table) { return "PRAGMA table_info(" + quoted(table) + ")"; }

std::string rowsOfKeySql(const std::string& table, bool hasRowid, const std::vector<std::string>& columns,
                         const std::string& key) {
    std::string list = rowid(hasRowid);
    // A missing column still takes its place as NULL, so columns[i] is always result column i + 1.
    for (const auto& column : columns) list += ", " + (column.empty() ? std::string("NULL") : quoted(column));
    return "SELECT " + list + " FROM " + quoted(table) + " WHERE " + quoted(key) + " = ?";
}

std::string standListSql(const std::string& table, bool hasRowid, const std::string& id, std::size_t ids,
                         const std::string& groups, std::size_t groupCount) {
    std::vector<std::string> conditions;
    if (ids > 0) conditions.push_back(quoted(id) + " IN (" + marks(ids) + ")");
    if (groupCount > 0) {
        // A group is a word of GROUPS, which separates its words by blanks.
        const std::string words = "' ' || " + quoted(groups) + " || ' '";
        std::string any;
        for (std::size_t i = 0; i < groupCount; ++i)
            any += (i == 0 ? "" : " OR ") + ("instr(" + words + ", ' ' || ? || ' ') > 0");
        // AND binds tighter than OR, so without the parentheses a second group would let in rows
        // whose id is not among the ids.
        conditions.push_back("(" + any + ")");
    }
    std::string sql = "SELECT " + rowid(hasRowid) + ", " + quoted(id) + " FROM " + quoted(table);
    for (std::size_t c = 0; c < conditions.size(); ++c) sql += (c == 0 ? " WHERE " : " AND ") + conditions[c];
    return sql;
}

std::string tableIndexesSql(const std::string& table) { return "PRAGMA index_list(" + quoted(table) + ")"; }

std::string indexColumnsSql(const std::string& index) { return "PRAGMA index_info(" + quoted(index) + ")"; }

// With the journal off, SQLite cannot roll back, so a failed write may leave the scratch database
// unusable.
std::string scratchDatabaseSql() { return "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF"; }

// SQLite reads the bound name as a URI only where URI file names are enabled for the connection;
// otherwise "file:" is taken as part of a plain name.
std::string attachSourceSql() { return "ATTACH DATABASE ? AS source"; }

std::string detachSourceSql() { return "DETACH DATABASE source"; }

std::string readOnlyUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        // The unsigned value keeps bytes above 127 from turning negative in the shift and the
        // index below. A blank becomes %20, and a "?" in the path becomes %3F instead of starting
        // the query part.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '.' || byte == '-' ||
                           byte == '_';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri + "?mode=ro";
}

std::vector<std::string> copyColumns(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t c = 1; c <= count; ++c) names.push_back("c" + std::to_string(c));
    return names;
}

// Gives three statements in one text, so it has to be run by a call that executes them all. The
// names in `columns` are quoted as they are, with no NULL for an empty one, so each must exist in
// the source.
std::string copyTableSql(const std::string& table, bool hasRowid, const std::vector<std::string>& columns,
                         const std::vector<std::string>& types, const std::string& copy,
                         std::size_t keyColumn) {
    const std::vector<std::string> names = copyColumns(columns.size());
    std::string create, into, from;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        into += (c == 0 ? "" : ", ") + names[c];
        create += (c == 0 ? "" : ", ") + names[c] + affinity(c < types.size() ? types[c] : std::string());
        from += (c == 0 ? "" : ", ") + quoted(columns[c]);
    }
    // Carrying the rowid over lets a message about a copied row name the same row number as the
    // source table.
    into = hasRowid ? "rowid, " + into : into;
    from = hasRowid ? "rowid, " + from : from;
    return "CREATE TABLE " + quoted(copy) + " (" + create + "); INSERT INTO " + quoted(copy) + " (" + into +
           ") SELECT " + from + " FROM source." + quoted(table) + "; CREATE INDEX " + quoted(copy + "_key") +
           " ON " + quoted(copy) + " (" + names.at(keyColumn) + ");";
}

}  // namespace arbex
