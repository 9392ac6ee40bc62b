#include "core/charts/stand_history.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/document/table_history.h"
#include "core/forestry/species_table.h"
#include "core/forestry/stand_state.h"
#include "core/text/lenient_number.h"

namespace arbex {

namespace {

constexpr std::string_view kProjectedPrefix = "Projected stand table after ";
constexpr std::string_view kBeforePrefix = "Stand table (before thinning)";
constexpr std::string_view kAfterPrefix = "Stand table (after thinning)";
constexpr std::string_view kBasalAreaLabel = "BA =";

// A cell that holds a number, not one of the three cell codes.
std::optional<double> numberAt(const OutputTable& table, int row, int column) {
    const float v = table.cells[row][column];
    if (v == kTotalLabelCell || v == kBlankCell || isSpeciesNameCell(v) || !std::isfinite(v)) {
        return std::nullopt;
    }
    return static_cast<double>(v);
}

// Rows 0..lastRow and columns 0..lastColumn inside the grid, at least
// `columns` columns and `rows` rows.
bool hasShape(const OutputTable& table, int rows, int columns) {
    return table.lastRow >= rows - 1 && table.lastRow < kMaxRows && table.lastColumn >= columns - 1 &&
           table.lastColumn < kMaxColumns;
}

std::string_view firstLine(const std::string& title) {
    const std::string_view text(title);
    return text.substr(0, text.find("\r\n"));
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

void readCondition(const std::string& title, StandStep& step) {
    const std::string_view line = firstLine(title);
    if (startsWith(line, kProjectedPrefix)) {
        step.condition = TableCondition::Projected;
        step.projectionYears = readLeadingInteger(line.substr(kProjectedPrefix.size()));
    } else if (startsWith(line, kBeforePrefix)) {
        step.condition = TableCondition::BeforeThinning;
    } else if (startsWith(line, kAfterPrefix)) {
        step.condition = TableCondition::AfterThinning;
    }
}

std::optional<double> titleBasalArea(const std::string& title) {
    const std::size_t at = title.find(kBasalAreaLabel);
    if (at == std::string::npos) return std::nullopt;
    const double value = readLeadingNumber(std::string_view(title).substr(at + kBasalAreaLabel.size()));
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

SpeciesColumn speciesOfHeading(const std::string& heading) {
    SpeciesColumn column;
    const std::size_t lastBreak = heading.rfind('\n');
    column.name = lastBreak == std::string::npos ? heading : heading.substr(lastBreak + 1);
    for (int s = 1; s <= kSpeciesCount; ++s) {
        if (SpeciesTable::names[static_cast<std::size_t>(s)] == column.name) column.species = s;
    }
    return column;
}

// The numbers of a species-by-class grid: class rows, then the Total row.
// False when a row label or a cell is not what the table builder writes.
bool readGrid(const OutputTable& t, StandStep& step, bool stockTable) {
    const int speciesColumns = t.lastColumn - 1;
    const int classRows = t.lastRow;
    if (t.cells[classRows][0] != kTotalLabelCell) return false;
    std::vector<double> totals;
    for (int c = 1; c <= t.lastColumn; ++c) {
        const std::optional<double> v = numberAt(t, classRows, c);
        if (!v) return false;
        totals.push_back(*v);
    }
    if (stockTable) {
        step.volume = totals.back();
        totals.pop_back();
        step.speciesVolume = std::move(totals);
        return true;
    }
    for (int r = 0; r < classRows; ++r) {
        const std::optional<double> label = numberAt(t, r, 0);
        if (!label || *label < 0.0 || *label > kMaxDbhClass || *label != std::floor(*label)) return false;
        std::vector<double> row;
        for (int c = 1; c <= speciesColumns; ++c) {
            const std::optional<double> v = numberAt(t, r, c);
            if (!v) return false;
            row.push_back(*v);
        }
        const std::optional<double> classTotal = numberAt(t, r, t.lastColumn);
        if (!classTotal) return false;
        step.dbhClasses.push_back(static_cast<int>(*label));
        step.trees.push_back(std::move(row));
        step.classTrees.push_back(*classTotal);
    }
    step.standTrees = totals.back();
    totals.pop_back();
    step.speciesTrees = std::move(totals);
    return true;
}

std::optional<StandStep> readStandTable(const OutputTable& t, int index) {
    if (!hasShape(t, 2, 3)) return std::nullopt;
    StandStep step;
    step.tableIndex = index;
    readCondition(t.title, step);
    step.basalArea = titleBasalArea(t.title);
    for (int c = 1; c < t.lastColumn; ++c) step.species.push_back(speciesOfHeading(t.headings[c]));
    if (!readGrid(t, step, false)) return std::nullopt;
    return step;
}

// The stock table's totals belong to the stand table just before it, when
// both list the same species.
void attachStockTable(const OutputTable& t, int index, StandHistory& stand) {
    if (stand.steps.empty() || !hasShape(t, 2, 3)) return;
    StandStep& step = stand.steps.back();
    if (step.tableIndex != index - 1 || t.lastColumn - 1 != static_cast<int>(step.species.size())) return;
    StandStep stock;
    if (readGrid(t, stock, true)) {
        step.volume = stock.volume;
        step.speciesVolume = std::move(stock.speciesVolume);
    }
}

std::optional<TableRemoval> readTreesRemovedTable(const OutputTable& t) {
    if (!hasShape(t, 1, 4) || t.lastColumn != 3) return std::nullopt;
    if (t.cells[t.lastRow][1] != kTotalLabelCell) return std::nullopt;
    const std::optional<double> trees = numberAt(t, t.lastRow, 2);
    const std::optional<double> volume = numberAt(t, t.lastRow, 3);
    if (!trees || !volume) return std::nullopt;
    return TableRemoval{*trees, *volume, std::nullopt};
}

}  // namespace

StandHistory readStandHistory(const TableHistory& history) {
    StandHistory stand;
    std::optional<TableRemoval> pendingRemoval;
    const int last = std::min(history.lastTable, kMaxTables - 1);
    for (int i = 0; i <= last; ++i) {
        const OutputTable& t = history.tables[static_cast<std::size_t>(i)];
        if (t.kind == kTreesRemovedTable) {
            pendingRemoval = readTreesRemovedTable(t);
        } else if (t.kind == kStockTable) {
            attachStockTable(t, i, stand);
        } else if (t.kind == kStandTable) {
            std::optional<StandStep> step = readStandTable(t, i);
            if (!step) continue;
            if (pendingRemoval && !stand.steps.empty() && stand.steps.back().basalArea && step->basalArea) {
                pendingRemoval->basalArea = *stand.steps.back().basalArea - *step->basalArea;
            }
            step->removal = pendingRemoval;
            pendingRemoval.reset();
            stand.steps.push_back(std::move(*step));
        }
    }
    return stand;
}

std::string stepLabel(const StandStep& step, int i) {
    std::string label = std::to_string(i + 1) + ". ";
    switch (step.condition) {
    case TableCondition::BeforeThinning: return label + "before thinning";
    case TableCondition::AfterThinning: return label + "after thinning";
    case TableCondition::Projected:
        return label + "after " + std::to_string(step.projectionYears) +
               (step.projectionYears == 1 ? " year" : " years");
    case TableCondition::Unstated: break;
    }
    return label + "stand";
}

double classBasalArea(int dbhClass) { return dbhClass * dbhClass * kBasalAreaFactor; }

std::vector<double> speciesBasalArea(const StandStep& step) {
    std::vector<double> area(step.species.size(), 0.0);
    for (std::size_t r = 0; r < step.dbhClasses.size(); ++r) {
        for (std::size_t c = 0; c < area.size(); ++c)
            area[c] += step.trees[r][c] * classBasalArea(step.dbhClasses[r]);
    }
    double classTotal = 0.0;
    for (double a : area) classTotal += a;
    if (!step.basalArea || classTotal <= 0.0) return area;
    for (double& a : area) a *= *step.basalArea / classTotal;
    return area;
}

}  // namespace arbex
