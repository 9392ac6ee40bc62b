// The records one stand of an inventory adds to the table file and the
// summary file: those a one-stand run writes, and on every summary row the
// stand's status and message.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/document/table_history.h"
#include "core/files/output_column.h"
#include "core/model/step_result.h"

namespace arbex::batch {

// What became of a stand.
struct StandStatus {
    bool refused = false;
    std::string message;  // why it was refused; empty when it ran
};

// The two columns an inventory's summary adds at the end of every record.
inline constexpr std::array<OutputColumn, 2> kStandStatusColumns{{
    {"status", ColumnType::Text, "", "ok, or refused when a step or a value of the stand was refused"},
    {"message", ColumnType::Text, "", "the refusal's message; empty when the stand ran"},
}};

// The columns of an inventory's summary: the one-stand summary's, status
// and message, then the schedule's (age, years_since_start). A results
// database has them all; a summary file has the schedule's only when the
// run schedules several entries.
std::span<const OutputColumn> inventorySummaryColumns();

// The summary header of an inventory, with the schedule's columns when
// `schedule`.
std::string inventorySummaryHeader(bool schedule = false);

void appendInventoryTableRecords(std::string& out, const std::string& stand, const TableHistory& history);

// A stand refused before it has any step gets one row: its name, status
// and message.
// With a schedule, each step's age and years since the start end its row
// (standAge: the stand's age now); a row without a step leaves them empty.
void appendInventorySummaryRecords(std::string& out, const std::string& stand,
                                   std::span<const StepResult> steps, const StandStatus& status,
                                   std::optional<double> standAge = std::nullopt);

}  // namespace arbex::batch
