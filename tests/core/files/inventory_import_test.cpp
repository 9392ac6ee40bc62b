// Import Stand from Database: the stands of an inventory database built here
// from SQL text, listed with their figures or the reason they are refused,
// and the chosen one opened in the Initialize dialog exactly as a stand
// table file of the same stand opens it.
#include "core/files/inventory_import.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <map>
#include <utility>

#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::TempFolder;

// Stand A on 1/20-acre plots with a 1/100-acre small-tree plot (a dead white
// oak left out), B on a BAF 10 prism without age or site index, C with a
// tree of negative diameter.
constexpr const char* kInventory = R"(
CREATE TABLE FVS_StandInit (Stand_ID TEXT, AGE INTEGER, SITE_INDEX REAL, BASAL_AREA_FACTOR REAL,
  INV_PLOT_SIZE REAL, BRK_DBH REAL, NUM_PLOTS INTEGER);
CREATE TABLE fvs_treeinit (STAND_ID TEXT, PLOT_ID INTEGER, TREE_COUNT REAL, HISTORY INTEGER,
  SPECIES TEXT, DIAMETER REAL);
INSERT INTO FVS_StandInit VALUES ('A', 50, 70.6, -20, 100, 5, 2);
INSERT INTO FVS_StandInit VALUES ('B', 0, NULL, 10, 300, 5, 3);
INSERT INTO FVS_StandInit VALUES ('C', 40, 60, -20, 100, 5, 1);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 3, 1, '833', 10.0);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 1, NULL, 'RO', 9.6);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 2, 2, 'QUAL', 14.4);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 4, 1, '621', 12);
INSERT INTO FVS_TreeInit VALUES ('A', 1, 1, 1, 'ACRU', 3.4);
INSERT INTO FVS_TreeInit VALUES ('A', 2, 5, 7, '802', 11);
INSERT INTO FVS_TreeInit VALUES ('B', 1, 3, 1, 'bc', 10);
INSERT INTO FVS_TreeInit VALUES ('C', 1, 1, 1, 'WO', -3);
)";

// Stand A by hand: 3*20/2 + 1*20/2 = 40 red oak in class 10, 20 white oak in
// 14, 40 yellow-poplar in 12, the 3.4 in. maple 1*100/2 = 50 in class 3.
const std::map<std::pair<int, int>, const char*> kStandA = {
    {{3, 12}, "50.00"}, {{10, 2}, "40.00"}, {{12, 4}, "40.00"}, {{14, 3}, "20.00"}};

// A stand table file of stand A, with the import's volume settings of a first stand.
std::string standTableFileOfA() {
    std::string text = "0,0.000000,0.000000,50,70,3,14,2,12,ib,d,4.000000,-1.000000,1.000000\r\n";
    for (int dbh = 3; dbh <= 14; ++dbh) {
        for (int species = 2; species <= 12; ++species) {
            const auto found = kStandA.find({dbh, species});
            text += std::string(found == kStandA.end() ? "0.00" : found->second) + "\r\n";
        }
    }
    return text;
}

std::string database(const TempFolder& folder, const char* sql) {
    const std::string path = folder.file("inventory.db");
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
    return path;
}

TEST(InventoryImport, ListsEachStandWithItsPlotsTreesAndBasalAreaOrWhyItIsRefused) {
    TempFolder folder;
    const auto read = readImportStands(database(folder, kInventory));
    ASSERT_TRUE(std::holds_alternative<std::vector<ImportedStand>>(read)) << std::get<std::string>(read);
    const auto& stands = std::get<std::vector<ImportedStand>>(read);
    ASSERT_EQ(stands.size(), 3u);

    const ImportedStand& a = stands[0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.refusal, "");
    EXPECT_EQ(a.plots, 2.0);
    EXPECT_NEAR(a.treesPerAcre, 150.0, 1e-9);
    // 0.005454154 * (50 * 3^2 + 40 * 10^2 + 40 * 12^2 + 20 * 14^2)
    EXPECT_NEAR(a.basalArea, 0.005454154 * 14130.0, 1e-9);
    EXPECT_EQ(a.age, 50.0);
    EXPECT_EQ(a.siteIndex, 70.6);

    // B: 3 * 10 / (0.005454154 * 10^2) / 3 = 18.33 black cherry, on 3 plots; an
    // age of 0 and a null site index give none.
    const ImportedStand& b = stands[1];
    EXPECT_EQ(b.refusal, "");
    EXPECT_EQ(b.plots, 3.0);
    EXPECT_NEAR(b.treesPerAcre, 18.33, 1e-9);
    EXPECT_NEAR(b.basalArea, 0.005454154 * 1833.0, 1e-9);
    EXPECT_FALSE(b.age);
    EXPECT_FALSE(b.siteIndex);

    const ImportedStand& c = stands[2];
    EXPECT_EQ(c.refusal, "FVS_TreeInit, row 8, column DIAMETER: a diameter is 0 or more, not \"-3.0\"");
    EXPECT_TRUE(c.entries.empty());
}

TEST(InventoryImport, AFileThatCannotBeImportedGivesItsMessage) {
    TempFolder folder;
    const std::string text = folder.file("stands.db");
    std::ofstream(text, std::ios::binary) << "stand,species,dbh,tpa\nA,wo,10,40\n";
    const std::string noTrees = folder.file("no_trees.db");
    SQLite::Database(noTrees, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec(
            "CREATE TABLE FVS_StandInit (STAND_ID, AGE, SITE_INDEX, BASAL_AREA_FACTOR, INV_PLOT_SIZE, "
            "BRK_DBH, NUM_PLOTS)");
    const std::pair<std::string, std::string> cases[] = {
        {text, "Cannot import from \"" + text + "\": the database cannot be read: file is not a database."},
        {noTrees, "Cannot import from \"" + noTrees + "\": the database has no table FVS_TreeInit."},
        {folder.file("missing.db"), "Cannot import from \"" + folder.file("missing.db") +
                                        "\": the database cannot be read: unable to open database file."},
    };
    for (const auto& [path, message] : cases) {
        const auto read = readImportStands(path);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << path;
        EXPECT_EQ(std::get<std::string>(read), message);
    }
}

// The dialog the import opens and the one a stand table file of the same
// stand opens (its second, after the file is chosen) hold the same members,
// after the same notice; OK on both gives the same stand.
TEST(InventoryImport, TheChosenStandOpensInitializeAsItsStandTableFileDoes) {
    TempFolder folder;
    const auto read = readImportStands(database(folder, kInventory));
    const ImportedStand& a = std::get<std::vector<ImportedStand>>(read).at(0);
    const std::string file = folder.file("a.stb");
    std::ofstream(file, std::ios::binary) << standTableFileOfA();

    struct Opened {
        InitializeDialogData members;
        std::string listed;
    };
    const auto run = [](DocumentFixture& f, bool fromFile, Opened& opened) {
        f.prompts.onInitializeDialog = [&opened, fromFile, runs = 0](InitializeDialogData& d) mutable {
            if (fromFile && runs++ == 0) {
                d.tableInput = 3;
                return true;
            }
            opened.members = d;
            opened.listed = d.stand->entryList;
            d.entries = d.stand->entryList;
            d.entryCount = d.stand->entryCount;
            return true;
        };
    };
    DocumentFixture imported, loaded;
    Opened fromImport, fromFile;
    run(imported, false, fromImport);
    run(loaded, true, fromFile);
    loaded.prompts.files.push_back(file);
    EXPECT_EQ(importStandCommand(*imported.document, a), CommandOutcome::Succeeded);
    EXPECT_EQ(initializeCommand(*loaded.document), CommandOutcome::Succeeded);

    EXPECT_EQ(fromImport.listed,
              "50.00 red maple 3 in.|40.00 n.red oak 10 in.|40.00 yellow poplar 12 in.|"
              "20.00 white oak 14 in.|");
    EXPECT_EQ(fromImport.listed, fromFile.listed);
    const InitializeDialogData& i = fromImport.members;
    const InitializeDialogData& l = fromFile.members;
    EXPECT_EQ(i.standAge, 50.0);
    EXPECT_EQ(i.siteIndex, 70.0);  // whole feet, as a stand table file holds it
    EXPECT_TRUE(i.ageAndSiteFromFile);
    for (const auto& [mine, theirs] : {std::pair{i.standAge, l.standAge},
                                       {i.siteIndex, l.siteIndex},
                                       {i.topDiameter, l.topDiameter},
                                       {i.topHeight, l.topHeight},
                                       {i.stumpHeight, l.stumpHeight},
                                       {i.priorBasalArea, l.priorBasalArea},
                                       {i.dominantHeight, l.dominantHeight}})
        EXPECT_EQ(mine, theirs);
    EXPECT_EQ(i.tableInput, l.tableInput);
    EXPECT_EQ(i.volumeType, l.volumeType);
    EXPECT_EQ(i.merchLimitType, l.merchLimitType);
    EXPECT_EQ(i.priorBasalAreaText, l.priorBasalAreaText);
    EXPECT_EQ(i.ageAndSiteFromFile, l.ageAndSiteFromFile);
    EXPECT_EQ(imported.prompts.texts(), loaded.prompts.texts());
    EXPECT_EQ(imported.stand().standAge, loaded.stand().standAge);
    EXPECT_EQ(imported.stand().initialBasalArea, loaded.stand().initialBasalArea);
    EXPECT_EQ(imported.stand().entryList, loaded.stand().entryList);
}

}  // namespace
}  // namespace arbex
