// The records one stand of an inventory adds to the table file and the
// summary file: those a one-stand run writes, and on every summary row the
// stand's status and message.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/document/table_history.h"
#include "core/model/step_result.h"

namespace arbex::batch {

// What became of a stand.
struct StandStatus {
    bool refused = false;
    std::string message;  // why it was refused; empty when it ran
};

// The summary header of an inventory: the one-stand header with the two
// columns status and message at its end, and after them the schedule's
// columns (age, years_since_start) when the run schedules several entries.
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
