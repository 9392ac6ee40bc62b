/*
 * Tests the text file that holds a stand table: a header line of 14 comma-separated fields, then
 * one line of trees per acre for each pair of diameter class and species. Saving goes through
 * saveStandTable on a scripted document. Loading goes through initializeStand, where LoadRun asks
 * for a file in the first dialog and records what the reopened one shows. Accepted variants of a
 * good file go straight to parseStandTableText, while refused texts run the whole Initialize, so
 * that both the message and the untouched stand are checked.
 */
#include "core/files/stand_table_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/steps/initialize_stand.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;
using operation_testing::TempFolder;

// Binary mode keeps each \r\n pair as it is on disk, which lines() and the end-of-file check
// depend on. A path that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and a
// loader can read it at once.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Splits at \r\n and drops the terminators. One at the very end adds no empty last element,
// because start then equals the size and the loop stops: "a\r\nb\r\n" gives two lines.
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
    // The fractions show that the header truncates: 45.9 is written as 45 and 70.6 as 70, where
    // rounding would give 46 and 71.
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
    // Species runs fastest in the body, so class c and species s stand at 1 + (c - 6) * 4 + (s -
    // 2). Class 12 with species 3 gives 1 + 24 + 1 = 26, and class 20 with species 5 gives 1 + 56
    // + 3 = 60.
    EXPECT_EQ(all[1], "10.13");             // class 6, species 2
    EXPECT_EQ(all[2], "0.00");              // class 6, species 3
    EXPECT_EQ(all[1 + 6 * 4 + 1], "7.00");  // class 12, species 3
    EXPECT_EQ(all[60], "20.00");            // class 20, species 5
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Saving moves the stand's own curDbh and curSpecies and leaves them one past the last class
    // (20) and the last species (5). Code that reads them after a save sees these values.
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
    // True here means that a file was chosen, not that it was written: the folder "missing" does
    // not exist, and the failure is reported by the error text. The cancelled save before it
    // returned false and added no text.
    EXPECT_TRUE(saveStandTable(*f.document));
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Error opening file. Unable to read table."});
}

// Runs a first Initialize that loads the file, then leaves the dialog.
struct LoadRun {
    DocumentFixture f;
    std::vector<InitializeDialogData> dialogs;  // as each dialog was left
    bool result = false;

    // The callback holds this, and initializeStand runs it within the constructor, so the dialogs
    // are already recorded when a test sees the object. Two recorded dialogs mean that the file
    // loaded and the dialog opened again; one means that the load ended Initialize. okSecond
    // chooses between OK and Cancel in the second dialog.
    explicit LoadRun(const std::string& path, bool okSecond = false) {
        f.prompts.files = {path};
        f.prompts.onInitializeDialog = [this, okSecond](InitializeDialogData& d) {
            if (dialogs.empty()) {
                // Copied before tableInput changes, so dialogs[0] shows the record as Initialize
                // first offered it. The value 3 then asks for a table from a file.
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
    // Species 1 to 13 and classes 6 to 22 make 17 x 13 = 221 body lines, of which three are not
    // zero. Loading turns just those three back into entries, in file order, so the 6-inch red
    // maple comes first although it was entered second.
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
    const InitializeDialogData& reopened = run.dialogs[1];
    // The save rounds 12.345 to two decimals, so 12.35 is what comes back, both in this list and
    // in treesPerAcre below.
    EXPECT_EQ(reopened.entries, "30.00 red maple 6 in.|12.35 black cherry 10 in.|4.50 other 22 in.|");
    EXPECT_EQ(reopened.entryCount, 3);
    // The 3 that asked for a file has become 1 because the header's thinned field is 0; a file
    // with 1 there gives 2.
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
    // The file's 1-foot stump reached the reopened dialog but not lastStumpHeight, which takes its
    // value when the dialog is accepted: compare the 0.5 after the accepted load in the test
    // above.
    EXPECT_DOUBLE_EQ(run.f.stand().lastStumpHeight, 0.0);
    EXPECT_DOUBLE_EQ(run.dialogs[1].stumpHeight, 1.0);
}

TEST(StandTableFile, ThinnedFileWithoutBasalAreaBeforeThinningIsUnknown) {
    TempFolder folder;
    // The body lists the species within each class: 40.00 and 0.00 belong to class 10, 0 and 25.5
    // to class 11. The 0.000000 in field 2 stands for an unknown basal area before thinning, and
    // the 1 in field 1 marks the table as thinned.
    writeFile(folder.file("t.stb"),
              "1,0.000000,80.0,30,90,10,11,1,2,ob,d,4.0,0.0,1.0\r\n"
              "40.00\r\n0.00\r\n0\r\n25.5\r\n");
    LoadRun run(folder.file("t.stb"));
    ASSERT_EQ(run.dialogs.size(), 2u);
    EXPECT_EQ(run.dialogs[1].tableInput, 2);
    EXPECT_EQ(run.dialogs[1].priorBasalAreaText, "unknown");
    EXPECT_EQ(run.f.stand().baBeforeThinningText, "unknown");
    // Entries keep the number as the file spells it: "25.5" does not become "25.50". Both
    // spellings of zero are left out.
    EXPECT_EQ(run.f.stand().entryList, "40.00 black cherry 10 in.|25.5 n.red oak 11 in.|");
    EXPECT_EQ(run.f.prompts.texts(),
              std::vector<std::string>{"Stand table (after thinning) has been loaded."});
}

std::string refusal(const std::string& what) {
    return "There was an error reading the stand table file: " + what + ".  Canceling Initialize.";
}

// Loads the text as a person would, and checks the message, and that the
// document is the new document it was: no entries, ranges or flags taken.
void expectRefused(const std::string& text, const std::string& message) {
    TempFolder folder;
    writeFile(folder.file("bad.stb"), text);
    LoadRun run(folder.file("bad.stb"));
    EXPECT_FALSE(run.result);
    EXPECT_EQ(run.dialogs.size(), 1u);
    EXPECT_EQ(run.f.prompts.texts(), std::vector<std::string>{message});
    // These are the values of a stand that nothing has filled yet. One of them set would mean that
    // header fields were copied before the whole text had been checked.
    EXPECT_EQ(run.f.stand().entryList, "");
    EXPECT_EQ(run.f.stand().entryCount, 0);
    EXPECT_EQ(run.f.stand().minDbh, 0);
    EXPECT_EQ(run.f.stand().thinned, 0);
    EXPECT_EQ(run.f.stand().barkType, "");
    EXPECT_EQ(run.f.stand().stumpHeight, 0.0);
}

TEST(StandTableFile, DamagedFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* text;
        std::string message;
    };
    // The four cases with a class or species outside the table carry two body lines, as their
    // ranges ask (species 0 to 1, for example), so a short body cannot be what refuses them. The
    // smallest value sets the lower bound for the largest, hence "from 13 to 13". A trailing comma
    // counts as an empty 15th field. The last case calls for two body lines and has one.
    const std::vector<Case> cases = {
        {"", kStandTableReadError},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0\r\n40\r\n", refusal("line 1 holds 13 fields, not 14")},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0,1.0,\r\n40\r\n",
         refusal("line 1 holds 15 fields, not 14")},
        {"0,50.0,50.0,30,90,10,10,0,1,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n",
         refusal("line 1, field 8 (smallest species) holds \"0\", not a whole number from 1 to 13")},
        {"0,50.0,50.0,30,90,10,10,13,14,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n",
         refusal("line 1, field 9 (largest species) holds \"14\", not a whole number from 13 to 13")},
        {"0,50.0,50.0,30,90,-1,0,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n",
         refusal("line 1, field 6 (smallest DBH class) holds \"-1\", not a whole number from 0 to 30")},
        {"0,50.0,50.0,30,90,30,31,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n40\r\n",
         refusal("line 1, field 7 (largest DBH class) holds \"31\", not a whole number from 30 to 30")},
        {"0,50.0,50.0,30,90,12,10,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n",
         refusal("line 1, field 7 (largest DBH class) holds \"10\", not a whole number from 12 to 30")},
        {"0,50.0,50.0,30,90,10,10,3,2,ob,d,4.0,0.0,1.0\r\n40\r\n",
         refusal("line 1, field 9 (largest species) holds \"2\", not a whole number from 3 to 13")},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0,1.0\r\n4|0\r\n",
         refusal("line 2 holds \"4|0\", not trees per acre (a real number greater than or equal to 0)")},
        {"0,50.0,50.0,30,90,10,10,1,1,ob,d,4.0,0.0,1.0\r\n4 0\r\n",
         refusal("line 2 holds \"4 0\", not trees per acre (a real number greater than or equal to 0)")},
        {"0,50.0,50.0,30,90,10,11,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n", "Error reading file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        expectRefused(c.text, c.message);
    }
}

// The first line of a file the program wrote, with one field replaced.
std::string withField(const std::string& text, int field, const std::string& value) {
    // Fields count from 1, and the text must have that many, with \r\n after the header. The last
    // field has no comma behind it, so the search for one runs past the line; the minimum with
    // lineEnd then ends field 14 at the line break.
    const std::size_t lineEnd = text.find("\r\n");
    std::size_t start = 0;
    for (int i = 1; i < field; ++i) start = text.find(',', start) + 1;
    const std::size_t end = std::min(text.find(',', start), lineEnd);
    return text.substr(0, start) + value + text.substr(end);
}

// The text with body line `index` (1 is the first after the header) replaced.
std::string withBodyLine(const std::string& text, int index, const std::string& value) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(0, start) + value + text.substr(text.find("\r\n", start));
}

std::string smallMixedStand() { return readFile(std::string(ARBEX_TEST_DATA) + "/small_mixed_stand.stb"); }

// Each field of the first line holds what the writer gives it and what the
// Initialize dialog would take; anything else names the field and is
// refused before the file changes anything. The file's limit is "d" with a
// 4-inch top diameter and a 1-foot stump, its first line
// 0,60.604848,60.604848,30,90,6,12,1,13,ob,d,4.000000,45.000000,1.000000
TEST(StandTableFile, EachFieldOfTheFirstLineIsCheckedAsTheDialogChecksIt) {
    struct Case {
        int field;
        const char* name;
        const char* value;
        const char* rule;  // nullptr: the value is accepted
    };
    const char* thinnedRule = "0 (before thinning) or 1 (after thinning)";
    const char* atLeastZero = "a real number greater than or equal to 0";
    const char* bark = "ob (outside bark) or ib (inside bark)";
    const char* limit = "d (top diameter) or h (top height)";
    // Numeric fields take plain decimals: 1e3, 6x and nan are refused, and so is 99999999999,
    // which is beyond a 32-bit int. A whole number may not carry a decimal part, so 1.0 fails for
    // field 1. A stump of 40.5 passes because the limit d does not tie it to the top height.
    const Case cases[] = {
        {1, "thinned", "1", nullptr},
        {1, "thinned", "7", thinnedRule},
        {1, "thinned", "-1", thinnedRule},
        {1, "thinned", "1.0", thinnedRule},
        {1, "thinned", "", thinnedRule},
        {2, "basal area before thinning", "0.000000", nullptr},
        {2, "basal area before thinning", "-5.000000", "0 (unknown) or a real number greater than 0"},
        {2, "basal area before thinning", "nan", "0 (unknown) or a real number greater than 0"},
        {2, "basal area before thinning", "1e3", "0 (unknown) or a real number greater than 0"},
        {3, "residual basal area", "inf", atLeastZero},
        {3, "residual basal area", "-60.604848", atLeastZero},
        {4, "stand age", "45", nullptr},
        {4, "stand age", "0", nullptr},
        {4, "stand age", "1e30", "a whole number"},
        {4, "stand age", "30.5", "a whole number"},
        {4, "stand age", "99999999999", "a whole number"},
        {5, "site index", "70", nullptr},
        {5, "site index", "nan", "a whole number"},
        {6, "smallest DBH class", "6x", "a whole number from 0 to 30"},
        {8, "smallest species", "1.5", "a whole number from 1 to 13"},
        {10, "volume type", "ib", nullptr},
        {10, "volume type", "xx", bark},
        {10, "volume type", "OB", bark},
        {10, "volume type", " ob", bark},
        {10, "volume type", "", bark},
        {11, "merchantability limit", "h", nullptr},  // a 45-foot top height, above the stump
        {11, "merchantability limit", "x", limit},
        {11, "merchantability limit", "D", limit},
        {12, "top diameter", "0.000000", nullptr},
        {12, "top diameter", "nan", atLeastZero},
        {12, "top diameter", "-1.000000", atLeastZero},
        {13, "top height", "-1.000000", nullptr},  // not read with limit d
        {13, "top height", "nan", "a real number"},
        {14, "stump height", "0", nullptr},
        {14, "stump height", "40.5", nullptr},
        {14, "stump height", "nan", atLeastZero},
        {14, "stump height", "1e308", atLeastZero},
        {14, "stump height", "-0.500000", atLeastZero},
        {14, "stump height", "1.000000x", atLeastZero},
    };
    const std::string good = smallMixedStand();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + ": \"" + c.value + "\"");
        const std::string text = withField(good, c.field, c.value);
        // A replacement equal to what the file already holds would test nothing, so such a case
        // stops the test.
        ASSERT_NE(text, good);
        if (c.rule == nullptr) {
            StandTableFileContents contents;
            std::string message;
            EXPECT_EQ(parseStandTableText(text, contents, &message), StandTableParse::Ok) << message;
            continue;
        }
        expectRefused(text, refusal(printfString("line 1, field %d (%s) holds \"%s\", not %s", c.field,
                                                 c.name, c.value, c.rule)));
    }
}

// With a top height as the limit, the top height must be above 0 and the
// stump no higher, as the dialog asks; the top diameter is then not read.
TEST(StandTableFile, ATopHeightLimitHoldsTheStumpBelowIt) {
    const std::string byHeight = withField(smallMixedStand(), 11, "h");  // top height 45 ft
    struct Case {
        int field;
        const char* value;
        std::string message;  // empty: accepted
    };
    // A stump equal to the top height of 45 passes, so the bound is inclusive. With a top height
    // of 0 the 1-foot stump would be too high as well, but field 13 is the one named. Field 12 may
    // be negative under this limit, yet it must still be a number, so nan is refused.
    const std::vector<Case> cases = {
        {14, "45.000000", ""},
        {14, "45.5",
         refusal(
             "line 1, field 14 (stump height) holds \"45.5\", not a real number greater than or equal to 0 "
             "and less than or equal to the top height (field 13)")},
        {13, "0.000000",
         refusal("line 1, field 13 (top height) holds \"0.000000\", not a real number greater than 0")},
        {13, "nan", refusal("line 1, field 13 (top height) holds \"nan\", not a real number greater than 0")},
        {12, "-1.000000", ""},
        {12, "nan", refusal("line 1, field 12 (top diameter) holds \"nan\", not a real number")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + ": " + c.value);
        const std::string text = withField(byHeight, c.field, c.value);
        if (c.message.empty()) {
            StandTableFileContents contents;
            EXPECT_EQ(parseStandTableText(text, contents), StandTableParse::Ok);
        } else {
            expectRefused(text, c.message);
        }
    }
}

// The body holds exactly the lines the ranges call for: one more would give
// every cell after it to the next species, one fewer leaves the last cell
// unknown. Blank lines may end the file.
TEST(StandTableFile, TheBodyHoldsExactlyTheLinesTheRangesCallFor) {
    const std::string good = smallMixedStand();  // classes 6 to 12, species 1 to 13: 91 lines
    const std::size_t firstBodyLine = good.find("\r\n") + 2;
    const std::string bodyLine = "line 93 comes after the 91 lines of trees per acre that line 1 calls for";
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // empty: accepted
    };
    // The short case relies on the last cell being 0.00, since rfind looks for that text. An empty
    // line is accepted after the last cell but refused inside the body, where a cell is due.
    // Negative zero passes because it compares equal to 0.
    const std::vector<Case> cases = {
        {"as written", good, ""},
        {"blank lines at the end", good + "\r\n\r\n", ""},
        {"blanks on a last line", good + "  \t", ""},
        {"line feeds alone", std::regex_replace(good, std::regex("\r\n"), "\n"), ""},
        {"a line too many at the end", good + "0.00\r\n", refusal(bodyLine)},
        {"a line too many after a blank line", good + "\r\n12.00\r\n",
         refusal("line 94 comes after the 91 lines of trees per acre that line 1 calls for")},
        {"a line too many at the start",
         good.substr(0, firstBodyLine) + "7.50\r\n" + good.substr(firstBodyLine), refusal(bodyLine)},
        {"a line too few", good.substr(0, good.rfind("0.00\r\n")), "Error reading file."},
        {"a word", withBodyLine(good, 3, "abc"),
         refusal("line 4 holds \"abc\", not trees per acre (a real number greater than or equal to 0)")},
        {"negative trees", withBodyLine(good, 3, "-1.00"),
         refusal("line 4 holds \"-1.00\", not trees per acre (a real number greater than or equal to 0)")},
        {"not a number", withBodyLine(good, 3, "nan"),
         refusal("line 4 holds \"nan\", not trees per acre (a real number greater than or equal to 0)")},
        {"an exponent", withBodyLine(good, 3, "1e2"),
         refusal("line 4 holds \"1e2\", not trees per acre (a real number greater than or equal to 0)")},
        {"a blank line inside", withBodyLine(good, 3, ""),
         refusal("line 4 holds \"\", not trees per acre (a real number greater than or equal to 0)")},
        {"negative zero", withBodyLine(good, 3, "-0.00"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.message.empty()) {
            StandTableFileContents contents;
            std::string message;
            EXPECT_EQ(parseStandTableText(c.text, contents, &message), StandTableParse::Ok) << message;
        } else {
            expectRefused(c.text, c.message);
        }
    }
}

// Every stand table file that comes with the program, and the test data,
// still loads, entries and all.
TEST(StandTableFile, TheExampleFilesStillLoad) {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {ARBEX_EXAMPLES, ARBEX_TEST_DATA}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".stb") files.push_back(entry.path());
    }
    // Keeps the test from passing with little or nothing to check when the folders hold too few
    // .stb files.
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        StandTableFileContents contents;
        std::string message;
        EXPECT_EQ(parseStandTableText(readFile(file.string()), contents, &message), StandTableParse::Ok)
            << message;
        EXPECT_GT(contents.entryCount, 0);
        // The second dialog is cancelled, yet the list is in the stand by then, so what Initialize
        // loaded can be compared with what the parser alone produced.
        LoadRun run(file.string());
        EXPECT_EQ(run.dialogs.size(), 2u);
        EXPECT_EQ(run.f.stand().entryList, contents.entryList);
    }
}

TEST(StandTableFile, MissingFileAndCancelledChooser) {
    TempFolder folder;
    LoadRun missing(folder.file("none.stb"));
    EXPECT_FALSE(missing.result);
    EXPECT_EQ(missing.f.prompts.texts(),
              std::vector<std::string>{"Error opening file. Unable to read table."});

    DocumentFixture f;
    // No file is scripted, so the chooser counts as cancelled. The callback asks for a file each
    // time it is called, so the test would not end if Initialize opened the dialog again after the
    // cancel.
    f.prompts.onInitializeDialog = [](InitializeDialogData& d) {
        d.tableInput = 3;
        return true;
    };
    EXPECT_FALSE(initializeStand(*f.document));
    EXPECT_TRUE(f.prompts.prompts.empty());
}

}  // namespace
}  // namespace arbex
