// The table file: one record per number, in history order, on fixture stands
// whose numbers are worked out by hand.
#include "core/files/csv_table_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/steps/stand_fixture.h"
#include "core/steps/stand_tables.h"
#include "core/steps/trees_removed_table.h"
#include "support/csv_reader.h"
#include "support/decimal_comma_locale.h"

namespace arbex {
namespace {

using testing::StandFixture;

const std::string kHeader = "stand,table,kind,title,dbh_class,species,quantity,value\r\n";

// The records of one table: its fixed fields, then (class, species, value).
std::string records(const std::string& prefix, const std::string& quantity,
                    const std::vector<std::vector<std::string>>& cells) {
    std::string text;
    for (const auto& c : cells) text += prefix + c[0] + "," + c[1] + "," + quantity + "," + c[2] + "\r\n";
    return text;
}

// Removes 4 white oak of class 10 and 5 red maple of class 6.
void recordRemoval(StandState& s) {
    s.treesRemoved[3][10] = 4;
    s.volumeRemoved[3][10] = 23.45;
    s.treesRemoved[12][6] = 5;
    s.volumeRemoved[12][6] = 2.5;
    s.totalTreesRemoved = 9;
    s.totalVolumeRemoved = 25.95;
    s.residualBasalArea = 69.54;
}

// Tons per acre of each biomass grid: the trees times 1/4, 2/4, 3/4 and 4/4.
void fillBiomass(StandState& s) {
    BiomassGrid* grids[] = {&s.totalBiomass, &s.foliageBiomass, &s.branchBiomass, &s.stemBiomass};
    for (int g = 0; g < 4; ++g) {
        for (const auto& c : testing::kOakMapleCells) {
            const double tons = c.trees * (g + 1) / 4.0;
            grids[g]->byCell[c.species][c.dbhClass] = tons;
            grids[g]->byCell[14][c.dbhClass] += tons;
            grids[g]->bySpecies[c.species] += tons;
            grids[g]->total += tons;
        }
    }
}

TEST(CsvTableFile, StandAndStockTablesGiveARecordPerCellWithTheirTotals) {
    StandFixture f;
    ASSERT_TRUE(buildStandTables(*f.document));
    const std::string stand = "Oak ridge,1,stand,Stand table (before thinning),";
    const std::string stock = "Oak ridge,2,stock,Stock table (before thinning),";
    EXPECT_EQ(tableCsvText("Oak ridge", f.history), kHeader +
                                                        records(stand, "trees_per_acre",
                                                                {{"6", "white oak", "20.5"},
                                                                 {"6", "red maple", "12"},
                                                                 {"6", "all", "32.5"},
                                                                 {"10", "white oak", "4.25"},
                                                                 {"10", "red maple", "0"},
                                                                 {"10", "all", "4.25"},
                                                                 {"all", "white oak", "24.75"},
                                                                 {"all", "red maple", "12"},
                                                                 {"all", "all", "36.75"}}) +
                                                        records(stock, "cubic_feet_per_acre",
                                                                {{"6", "white oak", "10.123"},
                                                                 {"6", "red maple", "5.25"},
                                                                 {"6", "all", "15.373"},
                                                                 {"10", "white oak", "25.5"},
                                                                 {"10", "red maple", "0"},
                                                                 {"10", "all", "25.5"},
                                                                 {"all", "white oak", "35.623"},
                                                                 {"all", "red maple", "5.25"},
                                                                 {"all", "all", "40.873"}}));
}

TEST(CsvTableFile, TreesRemovedRowsGiveTreesThenVolume) {
    StandFixture f;
    recordRemoval(f.stand);
    appendTreesRemovedTable(*f.document);
    const std::string prefix = "Oak ridge,1,trees_removed,Basal area reduced to 69.54 square feet per acre:,";
    EXPECT_EQ(tableCsvText("Oak ridge", f.history),
              kHeader + prefix + "10,white oak,trees_per_acre,4\r\n" + prefix +
                  "10,white oak,cubic_feet_per_acre,23.45\r\n" + prefix + "6,red maple,trees_per_acre,5\r\n" +
                  prefix + "6,red maple,cubic_feet_per_acre,2.5\r\n" + prefix +
                  "all,all,trees_per_acre,9\r\n" + prefix + "all,all,cubic_feet_per_acre,25.95\r\n");
}

TEST(CsvTableFile, BiomassTablesGiveTonsPerAcreUnderTheirOwnKinds) {
    StandFixture f;
    f.view.biomass = true;
    fillBiomass(f.stand);
    ASSERT_TRUE(buildStandTables(*f.document));
    std::string biomass;
    appendTableCsvRecords(biomass, "s", f.history);
    const std::string total =
        "s,3,biomass_total,Total aboveground (stem + branches + foliage) standing biomass(before thinning),";
    const std::string totalRecords = records(total, "tons_per_acre",
                                             {{"6", "white oak", "5.125"},
                                              {"6", "red maple", "3"},
                                              {"6", "all", "8.125"},
                                              {"10", "white oak", "1.0625"},
                                              {"10", "red maple", "0"},
                                              {"10", "all", "1.0625"},
                                              {"all", "white oak", "6.1875"},
                                              {"all", "red maple", "3"},
                                              {"all", "all", "9.1875"}});
    EXPECT_NE(biomass.find(totalRecords), std::string::npos) << biomass;

    // Each biomass table: its kind, its title's first line, tons per acre,
    // and the stand total of its own grid.
    const auto read = testing::readCsv(biomass);
    ASSERT_EQ(read.fault, "");
    ASSERT_EQ(read.records.size(), 6u * 9u);
    const std::pair<const char*, const char*> kinds[] = {{"biomass_total", "9.1875"},
                                                         {"biomass_foliage", "18.375"},
                                                         {"biomass_tops_branches", "27.5625"},
                                                         {"biomass_stem", "36.75"}};
    for (int t = 0; t < 4; ++t) {
        const auto& last = read.records[static_cast<std::size_t>((t + 3) * 9 - 1)];
        EXPECT_EQ(last[1], std::to_string(t + 3));
        EXPECT_EQ(last[2], kinds[t].first);
        EXPECT_EQ(last[3], f.history.tables[static_cast<std::size_t>(t + 2)].title.substr(0, last[3].size()));
        EXPECT_EQ(last[6], "tons_per_acre");
        EXPECT_EQ(last[7], kinds[t].second);
    }
}

TEST(CsvTableFile, NamesAndTitlesWithCommasOrQuotesAreQuotedAndReadBack) {
    StandFixture f;
    recordRemoval(f.stand);
    appendTreesRemovedTable(*f.document);
    f.history.latest().title = "  Removed, \"by hand\"  \r\nsecond line";
    const std::string name = "Smith \"North\", lot 4";
    const std::string text = tableCsvText(name, f.history);
    EXPECT_EQ(text.substr(kHeader.size(), text.find("\r\n", kHeader.size()) - kHeader.size()),
              "\"Smith \"\"North\"\", lot 4\",1,trees_removed,\"Removed, \"\"by hand\"\"\",10,white "
              "oak,trees_per_acre,4");
    const auto read = testing::readCsv(text);
    ASSERT_EQ(read.fault, "");
    ASSERT_EQ(read.records.size(), 7u);
    for (std::size_t r = 1; r < read.records.size(); ++r) {
        ASSERT_EQ(read.records[r].size(), 8u);
        EXPECT_EQ(read.records[r][0], name);
        EXPECT_EQ(read.records[r][3], "Removed, \"by hand\"");
    }
}

TEST(CsvTableFile, AnEmptyHistoryGivesTheHeaderAlone) {
    StandFixture f;
    EXPECT_EQ(tableCsvText("Oak ridge", f.history), kHeader);
    // A history cleared after its tables were made reads as empty too.
    ASSERT_TRUE(buildStandTables(*f.document));
    f.history.lastTable = -1;
    EXPECT_EQ(tableCsvText("Oak ridge", f.history), kHeader);
}

// Blank cells, and cells holding the total label or a species code where a
// number belongs, give no record: the blank code 3.4028235e38 never appears
// as a value.
TEST(CsvTableFile, CellsWithoutANumberGiveNoRecord) {
    StandFixture f;
    f.history.beginTable(kStockTable, f.prompts);
    f.history.latest().title = "Stock";
    f.history.latest().headings = {"\nDBH\nClass", "\n\nbirch", "\n\nbasswood",
                                   "\n\nmagnolia", "\n\nother", "\n\nTOTAL"};
    f.history.addRow(12.0f, {kBlankCell, kTotalLabelCell, speciesNameCell(4), 0.5f, 0.5f});
    f.history.addRow(kTotalLabelCell, {kBlankCell, kBlankCell, kBlankCell, 0.5f, kBlankCell});
    EXPECT_EQ(tableCsvText("s", f.history), kHeader +
                                                "s,1,stock,Stock,12,other,cubic_feet_per_acre,0.5\r\n"
                                                "s,1,stock,Stock,12,all,cubic_feet_per_acre,0.5\r\n"
                                                "s,1,stock,Stock,all,other,cubic_feet_per_acre,0.5\r\n");
    EXPECT_EQ(tableCsvText("s", f.history).find("e+38"), std::string::npos);
}

// Counts beyond the arrays (a history not produced by the program) are read
// only as far as the arrays go; slots that hold no table give nothing.
TEST(CsvTableFile, CountsBeyondTheGridAreHeldInside) {
    StandFixture f;
    f.history.beginTable(kStandTable, f.prompts);
    // A new document's grids are not cleared; this one holds numbers throughout.
    std::fill(&f.history.latest().cells[0][0], &f.history.latest().cells[0][0] + kMaxRows * kMaxColumns,
              1.0f);
    f.history.latest().lastRow = 5000;
    f.history.latest().lastColumn = 40;
    f.history.lastTable = 1000;
    const auto read = testing::readCsv(tableCsvText("s", f.history));
    ASSERT_EQ(read.fault, "");
    EXPECT_EQ(read.records.size(), 1u + static_cast<std::size_t>(kMaxRows) * (kMaxColumns - 1));
}

TEST(CsvTableFile, ADecimalCommaLocaleGivesTheSameFile) {
    StandFixture f;
    f.view.biomass = true;
    fillBiomass(f.stand);
    ASSERT_TRUE(buildStandTables(*f.document));
    recordRemoval(f.stand);
    appendTreesRemovedTable(*f.document);
    const std::string inC = tableCsvText("Oak ridge", f.history);
    testing::DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << locale.failure();
    EXPECT_EQ(tableCsvText("Oak ridge", f.history), inC);
}

}  // namespace
}  // namespace arbex
