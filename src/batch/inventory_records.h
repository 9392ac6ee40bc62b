// The records one stand of an inventory adds to the table file and the
// summary file: those a one-stand run writes, and on every summary row the
// stand's status and message.
#pragma once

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
// columns status and message at its end.
std::string inventorySummaryHeader();

void appendInventoryTableRecords(std::string& out, const std::string& stand, const TableHistory& history);

// A stand refused before it has any step gets one row: its name, status
// and message.
void appendInventorySummaryRecords(std::string& out, const std::string& stand,
                                   std::span<const StepResult> steps, const StandStatus& status);

}  // namespace arbex::batch
