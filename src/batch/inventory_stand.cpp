#include "batch/inventory_stand.h"

#include <algorithm>
#include <ios>

#include "batch/batch_options.h"
#include "batch/inventory_values.h"

namespace arbex::batch {

namespace {

using C = InventoryColumn;

constexpr const char* kFileChanged = "the inventory file changed while it was read";

std::string at(std::int64_t line, C column) {
    return "line " + std::to_string(line) + ", column " + std::string(columnName(column)) + ": ";
}

// Checks one row and takes its entry and settings; false with the refusal
// set at its first bad value.
bool takeRow(const std::vector<std::string>& row, const InventoryHeader& header, std::int64_t line,
             InventoryStand& stand, StandSettings& settings) {
    std::array<std::string, kRequiredColumnCount> entry;
    for (int c = 1; c < kInventoryColumnCount; ++c) {
        const auto column = static_cast<C>(c);
        if (!header.has(column)) continue;
        const std::string& text = header.value(row, column);
        const bool required = c < kRequiredColumnCount;
        if (text.empty()) {
            if (!required) continue;
            stand.refusal = at(line, column) + "the row gives no value";
            return false;
        }
        const CheckedValue checked = checkInventoryValue(column, text);
        if (!checked.why.empty()) {
            stand.refusal = at(line, column) + checked.why;
            return false;
        }
        if (required) {
            entry[static_cast<std::size_t>(c)] = checked.value;
        } else if (!settings.take(column, checked.value, line)) {
            return false;
        }
    }
    const auto value = [&](C column) { return entry[static_cast<std::size_t>(column)]; };
    stand.entries.push_back({value(C::Tpa), speciesFromOption(value(C::Species)), value(C::Dbh), line});
    return true;
}

// Reads one run of adjacent rows; false with the refusal set when a row is
// bad or the bytes are no longer those the index was made from.
bool readRun(std::streambuf& file, const InventoryHeader& header, const InventoryRowRun& run,
             InventoryStand& stand, StandSettings& settings) {
    const auto offset = static_cast<std::streamoff>(run.start.offset);
    if (file.pubseekpos(offset, std::ios::in) != offset) {
        stand.refusal = kFileChanged;
        return false;
    }
    CsvRecordReader reader(file, header.fieldCount + 1, run.start);
    std::vector<std::string> row;
    while (reader.position().offset < run.end) {
        const auto status = reader.next(row);
        const std::int64_t line = reader.recordStart().line;
        if (status != CsvRecordReader::Status::Record || !fieldCountError(row, header, line).empty()) {
            stand.refusal = kFileChanged;
            return false;
        }
        if (isEmptyRow(row)) continue;
        if (header.value(row, C::Stand) != stand.name) {
            stand.refusal = kFileChanged;
            return false;
        }
        if (!takeRow(row, header, line, stand, settings)) return false;
    }
    return true;
}

}  // namespace

bool StandSettings::take(C column, const std::string& value, std::int64_t line) {
    const auto c = static_cast<std::size_t>(column);
    auto& setting = stand_.settings[c];
    if (!setting) {
        setting = value;
        stand_.settingLines[c] = line;
        return excludes(column, C::TopDiameter, C::TopHeight) &&
               excludes(column, C::SiteIndex, C::DominantHeight);
    }
    if (sameInventoryValue(*setting, value)) return true;
    stand_.refusal = at(line, column) + "\"" + value + "\" where line " +
                     std::to_string(stand_.settingLines[c]) + " gives \"" + *setting + "\" for the stand";
    return false;
}

// The dialog takes one of the two fields; a stand that gives both is
// refused as the command line is.
bool StandSettings::excludes(C column, C one, C other) {
    if (column != one && column != other) return true;
    const auto a = static_cast<std::size_t>(one);
    const auto b = static_cast<std::size_t>(other);
    if (!stand_.settings[a] || !stand_.settings[b]) return true;
    const auto& lines = stand_.settingLines;
    stand_.refusal = at(std::max(lines[a], lines[b]), column) + "give " + std::string(columnName(one)) +
                     " or " + std::string(columnName(other)) + " for a stand, not both";
    return false;
}

InventoryStand readInventoryStand(std::streambuf& file, const InventoryIndex& index, std::size_t stand) {
    InventoryStand result;
    const InventoryStandRows& rows = index.stands.at(stand);
    result.name = rows.name;
    StandSettings settings(result);
    for (const auto& run : rows.runs) {
        if (!readRun(file, index.header, run, result, settings)) {
            result.entries.clear();
            break;
        }
    }
    return result;
}

bool takeTreeList(const TreeListEntries& list, InventoryStand& stand) {
    for (const TallyEntry& e : list.entries) {
        stand.entries.push_back({e.treesText, e.species, std::to_string(e.dbhClass), 0});
    }
    stand.notes = list.notes;
    stand.counts = {list.deadRecords, list.tally.belowFirstClass, list.tally.aboveLastClass,
                    list.tally.unknownCodeTrees};
    stand.refusal = list.refusal;
    return list.refusal.empty();
}

}  // namespace arbex::batch
