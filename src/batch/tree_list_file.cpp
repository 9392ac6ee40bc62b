#include "batch/tree_list_file.h"

#include <array>
#include <cmath>
#include <ios>

#include "batch/inventory_values.h"
#include "core/model/tree_list_stand.h"
#include "core/text/lenient_number.h"

namespace arbex::batch {

namespace {

using T = TreeListColumn;

constexpr const char* kFileChanged = "the inventory file changed while it was read";

std::string at(std::int64_t line, std::string_view column) {
    return "line " + std::to_string(line) + ", column " + std::string(column) + ": ";
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The plot design columns in the order of GivenPlotDesign's values.
constexpr std::array<T, 4> kDesignColumns{T::Baf, T::PlotSize, T::BreakDbh, T::Plots};

T columnOf(DesignValue value) {
    switch (value) {
    case DesignValue::BasalAreaFactor: return T::Baf;
    case DesignValue::SmallPlotSize: return T::PlotSize;
    case DesignValue::BreakDbh: return T::BreakDbh;
    default: return T::Plots;
    }
}

// One stand's rows as they are read: its records, its design and settings.
class StandRows {
public:
    StandRows(const TreeListHeader& header, InventoryStand& stand)
        : header_(header),
          stand_(stand),
          settings_(stand),
          trees_(header.has(T::Tpa) ? TreeListStand::Trees::PerAcre : TreeListStand::Trees::Counted) {}

    // False with the stand's refusal set at the row's first bad value.
    bool take(const std::vector<std::string>& row, std::int64_t line) {
        line_ = line;
        if (!takeDesign(row) || !takeSettings(row)) return false;
        for (const T column : {T::Plot, T::Species, T::Dbh}) {
            if (header_.value(row, column).empty()) return refuse(column, "the row gives no value");
        }
        trees_.addPlot(header_.value(row, T::Plot));
        std::optional<double> history;
        if (header_.has(T::History) && !header_.value(row, T::History).empty()) {
            const std::string& text = header_.value(row, T::History);
            history = readWholeNumber(text);
            if (!history || !treeHistoryOf(history))
                return refuse(T::History, "a tree history is a code from 0 to 9, not " + quoted(text));
        }
        if (treeHistoryOf(history) == TreeHistory::Dead) {
            trees_.addDead();
            return true;
        }
        double dbh = 0.0, trees = 0.0;
        if (!readAmount(row, T::Dbh, "a diameter is 0 or more, not ", dbh)) return false;
        const T treesColumn = header_.has(T::Tpa) ? T::Tpa : T::Count;
        const char* why =
            treesColumn == T::Tpa ? "trees per acre are 0 or more, not " : "a tree count is 0 or more, not ";
        if (!readAmount(row, treesColumn, why, trees)) return false;
        trees_.addLive(header_.value(row, T::Species), dbh, trees, "line " + std::to_string(line_));
        return true;
    }

    bool enter() {
        if (const auto fault = checkPlotDesign(design_)) {
            const T column = columnOf(fault->value);
            stand_.refusal = at(designLines_[index(column)], columnName(column)) + fault->why;
            return false;
        }
        return takeTreeList(trees_.enter(design_, ""), stand_);
    }

private:
    static std::size_t index(T column) {
        for (std::size_t d = 0; d < kDesignColumns.size(); ++d) {
            if (kDesignColumns[d] == column) return d;
        }
        return 0;
    }

    bool refuse(T column, const std::string& why) {
        stand_.refusal = at(line_, columnName(column)) + why;
        return false;
    }

    bool readAmount(const std::vector<std::string>& row, T column, const char* why, double& value) {
        const std::string& text = header_.value(row, column);
        if (text.empty()) return refuse(column, "the row gives no value");
        const auto number = readWholeNumber(text);
        if (!number) return refuse(column, quoted(text) + " is not a number");
        if (!(*number >= 0.0) || !std::isfinite(*number)) return refuse(column, why + quoted(text));
        value = *number;
        return true;
    }

    // A design value given on several rows of a stand must be the same on each.
    bool takeDesign(const std::vector<std::string>& row) {
        std::optional<double>* values[] = {&design_.basalAreaFactor, &design_.smallPlotSize,
                                           &design_.breakDbh, &design_.plots};
        for (std::size_t d = 0; d < kDesignColumns.size(); ++d) {
            const T column = kDesignColumns[d];
            if (!header_.has(column) || header_.value(row, column).empty()) continue;
            const std::string& text = header_.value(row, column);
            const auto number = readWholeNumber(text);
            if (!number) return refuse(column, quoted(text) + " is not a number");
            if (!*values[d]) {
                *values[d] = *number;
                designTexts_[d] = text;
                designLines_[d] = line_;
            } else if (**values[d] != *number) {
                return refuse(column, quoted(text) + " where line " + std::to_string(designLines_[d]) +
                                          " gives " + quoted(designTexts_[d]) + " for the stand");
            }
        }
        return true;
    }

    bool takeSettings(const std::vector<std::string>& row) {
        for (int c = kRequiredColumnCount; c < kInventoryColumnCount; ++c) {
            const int field = header_.setting[static_cast<std::size_t>(c)];
            if (field < 0) continue;
            const std::string& text = row[static_cast<std::size_t>(field)];
            if (text.empty()) continue;
            const auto column = static_cast<InventoryColumn>(c);
            const CheckedValue checked = checkInventoryValue(column, text);
            if (!checked.why.empty()) {
                stand_.refusal = at(line_, columnName(column)) + checked.why;
                return false;
            }
            if (!settings_.take(column, checked.value, line_)) return false;
        }
        return true;
    }

    const TreeListHeader& header_;
    InventoryStand& stand_;
    StandSettings settings_;
    TreeListStand trees_;
    GivenPlotDesign design_;
    std::array<std::string, 4> designTexts_;
    std::array<std::int64_t, 4> designLines_{};
    std::int64_t line_ = 0;
};

bool readRun(std::streambuf& file, const TreeListHeader& header, const InventoryRowRun& run,
             InventoryStand& stand, StandRows& rows) {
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
        if (status != CsvRecordReader::Status::Record ||
            !fieldCountError(row, header.fieldCount, line).empty()) {
            stand.refusal = kFileChanged;
            return false;
        }
        if (isEmptyRow(row)) continue;
        if (header.value(row, T::Stand) != stand.name) {
            stand.refusal = kFileChanged;
            return false;
        }
        if (!rows.take(row, line)) return false;
    }
    return true;
}

}  // namespace

std::optional<TreeListIndex> indexTreeList(std::streambuf& file, std::string& error) {
    CsvRecordReader reader(file, kMaxTreeListFields);
    std::vector<std::string> names;
    const auto status = reader.next(names);
    if (status != CsvRecordReader::Status::Record) {
        error = status == CsvRecordReader::Status::NotCsv ? reader.error() : "the file is empty";
        return std::nullopt;
    }
    const auto header = readTreeListHeader(names, reader.recordStart().line, error);
    if (!header) return std::nullopt;
    TreeListIndex index{*header, {}};
    const int standField = header->field[static_cast<std::size_t>(T::Stand)];
    if (!indexStandRows(file, reader.position(), header->fieldCount, standField, index.stands, error))
        return std::nullopt;
    return index;
}

InventoryStand readTreeListStand(std::streambuf& file, const TreeListIndex& index, std::size_t stand) {
    InventoryStand result;
    result.name = index.stands.at(stand).name;
    StandRows rows(index.header, result);
    bool read = true;
    for (const auto& run : index.stands[stand].runs) {
        read = readRun(file, index.header, run, result, rows);
        if (!read) break;
    }
    if (!read || !rows.enter()) {
        result.entries.clear();
        result.notes.clear();
    }
    return result;
}

}  // namespace arbex::batch
