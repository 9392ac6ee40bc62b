#include "core/files/stand_table_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/steps/initialize_stand.h"
#include "core/steps/operation_fixture.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;
using operation_testing::TempFolder;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        all.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return all;
}

TEST(StandTableFile, SavedStandWritesTheHeaderAndOneLinePerClassAndSpecies) {
    TempFolder folder;
    DocumentFixture f;
    // Species 2 to 5, classes 6 to 20: 15 x 4 body lines.
    f.answerInitialize({.entries = {{10.126, 2, 6}, {20.0, 5, 20}, {7.0, 3, 12}}});
    ASSERT_TRUE(initializeStand(*f.document));
    f.stand().standAge = 45.9;
    f.stand().siteIndex = 70.6;
    f.document->lastFolder = folder.path.string();
    f.prompts.files = {folder.file("stand.stb")};

    EXPECT_TRUE(saveStandTable(*f.document));
    const std::string text = readFile(folder.file("stand.stb"));
    const auto all = lines(text);
    ASSERT_EQ(all.size(), 61u);
    char header[200];
    std::snprintf(header, sizeof header, "0,%f,%f,45,70,6,20,2,5,ob,d,4.000000,%f,1.000000",
                  f.stand().basalArea, f.stand().basalArea, f.stand().topHeight);
    EXPECT_EQ(all[0], header);
    EXPECT_EQ(all[1], "10.13");             // class 6, species 2
    EXPECT_EQ(all[2], "0.00");              // class 6, species 3
    EXPECT_EQ(all[1 + 6 * 4 + 1], "7.00");  // class 12, species 3
    EXPECT_EQ(all[60], "20.00");            // class 20, species 5
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(f.stand().curDbh, 21);
    EXPECT_EQ(f.stand().curSpecies, 6);
    ASSERT_EQ(f.prompts.saveRequests.size(), 1u);
    EXPECT_EQ(f.prompts.saveRequests[0].filter, kStandTableFilter);
    EXPECT_EQ(f.prompts.saveRequests[0].defaultExtension, ".stb");
    EXPECT_EQ(f.prompts.saveRequests[0].startFolder, folder.path.string());
    EXPECT_TRUE(f.prompts.prompts.empty());
}

TEST(StandTableFile, SaveCancelledOrUnwritable) {
    TempFolder folder;
    DocumentFixture f;
    f.answerInitialize({.entries = {{40.0, 1, 12}}});
    ASSERT_TRUE(initializeStand(*f.document));
    EXPECT_FALSE(saveStandTable(*f.document));
    f.prompts.files = {folder.file("missing/stand.stb")};
    EXPECT_TRUE(saveStandTable(*f.document));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Error opening file. Unable to read table."});
}

// Runs a first Initialize that loads the file, then leaves the dialog.
struct LoadRun {
    DocumentFixture f;
    std::vector<InitialDialogData> dialogs;  // as each dialog was left
    bool result = false;

    explicit LoadRun(const std::string& path, bool okSecond = false) {
        f.prompts.files = {path};
        f.prompts.onInitialDialog = [this, okSecond](InitialDialogData& d) {
            if (dialogs.empty()) {
                dialogs.push_back(d);
                d.tableInput = 3;
                return true;
            }
            // OK takes the list as the reopened dialog shows it.
            d.entries = d.stand->entryList;
            d.entryCount = d.stand->entryCount;
            dialogs.push_back(d);
            return okSecond;
        };
        result = initializeStand(*f.document);
    }
};

TEST(StandTableFile, SavedAndLoadedStandHasTheSameEntries) {
    TempFolder folder;
    DocumentFixture f;
    f.answerInitialize({.entries = {{12.345, 1, 10}, {30.0, 12, 6}, {4.5, 13, 22}},
                        .volumeType = "ib",
                        .limitType = "h",
                        .topHeight = 40.0,
                        .stumpHeight = 0.5});
    ASSERT_TRUE(initializeStand(*f.document));
    f.prompts.files = {folder.file("round.stb")};
    ASSERT_TRUE(saveStandTable(*f.document));

    LoadRun run(folder.file("round.stb"), true);
    EXPECT_TRUE(run.result);
    ASSERT_EQ(run.dialogs.size(), 2u);
    const InitialDialogData& reopened = run.dialogs[1];
    EXPECT_EQ(reopened.entries, "30.00 red maple 6 in.|12.35 black cherry 10 in.|4.50 other 22 in.|");
    EXPECT_EQ(reopened.entryCount, 3);
    EXPECT_EQ(reopened.tableInput, 1);
    EXPECT_EQ(reopened.volumeType, "ib");
    EXPECT_EQ(reopened.merchLimitType, "h");
    EXPECT_DOUBLE_EQ(reopened.topHeight, 40.0);
    EXPECT_DOUBLE_EQ(reopened.stumpHeight, 0.5);
    EXPECT_DOUBLE_EQ(reopened.dominantHeight, -1.0);
    EXPECT_DOUBLE_EQ(reopened.standAge, 30.0);
    EXPECT_DOUBLE_EQ(reopened.siteIndex, 90.0);
    EXPECT_TRUE(reopened.ageAndSiteFromFile);
    EXPECT_FALSE(run.dialogs[0].ageAndSiteFromFile);
    // A first Initialize from a file is a stand from then on.
    EXPECT_DOUBLE_EQ(run.f.stand().lastStumpHeight, 0.5);
    EXPECT_EQ(run.f.prompts.texts(),
              std::vector<std::string>{"Stand table (before thinning) has been loaded."});
    EXPECT_EQ(run.f.prompts.prompts[0].kind, testing::ScriptedPrompts::Kind::Notice);
    ASSERT_EQ(run.f.prompts.openRequests.size(), 1u);
    EXPECT_EQ(run.f.prompts.openRequests[0].filter, kStandTableFilter);
    EXPECT_DOUBLE_EQ(run.f.stand().treesPerAcre[1][10], 12.35);
}

TEST(StandTableFile, CancelAfterLoadingLeavesTheStumpHeightAtZero) {
    TempFolder folder;
    writeFile(folder.file("s.stb"), "0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0,1.0\r\n40.00\r\n");
    LoadRun run(folder.file("s.stb"));
    EXPECT_FALSE(run.result);
    ASSERT_EQ(run.dialogs.size(), 2u);
    // The first dialog saw the value-initialized record.
    EXPECT_DOUBLE_EQ(run.dialogs[0].stumpHeight, 0.0);
    EXPECT_DOUBLE_EQ(run.f.stand().lastStumpHeight, 0.0);
    EXPECT_DOUBLE_EQ(run.dialogs[1].stumpHeight, 1.0);
}

TEST(StandTableFile, ThinnedFileWithoutBasalAreaBeforeThinningIsUnknown) {
    TempFolder folder;
    writeFile(folder.file("t.stb"),
              "1,0.000000,80.0,30,90,10,11,1,2,ob,d,4.0,0.0,1.0\r\n"
              "40.00\r\n0.00\r\n0\r\n25.5\r\n");
    LoadRun run(folder.file("t.stb"));
    ASSERT_EQ(run.dialogs.size(), 2u);
    EXPECT_EQ(run.dialogs[1].tableInput, 2);
    EXPECT_EQ(run.dialogs[1].priorBasalAreaText, "unknown");
    EXPECT_EQ(run.f.stand().baBeforeThinningText, "unknown");
    EXPECT_EQ(run.f.stand().entryList, "40.00 black cherry 10 in.|25.5 n.red oak 11 in.|");
    EXPECT_EQ(run.f.prompts.texts(),
              std::vector<std::string>{"Stand table (after thinning) has been loaded."});
}

TEST(StandTableFile, DamagedFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::string refused = kStandTableReadError;
    const std::vector<Case> cases = {
        {"", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,0,1,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,13,14,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,-1,0,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,30,31,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,12,10,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,3,2,ob,d,4.0,0.0,1.0\r\n40\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0,1.0\r\n4|0\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0,1.0\r\n4 0\r\n", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,11,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n", "Error reading file."},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        writeFile(folder.file("bad.stb"), c.text);
        LoadRun run(folder.file("bad.stb"));
        EXPECT_FALSE(run.result) << c.text;
        EXPECT_EQ(run.dialogs.size(), 1u) << c.text;
        EXPECT_EQ(run.f.prompts.texts(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(run.f.stand().entryList, "") << c.text;
        EXPECT_EQ(run.f.stand().minDbh, 0) << c.text;
        EXPECT_EQ(run.f.stand().thinned, 0) << c.text;
    }
}

TEST(StandTableFile, MissingFileAndCancelledChooser) {
    TempFolder folder;
    LoadRun missing(folder.file("none.stb"));
    EXPECT_FALSE(missing.result);
    EXPECT_EQ(missing.f.prompts.texts(),
              std::vector<std::string>{"Error opening file. Unable to read table."});

    DocumentFixture f;
    f.prompts.onInitialDialog = [](InitialDialogData& d) {
        d.tableInput = 3;
        return true;
    };
    EXPECT_FALSE(initializeStand(*f.document));
    EXPECT_TRUE(f.prompts.prompts.empty());
}

}  // namespace
}  // namespace arbex
