// The first reading of an inventory file: the header and, for each stand in
// the order of its first row, where its rows lie. Rows of a stand need not
// be adjacent; each run of adjacent rows is kept as one byte range, so the
// index of a file sorted by stand holds one range per stand and the rows
// themselves stay on disk until the stand is run.
#pragma once

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "batch/csv_record_reader.h"
#include "batch/inventory_columns.h"

namespace arbex::batch {

// Adjacent rows of one stand: from the first byte of the first row to the
// end of the last one's line.
struct InventoryRowRun {
    CsvPosition start;
    std::uint64_t end = 0;
};

struct InventoryStandRows {
    std::string name;
    std::vector<InventoryRowRun> runs;
};

struct InventoryIndex {
    InventoryHeader header;
    std::vector<InventoryStandRows> stands;
};

// Reads the whole file once. No value, with the reason in error, when the
// file is not CSV, lacks a required column, has a row that names no stand
// or holds a wrong number of fields, or names no stand at all: those refuse
// the whole inventory.
std::optional<InventoryIndex> indexInventory(std::streambuf& file, std::string& error);

// The rows after the header (from firstRow), each stand's rows as runs of
// adjacent rows; the stand's name is field standField. False, with the
// reason in error, as indexInventory refuses a file.
bool indexStandRows(std::streambuf& file, CsvPosition firstRow, std::size_t fieldCount, int standField,
                    std::vector<InventoryStandRows>& stands, std::string& error);

// A row that a spreadsheet leaves with every field empty says nothing.
bool isEmptyRow(const std::vector<std::string>& fields);

// "line 7: 3 fields where the header has 4", or empty when the row fits.
std::string fieldCountError(const std::vector<std::string>& fields, const InventoryHeader& header,
                            std::int64_t line);
std::string fieldCountError(const std::vector<std::string>& fields, std::size_t fieldCount,
                            std::int64_t line);

}  // namespace arbex::batch
