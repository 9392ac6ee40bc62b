// A stand table file taken through Initialize, Thin and Project by the
// commands, with the dialogs answered through the prompt port: the titles,
// footnotes and summary lines the user reads.
#include <gtest/gtest.h>

#include "core/files/app_data_folder.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

constexpr double kFactor = 0.005454;  // sq ft per sq in of DBH squared
const std::string kIndent(19, ' ');

// small_mixed_stand.stb: black cherry 30 trees in class 10, white oak 40 in
// 12, red maple 25.5 in 8, "other" 20 in 6.
struct StepsFixture : operation_testing::DocumentFixture {
    operation_testing::TempFolder base;
    AppDataFolder data{base.path.string()};
    double volumeBeforeThinning = 0.0;

    StepsFixture() {
        document->setAppDataFolder(&data);
        answerInitializeFromFile(std::string(ARBEX_TEST_DATA) + "/small_mixed_stand.stb");
        EXPECT_EQ(initializeCommand(*document), CommandOutcome::Succeeded);
        volumeBeforeThinning = stand().standVolume;
    }
    const OutputTable& table(int i) const { return document->history.tables[static_cast<std::size_t>(i)]; }
};

double basalAreaOf(double trees, int dbh) { return trees * dbh * dbh * kFactor; }

TEST(ModelSteps, AutomaticThinningThenProjection) {
    StepsFixture f;
    const double initial =
        basalAreaOf(30, 10) + basalAreaOf(40, 12) + basalAreaOf(25.5, 8) + basalAreaOf(20, 6);
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Stand table (before thinning) has been loaded."});
    EXPECT_EQ(f.table(0).title,
              printfString("Stand table (before thinning)\r\nBA =%.2f, AGE =30, SI =90.00\r\n", initial) +
                  kIndent + "Trees Per Acre By Species");
    EXPECT_EQ(f.table(1).title,
              printfString("Stock table (before thinning) \r\nBA =%.2f, AGE =30, SI =90.00\r\n", initial) +
                  kIndent + "cu.ft.volume per acre (ob)\r\n" + kIndent + "by species (top DIAMETER 4.00 in)");

    // First pass: "other" in class 6 and 25 whole red maples in class 8;
    // second pass: black cherry in class 10 crosses 15.60 with 6 trees.
    f.answerAutomaticThin(45.0);
    ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    const double removed = (20 * 36) * kFactor + (25 * 64) * kFactor + 6 * (100 * kFactor);
    const double residual = initial - removed;
    EXPECT_NEAR(f.stand().residualBasalArea, residual, 1e-9);
    EXPECT_EQ(f.stand().treesRemoved[1][10], 6);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[1][10], 24.0);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[12][8], 0.5);  // the class keeps its half tree
    EXPECT_EQ(f.stand().autoThinFromSpecies, 1);
    EXPECT_EQ(f.table(1).footnote,
              printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n-------------------",
                           f.volumeBeforeThinning));
    EXPECT_EQ(f.table(2).title,
              printfString("Basal area reduced to %.2f square feet per acre:\r\n", residual) + kIndent +
                  "Trees Removed");
    // The stand's own basal area, the half red maple included, is the
    // residual of the Trees Removed title.
    const double standBasalArea = basalAreaOf(24, 10) + basalAreaOf(40, 12) + basalAreaOf(0.5, 8);
    EXPECT_EQ(printfString("%.2f", standBasalArea), printfString("%.2f", residual));
    EXPECT_EQ(
        f.table(3).title,
        printfString("Stand table (after thinning)\r\nBA =%.2f, AGE =30, SI =90.00\r\n", standBasalArea) +
            kIndent + "Trees Per Acre By Species");

    const double volumeAfterThinning = f.stand().standVolume;
    f.answerProject(10);
    ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);
    const StandState& s = f.stand();
    EXPECT_EQ(f.table(4).footnote, "\r\n-------------------");
    EXPECT_EQ(f.table(5).title,
              printfString("Projected stand table after 10 years\r\nBA =%.2f, AGE =40, SI =90.00\r\n",
                           s.projectedBasalArea) +
                  kIndent + "Trees Per Acre By Species");
    EXPECT_EQ(f.table(6).title.rfind("Projected stock table after 10 years\r\n", 0), 0u);
    EXPECT_EQ(f.table(6).footnote,
              printfString("\r\n10- YEAR PROJECTION COMPLETE:\r\n"
                           "Predicted stand basal area (square feet per acre): %.2f\r\n"
                           "Predicted stand basal area growth (square feet per acre): %.2f\r\n"
                           "Predicted stand volume (cubic feet per acre): %.2f\r\n"
                           "Predicted stand volume growth (cubic feet per acre): %.2f\r\n\r\n",
                           static_cast<float>(s.projectedBasalArea),
                           static_cast<float>(s.projectedBasalArea - residual), s.standVolume,
                           s.standVolume - volumeAfterThinning));
    EXPECT_GT(s.projectedBasalArea, residual);
    EXPECT_EQ(s.step, 4);
    EXPECT_EQ(f.document->history.lastTable, 6);
}

TEST(ModelSteps, ManualThinningThenProjection) {
    StepsFixture f;
    const double initial = f.stand().initialBasalArea;
    // The dialog showed the current basal area after lowering white oak
    // from 40 to 30.5 and "other" from 20 to 20 (untouched).
    const double current = initial - static_cast<float>(40.0 - 30.5) * 144 * kFactor;
    f.prompts.onThinningDialog = [current](ThinningDialogData& d) {
        d.manualItems = "12 in. white oak  TREES/ACRE: 30.50|";
        d.manualItemCount = 1;
        d.currentBasalArea = current;
        return true;
    };
    ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.stand().treesRemoved[3][12], 9);
    EXPECT_DOUBLE_EQ(f.stand().treesPerAcre[3][12], 30.5);
    EXPECT_DOUBLE_EQ(f.stand().residualBasalArea, current);
    EXPECT_EQ(f.table(1).footnote,
              printfString("\r\nStand volume (cubic feet per acre): %.2f\r\n\r\n-------------------",
                           f.volumeBeforeThinning));
    EXPECT_EQ(f.table(2).title.rfind(printfString("Basal area reduced to %.2f square feet", current), 0), 0u);
    EXPECT_EQ(f.table(2).lastRow, 1);  // white oak, then the totals

    f.answerProject(5);
    ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);
    EXPECT_EQ(f.table(6).footnote.rfind("\r\n5- YEAR PROJECTION COMPLETE:\r\n", 0), 0u);
}

}  // namespace
}  // namespace arbex
