// The summary file: one CSV record per model step whose tables are in the
// history, with the step's totals exactly as its tables show them.
//
//   stand,step,operation,years,basal_area,trees_per_acre,volume,
//   trees_removed,volume_removed,volume_growth
//
// The steps are recognised from the tables alone, so a reopened session
// gives the same file as the run that saved it.
#pragma once

#include <string>
#include <string_view>

#include "core/document/table_history.h"

namespace arbex {

// The header line, line end included.
void appendSummaryCsvHeader(std::string& out);

// One record per model step, in history order; stand names the stand.
// moreFields (",a,b", already quoted) end every record, for a file that
// adds columns of its own.
void appendSummaryCsvRecords(std::string& out, std::string_view stand, const TableHistory& history,
                             std::string_view moreFields = {});

// A whole summary file: the header and the records of one stand.
std::string summaryCsvText(std::string_view stand, const TableHistory& history);

}  // namespace arbex
