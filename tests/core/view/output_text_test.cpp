/*
 * Checks the plain-text form of the whole output, in which each cell fills a 15-character column.
 * One fixture holds a normal table, one with unusual headings and cells, and one without rows, and
 * each has its expected text as a constant. The tests join those constants according to the first
 * shown table, then try start values and table limits outside the valid range.
 */
#include "core/view/output_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scripted_prompts.h"

namespace arbex {
namespace {

using testing::ScriptedPrompts;

struct OutputFixture {
    // beginTable must come first for each table, since latest and addRow both work on the table
    // begun last.
    OutputFixture() {
        // Table 0: a small stand table with one species.
        history->beginTable(kStandTable, prompts);
        OutputTable& stand = history->latest();
        stand.title = "Stand table (before thinning)\r\nBA =1.00";
        stand.headings[0] = "\nDBH\nClass";
        stand.headings[1] = "\n\nwhite oak";
        stand.headings[2] = "\n\nTOTAL";
        history->addRow(6.0f, {20.5f, 20.5f});
        history->addRow(kTotalLabelCell, {20.5f, 20.5f});
        stand.footnote = "note";

        // Table 1: a biomass table with a blank cell, a name cell and odd headings.
        history->beginTable(kTotalBiomassTable, prompts);
        OutputTable& biomass = history->latest();
        biomass.title = "Biomass";
        // Three heading lines are printed. Empty lines are skipped and a fourth is dropped, so
        // this prints "one", "two" and "three".
        biomass.headings[0] = "one\n\ntwo\nthree\nfour";
        biomass.headings[1] = "";
        // The label is a species code: -988 + 1000 is 12, printed as "red maple".
        history->addRow(-988.0f, {kBlankCell});

        // Table 2: a table that never received a row.
        history->beginTable(kStockTable, prompts);
        history->latest().title = "Empty";
    }

    ScriptedPrompts prompts;
    std::unique_ptr<TableHistory> history = std::make_unique<TableHistory>();
};

const std::string kBlank15(15, ' ');

const std::string kStandText =
    "\r\nStand table (before thinning)\r\nBA =1.00\r\n\r\n"
    "            DBH      white oak          TOTAL\r\n"
    "          Class" +
    kBlank15 + kBlank15 + "\r\n" + kBlank15 + kBlank15 + kBlank15 +
    "\r\n"
    "              6          20.50          20.50\r\n"
    "          Total          20.50          20.50\r\n"
    "\r\nnote\r\n";

const std::string kBiomassText =
    "\r\nBiomass\r\n\r\n"
    "            one" +
    kBlank15 + "\r\n" + "            two" + kBlank15 + "\r\n" + "          three" + kBlank15 + "\r\n" +
    "      red maple" + kBlank15 +
    "\r\n"
    "\r\n\r\n";

// After the title come two breaks, three for the heading lines without columns, and two around the
// empty footnote.
const std::string kEmptyText = "\r\nEmpty\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

TEST(WholeOutputText, LaysOutEveryShownTableInFifteenCharacterColumns) {
    OutputFixture f;
    // Cells of a stand table keep one decimal; 20.50 above is the biomass form.
    const std::string standText = [] {
        std::string text = kStandText;
        // The added blank keeps each number as wide as before, and the loop ends because the
        // replacement no longer contains "20.50".
        for (std::size_t at; (at = text.find("20.50")) != std::string::npos;) text.replace(at, 5, " 20.5");
        return text;
    }();
    EXPECT_EQ(wholeOutputText(*f.history, 0), standText + kBiomassText + kEmptyText);
    EXPECT_EQ(wholeOutputText(*f.history, 1), kBiomassText + kEmptyText);
    EXPECT_EQ(wholeOutputText(*f.history, 2), kEmptyText);

    // The number of decimals follows the table kind, so changing it alone brings back the
    // two-decimal text.
    f.history->tables[0].kind = kStemBiomassTable;
    EXPECT_EQ(wholeOutputText(*f.history, 0).substr(0, kStandText.size()), kStandText);
}

TEST(WholeOutputText, EmptyHistoryAndOutOfRangeStartsGiveSaneText) {
    OutputFixture f;
    // A negative start counts as the first table, while a start past the last one gives no text.
    EXPECT_EQ(wholeOutputText(*f.history, -5), wholeOutputText(*f.history, 0));
    EXPECT_EQ(wholeOutputText(*f.history, 3), "");
    auto empty = std::make_unique<TableHistory>();
    EXPECT_EQ(wholeOutputText(*empty, 0), "");
}

TEST(WholeOutputText, DamagedCountsStayInsideTheGrid) {
    OutputFixture f;
    OutputTable& stand = f.history->tables[0];
    // Both limits exceed the array and must be cut to 16 columns and 1000 rows.
    stand.lastColumn = 400;
    stand.lastRow = 5000;
    const std::string text = wholeOutputText(*f.history, 0);
    // 3 heading lines and 1000 rows of 16 columns, each 15 characters and a break.
    const std::size_t rowLine = 16 * 15 + 2;
    // Each line takes 242 characters, so the minimum is 1003 * 242 = 242726. Titles, footnotes and
    // the other tables only add to it.
    EXPECT_GE(text.size(), 1003 * rowLine);
}

}  // namespace
}  // namespace arbex
