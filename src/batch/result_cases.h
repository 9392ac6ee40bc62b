// The cases of a results database: one row per stand run, with what it was
// run with, what became of it and where it comes from.
#pragma once

#include <array>
#include <span>
#include <string>

#include "batch/batch_options.h"
#include "batch/inventory_records.h"
#include "batch/sql_value.h"
#include "batch/stand_origin.h"
#include "core/files/output_column.h"

namespace arbex {
struct StandState;
}

namespace arbex::batch {

inline constexpr std::array<OutputColumn, 22> kCaseColumns{{
    {"case_id", ColumnType::Text, "",
     "the case: the run's run_id, a hyphen and the stand's number in the run, 7 digits at least"},
    {"run_id", ColumnType::Text, "", "the run: 16 hexadecimal digits, the same for all its cases"},
    {"run_time", ColumnType::Text, "", "when the run started, in UTC (2026-04-30T14:05:09Z)"},
    {"arbex_version", ColumnType::Text, "", "the version of ARBEX that ran the stand"},
    {"stand_id", ColumnType::Text, "", "the stand's name, as the stand column of the other tables"},
    {"status", ColumnType::Text, "", "ok, or refused when a step or a value of the stand was refused"},
    {"message", ColumnType::Text, "", "the refusal's message; NULL when the stand ran"},
    {"volume", ColumnType::Text, "", "ob (outside bark) or ib (inside bark) cubic-foot volume"},
    {"top_diameter", ColumnType::Real, "in.", "the merchantability limit as a top diameter"},
    {"top_height", ColumnType::Real, "ft", "the merchantability limit as a top height"},
    {"stump", ColumnType::Real, "ft", "the stump height"},
    {"age", ColumnType::Real, "years", "the stand's age"},
    {"site_index", ColumnType::Real, "ft", "oak site index at base age 50"},
    {"thinned", ColumnType::Integer, "", "1 for a stand entered after thinning, else 0"},
    {"thin_to", ColumnType::Real, "sq ft per acre", "the automatic thinning's residual basal area"},
    {"thin_to_stocking", ColumnType::Text, "", "the thinning's stocking target: a percent or b-line"},
    {"project_years", ColumnType::Integer, "years", "the projection's period"},
    {"biomass", ColumnType::Integer, "", "1 when the biomass tables were made, else 0"},
    {"inventory_year", ColumnType::Integer, "", "the year the stand was measured, from its inventory"},
    {"latitude", ColumnType::Real, "degrees", "north, from the stand's inventory"},
    {"longitude", ColumnType::Real, "degrees", "east (negative in the west), from the stand's inventory"},
    {"groups", ColumnType::Text, "", "the stand's groups, as its inventory gives them"},
}};

// What a case row holds beyond the run's own columns (case_id to
// arbex_version), which the database fills in.
struct CaseRecord {
    std::string standId;
    StandStatus status;
    // The settings the stand was run with, each a column's value.
    SqlRow settings;
    StandOrigin origin;
};

// The settings of a stand run with `options`: those its Initialize step
// used when it ran (the state's, with the age it was entered at, before the
// `steps` projected it), else those the options give; NULL where neither does.
SqlRow caseSettings(const BatchOptions& options, const StandState& state, std::span<const StepResult> steps);

// The row of a case from kCaseColumns' fifth column on.
SqlRow caseRowTail(const CaseRecord& record);

}  // namespace arbex::batch
