// Tree-list inventories: databases in the FVS input convention and tree-list
// CSV files, built here from SQL and CSV text. Each stand is read into the
// stand table entries a stand-table inventory gives, with its settings,
// origin and the notes of what was left out; a bad stand is refused whole
// with the table, row and column; and the same stands given in all three
// forms run to the same bytes.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/batch_fixture.h"
#include "batch/inventory_database.h"
#include "batch/inventory_source.h"
#include "batch/tree_list_file.h"

namespace arbex {
namespace {

using batch::InventoryStand;
using batch_testing::BatchFixture;
using batch_testing::readFile;

// The spelling of the names differs on purpose from that in the inserts and expected messages:
// SQLite ignores case in table and column names, and the reader has to find fvs_treeinit as
// FVS_TreeInit. Most tree inserts give values without column names, so the column order here is
// part of the tests' data: stand, plot, count, history, species, diameter, height.
constexpr const char* kSchema = R"(
CREATE TABLE FVS_StandInit (Stand_ID TEXT, AGE INTEGER, SITE_INDEX REAL, BASAL_AREA_FACTOR REAL,
  INV_PLOT_SIZE REAL, BRK_DBH REAL, NUM_PLOTS INTEGER, NONSTK_PLOTS INTEGER, STK_PCNT REAL,
  INV_YEAR INTEGER, LATITUDE REAL, LONGITUDE REAL, GROUPS TEXT, VARIANT TEXT);
CREATE TABLE fvs_treeinit (STAND_ID TEXT, PLOT_ID INTEGER, TREE_COUNT REAL, HISTORY INTEGER,
  SPECIES TEXT, DIAMETER REAL, HT REAL);
)";

// Stand A on 1/20-acre plots with a 1/100-acre small-tree plot, B on a BAF 10 prism.
constexpr const char* kTwoStands = R"(
INSERT INTO FVS_StandInit VALUES ('A', 50, 70, -20, 100, 5, 2, NULL, NULL, 2019, 38.5, -80.25, 'All North', 'CS');
INSERT INTO FVS_StandInit VALUES ('B', 0, NULL, 10, 300, 5, 2, 0, NULL, NULL, NULL, NULL, 'All South', 'CS');
INSERT INTO FVS_TreeInit VALUES ('A', 1, 3, 1, '833', 10.0, 60);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 1, NULL, 'RO', 9.6, 60);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 2, 2, 'QUAL', 14.4, 70);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 4, 1, '621', 12, 80);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 1, 1, 'ACRU', 3.4, 20);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 1, 1, 316, 6.5, 40);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 5, 7, '802', 11, 70);
INSERT INTO FVS_TreeInit VALUES ('B', 1, 2, 1, 'bc', 10, 70);
INSERT INTO FVS_TreeInit VALUES ('B', 2, 1, 1, 'co', 16, 70);
INSERT INTO FVS_TreeInit VALUES ('B', 1, 1, 1, 'YB', 2, 15);
INSERT INTO FVS_TreeInit VALUES ('B', 2, 1, 1, 'ZZ9-', 8, 50);
)";

// The same stands as a tree-list CSV file and as the stand table they make.
constexpr const char* kTreeListCsv =
    "stand,plot,species,dbh,count,history,baf,plot_size,break_dbh,plots,age,site_index\n"
    "A,1,833,10.0,3,1,-20,100,5,2,50,70\n"
    "A,2,RO,9.6,1,,-20,100,5,2,,\n"
    "A,1,QUAL,14.4,2,2,,,,,,\n"
    "A,2,621,12,4,1,,,,,,\n"
    "A,1,ACRU,3.4,1,1,,,,,,\n"
    "A,2,316,6.5,1,1,,,,,,\n"
    "A,2,802,11,5,7,,,,,,\n"
    "B,1,bc,10,2,1,10,300,5,2,,\n"
    "B,2,co,16,1,1,,,,,,\n"
    "B,1,YB,2,1,1,,,,,,\n"
    "B,2,ZZ9-,8,1,1,,,,,,\n";

// Worked by hand: A: 3*20/2 + 1*20/2 = 40 in class 10, 2*20/2 = 20, 4*20/2 = 40, the 3.4 in. maple on
// the small plot 1*100/2 = 50, the 6.5 in. maple in class 7 1*20/2 = 10, the dead white oak left out.
// B: 2 * 10 / (0.005454154 * 10^2) / 2 = 18.33, 10 / (0.005454154 * 16^2) / 2 = 3.58, the 2 in. birch
// 1*300/2 = 150, 10 / (0.005454154 * 8^2) / 2 = 14.32 of an unknown code as other.
constexpr const char* kStandTableCsv =
    "stand,species,dbh,tpa,age,site_index\n"
    "A,rm,3,50.00,50,70\n"
    "A,rm,7,10.00,,\n"
    "A,no,10,40.00,,\n"
    "A,yp,12,40.00,,\n"
    "A,wo,14,20.00,,\n"
    "B,bi,2,150.00,,\n"
    "B,xx,8,14.32,,\n"
    "B,bc,10,18.33,,\n"
    "B,co,16,3.58,,\n";

// Turns CSV or SQL text into files in the test's folder and reads them back as stands, so that a
// test can state its input and the expected stand table side by side.
struct TreeListFixture : BatchFixture {
    // Numbers the files that oneStand builds; a test may call it several times, and running the
    // schema again on an existing file would fail because the tables are already there.
    int databases = 0;

    std::string write(const std::string& name, const std::string& text) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the whole script, which may hold many statements. The connection closes on return, so
    // the file is ready for the reader or a child process and no lock remains on it.
    std::string database(const std::string& name, const std::string& sql) {
        const std::string path = folder.file(name);
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
        return path;
    }

    // Every stand of a database (or the error that refuses it).
    std::vector<InventoryStand> readDatabase(const std::string& path, std::string& error,
                                             const batch::StandSelection& selection = {}) {
        std::vector<InventoryStand> stands;
        const auto source = batch::openInventoryDatabase(path, selection, error);
        // No source means that the whole database was refused; the reason is in error and the list
        // stays empty. The fault of a single stand is different: it comes back in that stand's
        // refusal.
        if (!source) return stands;
        // One reader serves the stands in turn, addressed by their position in standNames, which
        // holds the selected stands only.
        const auto reader = source->reader();
        for (std::size_t s = 0; s < source->standNames().size(); ++s) stands.push_back(reader->read(s));
        return stands;
    }

    // For scripts that define exactly one stand on top of the schema. It uses EXPECT because
    // ASSERT cannot be used in a function that returns a value, and gives back an empty stand so
    // that the caller's own checks fail rather than read past the list.
    InventoryStand oneStand(const std::string& sql) {
        std::string error;
        const auto stands = readDatabase(
            database("one" + std::to_string(++databases) + ".db", std::string(kSchema) + sql), error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(stands.size(), 1u);
        return stands.empty() ? InventoryStand{} : stands[0];
    }
};

// Writes each entry as trees:species:class, where the species is its number: "50.00:12:3 " is 50
// trees per acre of species 12 in class 3. The texts are used rather than numbers, so the rounding
// to two decimals is checked as well.
std::string entriesText(const InventoryStand& stand) {
    std::string text;
    for (const auto& e : stand.entries)
        text += e.treesText + ":" + std::to_string(e.species) + ":" + e.dbhText + " ";
    return text;
}

TEST_F(TreeListFixture, DatabaseStandsBecomeTheStandTableWorkedByHandWithSettingsOriginAndNotes) {
    std::string error;
    const auto stands = readDatabase(database("two.db", std::string(kSchema) + kTwoStands), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(stands.size(), 2u);
    const InventoryStand& a = stands[0];
    EXPECT_EQ(a.refusal, "");
    // Diameters go to the nearest class, 9.6 to 10, 14.4 to 14 and 6.5 up to 7, and the entries
    // come out by rising class. The codes 833 and RO mean the same species, so their 30 and 10
    // trees per acre merge into the one entry of 40.
    EXPECT_EQ(entriesText(a), "50.00:12:3 10.00:12:7 40.00:2:10 40.00:4:12 20.00:3:14 ");
    EXPECT_EQ(a.settings[static_cast<std::size_t>(batch::InventoryColumn::Age)], "50");
    EXPECT_EQ(a.settings[static_cast<std::size_t>(batch::InventoryColumn::SiteIndex)], "70");
    // The place is kept beside the value so that a fault found later in the setting can be
    // reported with its table and column.
    EXPECT_EQ(a.settingPlaces[static_cast<std::size_t>(batch::InventoryColumn::Age)],
              "FVS_StandInit, column AGE");
    EXPECT_EQ(a.origin.inventoryYear, 2019);
    EXPECT_EQ(a.origin.latitude, 38.5);
    EXPECT_EQ(a.origin.longitude, -80.25);
    EXPECT_EQ(a.origin.groups, "All North");
    // The note counts records, not trees: the one record with history 7 has a tree count of 5.
    EXPECT_EQ(a.notes, std::vector<std::string>{"1 dead tree record left out"});

    const InventoryStand& b = stands[1];
    // The 2 in. birch lies below the break diameter of 5, so it is expanded by the 1/300-acre
    // plot, while the others go by the prism factor.
    EXPECT_EQ(entriesText(b), "150.00:9:2 14.32:13:8 18.33:1:10 3.58:10:16 ");
    // An age of 0 and a null site index leave the command line's.
    EXPECT_FALSE(b.settings[static_cast<std::size_t>(batch::InventoryColumn::Age)]);
    EXPECT_FALSE(b.settings[static_cast<std::size_t>(batch::InventoryColumn::SiteIndex)]);
    EXPECT_FALSE(b.origin.inventoryYear);
    // The unknown code is quoted as it was written, together with the trees per acre it accounts
    // for after expansion, and its trees stay in the stand as species 13.
    EXPECT_EQ(b.notes, std::vector<std::string>{
                           "unknown species codes \"ZZ9-\" taken as other (14.32 trees per acre)"});
}

TEST_F(TreeListFixture, DesignDefaultsStockedShareAndOutOfClassTrees) {
    // No design values: BAF 40 prism, 1/300-acre small plots, break 5 in., plots counted from
    // PLOT_ID (3). 40 / (0.005454154 * 100) / 3 = 24.45; 300 / 3 = 100; a 0.4 in. seedling and a
    // 31 in. oak: 40 / (0.005454154 * 961) / 3 = 2.54 held in class 30.
    const auto stand = oneStand(R"(
INSERT INTO FVS_StandInit (STAND_ID) VALUES ('D');
INSERT INTO FVS_TreeInit VALUES ('D', 1, 1, 1, 'WO', 10, 0);
INSERT INTO FVS_TreeInit VALUES ('D', 2, 1, 1, 'WO', 2.2, 0);
INSERT INTO FVS_TreeInit VALUES ('D', 3, 1, 1, 'WO', 0.4, 0);
INSERT INTO FVS_TreeInit VALUES ('D', 3, 1, 1, 'RO', 31, 0);
)");
    // The 31 in. oak is expanded with its own diameter before it is put in class 30; with 30 in.
    // it would count as 2.72 trees per acre and not 2.54. The 0.4 in. seedling makes no entry, as
    // it lies below class 1.
    EXPECT_EQ(entriesText(stand), "100.00:3:2 24.45:3:10 2.54:2:30 ");
    // A record left out is reported with its trees per acre, 1 * 300 / 3 = 100, since the stand
    // loses them. The record held in class 30 loses nothing and is just counted.
    EXPECT_EQ(stand.notes,
              (std::vector<std::string>{"1 tree record below DBH class 1 left out (100.00 trees per acre)",
                                        "1 tree record above DBH class 30 held in it"}));
    // One of 4 plots nonstocked, then a stocked percent of 50 in its place: fixed 1/10 acre plots.
    const auto nonstocked = oneStand(R"(
INSERT INTO FVS_StandInit (STAND_ID, BASAL_AREA_FACTOR, NUM_PLOTS, NONSTK_PLOTS) VALUES ('E', -10, 4, 1);
INSERT INTO FVS_TreeInit VALUES ('E', 1, 8, 1, 'WO', 10, 0);
)");
    // NUM_PLOTS divides by 4 although the tree rows name a single plot, so plots without trees
    // still lower the average.
    EXPECT_EQ(entriesText(nonstocked), "15.00:3:10 ");  // 8 * 10 / 4 * 3/4
    const auto percent = oneStand(R"(
INSERT INTO FVS_StandInit (STAND_ID, BASAL_AREA_FACTOR, NUM_PLOTS, NONSTK_PLOTS, STK_PCNT)
  VALUES ('F', -10, 4, 1, 50);
INSERT INTO FVS_TreeInit VALUES ('F', 1, 8, 1, 'WO', 10, 0);
)");
    // The percent replaces the nonstocked count and is not applied on top of it: both together
    // would give 20 * 3/4 * 0.5 = 7.50.
    EXPECT_EQ(entriesText(percent), "10.00:3:10 ");  // 8 * 10 / 4 * 0.5
}

// Stand ids written as numbers: in columns without a declared type, and in
// a tree table whose STAND_ID is INTEGER under a stand table's TEXT (read
// through the indexed copy, which keeps the declared types' affinities).
TEST_F(TreeListFixture, NumericStandIdsFindTheirTreesWhateverTheColumnTypes) {
    // The tail of a CREATE TABLE statement, closing bracket included; the scripts below put their
    // own declaration of STAND_ID in front, the one thing in which the two schemas differ.
    const std::string design = "AGE, SITE_INDEX, BASAL_AREA_FACTOR, INV_PLOT_SIZE, BRK_DBH, NUM_PLOTS);";
    const std::string trees = "PLOT_ID, TREE_COUNT, HISTORY, SPECIES, DIAMETER);";
    // Names for the two scripts in the same order, used in failure messages.
    const char* schemas[] = {"untyped", "text over integer"};
    const std::string sql[] = {
        "CREATE TABLE FVS_StandInit (STAND_ID, " + design + "CREATE TABLE FVS_TreeInit (STAND_ID, " + trees +
            "INSERT INTO FVS_StandInit VALUES (7, 0, 0, -10, 100, 5, 1);"
            "INSERT INTO FVS_TreeInit VALUES (7, 1, 2, 1, 'WO', 10);",
        "CREATE TABLE FVS_StandInit (STAND_ID TEXT, " + design +
            "CREATE TABLE FVS_TreeInit (STAND_ID INTEGER, " + trees +
            "INSERT INTO FVS_StandInit VALUES ('7', 0, 0, -10, 100, 5, 1);"
            "INSERT INTO FVS_TreeInit VALUES (7, 1, 2, 1, 'WO', 10);",
    };
    for (int i = 0; i < 2; ++i) {
        std::string error;
        const auto stands = readDatabase(database("ids" + std::to_string(i) + ".db", sql[i]), error);
        ASSERT_EQ(stands.size(), 1u) << schemas[i] << error;
        // The id becomes text whichever way it is stored. In SQLite the integer 7 and the text '7'
        // are unequal when no column type converts one of them, so looking up the trees by the
        // id's text alone would find none in the untyped table.
        EXPECT_EQ(stands[0].name, "7");
        // Two trees on one 1/10-acre plot: 2 * 10 / 1 = 20. Losing the trees would show up as a
        // refusal, which is printed with the failure.
        EXPECT_EQ(entriesText(stands[0]), "20.00:3:10 ") << schemas[i] << stands[0].refusal;
    }
}

TEST_F(TreeListFixture, StandsAreSelectedByIdAndGroupAsBoundValues) {
    const std::string path = database("sel.db", std::string(kSchema) + kTwoStands);
    // Joins the names and the error into one text, so each line below checks both at once: a good
    // selection gives names and no error, a failed one gives the error with no name before it.
    const auto names = [&](const batch::StandSelection& selection) {
        std::string error;
        std::string list;
        for (const auto& stand : readDatabase(path, error, selection)) list += stand.name + " ";
        return list + error;
    };
    EXPECT_EQ(names({}), "A B ");
    EXPECT_EQ(names({{"B"}, {}}), "B ");
    // The stands keep the inventory's order, not the order in which they were asked for.
    EXPECT_EQ(names({{"B", "A"}, {}}), "A B ");
    // A group matches one whole word of the GROUPS text: "South" finds "All South", while "Nor"
    // further down does not find "All North".
    EXPECT_EQ(names({{}, {"South"}}), "B ");
    EXPECT_EQ(names({{}, {"All"}}), "A B ");
    EXPECT_EQ(names({{}, {"Nor"}}), "no stand of the inventory is among the stands and groups asked for");
    // The quotes and the OR belong to the id looked for, because it is bound as a value; pasted
    // into the SQL, the condition would hold for each stand. A missing id is named in the message,
    // whereas a group that matches nothing gives the general one.
    EXPECT_EQ(names({{"A' OR '1'='1"}, {}}), "--stand-id \"A' OR '1'='1\": the inventory has no such stand");
    EXPECT_EQ(names({{}, {"x' OR 1=1 --"}}),
              "no stand of the inventory is among the stands and groups asked for");
}

TEST_F(TreeListFixture, ABadStandIsRefusedWholeWithTableRowAndColumn) {
    struct Case {
        const char* sql;
        const char* refusal;
    };
    // The column types shape the quoted values: DIAMETER and TREE_COUNT are REAL, so -2 and -1
    // come back as "-2.0" and "-1.0", HISTORY is INTEGER and shows "12", and the text 'ten' is
    // stored unchanged. A missing basal area factor takes the default, but a given 0 is refused.
    // History 8 is valid and means dead, so that stand fails for want of a live tree.
    const Case cases[] = {
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 1, 'WO', NULL, 0);",
         "FVS_TreeInit, row 1, column DIAMETER: the row gives no value"},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 1, 'WO', 10, 0);"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 1, 'WO', -2, 0);",
         "FVS_TreeInit, row 2, column DIAMETER: a diameter is 0 or more, not \"-2.0\""},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, -1, 1, 'WO', 10, 0);",
         "FVS_TreeInit, row 1, column TREE_COUNT: a tree count is 0 or more, not \"-1.0\""},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, NULL, 1, 'WO', 10, 0);",
         "FVS_TreeInit, row 1, column TREE_COUNT: the row gives no value"},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 'ten', 1, 'WO', 10, 0);",
         "FVS_TreeInit, row 1, column TREE_COUNT: \"ten\" is not a number"},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 12, 'WO', 10, 0);",
         "FVS_TreeInit, row 1, column HISTORY: a tree history is a code from 0 to 9, not \"12\""},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 8, 'WO', 10, 0);",
         "FVS_TreeInit: the stand has no live tree"},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S');", "FVS_TreeInit: the stand has no live tree"},
        {"INSERT INTO FVS_StandInit (STAND_ID, BASAL_AREA_FACTOR) VALUES ('S', 0);"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 1, 'WO', 10, 0);",
         "FVS_StandInit, column BASAL_AREA_FACTOR: a basal area factor is above 0 for a prism or below 0 for "
         "a "
         "fixed plot, not 0"},
        {"INSERT INTO FVS_StandInit (STAND_ID) VALUES ('S'), ('S');"
         "INSERT INTO FVS_TreeInit VALUES ('S', 1, 1, 1, 'WO', 10, 0);",
         "FVS_StandInit: 2 rows give the stand; a stand has one"},
    };
    for (const Case& c : cases) {
        const auto stand = oneStand(c.sql);
        EXPECT_EQ(stand.refusal, c.refusal) << c.sql;
        // In the second case the first row is good; it must not survive as a partial stand.
        EXPECT_TRUE(stand.entries.empty()) << c.sql;
    }
}

TEST_F(TreeListFixture, ADatabaseThatCannotBeUsedIsNamedWithItsFault) {
    struct Case {
        std::string sql;
        const char* error;
    };
    // The cases follow the checks from the outside in: a missing table, a missing column, complete
    // but empty tables, and a stand row without an id. The last refuses the whole database, since
    // without an id there is no stand to attach the fault to.
    const Case cases[] = {
        {"CREATE TABLE FVS_TreeInit (STAND_ID, PLOT_ID, TREE_COUNT, HISTORY, SPECIES, DIAMETER);",
         "the database has no table FVS_StandInit"},
        {"CREATE TABLE FVS_StandInit (STAND_ID, AGE, SITE_INDEX, BASAL_AREA_FACTOR, INV_PLOT_SIZE, BRK_DBH, "
         "NUM_PLOTS); CREATE TABLE FVS_TreeInit (STAND_ID, PLOT_ID, HISTORY, SPECIES, DIAMETER);",
         "the table FVS_TreeInit has no column TREE_COUNT"},
        {"CREATE TABLE FVS_StandInit (STAND_ID, AGE, SITE_INDEX, BASAL_AREA_FACTOR, INV_PLOT_SIZE, BRK_DBH, "
         "NUM_PLOTS); CREATE TABLE FVS_TreeInit (STAND_ID, PLOT_ID, TREE_COUNT, HISTORY, SPECIES, DIAMETER);",
         "FVS_StandInit names no stand"},
        {std::string(kSchema) + "INSERT INTO FVS_StandInit (STAND_ID) VALUES (NULL);",
         "FVS_StandInit, row 1, column STAND_ID: the row names no stand"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string error;
        // The stands returned are ignored; the error is what counts here.
        readDatabase(database("bad" + std::to_string(++n) + ".db", c.sql), error);
        EXPECT_EQ(error, c.error) << c.sql;
    }
}

TEST_F(TreeListFixture, ALockedDatabaseIsReportedAsLocked) {
    const std::string path = database("locked.db", std::string(kSchema) + kTwoStands);
    SQLite::Database writer(path, SQLite::OPEN_READWRITE);
    // The transaction stays open until the ROLLBACK at the end, so the read in between meets the
    // lock. The inserted stand makes it a real pending write and is gone again afterwards.
    writer.exec("BEGIN EXCLUSIVE; INSERT INTO FVS_StandInit (STAND_ID) VALUES ('C');");
    std::string error;
    readDatabase(path, error);
    EXPECT_EQ(error, "the database is locked by another program; run again when it is done");
    writer.exec("ROLLBACK");
}

TEST_F(TreeListFixture, TreeListCsvStandsMatchTheDatabasesAndBadRowsNameLineAndColumn) {
    std::stringbuf file(kTreeListCsv);
    std::string error;
    // The first pass over the file finds the stands; readTreeListStand then takes the same buffer
    // together with the index, so the buffer must still be there and unchanged when a stand is
    // read.
    const auto index = batch::indexTreeList(file, error);
    ASSERT_TRUE(index) << error;
    ASSERT_EQ(index->stands.size(), 2u);
    const auto a = batch::readTreeListStand(file, *index, 0);
    // The same text as for the database stand, which shows that both forms go through the same
    // expansion and rounding.
    EXPECT_EQ(entriesText(a), "50.00:12:3 10.00:12:7 40.00:2:10 40.00:4:12 20.00:3:14 ");
    EXPECT_EQ(a.settingLines[static_cast<std::size_t>(batch::InventoryColumn::Age)], 2);
    EXPECT_EQ(a.notes, std::vector<std::string>{"1 dead tree record left out"});

    struct Case {
        const char* csv;
        const char* refusal;
    };
    const Case cases[] = {
        {"stand,plot,species,dbh,count\nS,1,WO,-3,1\n",
         "line 2, column dbh: a diameter is 0 or more, not \"-3\""},
        {"stand,plot,species,dbh,count\nS,1,WO,3,\n", "line 2, column count: the row gives no value"},
        {"stand,plot,species,dbh,tpa\nS,1,WO,3,-1\n",
         "line 2, column tpa: trees per acre are 0 or more, not \"-1\""},
        {"stand,plot,species,dbh,count,baf\nS,1,WO,3,1,10\nS,1,WO,3,1,20\n",
         "line 3, column baf: \"20\" where line 2 gives \"10\" for the stand"},
        {"stand,plot,species,dbh,count,plot_size\nS,1,WO,3,1,0\n",
         "line 2, column plot_size: a plot size (1/acres) is above 0, not 0"},
        {"stand,plot,species,dbh,count,history\nS,1,WO,3,1,9\n", "the stand has no live tree"},
        {"stand,plot,species,dbh,count\nS,1,WO,3,1\nS,2,WO,3,1e12\n",
         "line 3: the tree record stands for more than a billion trees per acre"},
        {"stand,plot,species,dbh,tpa,age\nS,1,WO,3,10,old\n", "line 2, column age: \"old\" is not a number"},
    };
    for (const Case& c : cases) {
        std::stringbuf bad(c.csv);
        const auto badIndex = batch::indexTreeList(bad, error);
        // The index succeeds even for these files: a bad row is the fault of its stand and comes
        // to light when that stand is read, so other stands of the file could still run.
        ASSERT_TRUE(badIndex) << error;
        const auto stand = batch::readTreeListStand(bad, *badIndex, 0);
        EXPECT_EQ(stand.refusal, c.refusal) << c.csv;
        EXPECT_TRUE(stand.entries.empty()) << c.csv;
    }
    std::stringbuf both("stand,plot,species,dbh,count,tpa\n");
    // Here the header itself is contradictory, which concerns the whole file, so the index fails
    // and no stand can be read.
    EXPECT_FALSE(batch::indexTreeList(both, error));
    EXPECT_EQ(error, "line 1: give a column count or a column tpa, not both");
}

TEST_F(TreeListFixture, TheSameStandsAsStandTableTreeListAndDatabaseGiveTheSameBytes) {
    // The stand table comes first and serves as the reference; the tests on i > 0 and the
    // comparisons below depend on this order.
    const std::vector<std::string> inputs = {write("stands.csv", kStandTableCsv),
                                             write("trees.csv", kTreeListCsv),
                                             database("stands.db", std::string(kSchema) + kTwoStands)};
    std::vector<std::string> tables, summaries;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string t = folder.file("t" + std::to_string(i) + ".csv");
        const std::string s = folder.file("s" + std::to_string(i) + ".csv");
        // The age of 40 and site index of 80 apply to stand B, which gives neither, while A keeps
        // its own 50 and 70. The three forms must therefore agree on which settings a stand has,
        // not just on its trees.
        const auto run = this->run({"--inventory", inputs[i], "--volume", "ob", "--top-diameter", "4",
                                    "--age", "40", "--site-index", "80", "--thin-to", "20", "--project", "5",
                                    "--csv", t, "--summary-csv", s});
        EXPECT_EQ(run.status, 0) << inputs[i] << run.err;
        tables.push_back(readFile(t));
        summaries.push_back(readFile(s));
        // The stand table holds no tree records, so the notes on dead trees and unknown codes can
        // appear for the other two inputs alone.
        if (i > 0) {
            EXPECT_NE(run.err.find("arbex-batch: stand \"A\": 1 dead tree record left out\n"),
                      std::string::npos);
            EXPECT_NE(run.err.find("arbex-batch: stand \"B\": unknown species codes \"ZZ9-\" taken as other"),
                      std::string::npos);
            // The closing message adds up the notes of the whole run: the dead record comes from A
            // and the 14.32 trees per acre from B.
            EXPECT_NE(run.err.find(
                          "arbex-batch: tree records of the run: 1 dead (left out); 14.32 trees per acre of "
                          "unknown species codes taken as other\n"),
                      std::string::npos)
                << run.err;
        }
    }
    // Three empty files would also be equal, so the reference is first shown to have content, and
    // its summary to hold a record of stand A.
    ASSERT_GT(tables[0].size(), 1000u);
    EXPECT_NE(summaries[0].find("\r\nA,"), std::string::npos);
    EXPECT_EQ(tables[1], tables[0]);
    EXPECT_EQ(tables[2], tables[0]);
    EXPECT_EQ(summaries[1], summaries[0]);
    EXPECT_EQ(summaries[2], summaries[0]);

    // One stand by id, from the database and from the tree list.
    for (const auto& input : {inputs[1], inputs[2]}) {
        const auto run = this->run({"--inventory", input, "--stand-id", "B", "--volume", "ob",
                                    "--top-diameter", "4", "--summary-csv", folder.file("b.csv")});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string summary = readFile(folder.file("b.csv"));
        // Records end in CR LF, so the pattern matches a record that begins with the stand's name
        // and not the same letters inside another field.
        EXPECT_EQ(summary.find("\r\nA,"), std::string::npos);
        EXPECT_NE(summary.find("\r\nB,"), std::string::npos);
    }
}

TEST_F(TreeListFixture, AFileNamedAsADatabaseThatIsNoneIsRefusedAndNothingWritten) {
    // The name ends in .db but the content is a good stand table, so the refusal shows that such a
    // file is not quietly read as CSV instead.
    const std::string fake = write("fake.db", "stand,species,dbh,tpa\nA,wo,10,40\n");
    const auto run = this->run({"--inventory", fake, "--volume", "ob", "--top-diameter", "4", "--summary-csv",
                                folder.file("s.csv")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "arbex-batch: " + fake +
                  ": the file is not an SQLite database: it does not start with \"SQLite format 3\"\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("s.csv")));
    // The length of 16 is given because the signature includes the zero byte, at which a string
    // built from the literal alone would stop. The file thus passes the check of its first bytes
    // and fails later, when SQLite reads the rest.
    const std::string damaged =
        write("damaged.db", std::string("SQLite format 3\0", 16) + std::string(2000, 'x'));
    const auto damagedRun = this->run({"--inventory", damaged, "--volume", "ob", "--top-diameter", "4",
                                       "--summary-csv", folder.file("s.csv")});
    EXPECT_EQ(damagedRun.status, 2);
    // Compares the part of the message before the reason and leaves the reason itself open.
    EXPECT_NE(damagedRun.err.find(damaged + ": the database cannot be read: "), std::string::npos)
        << damagedRun.err;
}

// The example database is the one its SQL builds, and the example tree list
// holds the same stands: the three run to the same bytes.
TEST_F(TreeListFixture, TheExampleDatabaseItsSqlAndTheExampleTreeListAgree) {
    const std::string sql = readFile(batch_testing::example("small_inventory.sql"));
    // An empty script would still build a database, one without tables, and the test would then
    // fail further on with a less clear message.
    ASSERT_FALSE(sql.empty());
    // The database in the examples is the reference, followed by the one built here from the SQL
    // text and the tree list. A change to one of the three example files has to be made in the
    // others too.
    const std::vector<std::string> inputs = {batch_testing::example("small_inventory.db"),
                                             database("from_sql.db", sql),
                                             batch_testing::example("small_inventory_trees.csv")};
    std::vector<std::string> outputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string t = folder.file("t" + std::to_string(i) + ".csv");
        const std::string s = folder.file("s" + std::to_string(i) + ".csv");
        const auto run = this->run({"--inventory", inputs[i], "--volume", "ob", "--top-diameter", "4",
                                    "--thin-to", "70", "--project", "10", "--csv", t, "--summary-csv", s});
        EXPECT_EQ(run.status, 0) << inputs[i] << run.err;
        // Tables and summary are joined, so one comparison for each input covers both files.
        outputs.push_back(readFile(t) + readFile(s));
    }
    // Ties the equality to real content: the third step of stand Cove 7 is its projection by 10
    // years.
    EXPECT_NE(outputs[0].find("\r\nCove 7,3,project,10,"), std::string::npos);
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);

    const auto ridge = this->run({"--inventory", inputs[0], "--group", "Ridge", "--volume", "ob",
                                  "--top-diameter", "4", "--summary-csv", folder.file("ridge.csv")});
    EXPECT_EQ(ridge.status, 0) << ridge.err;
    const std::string summary = readFile(folder.file("ridge.csv"));
    // Both directions are checked: a stand of the group is present, and one outside it is absent.
    EXPECT_NE(summary.find("\r\nRidge 40,"), std::string::npos);
    EXPECT_EQ(summary.find("\r\nCove 7,"), std::string::npos);
}

// A selection that names what the inventory lacks, or groups of a CSV
// inventory, ends the run before anything is written.
TEST_F(TreeListFixture, SelectionsTheInventoryCannotMeetAreRefused) {
    // The file holds stands A and B, so "C" is missing from it. The second case fails for another
    // reason: a tree-list CSV file has no group column to select by, whatever the name asked for.
    const std::string csv = write("trees.csv", kTreeListCsv);
    struct Case {
        std::vector<std::string> selection;
        std::string message;
    };
    const Case cases[] = {
        {{"--stand-id", "C"}, "arbex-batch: --stand-id \"C\": the inventory has no such stand\n"},
        {{"--group", "All"},
         "arbex-batch: --group selects stands of an inventory database; a CSV inventory has no groups\n"},
    };
    for (const Case& c : cases) {
        // Apart from the selection the command is complete and valid, so the refusal can come from
        // nothing else.
        std::vector<std::string> arguments = {
            "--inventory",    csv, "--volume",      "ob",
            "--top-diameter", "4", "--summary-csv", folder.file("none.csv")};
        arguments.insert(arguments.end(), c.selection.begin(), c.selection.end());
        const auto run = this->run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        // The summary file is the one output asked for; its absence shows that the selection is
        // checked before output is written.
        EXPECT_FALSE(std::filesystem::exists(folder.file("none.csv")));
    }
}

}  // namespace
}  // namespace arbex
