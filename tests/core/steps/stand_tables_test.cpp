/*
 * Runs buildStandTables on a small hand-filled stand and reads titles, headings, cells and
 * footnotes back out of the document's table history. A test starts from a StandFixture, changes
 * the part of the stand it is about and then builds, since the builder takes its rows, titles and
 * starting class from the stand as it is at that moment. A successful build appends the stand
 * table and then the stock table, or six tables when the view shows biomass, and refreshes the
 * view once. A build that finds no class to show returns false and leaves no new table behind.
 */
#include "core/steps/stand_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steps/stand_fixture.h"

namespace arbex {
namespace {

using testing::StandFixture;

// lastColumn is an index, not a count, so the end of the range is one past it. The row includes
// the label in column 0 and the total in the last column.
std::vector<float> rowOf(const OutputTable& table, int row) {
    return {table.cells[row], table.cells[row] + table.lastColumn + 1};
}

std::vector<std::string> headingsOf(const OutputTable& table) {
    return {table.headings.begin(), table.headings.begin() + table.lastColumn + 1};
}

// Every heading fills three lines, so the one-line names carry two leading breaks and the two-line
// class heading carries one. The species stand in ascending order of their number, 3 before 12.
const std::vector<std::string> kOakMapleHeadings = {"\nDBH\nClass", "\n\nwhite oak", "\n\nred maple",
                                                    "\n\nTOTAL"};

TEST(StandTables, OakAndMapleBeforeThinningGiveTheStandAndStockTables) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*f.document));
    ASSERT_EQ(f.history.lastTable, 1);
    EXPECT_TRUE(f.prompts.prompts.empty());
    EXPECT_EQ(f.view.refreshCount, 1);

    const OutputTable& stand = f.history.tables[0];
    EXPECT_EQ(stand.kind, kStandTable);
    EXPECT_EQ(stand.title,
              "Stand table (before thinning)\r\nBA =12.35, AGE =45, SI =90.00\r\n"
              "                   Trees Per Acre By Species");
    EXPECT_EQ(headingsOf(stand), kOakMapleHeadings);
    // Rows 0 to 2 are class 6, class 10 and the totals. Classes 7 to 9 lie inside the range but
    // have no presence flag, so they get no row.
    ASSERT_EQ(stand.lastRow, 2);
    EXPECT_EQ(rowOf(stand, 0), (std::vector<float>{6, 20.5f, 12, 32.5f}));
    // Red maple has no trees in class 10, yet its column stays and shows 0, because the species is
    // present in class 6.
    EXPECT_EQ(rowOf(stand, 1), (std::vector<float>{10, 4.25f, 0, 4.25f}));
    EXPECT_EQ(rowOf(stand, 2), (std::vector<float>{kTotalLabelCell, 24.75f, 12, 36.75f}));
    EXPECT_EQ(stand.footnote, "");

    const OutputTable& stock = f.history.tables[1];
    EXPECT_EQ(stock.kind, kStockTable);
    EXPECT_EQ(stock.title,
              "Stock table (before thinning) \r\nBA =12.35, AGE =45, SI =90.00\r\n"
              "                   cu.ft.volume per acre (ob)\r\n"
              "                   by species (top DIAMETER 4.00 in)");
    EXPECT_EQ(headingsOf(stock), kOakMapleHeadings);
    ASSERT_EQ(stock.lastRow, 2);
    // Cells hold the double volumes rounded to the nearest float.
    EXPECT_EQ(rowOf(stock, 0), (std::vector<float>{6, 10.123f, 5.25f, static_cast<float>(10.123 + 5.25)}));
    EXPECT_EQ(rowOf(stock, 1), (std::vector<float>{10, 25.5f, 0, 25.5f}));
    EXPECT_EQ(rowOf(stock, 2), (std::vector<float>{kTotalLabelCell, static_cast<float>(10.123 + 25.5), 5.25f,
                                                   static_cast<float>(10.123 + 25.5 + 5.25)}));

    // The cursors keep the values the last loops left in them.
    EXPECT_EQ(f.stand.curDbh, 11);
    // One past the largest species, 12, just as the 11 above is one past the largest class, 10.
    EXPECT_EQ(f.stand.curSpecies, 13);
}

// A projection decides the first line whatever the other fields say, and the thinned flag outranks
// a stand type of 1. With neither flag and stand type 0 the title starts at the BA line. In the
// stock title, limit types other than "d" and "h" leave nothing after that line but its line
// break.
TEST(StandTables, TitlesFollowTheStepTheStandHasReached) {
    struct Case {
        const char* name;
        int standType, thinned, projected;
        std::string limitType, barkType;
        std::string standTitle, stockTitle;
    };
    const std::string ba = "BA =12.35, AGE =45, SI =90.00";
    const std::vector<Case> cases = {
        {"entered after thinning, top height", 2, 1, 0, "h", "ib", "Stand table (after thinning)\r\n" + ba,
         "Stock table (after thinning) \r\n" + ba +
             "\r\n                   cu.ft.volume per acre (ib)\r\n                   by species (top HT "
             "33.25 ft)"},
        {"thinned from a stand entered before", 1, 1, 0, "d", "ob", "Stand table (after thinning)\r\n" + ba,
         "Stock table (after thinning) \r\n" + ba +
             "\r\n                   cu.ft.volume per acre (ob)\r\n                   by species (top "
             "DIAMETER 4.00 in)"},
        {"projected ten years", 1, 1, 1, "d", "ob", "Projected stand table after 10 years\r\n" + ba,
         "Projected stock table after 10 years\r\n" + ba +
             "\r\n                   cu.ft.volume per acre (ob)\r\n                   by species (top "
             "DIAMETER 4.00 in)"},
        {"projected whatever the stand type", 2, 0, 1, "x", "ob",
         "Projected stand table after 10 years\r\n" + ba,
         "Projected stock table after 10 years\r\n" + ba + "\r\n"},
        {"unknown stand type, no volume limit", 0, 0, 0, "", "ob", ba, ba + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandFixture f;
        f.stand.standType = c.standType;
        f.stand.thinned = c.thinned;
        f.stand.projected = c.projected;
        // Set in every case, including those that are not projected, so that the projected flag
        // alone must decide whether the ten years appear.
        f.stand.projectionYears = 10;
        f.stand.limitType = c.limitType;
        f.stand.barkType = c.barkType;
        ASSERT_TRUE(buildStandTables(*f.document));
        EXPECT_EQ(f.history.tables[0].title,
                  c.standTitle + "\r\n                   Trees Per Acre By Species");
        EXPECT_EQ(f.history.tables[1].title, c.stockTitle);
    }
}

// Rounding would turn 45.9 into 46 and 0.99 into 1. The last age is far above the range of a
// 32-bit integer, so the whole part has to be taken without passing through one. The comma in each
// searched text makes sure that no decimals follow.
TEST(StandTables, AgeIsTruncatedToWholeYears) {
    const std::vector<std::pair<double, std::string>> cases = {
        {45.9, "AGE =45,"}, {30.0, "AGE =30,"}, {0.99, "AGE =0,"}, {1e12, "AGE =1000000000000,"}};
    for (const auto& [age, text] : cases) {
        StandFixture f;
        f.stand.standAge = age;
        ASSERT_TRUE(buildStandTables(*f.document));
        EXPECT_NE(f.history.tables[0].title.find(text), std::string::npos) << f.history.tables[0].title;
    }
}

// The separator is written only for a stand of type 1 that is neither thinned nor projected, which
// is how a repeated initialize looks. It overwrites the footnote, so the summary there is lost; in
// the other three cases the summary must survive.
TEST(StandTables, ReinitializeSeparatorReplacesTheFootnoteBeforeTheNewStandTable) {
    const std::string separator = "\r\n\r\n-------re-initialize------------";
    struct Case {
        const char* name;
        int standType, thinned, projected;
        int earlierTables;
        std::string lastFootnoteAfter;
    };
    const std::string summary = "\r\nBasal area after 10 years: 95.3";
    const std::vector<Case> cases = {
        {"second initialize before thinning", 1, 0, 0, 2, separator},
        {"stand entered as thinned", 2, 1, 0, 2, summary},
        {"thinning of the stand", 1, 1, 0, 2, summary},
        {"projection", 1, 0, 1, 2, summary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandFixture f;
        // Leaves tables 0 and 1 in the history, both with the summary, so the build under test
        // puts its stand table at index 2.
        for (int t = 0; t < c.earlierTables; ++t) {
            f.history.beginTable(kStandTable, f.prompts);
            f.history.latest().footnote = summary;
        }
        f.stand.standType = c.standType;
        f.stand.thinned = c.thinned;
        f.stand.projected = c.projected;
        ASSERT_TRUE(buildStandTables(*f.document));
        // Only the table directly before the new one may change.
        EXPECT_EQ(f.history.tables[0].footnote, summary);
        EXPECT_EQ(f.history.tables[1].footnote, c.lastFootnoteAfter);
        EXPECT_EQ(f.history.tables[2].footnote, "");
    }
}

// The first build has no table before it to mark. The second finds the first build's stock table
// at index 1 and marks that one.
TEST(StandTables, TheFirstTableOfADocumentGetsNoSeparator) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*f.document));
    ASSERT_TRUE(buildStandTables(*f.document));
    EXPECT_EQ(f.history.tables[0].footnote, "");
    EXPECT_EQ(f.history.tables[1].footnote, "\r\n\r\n-------re-initialize------------");
    EXPECT_EQ(f.history.tables[2].footnote, "");
}

TEST(StandTables, AStandWithoutTreesFailsAndDropsTheTable) {
    StandFixture f;
    f.history.beginTable(kTreesRemovedTable, f.prompts);
    f.history.latest().footnote = "earlier";
    // The trees themselves stay in the stand; clearing the flags is enough, because the builder
    // picks its rows by them.
    for (int& present : f.stand.dbhPresent) present = 0;

    EXPECT_FALSE(buildStandTables(*f.document));
    EXPECT_EQ(f.prompts.texts(),
              std::vector<std::string>{
                  "There is a problem displaying the Stand Table.  Returning to previous conditions."});
    // The failed table would have had index 1. Dropping it makes the earlier table the latest
    // again.
    EXPECT_EQ(f.history.lastTable, 0);
    EXPECT_EQ(f.view.refreshCount, 0);
}

// With the resume flag set, the stand table starts at the class after curDbh: from 6 it goes on to
// 10, which leaves one class row and the totals. The flag is used up by that build, so a later one
// starts at the smallest class.
TEST(StandTables, ResumeContinuesAfterTheCursorClassOnce) {
    StandFixture f;
    f.stand.tableResume = 1;
    f.stand.curDbh = 6;
    ASSERT_TRUE(buildStandTables(*f.document));
    EXPECT_EQ(f.stand.tableResume, 0);
    const OutputTable& stand = f.history.tables[0];
    ASSERT_EQ(stand.lastRow, 1);
    EXPECT_EQ(stand.cells[0][0], 10.0f);
    EXPECT_EQ(stand.cells[1][0], kTotalLabelCell);
    EXPECT_EQ(f.history.tables[1].lastRow, 2);  // the stock table starts at minDbh again
}

TEST(StandTables, ResumePastTheLastClassFails) {
    StandFixture f;
    f.stand.tableResume = 1;
    f.stand.curDbh = 10;
    EXPECT_FALSE(buildStandTables(*f.document));
    // An empty history has -1 here, so the table that was begun is gone. The resume flag is
    // cleared on failure too.
    EXPECT_EQ(f.history.lastTable, -1);
    EXPECT_EQ(f.stand.tableResume, 0);
}

// The ranges are only bounds for the loops, and the presence flags choose what is shown. Bounds
// far outside the arrays must therefore give the same tables as the true ones, without an index
// outside the arrays.
TEST(StandTables, DamagedRangesStayInsideTheArraysAndChangeNoRow) {
    StandFixture reference;
    ASSERT_TRUE(buildStandTables(*reference.document));

    StandFixture f;
    f.stand.minDbh = -40;
    f.stand.maxDbh = 1000;
    f.stand.minSpecies = -3;
    f.stand.maxSpecies = 99;
    ASSERT_TRUE(buildStandTables(*f.document));
    for (int t = 0; t < 2; ++t) {
        const OutputTable& expected = reference.history.tables[t];
        const OutputTable& got = f.history.tables[t];
        ASSERT_EQ(got.lastRow, expected.lastRow);
        ASSERT_EQ(got.lastColumn, expected.lastColumn);
        for (int r = 0; r <= got.lastRow; ++r) EXPECT_EQ(rowOf(got, r), rowOf(expected, r));
    }

    StandFixture resumed;
    resumed.stand.tableResume = 1;
    // The smallest int, written as a difference because 2147483648 does not fit an int. Starting
    // after it still reaches every class, so the build succeeds.
    resumed.stand.curDbh = -2147483647 - 1;
    EXPECT_TRUE(buildStandTables(*resumed.document));
    resumed.stand.tableResume = 1;
    // Adding one to the largest int would overflow, so this cursor has to be limited before it is
    // advanced. No class follows it and the build fails.
    resumed.stand.curDbh = 2147483647;
    EXPECT_FALSE(buildStandTables(*resumed.document));
}

TEST(StandTables, ShowBiomassAddsFourTables) {
    for (bool biomass : {false, true}) {
        StandFixture f;
        f.view.biomass = biomass;
        ASSERT_TRUE(buildStandTables(*f.document));
        // lastTable is an index: 1 means two tables and 5 means six.
        EXPECT_EQ(f.history.lastTable, biomass ? 5 : 1);
        EXPECT_EQ(f.view.refreshCount, 1);
    }
}

}  // namespace
}  // namespace arbex
