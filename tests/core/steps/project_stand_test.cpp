/*
 * Checks that projecting a stand grows each class's mean tree, thins the tree count by survival
 * and moves the result to a new DBH class. The fixture enters a stand as already thinned, a test
 * then scripts the projection dialog, and projectStand changes the document's stand in place.
 * Expected values are worked out again beside it from annualBasalAreaGrowth and fiveYearSurvival.
 * Because the stand is overwritten, figures from before the projection must be copied first, and
 * the growth function must see the age at the end of the period.
 */
#include "core/steps/project_stand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/steps/initialize_stand.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;

// A stand entered after thinning, ready to project.
struct ProjectFixture : DocumentFixture {
    // The text and the number describe the same basal area and must agree: InitialAnswers passes
    // the number on only when the text is not "unknown".
    explicit ProjectFixture(std::vector<operation_testing::Entry> entries, std::string priorText = "120",
                            double prior = 120.0, double age = 40.0) {
        // Input type 2 is required here, since the prior basal area is filled in for that type
        // alone. Designated initializers must keep the member order of InitialAnswers.
        answerInitialize({.entries = std::move(entries),
                          .tableInput = 2,
                          .standAge = age,
                          .priorBasalAreaText = priorText,
                          .priorBasalArea = prior});
        // ASSERT_TRUE returns from the function it is in, which a constructor does not allow, so a
        // failed set-up is recorded and the test body still runs.
        EXPECT_TRUE(initializeStand(*document));
    }
};

TEST(ProjectStand, BlackCherryExampleGrowsIntoClass11) {
    ProjectFixture f({{20.0, 1, 10}, {166.0, 3, 10}});
    // The entries alone give 186 * 100 * 0.005454 = 101.44 sq ft, so the round 100 of the worked
    // example is set by hand.
    f.stand().residualBasalArea = 100.0;
    f.answerProject(5);
    ASSERT_TRUE(projectStand(*f.document));

    const StandState& s = f.stand();
    EXPECT_DOUBLE_EQ(s.standAge, 45.0);
    const double b = 0.005454 * 144.0 * 100.0;
    EXPECT_NEAR(b, 78.54, 0.005);
    // The stand is already projected, so this reads age 45, the age the projection itself grew the
    // trees with.
    const double g = annualBasalAreaGrowth(s, 1, b);
    EXPECT_NEAR(g, 2.08, 0.005);
    EXPECT_NEAR(5 * g + b, 88.94, 0.005);
    // Basal area in sq in goes back to a diameter: 88.94 / 0.005454 / 144 is about 113.2, whose
    // root 10.64 falls in class 11.
    const double dbh = std::sqrt((5 * g + b) / 0.005454 / 144.0);
    EXPECT_NEAR(dbh, 10.64, 0.005);
    EXPECT_NEAR(s.treesPerAcre[1][11], 19.58, 0.005);
    // Exact equality holds only with the same narrowing: the surviving trees pass through float
    // before being stored as double.
    EXPECT_EQ(s.treesPerAcre[1][11], static_cast<double>(static_cast<float>(20.0 * fiveYearSurvival(g))));
    EXPECT_DOUBLE_EQ(s.treesPerAcre[1][10], 0.0);
    EXPECT_EQ(s.maxDbh, s.projectedMaxDbh);
    EXPECT_EQ(s.projected, 1);
    EXPECT_EQ(s.projectionYears, 5);
}

TEST(ProjectStand, SurvivalPeriodIsARealFractionOfFiveYears) {
    struct Case {
        int years;
        double power;  // of the five-year survival
    };
    for (const Case c : {Case{3, 0.6}, Case{5, 1.0}, Case{10, 2.0}}) {
        ProjectFixture f({{40.0, 7, 20}});
        f.answerProject(c.years);
        const double b = 0.005454 * 144.0 * 400.0;
        // Growth depends on the age at the end of the period, so the age is moved forward for this
        // call and put back before projectStand advances it itself.
        f.stand().standAge += c.years;
        const double g = annualBasalAreaGrowth(f.stand(), 7, b);
        f.stand().standAge -= c.years;
        ASSERT_TRUE(projectStand(*f.document));
        // The sum covers classes 20 to 30, so the check holds whichever class the trees grow into.
        // For 3 years the expected count is 40 times the survival to the power 3 / 5 = 0.6.
        float total = 0.0f;
        for (int cls = 20; cls <= 30; ++cls) total += static_cast<float>(f.stand().treesPerAcre[7][cls]);
        EXPECT_FLOAT_EQ(total, static_cast<float>(40.0 * std::pow(fiveYearSurvival(g), c.power))) << c.years;
        EXPECT_LT(total, 40.0f) << c.years;
    }
}

TEST(ProjectStand, NegativeGrowthKeepsTheTreeAndItsFiveYearSurvival) {
    // Black locust of class 6 with known basal areas of 100: 0.641 - 1.28 + 2.21 - 1.991 < 0.
    ProjectFixture f({{200.0, 7, 6}}, "100", 100.0);
    f.stand().residualBasalArea = 100.0;
    f.answerProject(5);
    ASSERT_TRUE(projectStand(*f.document));
    EXPECT_DOUBLE_EQ(f.stand().annualBaGrowth, 0.0);
    // With growth held at 0 the basal area stays 0.005454 * 144 * 36, about 28.27 sq in, which is
    // a 6 in. tree, so the trees stay in class 6.
    EXPECT_DOUBLE_EQ(f.stand().grownBaSqIn, 0.005454 * 144.0 * 36.0);
    EXPECT_EQ(f.stand().treesPerAcre[7][6], static_cast<double>(static_cast<float>(200.0 * 0.90477)));
}

TEST(ProjectStand, UnknownBasalAreaBeforeThinningUsesTheFourTermEquation) {
    ProjectFixture known({{40.0, 4, 12}});
    ProjectFixture unknown({{40.0, 4, 12}}, "unknown", 0.0);
    const double b = 0.005454 * 144.0 * 144.0;
    for (auto* f : {&known, &unknown}) f->stand().standAge = 45.0;
    const auto& k = SpeciesTable::growthCoefKnownBa[4];
    const auto& u = SpeciesTable::growthCoefUnknownBa[4];
    // Both stands have the same entries, so one residual basal area serves both equations; only
    // the known one has a term for the prior 120.
    const double r = known.stand().residualBasalArea;
    EXPECT_DOUBLE_EQ(annualBasalAreaGrowth(known.stand(), 4, b),
                     k.g1 * b / 45.0 + k.g0 * b + k.g2 * r + k.g3 * 120.0 + k.g4);
    EXPECT_DOUBLE_EQ(annualBasalAreaGrowth(unknown.stand(), 4, b),
                     u.g1 * b / 45.0 + u.g0 * b + u.g2 * r + u.g3);
}

TEST(ProjectStand, TreesGrowingPastClass30AreHeldInIt) {
    ProjectFixture f({{20.0, 4, 30}, {20.0, 4, 29}, {60.0, 1, 10}}, "unknown", 0.0);
    f.answerProject(10);
    ASSERT_TRUE(projectStand(*f.document));
    const StandState& s = f.stand();
    EXPECT_EQ(s.projectedMaxDbh, 30);
    EXPECT_EQ(s.maxDbh, 30);
    EXPECT_GT(s.treesPerAcre[4][30], 30.0);  // both classes end in 30
    EXPECT_GT(s.classVolume[4][30], 0.0);
    EXPECT_DOUBLE_EQ(s.treesPerAcre[4][29], 0.0);
    EXPECT_GT(s.totalBiomass.byCell[4][30], 0.0);
    // The slot after yellow poplar's class 30 is the next row's class 0.
    EXPECT_EQ(s.projectedTrees[5][0], 0.0f);
    EXPECT_EQ(s.treesPerAcre[5][0], 0.0);
}

// The stand of a damaged session: a basal-area factor so small that the
// grown diameter runs to about 1e153 in., and a top diameter of 1.4e39 in.
// The grown class is held in the last class, whatever the diameter.
TEST(ProjectStand, AnOverflowingDiameterIsHeldInTheLastClass) {
    for (const double factor : {4.7e-310, 0.0}) {
        // The factor is replaced after the stand is initialized, so the entries are set up with
        // the normal one and only the projection meets the extreme value. Converting a double
        // beyond int's range to int is undefined in C++, so the limit of 30 has to apply before
        // the conversion.
        ProjectFixture f({{20.0, 4, 10}, {60.0, 1, 12}});
        f.stand().basalAreaFactor = factor;
        f.stand().topDiameter = 1.4e39;
        f.answerProject(5);
        ASSERT_TRUE(projectStand(*f.document)) << factor;
        const StandState& s = f.stand();
        EXPECT_EQ(s.grownDbhClass, 30) << factor;
        EXPECT_EQ(s.projectedMaxDbh, 30) << factor;
        EXPECT_GT(s.treesPerAcre[4][30], 0.0) << factor;
        EXPECT_GT(s.treesPerAcre[1][30], 0.0) << factor;
    }
}

TEST(ProjectStand, SummaryAndSeparatorFollowTheProjectedTables) {
    ProjectFixture f({{60.0, 1, 10}, {40.0, 3, 14}});
    // These are copies because projectStand appends tables, extends the footnote of the table that
    // was last and overwrites the stand volume.
    const int32_t before = f.document->history.lastTable;
    const std::string beforeFootnote = f.document->history.latest().footnote;
    const double volumeBefore = f.stand().standVolume;
    const double residual = f.stand().residualBasalArea;
    f.answerProject(10);
    ASSERT_TRUE(projectStand(*f.document));

    const TableHistory& h = f.document->history;
    EXPECT_EQ(h.tables[before].footnote, beforeFootnote + "\r\n-------------------");
    EXPECT_EQ(h.tables[before + 1].title.rfind("Projected stand table after 10 years\r\n", 0), 0u);
    const StandState& s = f.stand();
    const std::string summary =
        "\r\n10- YEAR PROJECTION COMPLETE:\r\n" +
        printfString("Predicted stand basal area (square feet per acre): %.2f\r\n",
                     static_cast<float>(s.projectedBasalArea)) +
        printfString("Predicted stand basal area growth (square feet per acre): %.2f\r\n",
                     static_cast<float>(s.projectedBasalArea - residual)) +
        printfString("Predicted stand volume (cubic feet per acre): %.2f\r\n", s.standVolume) +
        printfString("Predicted stand volume growth (cubic feet per acre): %.2f\r\n\r\n",
                     s.standVolume - volumeBefore);
    EXPECT_EQ(h.latest().footnote, summary);
    EXPECT_DOUBLE_EQ(s.volumeBeforeProjection, volumeBefore);
    EXPECT_DOUBLE_EQ(s.basalArea, s.projectedBasalArea);
    EXPECT_GT(s.standVolume, volumeBefore);
    // The projected value goes to basalArea, while the residual keeps the figure the growth was
    // measured from.
    EXPECT_DOUBLE_EQ(s.residualBasalArea, residual);
}

// No projection answer is scripted, which the test expects to count as Cancel; the age must not
// advance before the dialog is confirmed.
TEST(ProjectStand, CancelLeavesTheStandAlone) {
    ProjectFixture f({{60.0, 1, 10}});
    EXPECT_FALSE(projectStand(*f.document));
    EXPECT_EQ(f.stand().projected, 0);
    EXPECT_DOUBLE_EQ(f.stand().standAge, 40.0);
}

}  // namespace
}  // namespace arbex
