// The table file: one CSV record per number of a document's tables, so that
// a stand reaches a spreadsheet or a data frame with every cell exact.
//
//   stand,table,kind,title,dbh_class,species,quantity,value
//
// Records are appended to a string, one stand at a time, so that many stands
// can be built apart (in parallel) and joined in their input order under one
// header.
#pragma once

#include <string>
#include <string_view>

#include "core/document/table_history.h"

namespace arbex {

// The header line, line end included.
void appendTableCsvHeader(std::string& out);

// The records of every table in the history, in history order. stand is the
// stand's name, written in every record.
void appendTableCsvRecords(std::string& out, std::string_view stand, const TableHistory& history);

// A whole table file: the header and the records of one stand.
std::string tableCsvText(std::string_view stand, const TableHistory& history);

}  // namespace arbex
