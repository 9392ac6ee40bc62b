/*
 * Checks the four biomass tables that buildStandTables appends behind the stand and stock tables
 * when the view asks for biomass. withBiomass switches them on and fills the stand's grids, the
 * build turns the grids into tables, and the tests read these back from the fixture's history. A
 * full build leaves slots 0 to 5: stand and stock first, then total, foliage, branch and stem
 * biomass, so grid i belongs to slot 2 + i.
 */
#include "core/steps/biomass_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steps/stand_fixture.h"
#include "core/steps/stand_tables.h"

namespace arbex {
namespace {

using testing::StandFixture;

// Titles run over several lines, and each line after the first starts with these 19 spaces.
const std::string kIndent(19, ' ');

// Biomass of the oak and maple stand: each grid scales the trees by its own
// factor, so every table has different numbers.
void fillBiomass(StandState& s) {
    BiomassGrid* grids[] = {&s.totalBiomass, &s.foliageBiomass, &s.branchBiomass, &s.stemBiomass};
    // The factors become 0.0123, 0.03813, 0.118203 and 0.3664293, so a table built from the wrong
    // grid shows up. The total grid is not the sum of the other three, and no test here may rely
    // on such a sum.
    double factor = 0.0123;
    for (BiomassGrid* grid : grids) {
        for (const auto& c : testing::kOakMapleCells) {
            const double tons = c.trees * factor;
            // A cell is set, but row 14, the sum over the species, and the two totals are added
            // to. Filling the same stand twice would double the sums and leave the species' cells
            // as they were.
            grid->byCell[c.species][c.dbhClass] = tons;
            grid->byCell[14][c.dbhClass] += tons;
            grid->bySpecies[c.species] += tons;
            grid->total += tons;
        }
        factor *= 3.1;
    }
}

StandFixture& withBiomass(StandFixture& f) {
    f.view.biomass = true;
    fillBiomass(f.stand);
    return f;
}

TEST(BiomassTables, FollowTheStockTableWithTheirTitlesAndUnits) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*withBiomass(f).document));
    ASSERT_EQ(f.history.lastTable, 5);
    const std::string units =
        "(before thinning)\r\n" + kIndent + "(tons per acre)\r\n" + kIndent + "By Species";
    const std::vector<std::pair<int, std::string>> expected = {
        {kTotalBiomassTable,
         "Total aboveground (stem + branches + foliage) standing biomass(before thinning)\r\n" + kIndent +
             "(tons per acre assuming 0.6 ft stump height)\r\n" + kIndent + "By Species"},
        {kFoliageBiomassTable, "Standing biomass in foliage" + units},
        {kBranchBiomassTable, "Standing biomass in non-merchantable tops and branches" + units},
        {kStemBiomassTable, "Standing biomass in merchantable stems(before thinning)\r\n" + kIndent +
                                "(tons per acre) ob\r\n" + kIndent + "By Species\r\n" + kIndent +
                                "Top Diameter =4.00"},
    };
    for (int i = 0; i < 4; ++i) {
        const OutputTable& table = f.history.tables[2 + i];
        EXPECT_EQ(table.kind, expected[i].first);
        EXPECT_EQ(table.title, expected[i].second);
    }
}

TEST(BiomassTables, ProjectedAndInsideBarkForms) {
    struct Case {
        std::string barkType, limitType;
        std::string stemUnits;
    };
    const std::vector<Case> cases = {
        {"ib", "h", " ib\r\n" + kIndent + "By Species\r\n" + kIndent + "Top Height =33.25"},
        {"", "d", " ib\r\n" + kIndent + "By Species\r\n" + kIndent + "Top Diameter =4.00"},
        {"ob", "", " ob\r\n" + kIndent + "By Species"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barkType + "/" + c.limitType);
        // A new fixture for each case keeps the tables at slots 3 and 5 and the grid sums from
        // adding up.
        StandFixture f;
        // Projected and thinned are both set: the projection decides the wording, "after 10
        // years", not the thinning.
        f.stand.projected = 1;
        f.stand.projectionYears = 10;
        f.stand.thinned = 1;
        f.stand.barkType = c.barkType;
        f.stand.limitType = c.limitType;
        ASSERT_TRUE(buildStandTables(*withBiomass(f).document));
        EXPECT_EQ(f.history.tables[3].title, "Standing biomass in foliage after 10 years\r\n" + kIndent +
                                                 "(tons per acre)\r\n" + kIndent + "By Species");
        EXPECT_EQ(f.history.tables[5].title, "Standing biomass in merchantable stems after 10 years\r\n" +
                                                 kIndent + "(tons per acre)" + c.stemUnits);
    }
}

TEST(BiomassTables, GridsHoldTheirOwnTonsRoundedToFloat) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*withBiomass(f).document));
    const OutputTable& stand = f.history.tables[0];
    const BiomassGrid* grids[] = {&f.stand.totalBiomass, &f.stand.foliageBiomass, &f.stand.branchBiomass,
                                  &f.stand.stemBiomass};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const OutputTable& table = f.history.tables[2 + i];
        const BiomassGrid& g = *grids[i];
        ASSERT_EQ(table.lastRow, stand.lastRow);
        ASSERT_EQ(table.lastColumn, stand.lastColumn);
        for (int c = 0; c <= table.lastColumn; ++c) EXPECT_EQ(table.headings[c], stand.headings[c]);
        // One row per DBH class in use, 6 and 10: the class, species 3, species 12, and the sum
        // kept in row 14.
        const std::vector<std::vector<double>> rows = {
            {6, g.byCell[3][6], g.byCell[12][6], g.byCell[14][6]},
            {10, g.byCell[3][10], g.byCell[12][10], g.byCell[14][10]},
        };
        for (int r = 0; r < 2; ++r) {
            // Cells hold float precision: the exact comparison works because the expected double
            // is rounded the same way.
            for (int c = 0; c < 4; ++c) EXPECT_EQ(table.cells[r][c], static_cast<float>(rows[r][c]));
        }
        EXPECT_EQ(table.cells[2][0], kTotalLabelCell);
        EXPECT_EQ(table.cells[2][1], static_cast<float>(g.bySpecies[3]));
        EXPECT_EQ(table.cells[2][2], static_cast<float>(g.bySpecies[12]));
        EXPECT_EQ(table.cells[2][3], static_cast<float>(g.total));
    }
}

TEST(BiomassTables, ANearlyFullHistoryLeavesTheStemTableInTheLastSlot) {
    StandFixture f;
    // The fillers take slots 0 to 97, the stand table 98 and the stock table 99. The four biomass
    // tables then each replace slot 99, with one message apiece, and the stem table, built last,
    // remains.
    for (int t = 0; t < 98; ++t) f.history.beginTable(kStandTable, f.prompts);
    ASSERT_TRUE(buildStandTables(*withBiomass(f).document));
    EXPECT_EQ(f.history.lastTable, 99);
    EXPECT_EQ(f.history.tables[98].kind, kStandTable);
    EXPECT_EQ(f.history.tables[99].kind, kStemBiomassTable);
    EXPECT_EQ(f.history.tables[99].title.rfind("Standing biomass in merchantable stems", 0), 0u);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>(
                                     4, "Maximum number of tables has been reached, overwriting last table"));
    EXPECT_EQ(f.view.refreshCount, 1);
}

}  // namespace
}  // namespace arbex
