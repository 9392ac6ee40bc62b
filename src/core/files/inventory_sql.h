// The SQL an inventory database is read with. Names come from the
// database's own schema, quoted; every value a person gives (a stand's name,
// a group) is a bound parameter, never a part of the text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace arbex {

// A table or view by its name in any case: its name as written and its type.
std::string findTableSql();
// The columns of a table, as PRAGMA table_info lists them.
std::string tableColumnsSql(const std::string& table);

// The row's id (NULL for a view) and the columns, NULL where one is missing
// (an empty name), of the rows whose `key` is the one parameter.
std::string rowsOfKeySql(const std::string& table, bool hasRowid, const std::vector<std::string>& columns,
                         const std::string& key);

// The row id and `id` of every row, or of those whose id is one of
// `ids` parameters and whose `groups` hold a word of `groupCount` parameters
// after them.
std::string standListSql(const std::string& table, bool hasRowid, const std::string& id, std::size_t ids,
                         const std::string& groups, std::size_t groupCount);

// The indexes of a table, and the columns of an index.
std::string tableIndexesSql(const std::string& table);
std::string indexColumnsSql(const std::string& index);

// A database of the run's own that nothing needs after a crash: no journal, no waiting for the disk.
std::string scratchDatabaseSql();

// Opens another database, as schema "source", by a bound file name (a URI).
std::string attachSourceSql();
std::string detachSourceSql();
// A file: URI that opens path read-only.
std::string readOnlyUri(const std::string& path);

// Copies the columns of source.table (and its rowid, where it has one) into a
// table `copy` of the main database with columns c1, c2, ... of the same
// type affinities as the declared types, and an index on the column at
// keyColumn, so that the copy's rows compare as the table's do.
std::string copyTableSql(const std::string& table, bool hasRowid, const std::vector<std::string>& columns,
                         const std::vector<std::string>& types, const std::string& copy,
                         std::size_t keyColumn);
// The copy's column names, c1 to cN.
std::vector<std::string> copyColumns(std::size_t count);

}  // namespace arbex
