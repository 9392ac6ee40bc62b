/*
 * Checks how text typed for the projection period is judged when the dialog is confirmed. Each row
 * starts a fresh rules object, sends its text through setText and ok, and compares the message,
 * the acceptance and the stored period, which stays 0 after a refusal.
 */
#include "core/rules/projection_dialog_rules.h"

#include <gtest/gtest.h>

namespace arbex {
namespace {

TEST(ProjectionDialogRules, ThePeriodIsAWholeNumberOfYearsFromOneToTen) {
    const std::string notInteger = "Enter an integer.";
    const std::string outside = "Enter an integer between 1 and 10.";
    struct Case {
        std::string text, message;
        int period;
    };
    // Text that is not a plain integer gets one message and an integer out of range the other, so
    // 99999999999 must still count as an integer.
    const Case cases[] = {
        {"", notInteger, 0},         {"2.5", notInteger, 0}, {"abc", notInteger, 0}, {"5x", notInteger, 0},
        {"1e1", notInteger, 0},      {"0", outside, 0},      {"11", outside, 0},     {"-3", outside, 0},
        {"99999999999", outside, 0}, {"1", "", 1},           {"10", "", 10},         {" 7 ", "", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        ProjectionDialogRules rules{ProjectionDialogData{}};
        EXPECT_EQ(rules.text(), "");  // opens empty, not showing 0
        rules.setText(c.text);
        const ProjectionOutcome outcome = rules.ok();
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.accepted, c.message.empty());
        EXPECT_EQ(rules.members().projectionPeriod, c.period);
        if (!outcome.accepted) {
            EXPECT_EQ(outcome.focus, ProjectionControl::Period);
            EXPECT_TRUE(outcome.selectAll);
        }
    }
}

}  // namespace
}  // namespace arbex
