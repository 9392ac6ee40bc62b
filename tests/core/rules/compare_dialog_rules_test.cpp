#include "core/rules/compare_dialog_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/forestry/stand_state.h"
#include "core/model/mixed_oak_stand.h"
#include "core/model/stand_run.h"
#include "core/model/stocking.h"
#include "core/text/printf_string.h"
#include "support/scripted_prompts.h"

namespace arbex {
namespace {

using C = CompareControl;
using testing::ScriptedPrompts;

constexpr const char* kRangeQuestion =
    "This model was based on residual basal areas of 31 to 107 square feet.\n\nDo you wish to reenter?";

// 120.5 sq ft per acre before thinning; the dialog's checks read nothing else.
std::unique_ptr<StandState> standOf120() {
    auto stand = std::make_unique<StandState>();
    stand->initialBasalArea = 120.5;
    return stand;
}

struct Fields {
    std::string list{};
    std::string start{}, end{}, step{};  // a range when step is given
    std::string years = "5";
};

struct Case {
    Fields fields;
    std::string message;  // empty: accepted
    C focus = C::Ok;
    std::vector<std::string> targets{};
};

CompareOutcome press(CompareDialogRules& rules, const Fields& f, ScriptedPrompts& prompts) {
    rules.setUseRange(!f.step.empty());
    rules.setText(C::TargetList, f.list);
    rules.setText(C::Start, f.start);
    rules.setText(C::End, f.end);
    rules.setText(C::Step, f.step);
    rules.setText(C::Years, f.years);
    return rules.ok(prompts);
}

TEST(CompareDialogRules, TargetsAndYearsPassTheThinningAndProjectChecks) {
    const std::string kOver120 = "Please enter a real number from 31 to 120.50";
    const std::vector<Case> cases = {
        {{.list = "60, 70,80 ,90"}, "", C::Ok, {"60", "70", "80", "90"}},
        {{.start = "40", .end = "50", .step = "2.5"}, "", C::Ok, {"40", "42.5", "45", "47.5", "50"}},
        {{.start = "90", .end = "60", .step = "10"}, "", C::Ok, {"90", "80", "70", "60"}},
        {{.start = "60", .end = "60.3", .step = "0.1"}, "", C::Ok, {"60", "60.1", "60.2", "60.3"}},
        {{.list = "60,,70"}, refusedTargetMessage("", kOver120), C::TargetList},
        // The message names the target it refuses, as typed.
        {{.list = "60, 120.5"},
         "The residual basal area \"120.5\" is out of range.\nPlease enter a real number from 31 to 120.50",
         C::TargetList},
        {{.list = "sixty"}, refusedTargetMessage("sixty", kOver120), C::TargetList},
        {{.start = "100", .end = "125", .step = "25"}, refusedTargetMessage("125", kOver120), C::End},
        {{.start = "0", .end = "60", .step = "10"}, refusedTargetMessage("0", kOver120), C::Start},
        {{.start = "40", .end = "60", .step = "0"}, kStepMessage, C::Step},
        {{.start = "40", .end = "60", .step = "-5"}, kStepMessage, C::Step},
        {{.start = "40", .end = "100", .step = "0.5"}, kTooManyTargetsMessage, C::Step},
        {{.list = "60", .years = ""}, "Enter an integer.", C::Years},
        {{.list = "60", .years = "2.5"}, "Enter an integer.", C::Years},
        {{.list = "60", .years = "11"}, "Enter an integer between 1 and 10.", C::Years},
        {{.list = "60", .years = "0"}, "Enter an integer between 1 and 10.", C::Years},
    };
    const auto stand = standOf120();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.list + "|" + c.fields.start + ".." + c.fields.end + "/" + c.fields.step);
        ScriptedPrompts prompts;
        CompareDialogRules rules(*stand);
        const CompareOutcome outcome = press(rules, c.fields, prompts);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.accepted, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(outcome.focus, c.focus);
            EXPECT_TRUE(outcome.selectAll);
            continue;
        }
        EXPECT_EQ(rules.targets(), c.targets);
        EXPECT_EQ(rules.years(), 5);
        EXPECT_TRUE(prompts.prompts.empty());
    }
}

TEST(CompareDialogRules, RangeQuestionIsAskedOnceAndYesGoesBackToTheField) {
    const auto stand = standOf120();
    {
        ScriptedPrompts prompts;
        prompts.answers = {false};  // No: keep the targets
        CompareDialogRules rules(*stand);
        EXPECT_TRUE(press(rules, {.list = "25, 60, 110, 30"}, prompts).accepted);
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{kRangeQuestion});
        EXPECT_EQ(rules.targets().size(), 4u);
    }
    {
        ScriptedPrompts prompts;
        prompts.answers = {true};  // Yes: reenter
        CompareDialogRules rules(*stand);
        const CompareOutcome outcome = press(rules, {.start = "60", .end = "110", .step = "25"}, prompts);
        EXPECT_FALSE(outcome.accepted);
        EXPECT_EQ(outcome.message, "");
        EXPECT_EQ(outcome.focus, C::End);
        EXPECT_EQ(prompts.texts(), std::vector<std::string>{kRangeQuestion});
    }
}

// The manual's first stand, initialized: stocking levels thin copies of it.
std::unique_ptr<StandState> mixedOakStand() {
    auto initialized = runInitialize(testing::mixedOakDescription());
    EXPECT_TRUE(std::holds_alternative<SteppedStand>(initialized));
    return std::make_unique<StandState>(std::get<SteppedStand>(initialized).record);
}

// Stocking levels take the same list or range and the same checks as basal
// areas, each level through the Thinning dialog's stocking target; a level
// it refuses names itself as a level.
TEST(CompareDialogRules, StockingLevelsPassTheThinningDialogsStockingCheck) {
    const auto stand = mixedOakStand();
    const double before = stockingOf(stand->standTrees, stand->initialBasalArea)->percent;
    const std::string above = printfString("%.0f", before + 5.0);
    const std::string kNoPercent = "Please enter a percent stocking greater than 0.";
    const std::vector<Case> cases = {
        {{.list = "50, 60 ,B-line"}, "", C::Ok, {"50", "60", "B-line"}},
        {{.start = "45", .end = "60", .step = "5"}, "", C::Ok, {"45", "50", "55", "60"}},
        {{.list = "50, abc"},
         refusedTargetMessage("abc", kNoPercent, ComparisonTargets::Stocking),
         C::TargetList},
        {{.list = "50,,60"},
         refusedTargetMessage("", kNoPercent, ComparisonTargets::Stocking),
         C::TargetList},
        {{.start = "0", .end = "50", .step = "25"},
         refusedTargetMessage("0", kNoPercent, ComparisonTargets::Stocking),
         C::Start},
        {{.start = "40", .end = "50", .step = "0"}, kStepMessage, C::Step},
        {{.start = "1", .end = "60", .step = "0.5"}, kTooManyLevelsMessage, C::Step},
        {{.list = "50", .years = "11"}, "Enter an integer between 1 and 10.", C::Years},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.list + "|" + c.fields.start + ".." + c.fields.end + "/" + c.fields.step);
        ScriptedPrompts prompts;
        CompareDialogRules rules(*stand);
        rules.setTargetKind(ComparisonTargets::Stocking);
        const CompareOutcome outcome = press(rules, c.fields, prompts);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.accepted, c.message.empty());
        EXPECT_EQ(rules.targetKind(), ComparisonTargets::Stocking);
        if (!c.message.empty()) {
            EXPECT_EQ(outcome.focus, c.focus);
            continue;
        }
        EXPECT_EQ(rules.targets(), c.targets);
        EXPECT_TRUE(prompts.prompts.empty());
    }

    // A level the stand is already at or below: the model's refusal after the level's name.
    ScriptedPrompts prompts;
    CompareDialogRules rules(*stand);
    rules.setTargetKind(ComparisonTargets::Stocking);
    const CompareOutcome outcome = press(rules, {.list = "50, " + above}, prompts);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.focus, C::TargetList);
    EXPECT_TRUE(
        outcome.message.starts_with("The stocking level \"" + above + "\" is out of range.\nThe stand is "))
        << outcome.message;
}

}  // namespace
}  // namespace arbex
