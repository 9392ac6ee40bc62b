// A plan of typed requests run on the model: a stand described from its
// entries, thinned and grown, each request checked as the dialogs check it;
// a manual thinning from typed class cuts against the Thinning dialog; the
// problems and refusals that stop a plan; plans run at once.
#include "core/model/plan_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "core/forestry/species_table.h"
#include "core/model/mixed_oak_stand.h"
#include "core/model/stand_run.h"
#include "core/model/thin_step.h"
#include "core/rules/dialog_answer.h"
#include "core/rules/thinning_dialog_rules.h"
#include "core/steps/model_commands.h"
#include "core/steps/operation_fixture.h"
#include "core/text/printf_string.h"

namespace arbex {
namespace {

using operation_testing::DocumentFixture;
using operation_testing::InitialAnswers;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The manual's first stand as a person enters it: the example file's
// entries, outside bark to a 4 in. top above a 1 ft stump, age 30, site
// index 90.
InitializeRequest mixedOakRequest() {
    InitializeRequest r;
    r.entries = testing::mixedOakDescription().entries;
    r.bark = BarkType::OutsideBark;
    r.topDiameter = 4.0;
    r.stumpHeight = 1.0;
    r.entry = EntryType::BeforeThinning;
    r.age = 30.0;
    r.siteIndex = 90.0;
    return r;
}

Plan mixedOakPlan(std::vector<StepRequest> steps) { return {mixedOakRequest(), std::move(steps)}; }

ThinningRequest thinTo(double squareFeet) { return {ResidualBasalArea{squareFeet}, {}, false}; }
ThinningRequest thinBy(std::vector<ClassCut> cuts) { return {std::move(cuts), {}, false}; }
ProjectionRequest project(int years) { return {years, false}; }

std::string cents(double v) { return printfString("%.2f", v); }
std::string tenths(double v) { return printfString("%.1f", v); }

TEST(PlanRun, TheFirstSimulationOfTheManual) {
    const PlanOutcome outcome = runPlan(mixedOakPlan({thinTo(70.0), project(5)}));
    ASSERT_TRUE(outcome.finished()) << outcome.stop->message();
    EXPECT_TRUE(outcome.warnings.empty());
    const std::vector<StepResult> results = outcome.results();
    ASSERT_EQ(results.size(), 3u);

    EXPECT_EQ(results[0].kind, StepKind::Initialize);
    EXPECT_EQ(cents(*results[0].basalArea), "122.80");
    EXPECT_EQ(tenths(results[0].trees->total), "217.5");
    EXPECT_EQ(results[1].kind, StepKind::Thin);
    EXPECT_EQ(cents(results[1].removal->residualBasalArea), "69.54");
    EXPECT_EQ(results[1].removal->trees, 151.0f);
    EXPECT_EQ(tenths(results[1].volume->total), "2250.4");
    EXPECT_EQ(results[2].kind, StepKind::Project);
    EXPECT_EQ(cents(*results[2].basalArea), "82.24");
    EXPECT_EQ(cents(results[2].growth->basalAreaGrowth), "12.70");
    EXPECT_EQ(cents(results[2].growth->volume), "2713.05");
    EXPECT_EQ(outcome.stands.back().stand().step, StandStep::Projected);
    EXPECT_EQ(outcome.stands.back().stand().age, 35.0);

    // The same as the steps taken one by one from the description, to the bit.
    const SteppedStand initialized = std::get<SteppedStand>(runInitialize(testing::mixedOakDescription()));
    const SteppedStand thinned = std::get<SteppedStand>(runThinning(initialized, 70.0));
    EXPECT_EQ(results, (std::vector<StepResult>{initialized.result, thinned.result,
                                                runProjection(thinned, 5).result}));

    // Going on from a stand already stepped gives the same projection, and
    // what a biomass table is asked for changes no figure.
    const PlanOutcome goneOn = runPlan(outcome.stands[1], {ProjectionRequest{5, true}});
    ASSERT_TRUE(goneOn.finished());
    EXPECT_EQ(goneOn.results(), std::vector<StepResult>{results[2]});
}

// A request as each front end fills it: the field it leaves empty is empty.
TEST(PlanRun, DescribedStandTakesTheRequestsChoices) {
    InitializeRequest r = mixedOakRequest();
    r.bark = BarkType::InsideBark;
    r.topDiameter.reset();
    r.topHeight = 40.0;
    r.stumpHeight = 0.5;
    r.entry = EntryType::AfterThinning;
    r.priorBasalArea = 150.0;
    r.age = 42.0;
    r.siteIndex.reset();
    r.dominantHeight = 70.0;
    const StandDescription d = describedStand(r);
    EXPECT_EQ(d.entries.size(), r.entries.size());
    EXPECT_EQ(d.volume.bark, BarkType::InsideBark);
    EXPECT_EQ(d.volume.limit, MerchantabilityLimit::TopHeight);
    EXPECT_EQ(d.volume.topHeight, 40.0);
    EXPECT_EQ(d.volume.stumpHeight, 0.5);
    EXPECT_EQ(d.entry, EntryType::AfterThinning);
    EXPECT_EQ(d.basalAreaBeforeThinning, 150.0);
    EXPECT_EQ(d.age, 42.0);
    ASSERT_TRUE(std::holds_alternative<DominantHeight>(d.site));
    EXPECT_EQ(std::get<DominantHeight>(d.site).feet, 70.0);

    // A basal area before thinning belongs to a stand entered after one.
    r.entry = EntryType::BeforeThinning;
    EXPECT_FALSE(describedStand(r).basalAreaBeforeThinning);
    const StandDescription manual = describedStand(mixedOakRequest());
    EXPECT_EQ(manual.volume.limit, MerchantabilityLimit::TopDiameter);
    EXPECT_EQ(manual.volume.topDiameter, 4.0);
    ASSERT_TRUE(std::holds_alternative<SiteIndex>(manual.site));
    EXPECT_EQ(std::get<SiteIndex>(manual.site).feet, 90.0);
}

// A stand of black cherry (1), white oak (3), red maple (12) and "other"
// (13), with a class holding a fraction of a tree (10.7 red maple of 6 in.).
InitialAnswers fractionStand() {
    return {.entries = {{20.0, 1, 8},
                        {30.0, 3, 12},
                        {10.7, 12, 6},
                        {15.0, 13, 6},
                        {8.0, 13, 10},
                        {25.0, 1, 14},
                        {3.25, 3, 20}}};
}

// The Thinning dialog as a person uses it: each class's line selected and
// its trees typed, then OK.
void typeCutsIntoTheDialog(testing::ScriptedPrompts& prompts, const std::vector<ClassCut>& cuts) {
    prompts.onThinningDialog = [&prompts, cuts](ThinningDialogData& data) {
        ThinningDialogRules dialog(data);
        for (const ClassCut& cut : cuts) {
            const std::string prefix =
                printfString("%d in. %s  TREES/ACRE: ", cut.dbhClass, speciesName(cut.species).data());
            int line = -1;
            for (std::size_t i = 0; i < dialog.lines().size(); ++i) {
                if (dialog.lines()[i].starts_with(prefix)) line = static_cast<int>(i);
            }
            EXPECT_GE(line, 0) << prefix;
            dialog.selectLine(line);
            EXPECT_FALSE(dialog.setTreesText(printfString("%.2f", cut.treesLeft)).focus) << prefix;
        }
        return takeDialogAnswer(dialog, dialog.ok(prompts), data, prompts);
    };
}

struct CutCase {
    const char* name;
    bool mixedOak;  // the manual's first stand; else fractionStand
    std::vector<ClassCut> cuts;
};

// Typed class cuts thin the stand as the dialog's list does, to the last
// bit: the stand left, what was removed, the basal area reduced to, and the
// growth that follows from them.
TEST(PlanRun, ClassCutsThinAsTheThinningDialogDoes) {
    const CutCase cases[] = {
        {"one class lowered by whole trees", false, {{3, 12, 20.0}}},
        {"fractions kept and a class emptied", false, {{1, 8, 12.5}, {13, 6, 0.0}, {12, 6, 4.7}}},
        {"a class typed twice keeps the last", false, {{1, 14, 10.0}, {1, 14, 18.25}}},
        {"a class kept whole beside a cut", false, {{3, 20, 3.25}, {13, 10, 2.0}}},
        {"a fraction of a tree cut with whole trees", false, {{3, 20, 1.75}, {12, 6, 3.3}}},
        {"the manual's stand", true, {{12, 8, 0.0}}},
        {"the manual's stand, fractions of a tree kept", true, {{12, 6, 3.3}, {13, 4, 2.5}, {3, 10, 8.75}}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture f;
        if (c.mixedOak) {
            f.answerInitializeFromFile(testing::kMixedOakFile);
        } else {
            f.answerInitialize(fractionStand());
        }
        ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
        const SteppedStand initialized{f.document->stand, f.document->results.back()};

        typeCutsIntoTheDialog(f.prompts, c.cuts);
        ASSERT_EQ(thinCommand(*f.document), CommandOutcome::Succeeded);
        f.answerProject(5);
        ASSERT_EQ(projectCommand(*f.document), CommandOutcome::Succeeded);

        const PlanOutcome typed = runPlan(initialized, {thinBy(c.cuts), project(5)});
        ASSERT_TRUE(typed.finished()) << typed.stop->message();
        ASSERT_EQ(f.document->results.size(), 3u);
        EXPECT_EQ(typed.results()[0], f.document->results[1]);
        EXPECT_EQ(typed.results()[1], f.document->results[2]);
        EXPECT_EQ(typed.stands[0].record.residualBasalArea, f.document->stand.residualBasalArea);
    }
}

// What the dialog refuses, the typed cuts refuse; nothing is thinned.
TEST(PlanRun, ClassCutRefusals) {
    DocumentFixture f;
    f.answerInitialize(fractionStand());
    ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
    const SteppedStand initialized{f.document->stand, f.document->results.back()};

    struct Refused {
        std::vector<ClassCut> cuts;
        RefusalReason reason;
        std::string message;
    };
    const std::string keeps = "  A class keeps from 0 to the trees it holds.  Please thin again.";
    const Refused cases[] = {
        {{{12, 6, 10.2}}, RefusalReason::NoWholeTreeThinned, kNoTreesThinnedWarning},
        {{}, RefusalReason::NoWholeTreeThinned, kNoTreesThinnedWarning},
        {{{12, 8, 1.0}},
         RefusalReason::ClassNotHeld,
         "The manual thinning names 8 in. red maple, a class the stand does not hold.  Please thin again."},
        {{{14, 8, 1.0}},
         RefusalReason::ClassNotHeld,
         "The manual thinning names 8 in. species 14, a class the stand does not hold.  Please thin again."},
        {{{1, 31, 1.0}},
         RefusalReason::ClassNotHeld,
         "The manual thinning names 31 in. black cherry, a class the stand does not hold.  Please thin "
         "again."},
        {{{3, 12, 10.0}, {1, 8, 20.5}},
         RefusalReason::TreesLeftOutOfRange,
         "The manual thinning keeps 20.50 trees per acre of 8 in. black cherry, which holds 20.00." + keeps},
        {{{1, 8, -0.5}},
         RefusalReason::TreesLeftOutOfRange,
         "The manual thinning keeps -0.50 trees per acre of 8 in. black cherry, which holds 20.00." + keeps},
        {{{12, 6, kNotANumber}},
         RefusalReason::TreesLeftOutOfRange,
         "The manual thinning keeps nan trees per acre of 6 in. red maple, which holds 10.70." + keeps},
        {{{12, 6, std::numeric_limits<double>::infinity()}},
         RefusalReason::TreesLeftOutOfRange,
         "The manual thinning keeps inf trees per acre of 6 in. red maple, which holds 10.70." + keeps},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.message);
        const auto outcome = runThinning(initialized, c.cuts);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
        EXPECT_EQ(std::get<Refusal>(outcome).reason, c.reason);
        EXPECT_EQ(std::get<Refusal>(outcome).message, c.message);
    }

    // The dialog's own refusal of a cut that takes no whole tree.
    typeCutsIntoTheDialog(f.prompts, {{12, 6, 10.2}});
    EXPECT_EQ(thinCommand(*f.document), CommandOutcome::RolledBack);
    EXPECT_EQ(f.prompts.texts().back(), kNoTreesThinnedWarning);
}

struct PlanCase {
    const char* name;
    Plan plan;
    std::size_t stands;                                        // stands produced
    std::vector<std::pair<PlanPlace, RangeWarning>> warnings;  // kept, in order
    std::optional<PlanPlace> stopAt;                           // none: the plan finished
    std::string message;                                       // the stop's
};

Plan withInitialize(void (*change)(InitializeRequest&), std::vector<StepRequest> steps) {
    Plan plan = mixedOakPlan(std::move(steps));
    change(*plan.initialize);
    return plan;
}

// Each request checked before it runs: the questioned values kept, the
// first error or refusal stopping the plan where it stands, a plan whose
// steps do not fit its stand stopped before anything runs.
TEST(PlanRun, ProblemsAndRefusalsStopThePlanWhereTheyAreMet) {
    const PlanPlace init{};
    const PlanPlace first{0};
    const PlanPlace second{1};
    const PlanCase cases[] = {
        {"an age the model was not fitted on is kept",
         withInitialize([](InitializeRequest& r) { r.age = 70.0; }, {thinTo(70.0)}),
         2,
         {{init, RangeWarning::StandAge}},
         std::nullopt,
         ""},
        {"a value the request keeps is not questioned again",
         withInitialize(
             [](InitializeRequest& r) {
                 r.age = 70.0;
                 r.kept.keep(RangeWarning::StandAge);
             },
             {}),
         1,
         {},
         std::nullopt,
         ""},
        {"an age of 0 stops Initialize",
         withInitialize([](InitializeRequest& r) { r.age = 0.0; }, {thinTo(70.0)}),
         0,
         {},
         init,
         "Please enter a real number from 19 to 58"},
        {"warnings before the error are kept",
         withInitialize(
             [](InitializeRequest& r) {
                 r.age = 70.0;
                 r.siteIndex = 100.0;
                 r.dominantHeight = 100.0;
             },
             {}),
         0,
         {{init, RangeWarning::StandAge},
          {init, RangeWarning::SiteIndex},
          {init, RangeWarning::DominantHeight}},
         init,
         "Please enter only one of Dominant Codominat or Oak Site Index"},
        {"a basal area before thinning below the stand's",
         withInitialize(
             [](InitializeRequest& r) {
                 r.entry = EntryType::AfterThinning;
                 r.priorBasalArea = 100.0;
             },
             {project(5)}),
         0,
         {},
         init,
         "Basal area before thinning =100.00\nbasal area after thinning =122.80.\n\n Canceling operation"},
        {"a residual basal area below the fitted range is kept",
         mixedOakPlan({thinTo(25.0), project(5)}),
         3,
         {{first, RangeWarning::ResidualBasalArea}},
         std::nullopt,
         ""},
        {"a residual basal area at the stand's",
         mixedOakPlan({thinTo(122.80), project(5)}),
         1,
         {},
         first,
         "Please enter a real number from 31 to 122.80"},
        {"a projection of 11 years",
         mixedOakPlan({thinTo(70.0), project(11)}),
         2,
         {},
         second,
         "Enter an integer between 1 and 10."},
        {"a cut that takes no whole tree",
         mixedOakPlan({thinBy({{12, 8, 0.0}, {12, 8, 7.0}}), project(5)}),
         1,
         {},
         first,
         kNoTreesThinnedWarning},
        {"a cut of a class the stand does not hold runs nothing",
         mixedOakPlan({thinBy({{1, 30, 0.0}})}),
         0,
         {},
         first,
         "a manual thinning names a class the stand does not hold: 30 in. black cherry"},
        {"a projection of a stand not thinned runs nothing",
         mixedOakPlan({project(5)}),
         0,
         {},
         first,
         "the stand must be thinned before it is projected"},
        {"a second thinning",
         mixedOakPlan({thinTo(70.0), thinTo(60.0)}),
         0,
         {},
         second,
         "the stand is already thinned and cannot be thinned again"},
        {"a plan with no Initialize has no stand to thin",
         Plan{std::nullopt, {thinTo(70.0)}},
         0,
         {},
         first,
         "the stand cannot be thinned in its step"},
        {"an empty plan", Plan{}, 0, {}, std::nullopt, ""},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanOutcome outcome = runPlan(c.plan);
        EXPECT_EQ(outcome.stands.size(), c.stands);
        ASSERT_EQ(outcome.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(outcome.warnings[i].place, c.warnings[i].first);
            EXPECT_EQ(outcome.warnings[i].problem.warning, c.warnings[i].second);
            EXPECT_EQ(outcome.warnings[i].problem.severity, ProblemSeverity::Warning);
        }
        ASSERT_EQ(outcome.stop.has_value(), c.stopAt.has_value());
        if (!c.stopAt) continue;
        EXPECT_EQ(outcome.stop->place, *c.stopAt);
        EXPECT_EQ(outcome.stop->message(), c.message);
    }
}

// A stop says what kind of thing stopped the plan.
TEST(PlanRun, TheStopKeepsItsReason) {
    const PlanOutcome mismatch = runPlan(mixedOakPlan({thinBy({{1, 30, 0.0}})}));
    ASSERT_TRUE(mismatch.stop);
    EXPECT_EQ(std::get<StepMismatch>(mismatch.stop->reason),
              (StepMismatch{0, Mismatch::ClassNotHeld, 1, 30}));

    const PlanOutcome problem = runPlan(mixedOakPlan({thinTo(0.0)}));
    ASSERT_TRUE(problem.stop);
    EXPECT_EQ(std::get<RequestProblem>(problem.stop->reason).field, RequestField::ResidualBasalArea);

    const PlanOutcome refusal = runPlan(mixedOakPlan({thinTo(-5.0)}));
    ASSERT_TRUE(refusal.stop);
    ASSERT_EQ(refusal.warnings.size(), 1u);
    EXPECT_EQ(std::get<Refusal>(refusal.stop->reason).reason, RefusalReason::ResidualUnreachable);
}

// Plans share nothing: four at once, by hand and automatically, give the
// results of one run alone.
TEST(PlanRun, PlansRunAtOnce) {
    const std::vector<Plan> plans = {
        mixedOakPlan({thinTo(70.0), project(5)}),
        mixedOakPlan({thinBy({{12, 8, 0.0}}), project(10)}),
        mixedOakPlan({thinTo(50.0), project(3)}),
        mixedOakPlan({thinTo(90.0)}),
    };
    std::vector<std::vector<StepResult>> alone;
    for (const Plan& plan : plans) alone.push_back(runPlan(plan).results());

    std::vector<std::vector<StepResult>> together(plans.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round) together[i] = runPlan(plans[i]).results();
        });
    }
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_GE(alone[i].size(), 2u) << i;
        EXPECT_EQ(together[i], alone[i]) << i;
    }
}

}  // namespace
}  // namespace arbex
