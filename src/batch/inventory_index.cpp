/*
 * Turns an inventory CSV into byte ranges per stand without keeping the rows. The header is read
 * first, and the position where that reader stops is where a second reader starts on the rows,
 * checking each row's width and stand name before adding it to a run of its stand. The first bad
 * row ends the reading with its line number in the error. The name lookup and the list of stands
 * grow together, so a stand's number is its place in the order of first rows.
 */
#include "batch/inventory_index.h"

#include <unordered_map>

namespace arbex::batch {

namespace {

std::string lineText(std::int64_t line) { return "line " + std::to_string(line); }

std::optional<InventoryHeader> readHeader(CsvRecordReader& reader, std::string& error) {
    std::vector<std::string> names;
    const auto status = reader.next(names);
    if (status == CsvRecordReader::Status::NotCsv) {
        error = reader.error();
        return std::nullopt;
    }
    if (status == CsvRecordReader::Status::End) {
        error = lineText(reader.position().line) +
                ": the file is empty; it needs a header line with the columns " +
                "stand, species, dbh and tpa";
        return std::nullopt;
    }
    return readInventoryHeader(names, reader.recordStart().line, error);
}

}  // namespace

bool isEmptyRow(const std::vector<std::string>& fields) {
    for (const auto& field : fields) {
        if (!field.empty()) return false;
    }
    return true;
}

std::string fieldCountError(const std::vector<std::string>& fields, const InventoryHeader& header,
                            std::int64_t line) {
    return fieldCountError(fields, header.fieldCount, line);
}

std::string fieldCountError(const std::vector<std::string>& fields, std::size_t fieldCount,
                            std::int64_t line) {
    if (fields.size() == fieldCount) return {};
    return lineText(line) + ": " + std::to_string(fields.size()) +
           (fields.size() == 1 ? " field" : " fields") + " where the header has " +
           std::to_string(fieldCount);
}

std::optional<InventoryIndex> indexInventory(std::streambuf& file, std::string& error) {
    CsvRecordReader reader(file, kMaxInventoryFields);
    const auto header = readHeader(reader, error);
    if (!header) return std::nullopt;
    InventoryIndex index{*header, {}};
    const int standField = header->field[static_cast<std::size_t>(InventoryColumn::Stand)];
    if (!indexStandRows(file, reader.position(), header->fieldCount, standField, index.stands, error))
        return std::nullopt;
    return index;
}

bool indexStandRows(std::streambuf& file, CsvPosition firstRow, std::size_t fieldCount, int standField,
                    std::vector<InventoryStandRows>& stands, std::string& error) {
    // A row with one field too many is reported as such, not as a fault of the CSV.
    CsvRecordReader rows(file, fieldCount + 1, firstRow);

    std::unordered_map<std::string, std::size_t> standOfName;
    // The starting 0 is not mistaken for a stand: the first row that gets this far adds one, and
    // the test below asks for !added first.
    std::size_t previousStand = 0;
    std::vector<std::string> fields;
    CsvRecordReader::Status status;
    while ((status = rows.next(fields)) == CsvRecordReader::Status::Record) {
        // Blank rows are passed over before the width check, so one of the wrong width is no
        // error, and previousStand stays as it was.
        if (isEmptyRow(fields)) continue;
        const CsvPosition start = rows.recordStart();
        error = fieldCountError(fields, fieldCount, start.line);
        if (!error.empty()) return false;
        // The width check has passed, so a standField that is a column of the header lies within
        // fields.
        const std::string& name = fields[static_cast<std::size_t>(standField)];
        if (name.empty()) {
            error = lineText(start.line) + ", column stand: the row names no stand";
            return false;
        }
        // stands.size() is taken before the push_back, so it is the number the new stand is about
        // to get; a known name keeps its old one. Rows A, A, B, A give A two runs (rows 1 to 2,
        // and row 4) and B one.
        const auto [found, added] = standOfName.try_emplace(name, stands.size());
        if (added) stands.push_back({name, {}});
        const std::size_t stand = found->second;
        auto& runs = stands[stand].runs;
        // A row after a row of the same stand extends its run (over any
        // blank lines between them, which the second reading skips again).
        if (!added && stand == previousStand) {
            runs.back().end = rows.position().offset;
        } else {
            runs.push_back({start, rows.position().offset});
        }
        previousStand = stand;
    }
    if (status == CsvRecordReader::Status::NotCsv) {
        error = rows.error();
        return false;
    }
    // Blank rows add no stand, so a header followed only by them is refused here too.
    if (stands.empty()) {
        error = lineText(rows.position().line) + ": the file names no stand; it holds a header line only";
        return false;
    }
    return true;
}

}  // namespace arbex::batch
