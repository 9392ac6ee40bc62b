/*
 * Runs the thinning dialog's rules against a small stand with known numbers, without a window. A
 * rules object is built from dialog data that points at the stand; the tests then select lines,
 * type texts or switch to automatic thinning, and finally call ok, which may put a yes/no question
 * through the scripted prompts. Results are read back from the displayed texts, the outcome's
 * focus and selection, and the members. Typed text acts on the state left by earlier calls, so the
 * order of calls within a test matters.
 */
#include "core/rules/thinning_dialog_rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/forestry/stand_state.h"
#include "support/scripted_prompts.h"

namespace arbex {
namespace {

using C = ThinningControl;
using testing::ScriptedPrompts;

// white oak 10 in. 200, white oak 12 in. 5.5, other 8 in. 10, black cherry 14 in. 7.3
std::unique_ptr<StandState> initializedStand() {
    auto stand = std::make_unique<StandState>();
    stand->basalAreaFactor = kBasalAreaFactor;
    stand->treesPerAcre[3][10] = 200;
    stand->treesPerAcre[3][12] = 5.5;
    stand->treesPerAcre[13][8] = 10;
    stand->treesPerAcre[1][14] = 7.3;
    stand->minDbh = 8;
    stand->maxDbh = 14;
    // Each class adds diameter squared x factor x trees: the white oak 10 in. class gives 100 x
    // 0.005454 x 200 = 109.08, most of the total.
    for (int s = 1; s <= kSpeciesCount; ++s) {
        for (int d = 8; d <= 14; ++d)
            stand->initialBasalArea += d * d * kBasalAreaFactor * stand->treesPerAcre[s][d];
    }
    return stand;  // 124.6937112 sq ft per acre
}

class ThinningDialogRulesTest : public ::testing::Test {
protected:
    // The rules are built from members(), which reads stand, so stand must stay declared before
    // rules. The data carries only a raw pointer; the fixture keeps ownership, and reverse
    // destruction order lets the stand outlive the rules.
    ThinningDialogRulesTest() : stand(initializedStand()), rules(members()) {}
    ThinningDialogData members() const {
        ThinningDialogData data;
        data.stand = stand.get();
        return data;
    }

    std::unique_ptr<StandState> stand;
    ThinningDialogRules rules;
    ScriptedPrompts prompts;
};

TEST_F(ThinningDialogRulesTest, ListsTheNonemptyClassesFromSpeciesThirteenDown) {
    EXPECT_EQ(rules.lines(), (std::vector<std::string>{
                                 "8 in. other  TREES/ACRE: 10.00",
                                 "10 in. white oak  TREES/ACRE: 200.00",
                                 "12 in. white oak  TREES/ACRE: 5.50",
                                 "14 in. black cherry  TREES/ACRE: 7.30",
                             }));
    // These values run parallel to the lines, so index 1 is the white oak 10 in. count in both.
    EXPECT_EQ(rules.members().originalTrees, (std::vector<double>{10, 200, 5.5, 7.3}));
    EXPECT_EQ(rules.text(C::InitialBasalArea), "124.69");
    EXPECT_EQ(rules.text(C::CurrentBasalArea), "124.69");
    EXPECT_EQ(rules.selectedLine(), -1);
    EXPECT_TRUE(rules.isEnabled(C::ClassList));
    EXPECT_FALSE(rules.isEnabled(C::TargetBasalArea));
}

TEST_F(ThinningDialogRulesTest, TheTreesEditRewritesTheLineAndTheCurrentBasalArea) {
    const ThinningOutcome selected = rules.selectLine(1);
    EXPECT_EQ(selected.focus, C::TreesPerAcre);
    EXPECT_TRUE(selected.selectAll);
    EXPECT_EQ(rules.text(C::TreesPerAcre), "200.00");

    struct Case {
        std::string typed, line, current;
        std::string note;  // empty: the text is accepted
    };
    // The rows share one dialog, so a refused text leaves the line and basal area of the last
    // accepted row, here 150 trees. The limit is the opening count of 200, not the current one,
    // which is why 200 is accepted again after the line fell to 0. Empty text counts as 0 trees:
    // 124.69 - 109.08 = 15.61. In 1.2.3 the number ends at the second point, so 1.2 trees add 0.65
    // to that.
    const Case cases[] = {
        {"150", "10 in. white oak  TREES/ACRE: 150.00", "97.42", ""},  // 124.69 - 100 x 0.005454 x 50
        {"150,", "10 in. white oak  TREES/ACRE: 150.00", "97.42", "digits and a point only"},
        {"-5", "10 in. white oak  TREES/ACRE: 150.00", "97.42", "digits and a point only"},
        {"200.01", "10 in. white oak  TREES/ACRE: 150.00", "97.42", "must be less than 200.00"},
        {"", "10 in. white oak  TREES/ACRE: 0.00", "15.61", ""},
        {"200", "10 in. white oak  TREES/ACRE: 200.00", "124.69", ""},
        {"1.2.3", "10 in. white oak  TREES/ACRE: 1.20", "16.27", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        const ThinningOutcome outcome = rules.setTreesText(c.typed);
        EXPECT_EQ(outcome.message, "");
        const bool refused = !c.note.empty();
        EXPECT_EQ(outcome.focus.has_value(), refused);
        EXPECT_EQ(outcome.selectAll, refused);
        // The typed text stays in the edit even when refused; only the line and the total hold
        // back.
        EXPECT_EQ(rules.text(C::TreesPerAcre), c.typed);
        EXPECT_EQ(rules.treesNote(), c.note);
        EXPECT_EQ(rules.lines()[1], c.line);
        EXPECT_EQ(rules.text(C::CurrentBasalArea), c.current);
    }
    // Choosing another line takes its value, which stands accepted.
    rules.setTreesText("999");
    ASSERT_FALSE(rules.treesNote().empty());
    rules.selectLine(0);
    EXPECT_EQ(rules.treesNote(), "");
}

TEST_F(ThinningDialogRulesTest, TypingWithoutASelectedLineChangesNothing) {
    rules.setTreesText("3");
    EXPECT_EQ(rules.lines()[0], "8 in. other  TREES/ACRE: 10.00");
    EXPECT_EQ(rules.text(C::CurrentBasalArea), "124.69");
}

TEST_F(ThinningDialogRulesTest, OkCollectsTheLinesBelowTheirOpeningValue) {
    rules.selectLine(1);
    rules.setTreesText("150");
    rules.selectLine(0);
    rules.setTreesText("9.5");
    ASSERT_TRUE(rules.ok(prompts).accepted);
    const ThinningDialogData& m = rules.members();
    EXPECT_FALSE(m.automatic);
    // 9 < 10 takes the first line; 5 < 5.5 and 7 < 7.3 take the untouched fractional lines.
    EXPECT_EQ(m.manualItems,
              "8 in. other  TREES/ACRE: 9.50|10 in. white oak  TREES/ACRE: 150.00|"
              "12 in. white oak  TREES/ACRE: 5.50|14 in. black cherry  TREES/ACRE: 7.30|");
    EXPECT_EQ(m.manualItemCount, 4);
    // The 27.27 is the 50 white oaks removed at 10 in. (50 x 100 x 0.005454), and the last term is
    // the half tree taken from the 8 in. line. The untouched fractional lines are collected too
    // but change no basal area.
    EXPECT_NEAR(m.currentBasalArea, 124.6937112 - 27.27 - 64 * 0.005454 * 0.5, 1e-9);
}

TEST_F(ThinningDialogRulesTest, AutomaticThinningSwitchesTheControls) {
    rules.setAutomatic(true);
    EXPECT_FALSE(rules.isEnabled(C::ClassList));
    EXPECT_FALSE(rules.isEnabled(C::TreesPerAcre));
    EXPECT_TRUE(rules.isEnabled(C::TargetBasalArea));
    // While automatic is on, choosing a line is ignored: no focus is asked for and the selection
    // stays at -1.
    EXPECT_EQ(rules.selectLine(0).focus, std::nullopt);
    EXPECT_EQ(rules.selectedLine(), -1);
    rules.setAutomatic(false);
    EXPECT_FALSE(rules.setTargetText("50"));
}

TEST_F(ThinningDialogRulesTest, TargetBasalAreaChecks) {
    char initial[64];
    // Seventeen significant digits bring the same double back when parsed, so this target equals
    // the initial basal area exactly and shows that the upper limit itself is refused.
    std::snprintf(initial, sizeof initial, "%.17g", stand->initialBasalArea);
    const std::string question =
        "This model was based on residual basal areas of 31 to 107 square feet.\n\nDo you wish to reenter?";
    const std::string refusal = "Please enter a real number from 31 to 124.69";
    struct Case {
        std::string target;
        bool asks;
        std::string message;
    };
    // Both ends of 31 to 107 pass without a question. Outside them, -5 leads to the question,
    // while 0, text without a number and anything from the initial basal area up are refused
    // outright, with no question asked.
    const Case cases[] = {
        {"31", false, ""},       {"107", false, ""},        {"30.99", true, ""},
        {"107.01", true, ""},    {"-5", true, ""},          {"0", false, refusal},
        {"abc", false, refusal}, {initial, false, refusal}, {"130", false, refusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // A new dialog for each row keeps an earlier answer from affecting whether the next row
        // asks.
        ThinningDialogRules dialog(members());
        ScriptedPrompts answers;
        answers.answers = {true};  // Yes to re-enter
        dialog.setAutomatic(true);
        dialog.setTargetText(c.target);
        const ThinningOutcome outcome = dialog.ok(answers);
        EXPECT_EQ(outcome.message, c.message);
        // A Yes leaves the dialog open with an empty message, so an empty message alone does not
        // mean acceptance.
        EXPECT_EQ(outcome.accepted, !c.asks && c.message.empty());
        EXPECT_EQ(answers.texts(), c.asks ? std::vector<std::string>{question} : std::vector<std::string>{});
        if (!outcome.accepted) {
            EXPECT_EQ(outcome.focus, C::TargetBasalArea);
            EXPECT_TRUE(outcome.selectAll);
        }
    }
}

TEST_F(ThinningDialogRulesTest, NoToTheRangeQuestionAcceptsAndIsNotAskedAgain) {
    rules.setAutomatic(true);
    rules.setTargetText("20");
    prompts.answers = {false};
    EXPECT_TRUE(rules.ok(prompts).accepted);
    EXPECT_TRUE(rules.members().reenterDeclined);
    EXPECT_TRUE(rules.members().automatic);
    EXPECT_EQ(rules.members().targetBasalArea, 20.0);
    // 110 also lies outside 31 to 107 but below the initial 124.69, so only the remembered No
    // keeps a second question away.
    rules.setTargetText("110");
    EXPECT_TRUE(rules.ok(prompts).accepted);
    EXPECT_EQ(prompts.prompts.size(), 1u);
}

TEST(ThinningDialogRules, AStandWithEveryClassOccupiedListsThemAll) {
    auto stand = std::make_unique<StandState>();
    stand->minDbh = 0;
    stand->maxDbh = kMaxDbhClass;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        for (int d = 0; d <= kMaxDbhClass; ++d) stand->treesPerAcre[s][d] = 1;
    }
    ThinningDialogData data;
    data.stand = stand.get();
    const ThinningDialogRules rules(data);
    // 13 species times the 31 classes from 0 to 30 in. make 403 lines. Species run downwards and
    // diameters upwards, so the last line is species 1 at 30 in.
    EXPECT_EQ(rules.lines().size(), 13u * 31u);
    EXPECT_EQ(rules.members().originalTrees.size(), 13u * 31u);
    EXPECT_EQ(rules.lines().back(), "30 in. black cherry  TREES/ACRE: 1.00");
}

}  // namespace
}  // namespace arbex
