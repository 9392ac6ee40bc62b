// The summary file: one CSV record per model step, with the step's totals
// exactly as its tables show them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/output_column.h"
#include "core/model/step_result.h"

namespace arbex {

// The columns in file order; every record fills them in this order.
inline constexpr std::array<OutputColumn, 15> kSummaryCsvColumns{{
    {"stand", ColumnType::Text, "", "the stand's name"},
    {"step", ColumnType::Integer, "", "the step's number in the history, from 1"},
    {"operation", ColumnType::Text, "", "initialize, thin or project"},
    {"years", ColumnType::Integer, "years", "a projection's period"},
    {"basal_area", ColumnType::Real, "sq ft per acre", "the stand table's title, \"%.2f\""},
    {"trees_per_acre", ColumnType::Real, "trees per acre", "the stand table's total"},
    {"volume", ColumnType::Real, "cu ft per acre", "the stock table's total"},
    {"trees_removed", ColumnType::Real, "trees per acre", "a thinning's Trees Removed total"},
    {"volume_removed", ColumnType::Real, "cu ft per acre", "a thinning's Trees Removed total"},
    {"volume_growth", ColumnType::Real, "cu ft per acre", "a projection's volume growth, \"%.2f\""},
    {"qmd", ColumnType::Real, "in.", "the quadratic mean diameter of the stand after the step, \"%.2f\""},
    {"stocking", ColumnType::Real, "percent",
     "its percent stocking on the upland central hardwoods chart, \"%.2f\""},
    {"a_line_basal_area", ColumnType::Real, "sq ft per acre",
     "the chart's A-line (100 %) at that diameter, \"%.2f\""},
    {"b_line_basal_area", ColumnType::Real, "sq ft per acre",
     "the chart's B-line at that diameter, \"%.2f\""},
    {"c_line_basal_area", ColumnType::Real, "sq ft per acre",
     "the chart's C-line at that diameter, \"%.2f\""},
}};

// The columns a history of several entries (a step after a projection)
// adds at the end of every record. A history of one entry keeps the file as
// it always was.
inline constexpr std::array<OutputColumn, 2> kScheduleCsvColumns{{
    {"age", ColumnType::Integer, "years",
     "the stand's age after the step, in whole years as the tables' titles print it"},
    {"years_since_start", ColumnType::Integer, "years",
     "the years projected from the first step to the end of this one"},
}};

// The schedule's fields (",age,years_since_start") of each step of a
// history whose stand is now `standAge` years old; empty fields for the
// steps before the last Initialize.
std::vector<std::string> scheduleFields(std::span<const StepResult> steps, double standAge);

// The schedule's columns' names (",age,years_since_start").
std::string scheduleHeaderFields();

// The stocking columns' fields (",qmd,stocking,a,b,c", empty fields for no
// stocking), for a file that reports a stand's stocking the same way.
void appendStockingFields(std::string& out, const StepResult& step);

// The header line, line end included.
void appendSummaryCsvHeader(std::string& out);

// One record per model step, in history order; stand names the stand.
// moreFields (",a,b", already quoted) end every record, for a file that
// adds columns of its own; stepFields, when given, one per step, follow them.
void appendSummaryCsvRecords(std::string& out, std::string_view stand, std::span<const StepResult> steps,
                             std::string_view moreFields = {}, std::span<const std::string> stepFields = {});

// A whole summary file: the header and the records of one stand.
std::string summaryCsvText(std::string_view stand, std::span<const StepResult> steps);

// The same, with the schedule's columns when the history holds several
// entries; standAge is the stand's age now (years).
std::string summaryCsvText(std::string_view stand, std::span<const StepResult> steps, double standAge);

}  // namespace arbex
