// A document whose history the real model commands write: Initialize, Thin
// and Project answered by script, with a scratch folder for the snapshot.
#pragma once

#include <gtest/gtest.h>

#include "core/charts/stand_history.h"
#include "core/files/app_data_folder.h"
#include "core/files/session_results.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"

namespace arbex::testing {

// Four species over classes 8 to 14, entered before thinning.
inline operation_testing::InitialAnswers mixedStand() {
    return {.entries = {{40.0, 1, 10}, {60.0, 3, 12}, {30.0, 12, 8}, {20.0, 13, 14}, {15.5, 3, 9}}};
}

// The charts' stand of a history, through the results of its steps.
inline StandHistory chartStandOf(const TableHistory& history) {
    return standHistoryOf(stepResultsFromTables(history));
}

struct HistoryFixture : operation_testing::DocumentFixture {
    operation_testing::TempFolder base;
    AppDataFolder folder{base.path.string()};

    HistoryFixture() { document->setAppDataFolder(&folder); }

    void initialize(const operation_testing::InitialAnswers& answers = mixedStand()) {
        answerInitialize(answers);
        ASSERT_EQ(initializeCommand(*document), CommandOutcome::Succeeded);
    }
    void thin(double residualBasalArea) {
        answerAutomaticThin(residualBasalArea);
        ASSERT_EQ(thinCommand(*document), CommandOutcome::Succeeded);
    }
    void project(int years) {
        answerProject(years);
        ASSERT_EQ(projectCommand(*document), CommandOutcome::Succeeded);
    }
    const OutputTable& table(int index) const {
        return document->history.tables[static_cast<std::size_t>(index)];
    }
};

}  // namespace arbex::testing
