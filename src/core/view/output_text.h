// The whole output as fixed-width text: what Select All copies.
#pragma once

#include <string>

#include "core/document/table_history.h"

namespace arbex {

// Every table from firstTable to lastTable (tables without rows included):
// a line break, the title, two line breaks, three heading lines with the
// heading pieces moved up, one line per row of 15-character cells, then a
// line break, the footnote and a line break. Lines end with "\r\n".
std::string wholeOutputText(const TableHistory& history, int firstTable);

}  // namespace arbex
