#include "core/steps/model_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/files/app_data_folder.h"
#include "core/text/printf_string.h"
#include "core/steps/thin_stand.h"
#include "core/steps/operation_fixture.h"
#include "core/files/session_file.h"

namespace arbex {
namespace {

using operation_testing::InitialAnswers;
using operation_testing::TempFolder;

InitialAnswers unthinnedStand() {
    return {.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}}};
}

struct CommandFixture : operation_testing::DocumentFixture {
    TempFolder base;
    AppDataFolder folder{base.path.string()};

    CommandFixture() { document->setAppDataFolder(&folder); }
    std::string snapshot() const { return base.file("MORVIL/project_temp_ARBEX.bin"); }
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
    for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{3, false, true},
                         Case{4, false, false}}) {
        f.stand().step = c.step;
        EXPECT_EQ(canThin(*f.document), c.thin) << c.step;
        EXPECT_EQ(canProject(*f.document), c.project) << c.step;
    }
    EXPECT_FALSE(canSaveStandTable(*f.document));
    f.stand().step = 4;
    EXPECT_EQ(nextStepCommand(*f.document), CommandOutcome::NotRun);
    EXPECT_EQ(f.prompts.initialDialogRuns + f.prompts.thinDialogRuns + f.prompts.projectDialogRuns, 0);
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

TEST(ModelCommands, FirstInitializeCancelledLeavesAnEmptyHistoryWithoutSnapshot) {
    CommandFixture f;
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.document->history.lastTable, -1);
    EXPECT_EQ(f.stand().step, 1);
    EXPECT_FALSE(f.document->modified);
    EXPECT_FALSE(std::filesystem::exists(f.snapshot()));
    EXPECT_EQ(f.view.refreshCount, 1);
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
    EXPECT_FALSE(std::filesystem::exists(f.snapshot()));
}

TEST(ModelCommands, SecondInitializeCancelledRestoresTheDocumentFromTheSnapshot) {
    CommandFixture f;
    f.initialize();
    f.document->modified = false;
    f.view.range = {1, 1};
    const std::string title = f.document->history.tables[1].title;
    f.prompts.answers = {false};  // no save of the current stand
    f.prompts.onInitialDialog = [&f](InitialDialogData&) {
        // What the failed operation leaves behind must not survive.
        f.document->modified = true;
        f.view.range = {9, 9};
        f.document->history.lastTable = 40;
        return false;
    };
    EXPECT_EQ(initializeCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_TRUE(std::filesystem::exists(f.snapshot()));
    EXPECT_FALSE(f.document->modified);
    EXPECT_EQ(f.view.range.firstShownTable, 1);
    EXPECT_EQ(f.view.range.stepFirstTable, 1);
    EXPECT_EQ(f.document->history.lastTable, 1);
    EXPECT_EQ(f.document->history.tables[1].title, title);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 40.0);
    EXPECT_EQ(f.stand().step, 2);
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
        f.prompts.onThinDialog = [&f, c](ThinDialogData&) -> bool {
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
    f.prompts.onProjectDialog = [](ProjectDialogData&) -> bool { throw std::bad_alloc(); };
    EXPECT_EQ(projectCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kProjectErrorMessage});
    EXPECT_EQ(f.stand().step, 3);

    f.prompts.prompts.clear();
    f.prompts.answers = {false};
    f.prompts.onInitialDialog = [](InitialDialogData&) -> bool { throw std::runtime_error("x"); };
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

TEST(ModelCommands, WithoutAnApplicationDataFolderTheSnapshotCannotBeWritten) {
    CommandFixture f;
    f.initialize();
    AppDataFolder missing{""};
    f.document->setAppDataFolder(&missing);
    EXPECT_EQ(snapshotPath(*f.document), "");

    // Cancel: nothing runs.
    f.prompts.answers = {false};
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::NotRun);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kSnapshotWriteQuestion});
    EXPECT_EQ(f.prompts.thinDialogRuns, 0);

    // OK, and the operation fails: nothing to return to.
    f.prompts.prompts.clear();
    f.prompts.answers = {true};
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RollbackFailed);
    EXPECT_EQ(f.prompts.texts(),
              (std::vector<std::string>{kSnapshotWriteQuestion, kRollbackFailedMessage}));

    // OK, and the operation succeeds.
    f.prompts.prompts.clear();
    f.prompts.answers = {true};
    f.answerAutomaticThin(60.0);
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kSnapshotWriteQuestion});

    // An older snapshot of another document is never read into this one.
    f.document->setAppDataFolder(nullptr);
    f.prompts.prompts.clear();
    f.prompts.answers = {true};
    EXPECT_EQ(projectCommand(*f.document), CommandOutcome::RollbackFailed);
    EXPECT_EQ(f.stand().step, 3);
}

TEST(ModelCommands, SnapshotOfAnotherVersionClosesTheDocument) {
    CommandFixture f;
    f.initialize();
    f.prompts.onThinDialog = [&f](ThinDialogData&) {
        std::ofstream(f.snapshot(), std::ios::binary | std::ios::trunc) << "not a session";
        return false;
    };
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::CloseDocument);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kWrongVersionMessage});
}

TEST(ModelCommands, DamagedSnapshotReportsThatItCannotReturn) {
    CommandFixture f;
    f.initialize();
    f.prompts.onThinDialog = [&f](ThinDialogData&) {
        std::ofstream(f.snapshot(), std::ios::binary | std::ios::trunc).write("\xfb\xc9\x9a\x3b", 4);
        return false;
    };
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RollbackFailed);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{kRollbackFailedMessage});
}

}  // namespace
}  // namespace arbex
