// The table file: one CSV record per number of a document's tables, so that
// a stand reaches a spreadsheet or a data frame with every cell exact.
//
//   stand,table,kind,title,dbh_class,species,quantity,value
//
// Records are appended to a string, one stand at a time, so that many stands
// can be built apart (in parallel) and joined in their input order under one
// header.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/document/table_history.h"
#include "core/files/output_column.h"

namespace arbex {

// The word a label field holds for a table's total row or column.
inline constexpr std::string_view kAllLabel = "all";

// The columns in file order. A database keeps a dbh_class of "all" as NULL,
// so that the column holds numbers only.
inline constexpr std::array<OutputColumn, 8> kTableCsvColumns{{
    {"stand", ColumnType::Text, "", "the stand's name"},
    {"table", ColumnType::Integer, "", "the table's number in the history, from 1"},
    {"kind", ColumnType::Text, "",
     "stand, stock, trees_removed, biomass_total, biomass_foliage, biomass_tops_branches or biomass_stem"},
    {"title", ColumnType::Text, "", "the first line of the table's title"},
    {"dbh_class", ColumnType::Integer, "in.",
     "the row's DBH class; all on the total row (NULL in a database)"},
    {"species", ColumnType::Text, "", "the column's species as the tables name it; all for the total column"},
    {"quantity", ColumnType::Text, "", "trees_per_acre, cubic_feet_per_acre or tons_per_acre"},
    {"value", ColumnType::Real, "the quantity's", "the cell's number"},
}};

// The header line, line end included.
void appendTableCsvHeader(std::string& out);

// The records of every table in the history, in history order. stand is the
// stand's name, written in every record.
void appendTableCsvRecords(std::string& out, std::string_view stand, const TableHistory& history);

// A whole table file: the header and the records of one stand.
std::string tableCsvText(std::string_view stand, const TableHistory& history);

}  // namespace arbex
