#include "core/document/table_history.h"

#include "core/document/prompt_port.h"

namespace arbex {

void TableHistory::beginTable(int32_t kind, PromptPort& prompts) {
    if (beginTable(kind)) prompts.showMessage(kHistoryFullMessage);
}

bool TableHistory::beginTable(int32_t kind) {
    ++lastTable;
    const bool full = lastTable >= kMaxTables;
    if (full) lastTable = kMaxTables - 1;
    OutputTable& table = latest();
    table.title.clear();
    table.footnote.clear();
    for (auto& heading : table.headings) heading.clear();
    table.lastRow = -1;
    // A reused slot must not keep the column count of its previous table:
    // a table that receives no row has to be seen as failed.
    table.lastColumn = -1;
    table.kind = kind;
    return full;
}

void TableHistory::dropLastTable() {
    if (lastTable >= 0) --lastTable;
}

void TableHistory::addRow(float label, std::initializer_list<float> values) {
    RowWriter row(latest(), label);
    for (float v : values) row.add(v);
}

}  // namespace arbex
