// Which steps a stand can take next, asked of a stand as it is and of the
// stand an Initialize request will give, before any step runs.
#include "core/model/next_steps.h"

#include <gtest/gtest.h>

#include "core/model/mixed_oak_stand.h"
#include "core/model/stand_run.h"

namespace arbex {
namespace {

ThinningRequest thinTo(double squareFeet) { return {ResidualBasalArea{squareFeet}, {}, false}; }
ThinningRequest thinBy(std::vector<ClassCut> cuts) { return {std::move(cuts), {}, false}; }
ProjectionRequest project(int years) { return {years, false}; }

// A request for 40 trees of 10 in. black cherry and 60 of 8 in. red maple.
InitializeRequest twoClasses(std::optional<EntryType> entry) {
    InitializeRequest r;
    r.entries = {{1, 10, 40.0}, {12, 8, 60.0}, {3, 12, 0.0}};
    r.entry = entry;
    return r;
}

struct Case {
    const char* name;
    std::vector<StepRequest> steps;
    std::optional<StepMismatch> before;  // on a stand entered before thinning
    std::optional<StepMismatch> after;   // on a stand entered after thinning
};

const Case kCases[] = {
    {"no step", {}, std::nullopt, std::nullopt},
    {"thin and project", {thinTo(70.0), project(5)}, std::nullopt, StepMismatch{0, Mismatch::AlreadyThinned}},
    {"project only", {project(5)}, StepMismatch{0, Mismatch::NotThinnedBeforeProjection}, std::nullopt},
    {"cuts of held classes",
     {thinBy({{1, 10, 20.0}, {12, 8, 0.0}})},
     std::nullopt,
     StepMismatch{0, Mismatch::AlreadyThinned}},
    {"a cut of an empty class",
     {thinBy({{1, 10, 20.0}, {3, 12, 0.0}})},
     StepMismatch{0, Mismatch::ClassNotHeld, 3, 12},
     StepMismatch{0, Mismatch::AlreadyThinned}},
    {"a cut of a species outside the table",
     {thinBy({{14, 10, 0.0}})},
     StepMismatch{0, Mismatch::ClassNotHeld, 14, 10},
     StepMismatch{0, Mismatch::AlreadyThinned}},
    {"two thinnings",
     {thinTo(70.0), thinTo(60.0)},
     StepMismatch{1, Mismatch::AlreadyThinned},
     StepMismatch{0, Mismatch::AlreadyThinned}},
    {"two projections",
     {thinTo(70.0), project(5), project(5)},
     std::nullopt,
     StepMismatch{0, Mismatch::AlreadyThinned}},
    {"projected, then thinned",
     {project(5), thinTo(60.0)},
     StepMismatch{0, Mismatch::NotThinnedBeforeProjection},
     std::nullopt},
    {"three entries",
     {thinTo(70.0), project(10), thinTo(65.0), project(10), thinTo(60.0), project(5)},
     std::nullopt,
     StepMismatch{0, Mismatch::AlreadyThinned}},
    // A projection moves trees between classes: a later cut is checked when it runs.
    {"a cut after a projection",
     {thinTo(70.0), project(5), thinBy({{3, 12, 0.0}})},
     std::nullopt,
     StepMismatch{0, Mismatch::AlreadyThinned}},
    {"two thinnings of a projected stand",
     {thinTo(70.0), project(5), thinTo(65.0), thinTo(60.0)},
     StepMismatch{3, Mismatch::AlreadyThinned},
     StepMismatch{0, Mismatch::AlreadyThinned}},
};

TEST(NextSteps, OnTheStandAnInitializeRequestWillGive) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planMismatch(twoClasses(EntryType::BeforeThinning), c.steps), c.before);
        EXPECT_EQ(planMismatch(twoClasses(EntryType::AfterThinning), c.steps), c.after);
        // A request that does not say is taken as entered before thinning.
        EXPECT_EQ(planMismatch(twoClasses(std::nullopt), c.steps), c.before);
    }
}

// The same rules on stands that have been stepped: the record and the
// stand as a value agree.
TEST(NextSteps, OnAStandAtEachStep) {
    const SteppedStand initialized = std::get<SteppedStand>(runInitialize(testing::mixedOakDescription()));
    const SteppedStand thinned = std::get<SteppedStand>(runThinning(initialized, 70.0));
    const SteppedStand grown = runProjection(thinned, 5);
    StandDescription entered = testing::mixedOakDescription();
    entered.entry = EntryType::AfterThinning;
    const SteppedStand enteredThinned = std::get<SteppedStand>(runInitialize(entered));

    struct AtStep {
        const char* name;
        const StandState& stand;
        std::optional<Mismatch> thinning;
        std::optional<Mismatch> projection;
    };
    const StandState newStand;
    const AtStep cases[] = {
        {"new", newStand, Mismatch::NotAtThinningStep, Mismatch::NotThinnedBeforeProjection},
        {"initialized", initialized.record, std::nullopt, Mismatch::NotThinnedBeforeProjection},
        {"thinned", thinned.record, Mismatch::AlreadyThinned, std::nullopt},
        {"entered after thinning", enteredThinned.record, Mismatch::AlreadyThinned, std::nullopt},
        {"projected", grown.record, std::nullopt, std::nullopt},
    };
    for (const AtStep& c : cases) {
        SCOPED_TRACE(c.name);
        const auto kindOf = [](const std::optional<StepMismatch>& m) {
            return m ? std::optional(m->kind) : std::nullopt;
        };
        const std::vector<StepRequest> thin = {thinTo(60.0)};
        const std::vector<StepRequest> grow = {project(5)};
        EXPECT_EQ(kindOf(planMismatch(c.stand, thin)), c.thinning);
        EXPECT_EQ(kindOf(planMismatch(c.stand, grow)), c.projection);
        EXPECT_EQ(planMismatch(standOf(c.stand), thin), planMismatch(c.stand, thin));
        EXPECT_EQ(planMismatch(standOf(c.stand), grow), planMismatch(c.stand, grow));
    }

    // A class cut names a class the stand holds now: one emptied by an
    // earlier step is not held.
    const Stand stand = initialized.stand();
    int heldSpecies = 0;
    int heldClass = 0;
    for (int sp = 1; sp <= kSpeciesCount && heldSpecies == 0; ++sp) {
        for (int d = 1; d <= kMaxDbhClass && heldSpecies == 0; ++d) {
            if (stand.treesPerAcre[sp][d] != 0.0) std::tie(heldSpecies, heldClass) = std::pair(sp, d);
        }
    }
    ASSERT_NE(heldSpecies, 0);
    const std::vector<StepRequest> cut = {thinBy({{heldSpecies, heldClass, 0.0}})};
    EXPECT_EQ(planMismatch(stand, cut), std::nullopt);
    Stand emptied = stand;
    emptied.treesPerAcre[heldSpecies][heldClass] = 0.0;
    EXPECT_EQ(planMismatch(emptied, cut), (StepMismatch{0, Mismatch::ClassNotHeld, heldSpecies, heldClass}));
}

TEST(NextSteps, EachMismatchHasItsMessage) {
    const std::pair<StepMismatch, std::string> cases[] = {
        {{0, Mismatch::AlreadyThinned}, "the stand is already thinned and cannot be thinned again"},
        {{0, Mismatch::NotAtThinningStep}, "the stand cannot be thinned in its step"},
        {{0, Mismatch::ClassNotHeld, 12, 8},
         "a manual thinning names a class the stand does not hold: 8 in. red maple"},
        {{0, Mismatch::ClassNotHeld, 0, 8},
         "a manual thinning names a class the stand does not hold: 8 in. species 0"},
        {{0, Mismatch::NotThinnedBeforeProjection}, "the stand must be thinned before it is projected"},
    };
    for (const auto& [mismatch, message] : cases) EXPECT_EQ(mismatchMessage(mismatch), message);
}

}  // namespace
}  // namespace arbex
