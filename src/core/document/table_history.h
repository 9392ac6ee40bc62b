// The document's 100 table slots, in order of production. The slots are part
// of the document object; producing a table never allocates its grid.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/document/output_table.h"

namespace arbex {

class PromptPort;

inline constexpr int kMaxTables = 100;

struct TableHistory {
    std::array<OutputTable, kMaxTables> tables;
    int32_t lastTable = -1;  // -1 while the history is empty

    // Takes the next slot for a table of this kind. When the history is full
    // it overwrites slot 99 instead and returns true, for the caller to say so.
    bool beginTable(int32_t kind);
    // The same, saying so through the prompt port.
    void beginTable(int32_t kind, PromptPort& prompts);

    // Forgets the table just begun; its slot keeps its contents until taken again.
    void dropLastTable();

    // The most recent table; only valid while lastTable >= 0.
    OutputTable& latest() { return tables[static_cast<std::size_t>(lastTable)]; }
    const OutputTable& latest() const { return tables[static_cast<std::size_t>(lastTable)]; }

    // Appends a row to the latest table: the label in column 0 and the values
    // in columns 1 upwards. Rows and columns beyond the grid are not written.
    void addRow(float label, std::initializer_list<float> values);
};

inline constexpr const char* kHistoryFullMessage =
    "Maximum number of tables has been reached, overwriting last table";

}  // namespace arbex
