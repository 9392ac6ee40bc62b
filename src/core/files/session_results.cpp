#include "core/files/session_results.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/files/csv_table_reading.h"
#include "core/forestry/species_table.h"
#include "core/text/lenient_number.h"

namespace arbex {

namespace {

using csv_reading::firstTitleLine;
using csv_reading::holdsNumber;
using csv_reading::tableCount;

// The texts the table builders write around the numbers read here.
constexpr std::string_view kProjectedStart = "Projected stand table after ";
constexpr std::string_view kProjectedEnd = " years";
constexpr std::string_view kAfterThinningStart = "Stand table (after thinning)";
constexpr std::string_view kBasalAreaStart = "BA =";
constexpr std::string_view kResidualStart = "Basal area reduced to ";
constexpr std::string_view kResidualEnd = " square feet per acre:";
constexpr std::string_view kBasalAreaGrowthLine =
    "Predicted stand basal area growth (square feet per acre): ";
constexpr std::string_view kVolumeLine = "Predicted stand volume (cubic feet per acre): ";
constexpr std::string_view kVolumeGrowthLine = "Predicted stand volume growth (cubic feet per acre): ";

// Trees Removed columns: species, DBH class, trees per acre, cubic feet per acre.
constexpr int kRemovalLabelColumn = 1;
constexpr int kRemovedTreesColumn = 2;
constexpr int kRemovedVolumeColumn = 3;

// The tables of one step: from first up to (not including) end.
struct StepTables {
    StepKind kind = StepKind::Initialize;
    int projectionYears = 0;
    int first = 0;
    int end = 0;
};

const OutputTable& tableAt(const TableHistory& history, int t) {
    return history.tables[static_cast<std::size_t>(t)];
}

std::string_view upToLineEnd(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// A printed number with nothing else around it but blanks.
std::optional<double> printedNumber(std::string_view text) {
    const std::optional<double> value = readWholeNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The N of "Projected stand table after N years"; none for any other title.
std::optional<int> projectionYears(const OutputTable& table) {
    std::string_view line = firstTitleLine(table);
    if (!line.starts_with(kProjectedStart) || !line.ends_with(kProjectedEnd)) return std::nullopt;
    line.remove_prefix(kProjectedStart.size());
    line.remove_suffix(kProjectedEnd.size());
    const std::string_view digits = line.starts_with('-') ? line.substr(1) : line;
    if (!isAllDigits(digits)) return std::nullopt;
    return readLeadingInteger(line);
}

// A Trees Removed table starts a thinning, a projected stand table a
// projection, and any other stand table an Initialize, unless it is the
// stand table right after a Trees Removed table.
std::optional<StepTables> stepStartingAt(const TableHistory& history, int t) {
    const OutputTable& table = tableAt(history, t);
    if (table.kind == kTreesRemovedTable) return StepTables{StepKind::Thin, 0, t, t};
    if (table.kind != kStandTable) return std::nullopt;
    if (const auto years = projectionYears(table)) return StepTables{StepKind::Project, *years, t, t};
    if (t > 0 && tableAt(history, t - 1).kind == kTreesRemovedTable) return std::nullopt;
    return StepTables{StepKind::Initialize, 0, t, t};
}

std::vector<StepTables> stepsOf(const TableHistory& history) {
    std::vector<StepTables> steps;
    const int count = tableCount(history);
    for (int t = 0; t < count; ++t) {
        if (auto step = stepStartingAt(history, t)) {
            if (!steps.empty()) steps.back().end = t;
            steps.push_back(*step);
        }
    }
    if (!steps.empty()) steps.back().end = count;
    return steps;
}

// The rows and columns in use, when the counts lie inside the grid and leave
// room for at least `rows` rows and `columns` columns.
bool hasShape(const OutputTable& table, int rows, int columns) {
    return table.lastRow >= rows - 1 && table.lastRow < kMaxRows && table.lastColumn >= columns - 1 &&
           table.lastColumn < kMaxColumns;
}

std::optional<float> numberAt(const OutputTable& table, int row, int column) {
    const float v = table.cells[row][column];
    if (!holdsNumber(v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The species a column heading names on its last line; none when it names none.
std::optional<int> speciesOfHeading(std::string_view heading) {
    const auto lastBreak = heading.rfind('\n');
    const std::string_view name =
        lastBreak == std::string_view::npos ? heading : heading.substr(lastBreak + 1);
    for (int s = 1; s <= kSpeciesCount; ++s) {
        if (SpeciesTable::names[static_cast<std::size_t>(s)] == name) return s;
    }
    return std::nullopt;
}

bool isDbhClass(float v) { return v >= 0.0f && v <= static_cast<float>(kMaxDbhClass) && std::floor(v) == v; }

// A stand or stock table's grid: a row per DBH class, then the Total row; a
// column per species, then the TOTAL column. None when any heading, label or
// cell is not what the table builder writes.
std::optional<SpeciesClassTable> readSpeciesClassTable(const OutputTable& t) {
    if (!hasShape(t, 2, 3)) return std::nullopt;
    const int totalRow = t.lastRow;
    const int totalColumn = t.lastColumn;
    if (t.cells[totalRow][0] != kTotalLabelCell) return std::nullopt;
    SpeciesClassTable grid;
    for (int c = 1; c < totalColumn; ++c) {
        const std::optional<int> species = speciesOfHeading(t.headings[static_cast<std::size_t>(c)]);
        if (!species) return std::nullopt;
        grid.species.push_back(*species);
    }
    for (int r = 0; r < totalRow; ++r) {
        const std::optional<float> label = numberAt(t, r, 0);
        if (!label || !isDbhClass(*label)) return std::nullopt;
        std::vector<float> row;
        for (int c = 1; c < totalColumn; ++c) {
            const std::optional<float> v = numberAt(t, r, c);
            if (!v) return std::nullopt;
            row.push_back(*v);
        }
        const std::optional<float> classTotal = numberAt(t, r, totalColumn);
        if (!classTotal) return std::nullopt;
        grid.dbhClasses.push_back(static_cast<int>(*label));
        grid.cells.push_back(std::move(row));
        grid.classTotals.push_back(*classTotal);
    }
    for (int c = 1; c < totalColumn; ++c) {
        const std::optional<float> v = numberAt(t, totalRow, c);
        if (!v) return std::nullopt;
        grid.speciesTotals.push_back(*v);
    }
    const std::optional<float> total = numberAt(t, totalRow, totalColumn);
    if (!total) return std::nullopt;
    grid.total = *total;
    return grid;
}

// The number after "BA =" in a stand table's title, up to its comma.
std::optional<double> titleBasalArea(const OutputTable& table) {
    const std::string_view title = table.title;
    const auto start = title.find(kBasalAreaStart);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view rest = title.substr(start + kBasalAreaStart.size());
    return printedNumber(rest.substr(0, rest.find_first_of(",\r\n")));
}

// "Basal area reduced to 69.54 square feet per acre:"
std::optional<double> titleResidualBasalArea(const OutputTable& table) {
    const std::string_view line = upToLineEnd(table.title);
    if (!line.starts_with(kResidualStart) || !line.ends_with(kResidualEnd)) return std::nullopt;
    return printedNumber(
        line.substr(kResidualStart.size(), line.size() - kResidualStart.size() - kResidualEnd.size()));
}

// The Trees Removed totals row and the residual basal area of its title.
std::optional<Removal> readRemoval(const OutputTable& t) {
    if (!hasShape(t, 1, 4) || t.lastColumn != kRemovedVolumeColumn) return std::nullopt;
    if (t.cells[t.lastRow][kRemovalLabelColumn] != kTotalLabelCell) return std::nullopt;
    const std::optional<float> trees = numberAt(t, t.lastRow, kRemovedTreesColumn);
    const std::optional<float> volume = numberAt(t, t.lastRow, kRemovedVolumeColumn);
    const std::optional<double> residual = titleResidualBasalArea(t);
    if (!trees || !volume || !residual) return std::nullopt;
    return Removal{*trees, *volume, *residual};
}

// The number of the footnote line that starts with lineStart.
std::optional<double> footnoteNumber(std::string_view footnote, std::string_view lineStart) {
    const auto start = footnote.find(lineStart);
    if (start == std::string_view::npos) return std::nullopt;
    return printedNumber(upToLineEnd(footnote.substr(start + lineStart.size())));
}

// The projection's summary closes the footnote of the last table it appended;
// a later Initialize may have written its separator over it.
std::optional<Growth> readGrowth(const TableHistory& history, const StepTables& step) {
    for (int t = step.first; t < step.end; ++t) {
        const std::string_view footnote = tableAt(history, t).footnote;
        const std::optional<double> volumeGrowth = footnoteNumber(footnote, kVolumeGrowthLine);
        if (!volumeGrowth) continue;
        const std::optional<double> basalAreaGrowth = footnoteNumber(footnote, kBasalAreaGrowthLine);
        const std::optional<double> volume = footnoteNumber(footnote, kVolumeLine);
        if (!basalAreaGrowth || !volume) return std::nullopt;
        return Growth{*basalAreaGrowth, *volume, *volumeGrowth};
    }
    return std::nullopt;
}

// The first table of this kind among the step's tables.
std::optional<int> firstOfKind(const TableHistory& history, const StepTables& step, int32_t kind) {
    for (int t = step.first; t < step.end; ++t) {
        if (tableAt(history, t).kind == kind) return t;
    }
    return std::nullopt;
}

StandCondition conditionOf(StepKind kind, const OutputTable* standTable) {
    if (kind == StepKind::Project) return StandCondition::Projected;
    if (kind == StepKind::Thin) return StandCondition::AfterThinning;
    // A stand entered as already thinned is initialized after thinning.
    if (standTable != nullptr && firstTitleLine(*standTable).starts_with(kAfterThinningStart)) {
        return StandCondition::AfterThinning;
    }
    return StandCondition::BeforeThinning;
}

StepResult resultOf(const TableHistory& history, const StepTables& step) {
    StepResult result;
    result.kind = step.kind;
    result.projectionYears = step.projectionYears;
    const std::optional<int> stand = firstOfKind(history, step, kStandTable);
    const OutputTable* standTable = stand ? &tableAt(history, *stand) : nullptr;
    result.condition = conditionOf(step.kind, standTable);
    if (standTable != nullptr) {
        result.basalArea = titleBasalArea(*standTable);
        result.trees = readSpeciesClassTable(*standTable);
        const int next = *stand + 1;
        if (next < step.end && tableAt(history, next).kind == kStockTable) {
            result.volume = readSpeciesClassTable(tableAt(history, next));
        }
    }
    if (step.kind == StepKind::Thin) result.removal = readRemoval(tableAt(history, step.first));
    if (step.kind == StepKind::Project) result.growth = readGrowth(history, step);
    return result;
}

}  // namespace

std::vector<StepResult> stepResultsFromTables(const TableHistory& history) {
    std::vector<StepResult> results;
    for (const StepTables& step : stepsOf(history)) results.push_back(resultOf(history, step));
    return results;
}

}  // namespace arbex
