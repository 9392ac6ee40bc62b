// Histories of small tables for the view tests, filled directly through the
// table history, with the fixed metrics the layout's reference numbers use.
#pragma once

#include <memory>
#include <string>

#include "core/document/table_history.h"
#include "core/view/layout.h"
#include "core/view/text_measure.h"
#include "support/scripted_prompts.h"

namespace arbex::testing {

struct ViewFixture {
    ScriptedPrompts prompts;
    std::unique_ptr<TableHistory> history = std::make_unique<TableHistory>();
    FixedTextMetrics metrics{10, 15};
    ViewLayout layout;

    // A table of `rows` rows and `columns` columns (label included); cell
    // (r, c) holds r + c / 10 and the row label is r.
    OutputTable& addTable(int rows, int columns, int32_t kind = kStandTable, std::string title = "Title") {
        history->beginTable(kind, prompts);
        OutputTable& table = history->latest();
        table.title = std::move(title);
        for (int c = 0; c < columns; ++c)
            table.headings[static_cast<std::size_t>(c)] = "\n\nH" + std::to_string(c);
        for (int r = 0; r < rows; ++r) {
            RowWriter row(table, static_cast<float>(r));
            for (int c = 1; c < columns; ++c) row.add(static_cast<float>(r) + static_cast<float>(c) / 10.0f);
        }
        return table;
    }

    void layOut(int firstShownTable = 0) { LayoutOutput(*history, firstShownTable, metrics, layout); }
};

}  // namespace arbex::testing
