// The model's steps as functions: a described stand taken through
// Initialize, thinning and projection with no document, their refusals, and
// the same steps taken by a person in a document giving the same results.
#include <gtest/gtest.h>

#include <thread>

#include "core/files/session_results.h"
#include "core/model/initialize_step.h"
#include "core/model/mixed_oak_stand.h"
#include "core/model/stand_run.h"
#include "core/model/thin_step.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printed_value.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

const std::string& kMixedOak = testing::kMixedOakFile;

StandDescription mixedOak() { return testing::mixedOakDescription(); }

template <typename T>
const T& valueOf(const StepOutcome<T>& outcome) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) ADD_FAILURE() << refusal->message;
    return std::get<T>(outcome);
}

std::string cents(double v) { return printfString("%.2f", v); }
std::string tenths(double v) { return printfString("%.1f", v); }

TEST(StandSteps, TheFirstSimulationOfTheManual) {
    const SteppedStand initialized = valueOf(runInitialize(mixedOak()));
    EXPECT_EQ(initialized.stand().step, StandStep::Initialized);
    EXPECT_EQ(initialized.result.kind, StepKind::Initialize);
    EXPECT_EQ(initialized.result.condition, StandCondition::BeforeThinning);
    EXPECT_EQ(cents(*initialized.result.basalArea), "122.80");
    EXPECT_EQ(tenths(initialized.result.trees->total), "217.5");
    EXPECT_EQ(tenths(initialized.result.volume->total), "3592.2");

    const SteppedStand thinned = valueOf(runThinning(initialized, 70.0));
    EXPECT_EQ(thinned.stand().step, StandStep::Thinned);
    EXPECT_EQ(thinned.result.condition, StandCondition::AfterThinning);
    ASSERT_TRUE(thinned.result.removal);
    EXPECT_EQ(cents(thinned.result.removal->residualBasalArea), "69.54");
    EXPECT_EQ(cents(*thinned.result.basalArea), "69.54");
    EXPECT_EQ(thinned.result.removal->trees, 151.0f);
    EXPECT_EQ(tenths(thinned.result.removal->volume), "1341.8");
    EXPECT_EQ(tenths(thinned.result.trees->total), "66.5");
    EXPECT_EQ(tenths(thinned.result.volume->total), "2250.4");

    const SteppedStand grown = runProjection(thinned, 5);
    EXPECT_EQ(grown.stand().step, StandStep::Projected);
    EXPECT_EQ(grown.stand().age, 35.0);
    EXPECT_EQ(grown.result.condition, StandCondition::Projected);
    EXPECT_EQ(grown.result.projectionYears, 5);
    EXPECT_EQ(cents(*grown.result.basalArea), "82.24");
    ASSERT_TRUE(grown.result.growth);
    EXPECT_EQ(cents(grown.result.growth->basalAreaGrowth), "12.70");
    EXPECT_EQ(cents(grown.result.growth->volume), "2713.05");
    EXPECT_EQ(cents(grown.result.growth->volumeGrowth), "462.61");
    EXPECT_EQ(tenths(grown.result.trees->total), "66.2");
}

// A stand entered after thinning: the known basal area before thinning goes
// into growth; it may not be below the stand's own.
TEST(StandSteps, AStandEnteredAfterThinning) {
    StandDescription d = mixedOak();
    d.entry = EntryType::AfterThinning;
    d.basalAreaBeforeThinning = 150.0;
    const SteppedStand known = valueOf(runInitialize(d));
    EXPECT_EQ(known.stand().step, StandStep::Thinned);
    EXPECT_EQ(known.stand().basalAreaBeforeThinning, 150.0);
    EXPECT_EQ(known.result.condition, StandCondition::AfterThinning);

    d.basalAreaBeforeThinning.reset();
    const SteppedStand unknown = valueOf(runInitialize(d));
    EXPECT_FALSE(unknown.stand().basalAreaBeforeThinning);
    // The two growth equations differ, and so do the stands they grow.
    EXPECT_NE(runProjection(known, 10).result.growth, runProjection(unknown, 10).result.growth);
}

struct RefusedDescription {
    const char* name;
    void (*change)(StandDescription&);
    RefusalReason reason;
    std::string message;
};

TEST(StandSteps, InitializeRefusesWhatNoStandHolds) {
    const std::string noSpecies =
        "names no species of the model or a DBH class outside 1 to 30.  Canceling Initialize.";
    const RefusedDescription cases[] = {
        {"species 0",
         [](StandDescription& d) {
             d.entries.push_back({0, 10, 5.0});
         },
         RefusalReason::UnreadableEntry, "The stand table entry \"5.00 species 0 10 in.\" " + noSpecies},
        {"species 14",
         [](StandDescription& d) {
             d.entries.push_back({14, 10, 5.0});
         },
         RefusalReason::UnreadableEntry, "The stand table entry \"5.00 species 14 10 in.\" " + noSpecies},
        {"class 0",
         [](StandDescription& d) {
             d.entries.push_back({1, 0, 5.0});
         },
         RefusalReason::UnreadableEntry, "The stand table entry \"5.00 black cherry 0 in.\" " + noSpecies},
        {"class 31",
         [](StandDescription& d) {
             d.entries.push_back({1, 31, 5.0});
         },
         RefusalReason::UnreadableEntry, "The stand table entry \"5.00 black cherry 31 in.\" " + noSpecies},
        {"negative trees",
         [](StandDescription& d) {
             d.entries.push_back({1, 10, -1.0});
         },
         RefusalReason::UnreadableEntry, "The stand table entry \"-1.00 black cherry 10 in.\" " + noSpecies},
        {"prior basal area below the stand's",
         [](StandDescription& d) {
             d.entry = EntryType::AfterThinning;
             d.basalAreaBeforeThinning = 100.0;
         },
         RefusalReason::PriorBasalAreaTooSmall,
         "Basal area before thinning =100.00\nbasal area after thinning =122.80.\n\n Canceling operation"},
    };
    for (const RefusedDescription& c : cases) {
        StandDescription d = mixedOak();
        c.change(d);
        const auto outcome = runInitialize(d);
        const auto* refusal = std::get_if<Refusal>(&outcome);
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->reason, c.reason) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
    }
}

TEST(StandSteps, ThinningRefusals) {
    const SteppedStand initialized = valueOf(runInitialize(mixedOak()));
    const StandState& stand = initialized.record;

    // Half trees only: no whole tree to take.
    StandDescription halves;
    halves.entries = {{12, 8, 0.5}, {3, 12, 0.8}};
    halves.age = 30.0;
    halves.site = SiteIndex{90.0};
    const SteppedStand fractions = valueOf(runInitialize(halves));
    const auto unreachable = runThinning(fractions, 0.1);
    ASSERT_TRUE(std::holds_alternative<Refusal>(unreachable));
    EXPECT_EQ(std::get<Refusal>(unreachable).reason, RefusalReason::ResidualUnreachable);
    EXPECT_EQ(
        std::get<Refusal>(unreachable).message,
        "The residual basal area of 0.10 square feet per acre cannot be reached by removing whole trees.  "
        "Canceling thinning.");

    struct ByClass {
        const char* items;
        int count;
        RefusalReason reason;
        std::string message;
    };
    const ByClass cases[] = {
        {"8 in. nowhere  TREES/ACRE: 1.00|", 1, RefusalReason::UnreadableThinningLine,
         "The thinning line \"8 in. nowhere  TREES/ACRE: 1.00\" cannot be read.  Please thin again."},
        {"", 0, RefusalReason::NoWholeTreeThinned, kNoTreesThinnedWarning},
    };
    for (const ByClass& c : cases) {
        const auto outcome = thinByClass(stand, c.items, c.count, stand.initialBasalArea);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << c.items;
        EXPECT_EQ(std::get<Refusal>(outcome).reason, c.reason) << c.items;
        EXPECT_EQ(std::get<Refusal>(outcome).message, c.message) << c.items;
    }
    // Cutting half a tree from a class takes no whole tree.
    const double held = stand.treesPerAcre[12][8];
    ASSERT_GE(held, 1.0);
    const std::string halfTree = printfString("8 in. red maple  TREES/ACRE: %.2f|", held - 0.5);
    const auto outcome = thinByClass(stand, halfTree, 1, stand.initialBasalArea);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    EXPECT_EQ(std::get<Refusal>(outcome).reason, RefusalReason::NoWholeTreeThinned);
}

// The steps share nothing: the same steps on several threads at once, from
// one stand, give the results of one thread.
TEST(StandSteps, StepsRunAtOnceOnOneStand) {
    const SteppedStand initialized = valueOf(runInitialize(mixedOak()));
    const SteppedStand expected = runProjection(valueOf(runThinning(initialized, 70.0)), 5);

    std::vector<StepResult> results(4);
    std::vector<std::thread> threads;
    for (StepResult& result : results) {
        threads.emplace_back([&] {
            result = runProjection(std::get<SteppedStand>(runThinning(initialized, 70.0)), 5).result;
        });
    }
    for (std::thread& t : threads) t.join();
    for (const StepResult& result : results) EXPECT_EQ(result, expected.result);
}

// A person at the dialogs and a front end that describes the stand get the
// same results, to the last bit.
TEST(StandSteps, TheDocumentsStepsGiveTheSameResults) {
    operation_testing::DocumentFixture f;
    f.answerInitializeFromFile(kMixedOak);
    ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
    f.answerAutomaticThin(70.0);
    ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
    f.answerProject(5);
    ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);

    const SteppedStand initialized = valueOf(runInitialize(mixedOak()));
    const SteppedStand thinned = valueOf(runThinning(initialized, 70.0));
    const SteppedStand grown = runProjection(thinned, 5);
    ASSERT_EQ(f.document->results.size(), 3u);
    EXPECT_EQ(f.document->results[0], initialized.result);
    EXPECT_EQ(f.document->results[1], thinned.result);
    EXPECT_EQ(f.document->results[2], grown.result);
}

// The printed tables show the results: read back from them (as a session
// is), every cell is the same and every figure of a title or summary line the
// same to the cent.
TEST(StandSteps, TheTablesPrintTheResults) {
    for (const bool biomass : {false, true}) {
        operation_testing::DocumentFixture f;
        f.view.biomass = biomass;
        f.answerInitializeFromFile(kMixedOak);
        ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
        f.answerAutomaticThin(70.0);
        ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
        f.answerProject(5);
        ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);

        std::vector<StepResult> printed = stepResultsFromTables(f.document->history);
        std::vector<StepResult> computed = f.document->results;
        ASSERT_EQ(printed.size(), computed.size());
        for (StepResult& r : computed) {
            r.basalArea = printedValue(*r.basalArea, 2);
            if (r.removal) r.removal->residualBasalArea = printedValue(r.removal->residualBasalArea, 2);
            if (r.growth) {
                r.growth->basalAreaGrowth = printedValue(r.growth->basalAreaGrowth, 2);
                r.growth->volume = printedValue(r.growth->volume, 2);
                r.growth->volumeGrowth = printedValue(r.growth->volumeGrowth, 2);
            }
        }
        EXPECT_EQ(printed, computed) << biomass;
    }
}

}  // namespace
}  // namespace arbex
