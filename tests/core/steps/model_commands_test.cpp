#include "core/steps/model_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/files/app_data_folder.h"
#include "core/files/archive.h"
#include "core/files/session_file.h"
#include "core/files/stand_table_file.h"
#include "core/steps/allocation_failure.h"
#include "core/steps/operation_fixture.h"
#include "core/steps/thin_stand.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using operation_testing::InitialAnswers;
using operation_testing::TempFolder;

InitialAnswers unthinnedStand() {
    return {.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}}};
}

// The document as its session stream: every stored field, bit for bit.
std::vector<uint8_t> sessionBytes(StandDocument& document) {
    ArchiveWriter out;
    writeSession(out, document, true);
    return out.takeBytes();
}

struct CommandFixture : operation_testing::DocumentFixture {
    // The folder where scratch files used to go; snapshots must never appear there.
    TempFolder base;
    AppDataFolder folder{base.path.string()};

    CommandFixture() { document->setAppDataFolder(&folder); }
    bool scratchFolderIsEmpty() const { return std::filesystem::is_empty(base.path); }
    void initialize(const InitialAnswers& answers = unthinnedStand()) {
        answerInitialize(answers);
        ASSERT_EQ(initializeCommand(*document), CommandOutcome::Succeeded);
    }
};

TEST(ModelCommands, StepEnablesTheCommands) {
    CommandFixture f;
    struct Case {
        int step;
        bool thin, project;
    };
    // A projected stand may be thinned or projected again.
    for (const Case c :
         {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{4, true, true}}) {
        f.stand().step = c.step;
        EXPECT_EQ(canThin(*f.document), c.thin) << c.step;
        EXPECT_EQ(canProject(*f.document), c.project) << c.step;
        EXPECT_EQ(canCompareThinnings(*f.document), c.step == 2) << c.step;
    }
    EXPECT_FALSE(canSaveStandTable(*f.document));
}

TEST(ModelCommands, NextStepWalksInitializeThinProject) {
    CommandFixture f;
    f.answerInitialize(unthinnedStand());
    f.answerAutomaticThin(60.0);
    f.answerProject(5);
    EXPECT_EQ(nextStepCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.stand().step, 2);
    EXPECT_TRUE(canSaveStandTable(*f.document));
    EXPECT_EQ(nextStepCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.stand().step, 3);
    EXPECT_EQ(nextStepCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.stand().step, 4);
    EXPECT_TRUE(f.document->modified);
    EXPECT_EQ(f.prompts.initialDialogRuns, 1);
    EXPECT_EQ(f.prompts.thinDialogRuns, 1);
    EXPECT_EQ(f.prompts.projectDialogRuns, 1);
    EXPECT_TRUE(f.prompts.prompts.empty());
}

TEST(ModelCommands, FirstInitializeCancelledLeavesAnEmptyHistoryAndAsksNothing) {
    CommandFixture f;
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.document->history.lastTable, -1);
    EXPECT_EQ(f.stand().step, 1);
    EXPECT_FALSE(f.document->modified);
    EXPECT_TRUE(f.prompts.prompts.empty());
    EXPECT_EQ(f.view.refreshCount, 1);
}

// A load that fails after the dialog's OK has already copied the inputs
// into the stand: the document must be the new document it was, or the next
// Initialize takes it for a stand and offers to save it.
TEST(ModelCommands, FailedFirstInitializeFromAFileLeavesTheNewDocumentAsItWas) {
    TempFolder files;
    for (const char* text : {"", "0,50.0,50.0,30,90,10,11,1,1,ob,d,4.0,0.0,1.0\r\n40\r\n"}) {
        CommandFixture f;
        CommandFixture fresh;
        const std::string path = files.file("damaged.stb");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        f.prompts.files = {path};
        f.prompts.onInitializeDialog = [](InitializeDialogData& d) {
            d.tableInput = 3;
            d.stumpHeight = 1.0;
            return true;
        };
        EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack) << text;
        EXPECT_EQ(f.prompts.prompts.size(), 1u) << text;
        EXPECT_EQ(sessionBytes(*f.document), sessionBytes(*fresh.document)) << text;

        f.prompts.prompts.clear();
        f.initialize();
        EXPECT_TRUE(f.prompts.prompts.empty()) << text;  // no "Save the current view and table files?"
        EXPECT_TRUE(f.prompts.saveRequests.empty()) << text;
    }
}

TEST(ModelCommands, FirstInitializeSetsStepRangeAndModified) {
    CommandFixture f;
    f.view.range = {5, 7};
    f.initialize();
    EXPECT_EQ(f.stand().step, 2);
    EXPECT_TRUE(f.document->modified);
    EXPECT_EQ(f.view.range.firstShownTable, 0);
    EXPECT_EQ(f.view.range.stepFirstTable, 0);
    EXPECT_EQ(f.view.scrollCount, 1);
}

TEST(ModelCommands, SecondInitializeCancelledRestoresTheDocumentFromTheSnapshot) {
    CommandFixture f;
    f.initialize();
    f.document->modified = false;
    f.view.range = {1, 1};
    const std::string title = f.document->history.tables[1].title;
    f.prompts.answers = {false};  // no save of the current stand
    f.prompts.onInitializeDialog = [&f](InitializeDialogData&) {
        // What the failed operation leaves behind must not survive.
        f.document->modified = true;
        f.view.range = {9, 9};
        f.document->history.lastTable = 40;
        return false;
    };
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_FALSE(f.document->modified);
    EXPECT_EQ(f.view.range.firstShownTable, 1);
    EXPECT_EQ(f.view.range.stepFirstTable, 1);
    EXPECT_EQ(f.document->history.lastTable, 1);
    EXPECT_EQ(f.document->history.tables[1].title, title);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 40.0);
    EXPECT_EQ(f.stand().step, 2);
}

// Clear the Output View empties the history but keeps the stand; an
// Initialize cancelled after it must give the stand back, not erase it.
TEST(ModelCommands, InitializeCancelledAfterClearingTheViewKeepsTheStand) {
    CommandFixture f;
    f.initialize();
    f.document->history.lastTable = -1;  // what Clear the Output View leaves
    const auto before = sessionBytes(*f.document);
    f.prompts.onInitializeDialog = [](InitializeDialogData&) { return false; };  // Cancel
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(sessionBytes(*f.document), before);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 40.0);
    EXPECT_TRUE(canThin(*f.document));
}

TEST(ModelCommands, VisibleRangeFollowsViewAllTables) {
    for (bool allTables : {true, false}) {
        CommandFixture f;
        f.view.allTables = allTables;
        f.initialize();
        f.answerAutomaticThin(60.0);
        ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
        // Initialize appended tables 0 and 1; Thin from 2 on.
        EXPECT_EQ(f.view.range.stepFirstTable, 2);
        EXPECT_EQ(f.view.range.firstShownTable, allTables ? 0 : 2);
        f.answerProject(10);
        ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);
        EXPECT_EQ(f.view.range.stepFirstTable, 5);
        EXPECT_EQ(f.view.range.firstShownTable, allTables ? 0 : 5);
        EXPECT_EQ(f.view.scrollCount, 3);
    }
}

TEST(ModelCommands, FullHistoryKeepsTheRangeWithViewAllTablesOff) {
    CommandFixture f;
    f.view.allTables = false;
    f.initialize();
    f.document->history.lastTable = 99;
    f.view.range = {98, 98};
    f.answerAutomaticThin(60.0);
    ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.document->history.lastTable, 99);
    EXPECT_EQ(f.view.range.firstShownTable, 98);
    EXPECT_EQ(f.view.range.stepFirstTable, 98);
}

TEST(ModelCommands, ThinnedStandEnablesProjectAndGetsTheStandVolumeLines) {
    CommandFixture f;
    InitialAnswers thinned = unthinnedStand();
    thinned.tableInput = 2;
    thinned.priorBasalAreaText = "unknown";
    f.initialize(thinned);
    EXPECT_EQ(f.stand().step, 3);
    EXPECT_TRUE(canProject(*f.document));
    EXPECT_EQ(f.document->history.latest().footnote,
              printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n-------------------",
                           f.stand().standVolume));
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::NotRun);
}

TEST(ModelCommands, OperationErrorsAreReportedAndRolledBack) {
    struct Case {
        const char* expected;
        bool standardException;
    };
    for (const Case c : {Case{kThinErrorMessage, true}, Case{kThinErrorMessage, false}}) {
        CommandFixture f;
        f.initialize();
        f.document->modified = false;
        f.prompts.onThinningDialog = [&f, c](ThinningDialogData&) -> bool {
            f.stand().treesPerAcre[1][10] = 0.0;
            if (c.standardException) throw std::runtime_error("disk gone");
            throw 42;
        };
        EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RolledBack);
        EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{c.expected});
        EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 40.0);
        EXPECT_EQ(f.stand().step, 2);
        EXPECT_FALSE(f.document->modified);
    }
    CommandFixture f;
    f.initialize();
    f.answerAutomaticThin(60.0);
    ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    f.prompts.onProjectionDialog = [](ProjectionDialogData&) -> bool { throw std::bad_alloc(); };
    EXPECT_EQ(projectCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kProjectErrorMessage});
    EXPECT_EQ(f.stand().step, 3);

    f.prompts.prompts.clear();
    f.prompts.answers = {false};
    f.prompts.onInitializeDialog = [](InitializeDialogData&) -> bool { throw std::runtime_error("x"); };
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.texts().back(), kInitializeErrorMessage);
    EXPECT_EQ(f.stand().step, 3);
}

TEST(ModelCommands, UnreachableThinningTargetRestoresTheStand) {
    CommandFixture f;
    f.initialize();
    const int32_t tables = f.document->history.lastTable;
    const std::string footnote = f.document->history.latest().footnote;
    f.answerAutomaticThin(-5.0);
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.prompts.size(), 1u);
    EXPECT_EQ(f.document->history.lastTable, tables);
    EXPECT_EQ(f.document->history.latest().footnote, footnote);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[13][14], 20.0);
    EXPECT_EQ(f.stand().autoThinFromSpecies, 12);
    EXPECT_EQ(f.stand().step, 2);
}

// Values the dialogs take after their range questions can carry the
// equations past the largest double; such a step ends as an error and is
// rolled back, so no stand the reader would refuse is ever kept or saved.
TEST(ModelCommands, AStepWhoseNumbersOverflowIsRolledBackAsAnError) {
    CommandFixture f;
    InitialAnswers tiny = unthinnedStand();
    tiny.siteIndex = -1.0;
    tiny.dominantHeight = 1e-300;  // ft: every tree is 4.5 ft tall and its volume not a number
    f.answerInitialize(tiny);
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kInitializeErrorMessage});
    EXPECT_EQ(f.document->history.lastTable, -1);
    EXPECT_EQ(f.stand().step, 1);

    f.prompts.prompts.clear();
    InitialAnswers crowded{.entries = {{900.0, 4, 10}, {900.0, 4, 12}},
                           .tableInput = 2,
                           .priorBasalAreaText = "1e308",
                           .priorBasalArea = 1e308};
    f.initialize(crowded);
    f.document->modified = false;
    const std::vector<uint8_t> before = sessionBytes(*f.document);
    f.answerProject(10);  // grows each tree to some 1e153 in.: the volumes overflow
    EXPECT_EQ(projectCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kProjectErrorMessage});
    EXPECT_EQ(sessionBytes(*f.document), before);
    EXPECT_FALSE(f.document->modified);
}

// The snapshot needs neither a folder nor a disk, and leaves nothing behind.
TEST(ModelCommands, SnapshotsStayInMemory) {
    for (const bool withFolder : {true, false}) {
        CommandFixture f;
        if (!withFolder) f.document->setAppDataFolder(nullptr);
        f.initialize();
        f.document->modified = false;
        const std::vector<uint8_t> before = sessionBytes(*f.document);
        f.answerAutomaticThin(-5.0);  // unreachable: refused after the footnote and the stand changed
        EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RolledBack);
        EXPECT_EQ(sessionBytes(*f.document), before);
        EXPECT_FALSE(f.document->modified);
        f.answerAutomaticThin(60.0);
        EXPECT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
        EXPECT_EQ(f.prompts.texts().size(), 1u);  // only the thinning's own refusal
        EXPECT_TRUE(f.scratchFolderIsEmpty());
    }
}

// Two documents at work in turn, one inside the other's command, as two
// programs side by side: the refused step returns to its own stand.
TEST(ModelCommands, EachCommandReturnsToItsOwnDocument) {
    CommandFixture first;
    CommandFixture second;
    second.document->setAppDataFolder(&first.folder);
    first.initialize();
    second.initialize({.entries = {{300.0, 4, 6}, {25.0, 2, 16}}});
    const std::vector<uint8_t> firstBefore = sessionBytes(*first.document);
    second.answerAutomaticThin(-5.0);
    first.prompts.onThinningDialog = [&second](ThinningDialogData&) {
        EXPECT_EQ(thinCommand(*second.document), CommandOutcome::RolledBack);
        return false;
    };
    EXPECT_EQ(thinCommand(*first.document), CommandOutcome::RolledBack);
    EXPECT_EQ(sessionBytes(*first.document), firstBefore);
    EXPECT_DOUBLE_EQ(second.stand().treesPerAcre[4][6], 300.0);
}

// Exhausted memory is all that can keep a snapshot from being taken or read
// back; the could-not-save question and the could-not-return message stay
// for it.
TEST(ModelCommands, OutOfMemoryForTheSnapshotAsksAndThenCannotReturn) {
    CommandFixture f;
    f.initialize();

    // Cancel: nothing runs.
    f.prompts.answers = {false};
    testing::failNextAllocation(1);
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::NotRun);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kSnapshotWriteQuestion});
    EXPECT_EQ(f.prompts.thinDialogRuns, 0);

    // OK, and the operation fails: nothing to return to.
    f.prompts.prompts.clear();
    f.prompts.answers = {true};
    testing::failNextAllocation(1);
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RollbackFailed);
    EXPECT_EQ(f.prompts.texts(), (std::vector<std::string>{kSnapshotWriteQuestion, kRollbackFailedMessage}));

    // OK, and the operation succeeds.
    f.prompts.prompts.clear();
    f.prompts.answers = {true};
    f.answerAutomaticThin(60.0);
    testing::failNextAllocation(1);
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kSnapshotWriteQuestion});
    EXPECT_EQ(f.stand().step, 3);

    // The snapshot was taken, but memory runs out while it is read back: the
    // reader's scratch copy of a stand is the first large allocation.
    f.prompts.prompts.clear();
    f.prompts.onProjectionDialog = [](ProjectionDialogData&) {
        testing::failNextAllocation(sizeof(StandState));
        return false;
    };
    EXPECT_EQ(projectCommand(*f.document), CommandOutcome::RollbackFailed);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kRollbackFailedMessage});
    EXPECT_EQ(f.stand().step, 3);
}

}  // namespace
}  // namespace arbex
