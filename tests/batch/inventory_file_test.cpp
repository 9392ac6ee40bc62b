// The inventory file reader: the index of stands, each stand's entries and
// settings, and every refusal with its line and column.
#include <gtest/gtest.h>

#include <sstream>

#include "batch/inventory_index.h"
#include "batch/inventory_stand.h"

namespace arbex::batch {
namespace {

struct ReadInventory {
    std::string error;  // a refusal of the whole file
    std::vector<InventoryStand> stands;
    std::vector<std::size_t> runs;  // byte ranges per stand
};

ReadInventory readInventory(const std::string& text) {
    std::stringbuf file(text);
    ReadInventory read;
    const auto index = indexInventory(file, read.error);
    if (!index) return read;
    for (std::size_t s = 0; s < index->stands.size(); ++s) {
        read.stands.push_back(readInventoryStand(file, *index, s));
        read.runs.push_back(index->stands[s].runs.size());
    }
    return read;
}

std::optional<std::string> setting(const InventoryStand& stand, InventoryColumn column) {
    return stand.settings[static_cast<std::size_t>(column)];
}

TEST(InventoryFile, GroupsRowsByStandInTheOrderOfTheirFirstRow) {
    const ReadInventory read = readInventory(
        "\xEF\xBB\xBF"
        "TPA,Species,thin_to,DBH,Stand\r\n"
        "40,black cherry,60,10,North\r\n"
        "60,wo,,12,\"South, lower\"\r\n"
        "\r\n"
        ",,,,\r\n"
        "30,northern red oak,60.0,8,North\r\n"
        "20.5,xx,,14,\"South, lower\"\r\n");
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.stands.size(), 2u);

    const InventoryStand& north = read.stands[0];
    EXPECT_EQ(north.name, "North");
    EXPECT_EQ(north.refusal, "");
    ASSERT_EQ(north.entries.size(), 2u);
    EXPECT_EQ(north.entries[0].treesText, "40");
    EXPECT_EQ(north.entries[0].species, 1);
    EXPECT_EQ(north.entries[0].dbhText, "10");
    EXPECT_EQ(north.entries[0].line, 2);
    EXPECT_EQ(north.entries[1].species, 2);
    EXPECT_EQ(north.entries[1].line, 6);
    // "60" and "60.0" agree; the first text is kept.
    EXPECT_EQ(setting(north, InventoryColumn::ThinTo), "60");

    const InventoryStand& south = read.stands[1];
    EXPECT_EQ(south.name, "South, lower");
    ASSERT_EQ(south.entries.size(), 2u);
    EXPECT_EQ(south.entries[1].treesText, "20.5");
    EXPECT_EQ(south.entries[1].species, 13);
    EXPECT_EQ(setting(south, InventoryColumn::ThinTo), std::nullopt);
    EXPECT_EQ(read.runs, (std::vector<std::size_t>{2, 2}));
}

TEST(InventoryFile, KeepsOneByteRangePerStandOfASortedFile) {
    std::string text = "stand,species,dbh,tpa\n";
    for (int stand = 0; stand < 3; ++stand) {
        for (int dbh = 1; dbh <= 30; ++dbh)
            text += "s" + std::to_string(stand) + ",wo," + std::to_string(dbh) + ",1\n";
        text += "\n";
    }
    const ReadInventory read = readInventory(text);
    EXPECT_EQ(read.runs, (std::vector<std::size_t>{1, 1, 1}));
    for (const auto& stand : read.stands) EXPECT_EQ(stand.entries.size(), 30u);
}

TEST(InventoryFile, TakesTheStandsOwnSettings) {
    const ReadInventory read = readInventory(
        "stand,species,dbh,tpa,volume,top_diameter,top_height,stump,age,site_index,dominant_height,thinned,"
        "prior_ba,thin_to,project\n"
        "A,wo,10,40,IB,,50,1.5,45,,70,Yes,unknown,,10\n"
        "B,wo,10,40,ob,5,,,,80,,no,120,60,5\n");
    ASSERT_EQ(read.error, "");
    using C = InventoryColumn;
    const InventoryStand& a = read.stands[0];
    EXPECT_EQ(setting(a, C::Volume), "ib");
    EXPECT_EQ(setting(a, C::TopDiameter), std::nullopt);
    EXPECT_EQ(setting(a, C::TopHeight), "50");
    EXPECT_EQ(setting(a, C::Stump), "1.5");
    EXPECT_EQ(setting(a, C::Age), "45");
    EXPECT_EQ(setting(a, C::DominantHeight), "70");
    EXPECT_EQ(setting(a, C::Thinned), "yes");
    EXPECT_EQ(setting(a, C::PriorBa), "unknown");
    EXPECT_EQ(setting(a, C::Project), "10");
    const InventoryStand& b = read.stands[1];
    EXPECT_EQ(setting(b, C::Thinned), "no");
    EXPECT_EQ(setting(b, C::SiteIndex), "80");
    EXPECT_EQ(setting(b, C::PriorBa), "120");
    EXPECT_EQ(setting(b, C::ThinTo), "60");
}

// A bad row refuses its stand, with the line and column of the first bad
// value; the other stands are read.
TEST(InventoryFile, RefusesAStandWithABadRow) {
    const std::string header = "stand,species,dbh,tpa,thin_to,top_diameter,top_height\n";
    const std::string good = "A,wo,10,40,60,4,\n";
    const struct {
        const char* row;
        const char* refusal;
    } cases[] = {
        {"B,white ash,10,40,,,",
         "line 3, column species: no species of the table is called \"white ash\"; give a "
         "name as the tables write it (\"n.red oak\"), a dialog label (\"northern red "
         "oak\") or a two-letter code (\"no\")"},
        {"B,wo,31,40,,,", "line 3, column dbh: a DBH class is a whole number from 1 to 30, not \"31\""},
        {"B,wo,0,40,,,", "line 3, column dbh: a DBH class is a whole number from 1 to 30, not \"0\""},
        {"B,wo,12.0,40,,,", "line 3, column dbh: a DBH class is a whole number from 1 to 30, not \"12.0\""},
        {"B,wo,10,-5,,,", "line 3, column tpa: trees per acre must be above 0, not \"-5\""},
        {"B,wo,10,0,,,", "line 3, column tpa: trees per acre must be above 0, not \"0\""},
        {"B,wo,10,many,,,", "line 3, column tpa: \"many\" is not a number"},
        {"B,wo,10,nan,,,", "line 3, column tpa: \"nan\" is not a number"},
        {"B,wo,10,,,,", "line 3, column tpa: the row gives no value"},
        {"B,wo,10,40,sixty,,", "line 3, column thin_to: \"sixty\" is not a number"},
        {"B,wo,10,40,,4,60",
         "line 3, column top_height: give top_diameter or top_height for a stand, not both"},
    };
    for (const auto& c : cases) {
        const ReadInventory read = readInventory(header + good + c.row + "\nB,wo,12,30,,,\n" + good);
        ASSERT_EQ(read.error, "") << c.row;
        ASSERT_EQ(read.stands.size(), 2u) << c.row;
        EXPECT_EQ(read.stands[0].refusal, "") << c.row;
        EXPECT_EQ(read.stands[1].name, "B");
        EXPECT_EQ(read.stands[1].refusal, c.refusal) << c.row;
        EXPECT_TRUE(read.stands[1].entries.empty()) << c.row;
    }
}

TEST(InventoryFile, RefusesAStandWhoseRowsDisagree) {
    const ReadInventory read = readInventory(
        "stand,species,dbh,tpa,thin_to,top_diameter,top_height\n"
        "A,wo,10,40,60,,\n"
        "A,wo,12,40,,,\n"
        "A,wo,14,40,70,,\n"
        "B,wo,10,40,,4,\n"
        "B,wo,12,40,,,50\n");
    EXPECT_EQ(read.stands[0].refusal,
              "line 4, column thin_to: \"70\" where line 2 gives \"60\" for the stand");
    EXPECT_EQ(read.stands[1].refusal,
              "line 6, column top_height: give top_diameter or top_height for a stand, not both");
}

// What makes the whole file unusable refuses the inventory.
TEST(InventoryFile, RefusesAFileThatNamesNoStandOrIsNotAnInventory) {
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"",
         "line 1: the file is empty; it needs a header line with the columns stand, species, dbh and tpa"},
        {"\r\n\r\n",
         "line 3: the file is empty; it needs a header line with the columns stand, species, dbh and tpa"},
        {"stand,species,dbh\nA,wo,10\n", "line 1: the header has no column \"tpa\""},
        {"stand,species,dbh,tpa,thin-to\n",
         "line 1, column 5: no column is called \"thin-to\"; the columns are stand, species, dbh, tpa, "
         "volume, "
         "top_diameter, top_height, stump, age, site_index, dominant_height, thinned, prior_ba, thin_to, "
         "project, thin_to_stocking"},
        {"stand,species,DBH,dbh,tpa\n", "line 1, column 4: the column \"dbh\" is given twice"},
        {"stand,species,dbh,tpa\n", "line 2: the file names no stand; it holds a header line only"},
        {"stand,species,dbh,tpa\n,,,\n\n", "line 4: the file names no stand; it holds a header line only"},
        {"stand,species,dbh,tpa\nA,wo,10\n", "line 2: 3 fields where the header has 4"},
        {"stand,species,dbh,tpa\nA,wo,10,4,5\n", "line 2: 5 fields where the header has 4"},
        {"stand,species,dbh,tpa\n,wo,10,40\n", "line 2, column stand: the row names no stand"},
        {"stand,species,dbh,tpa\nA,wo,10,\"4\n", "line 2, character 9: a quoted field is not closed"},
        {"\x89PNG\r\n\x1a\n", "line 1, character 1: text that is not UTF-8 (save the file as CSV in UTF-8)"},
    };
    for (const auto& c : cases) {
        const ReadInventory read = readInventory(c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_TRUE(read.stands.empty()) << c.text;
    }
}

TEST(InventoryFile, RefusesAStandWhoseRowsChangedAfterTheIndex) {
    const std::string text = "stand,species,dbh,tpa\nA,wo,10,40\nB,wo,10,40\n";
    std::stringbuf file(text);
    std::string error;
    const auto index = indexInventory(file, error);
    ASSERT_TRUE(index);
    std::string changed = text;
    changed.replace(changed.find("B,"), 2, "C,");
    std::stringbuf other(changed);
    EXPECT_EQ(readInventoryStand(other, *index, 0).refusal, "");
    EXPECT_EQ(readInventoryStand(other, *index, 1).refusal, "the inventory file changed while it was read");
    std::stringbuf cut(text.substr(0, text.size() - 4));
    EXPECT_EQ(readInventoryStand(cut, *index, 1).refusal, "the inventory file changed while it was read");
}

}  // namespace
}  // namespace arbex::batch
