#include "core/files/csv_table_file.h"

#include <array>

#include "core/files/csv_fields.h"
#include "core/files/csv_table_reading.h"
#include "core/forestry/species_table.h"

namespace arbex {

namespace {

using namespace csv_reading;

constexpr std::string_view kTreesPerAcre = "trees_per_acre";
constexpr std::string_view kCubicFeetPerAcre = "cubic_feet_per_acre";
constexpr std::string_view kTonsPerAcre = "tons_per_acre";

// The name of a kind in the file; empty for a slot that holds no table.
std::string_view kindName(int32_t kind) {
    switch (kind) {
    case kStandTable: return "stand";
    case kStockTable: return "stock";
    case kTreesRemovedTable: return "trees_removed";
    case kTotalBiomassTable: return "biomass_total";
    case kFoliageBiomassTable: return "biomass_foliage";
    case kBranchBiomassTable: return "biomass_tops_branches";
    case kStemBiomassTable: return "biomass_stem";
    default: return {};
    }
}

std::string_view gridQuantity(int32_t kind) {
    if (kind == kStandTable) return kTreesPerAcre;
    if (kind == kStockTable) return kCubicFeetPerAcre;
    return kTonsPerAcre;
}

std::string fieldOf(std::string_view text) {
    std::string field;
    appendCsvField(field, text);
    return field;
}

// A label cell as the records name it: "all" for the total label, the
// species for a species code, the number for a DBH class.
std::string labelField(float v) {
    if (v == kTotalLabelCell) return std::string(kAllLabel);
    if (v == kBlankCell) return {};
    if (isSpeciesNameCell(v)) return fieldOf(speciesName(static_cast<int>(static_cast<double>(v) + 1000.0)));
    return shortestFloatText(v);
}

// The species of each grid column: the last line of its heading, "all" for
// the total column that closes every row.
std::array<std::string, kMaxColumns> columnSpeciesFields(const OutputTable& table, int columns) {
    std::array<std::string, kMaxColumns> fields;
    for (int c = 1; c < columns - 1; ++c) {
        const std::string_view heading = table.headings[static_cast<std::size_t>(c)];
        const auto lineBreak = heading.find_last_of("\r\n");
        fields[static_cast<std::size_t>(c)] =
            fieldOf(lineBreak == std::string_view::npos ? heading : heading.substr(lineBreak + 1));
    }
    if (columns > 1) fields[static_cast<std::size_t>(columns - 1)] = kAllLabel;
    return fields;
}

// Writes the records of one table; the first four fields are the same in
// each, and the class and species come as finished fields.
class RecordWriter {
public:
    RecordWriter(std::string& out, std::string_view stand, int number, std::string_view kind,
                 const OutputTable& table)
        : out_(out) {
        appendCsvField(prefix_, stand);
        prefix_ += ',' + std::to_string(number) + ',';
        prefix_ += kind;
        prefix_ += ',';
        appendCsvField(prefix_, firstTitleLine(table));
        prefix_ += ',';
    }

    // An empty cell, or one holding a code, gives no record.
    void add(std::string_view classField, std::string_view speciesField, std::string_view quantity,
             float value) {
        if (!holdsNumber(value)) return;
        out_ += prefix_;
        out_ += classField;
        out_ += ',';
        out_ += speciesField;
        out_ += ',';
        out_ += quantity;
        out_ += ',';
        appendShortestFloat(out_, value);
        out_ += kCsvLineEnd;
    }

private:
    std::string& out_;
    std::string prefix_;
};

// Stand, stock and biomass tables: DBH class rows then the total row, species
// columns then the total column.
void appendGridRecords(RecordWriter& records, const OutputTable& table) {
    const std::string_view quantity = gridQuantity(table.kind);
    const int columns = columnCount(table);
    const auto species = columnSpeciesFields(table, columns);
    for (int r = 0; r < rowCount(table); ++r) {
        const std::string dbhClass = labelField(table.cells[r][0]);
        for (int c = 1; c < columns; ++c) {
            records.add(dbhClass, species[static_cast<std::size_t>(c)], quantity, table.cells[r][c]);
        }
    }
}

// Columns of a Trees Removed row: species, DBH class, trees, volume. The
// totals row has the total label in its class column.
void appendTreesRemovedRecords(RecordWriter& records, const OutputTable& table) {
    const int columns = columnCount(table);
    if (columns < 3) return;
    for (int r = 0; r < rowCount(table); ++r) {
        const float* row = table.cells[r];
        const bool totals = row[1] == kTotalLabelCell;
        const std::string species = totals ? std::string(kAllLabel) : labelField(row[0]);
        const std::string dbhClass = labelField(row[1]);
        records.add(dbhClass, species, kTreesPerAcre, row[2]);
        if (columns > 3) records.add(dbhClass, species, kCubicFeetPerAcre, row[3]);
    }
}

// About the size of the history's records, so that the text of a full
// history (some 4 MB) is not copied again and again as it grows.
std::size_t recordBytesEstimate(std::string_view stand, const TableHistory& history) {
    // The table number and the fields after the title (class, species,
    // quantity, value) with their separators take at most 65 characters.
    constexpr std::size_t kOtherFieldsAtMost = 65;
    std::size_t bytes = 0;
    for (int t = 0; t < tableCount(history); ++t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        const auto cells = static_cast<std::size_t>(rowCount(table) * columnCount(table));
        bytes += cells * (stand.size() + firstTitleLine(table).size() + kOtherFieldsAtMost);
    }
    return bytes;
}

}  // namespace

void appendTableCsvHeader(std::string& out) { appendCsvHeader(out, kTableCsvColumns); }

void appendTableCsvRecords(std::string& out, std::string_view stand, const TableHistory& history) {
    out.reserve(out.size() + recordBytesEstimate(stand, history));
    for (int t = 0; t < tableCount(history); ++t) {
        const OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        const std::string_view kind = kindName(table.kind);
        if (kind.empty()) continue;
        RecordWriter records(out, stand, t + 1, kind, table);
        if (table.kind == kTreesRemovedTable) {
            appendTreesRemovedRecords(records, table);
        } else {
            appendGridRecords(records, table);
        }
    }
}

std::string tableCsvText(std::string_view stand, const TableHistory& history) {
    std::string text;
    appendTableCsvHeader(text);
    appendTableCsvRecords(text, stand, history);
    return text;
}

}  // namespace arbex
