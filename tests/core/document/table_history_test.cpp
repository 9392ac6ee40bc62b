#include "core/document/table_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scripted_prompts.h"

namespace arbex {
namespace {

using testing::ScriptedPrompts;

void beginNamedTable(TableHistory& history, ScriptedPrompts& prompts, const std::string& title) {
    history.beginTable(kStandTable, prompts);
    history.latest().title += title;
    history.latest().footnote += "note of " + title;
    history.latest().headings[3] = "\n\n" + title;
    history.addRow(6.0f, {1.0f, 2.0f, 3.0f});
}

TEST(TableHistory, FillsHundredSlotsThenOverwritesTheLastWithAMessage) {
    ScriptedPrompts prompts;
    auto history = std::make_unique<TableHistory>();
    EXPECT_EQ(history->lastTable, -1);

    beginNamedTable(*history, prompts, "table 1");
    EXPECT_EQ(history->lastTable, 0);
    for (int n = 2; n <= 100; ++n) beginNamedTable(*history, prompts, "table " + std::to_string(n));
    EXPECT_EQ(history->lastTable, 99);
    EXPECT_TRUE(prompts.prompts.empty());

    history->beginTable(kStockTable, prompts);
    history->latest().title += "table 101";
    EXPECT_EQ(history->lastTable, 99);
    EXPECT_EQ(prompts.texts(),
              std::vector<std::string>{"Maximum number of tables has been reached, overwriting last table"});
    const OutputTable& slot = history->tables[99];
    EXPECT_EQ(slot.title, "table 101");
    EXPECT_EQ(slot.footnote, "");
    EXPECT_EQ(slot.headings[3], "");
    EXPECT_EQ(slot.kind, kStockTable);
    EXPECT_EQ(slot.lastRow, -1);
    EXPECT_EQ(slot.lastColumn, -1);
    EXPECT_EQ(history->tables[98].title, "table 99");
}

TEST(TableHistory, ADroppedTablesSlotIsReusedWithNoneOfItsContent) {
    ScriptedPrompts prompts;
    auto history = std::make_unique<TableHistory>();
    beginNamedTable(*history, prompts, "kept");
    beginNamedTable(*history, prompts, "dropped");
    history->dropLastTable();
    EXPECT_EQ(history->lastTable, 0);
    EXPECT_EQ(history->tables[1].title, "dropped");  // stays until the slot is taken

    history->beginTable(kTotalBiomassTable, prompts);
    EXPECT_EQ(history->lastTable, 1);
    const OutputTable& reused = history->tables[1];
    EXPECT_EQ(reused.title, "");
    EXPECT_EQ(reused.footnote, "");
    EXPECT_EQ(reused.headings[3], "");
    EXPECT_EQ(reused.kind, kTotalBiomassTable);
    EXPECT_EQ(reused.lastRow, -1);
    EXPECT_EQ(reused.lastColumn, -1);
    EXPECT_EQ(history->tables[0].title, "kept");
}

TEST(TableHistory, RowsAndColumnsBeyondTheGridAreNotWritten) {
    ScriptedPrompts prompts;
    auto history = std::make_unique<TableHistory>();
    history->beginTable(kStandTable, prompts);
    history->addRow(1.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ(history->latest().lastColumn, 15);
    EXPECT_EQ(history->latest().cells[0][15], 15.0f);
    for (int r = 1; r < 1005; ++r) history->addRow(static_cast<float>(r), {0.5f});
    EXPECT_EQ(history->latest().lastRow, 999);
    EXPECT_EQ(history->latest().cells[999][0], 999.0f);
}

}  // namespace
}  // namespace arbex
