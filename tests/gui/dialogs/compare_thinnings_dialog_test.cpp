// The Compare Thinnings dialog driven through its real controls.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "core/forestry/stand_state.h"
#include "core/model/mixed_oak_stand.h"
#include "core/model/stand_run.h"
#include "core/rules/compare_dialog_rules.h"
#include "gui/dialogs/compare_thinnings_dialog.h"
#include "support/scripted_prompts.h"

namespace {

using arbex::testing::ScriptedPrompts;

// Runs the Compare Thinnings dialog through real mouse clicks and key presses, with
// ScriptedPrompts recording each message and supplying the answers. Two tests are table driven:
// every row opens a new dialog, types its input through one shared helper, and then checks either
// the accepted targets or the refusal message, focus and selection. The other two follow the radio
// pairs through a sequence of clicks on one dialog, and check the single question asked when
// targets lie outside the model's range. Typing comes after the radio clicks, because the chosen
// mode decides which edits are enabled.
struct Typed {
    QString list{};
    QString start{}, end{}, step{};  // the range is chosen when step is typed
    // A valid default, so a row that is about targets cannot fail on the years; only the rows that
    // set years exercise that check.
    QString years = "5";
};

struct DialogCase {
    Typed typed;
    std::string message;  // empty: the dialog closes with OK
    // Object name of the edit that must hold the focus after a refusal. Rows with a message must
    // set it, since the refused branch looks the edit up by this name; accepted rows leave it
    // null.
    const char* focus = nullptr;
    std::vector<std::string> targets{};
};

// Types the targets (a list, or a range with its radio) and the years, and presses OK.
void typeAndPressOk(arbex::gui::CompareThinningsDialog& dialog, const Typed& typed) {
    // findChild returns null when no child has the name, and the result is used unchecked, so
    // renaming a control in the dialog crashes these tests rather than failing them.
    auto edit = [&dialog](const char* name) { return dialog.findChild<QLineEdit*>(name); };
    // A step of "0" still counts as typed, so the zero step row takes the range path and reaches
    // the step check.
    if (!typed.step.isEmpty()) {
        // The range radio has to be clicked before typing, because startEdit is disabled while the
        // list is chosen and a disabled edit takes no keys.
        QTest::mouseClick(dialog.findChild<QRadioButton*>("targetRangeRadio"), Qt::LeftButton);
        EXPECT_FALSE(edit("targetListEdit")->isEnabled());
        QTest::keyClicks(edit("startEdit"), typed.start);
        QTest::keyClicks(edit("endEdit"), typed.end);
        QTest::keyClicks(edit("stepEdit"), typed.step);
    } else {
        QTest::keyClicks(edit("targetListEdit"), typed.list);
    }
    QTest::keyClicks(edit("yearsEdit"), typed.years);
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
}

TEST(CompareThinningsDialog, TheFieldsHaveTheThinningAndProjectChecks) {
    arbex::StandState stand;
    // This value is the upper limit quoted in the refusals, formatted with two decimals as 95.50.
    // A target equal to it is refused too, as the "60, 95.5" row shows.
    stand.initialBasalArea = 95.5;
    const std::string badTarget = "Please enter a real number from 31 to 95.50";
    // The accepted range row expands 50 to 80 by 15 into 50, 65 and 80. The row 60 to 100 by 20
    // reaches 100, which is above 95.5, so the message names 100 and the focus goes to endEdit.
    const std::vector<DialogCase> cases = {
        {{.list = "60, 70, 80, 90"}, "", nullptr, {"60", "70", "80", "90"}},
        {{.start = "50", .end = "80", .step = "15"}, "", nullptr, {"50", "65", "80"}},
        {{.list = "60, 95.5"}, arbex::refusedTargetMessage("95.5", badTarget), "targetListEdit"},
        {{.list = ""}, arbex::refusedTargetMessage("", badTarget), "targetListEdit"},
        {{.start = "60", .end = "100", .step = "20"},
         arbex::refusedTargetMessage("100", badTarget),
         "endEdit"},
        {{.start = "60", .end = "80", .step = "0"}, arbex::kStepMessage, "stepEdit"},
        {{.list = "60", .years = "11"}, "Enter an integer between 1 and 10.", "yearsEdit"},
        {{.list = "60", .years = "x"}, "Enter an integer.", "yearsEdit"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(
            (c.typed.list + "|" + c.typed.start + ".." + c.typed.end + "/" + c.typed.step).toStdString());
        // New prompts and a new dialog for each row keep messages and typed text from leaking into
        // the next one.
        ScriptedPrompts prompts;
        arbex::gui::CompareThinningsDialog dialog(stand, prompts);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Compare Thinnings");
        auto edit = [&dialog](const char* name) { return dialog.findChild<QLineEdit*>(name); };
        // Checked before anything is typed or clicked, since both move the focus.
        EXPECT_EQ(dialog.focusWidget(), edit("targetListEdit"));
        EXPECT_FALSE(edit("startEdit")->isEnabled());
        typeAndPressOk(dialog, c.typed);
        if (c.message.empty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.targets(), c.targets);
            EXPECT_EQ(dialog.years(), c.typed.years.toInt());
            EXPECT_TRUE(prompts.prompts.empty());
        } else {
            // A refused OK must leave the dialog open so that the entry can be corrected.
            EXPECT_TRUE(dialog.isVisible());
            // Comparing the whole vector also proves that only one message appeared, even if
            // several fields could be questioned.
            EXPECT_EQ(prompts.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(dialog.focusWidget(), edit(c.focus));
            // With the whole text selected, the next key typed replaces the refused entry. For an
            // empty edit both sides are empty.
            EXPECT_EQ(edit(c.focus)->selectedText(), edit(c.focus)->text());
        }
    }
}

// The radios show what the rules chose: clicking the chosen one again keeps
// it, and the other one takes over from it.
TEST(CompareThinningsDialog, EachPairOfRadiosHasExactlyOneChosen) {
    arbex::StandState stand;
    stand.initialBasalArea = 95.5;
    ScriptedPrompts prompts;
    arbex::gui::CompareThinningsDialog dialog(stand, prompts);
    dialog.show();
    auto radio = [&dialog](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    auto list = dialog.findChild<QLineEdit*>("targetListEdit");
    auto label = dialog.findChild<QLabel*>("labelTargets");
    struct Step {
        const char* click;
        // The state expected after the click: whether the stocking radio and the range radio are
        // the chosen ones of their pairs.
        bool stocking, range;
    };
    // The steps share one dialog, so their order matters: each row starts from the state the
    // previous one left. The repeated rows click a radio that is already chosen and expect no
    // change.
    const Step steps[] = {{"targetListRadio", false, false},      {"targetRangeRadio", false, true},
                          {"targetRangeRadio", false, true},      {"targetListRadio", false, false},
                          {"stockingTargetsRadio", true, false},  {"stockingTargetsRadio", true, false},
                          {"basalAreaTargetsRadio", false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        QTest::mouseClick(radio(step.click), Qt::LeftButton);
        EXPECT_EQ(radio("stockingTargetsRadio")->isChecked(), step.stocking);
        EXPECT_EQ(radio("basalAreaTargetsRadio")->isChecked(), !step.stocking);
        EXPECT_EQ(radio("targetRangeRadio")->isChecked(), step.range);
        EXPECT_EQ(radio("targetListRadio")->isChecked(), !step.range);
        EXPECT_EQ(list->isEnabled(), !step.range);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("startEdit")->isEnabled(), step.range);
        // The label and the placeholder follow the kind of target, not the choice between list and
        // range.
        EXPECT_EQ(label->text().startsWith("Percent stockings"), step.stocking)
            << label->text().toStdString();
        EXPECT_EQ(list->placeholderText().contains("b-line"), step.stocking);
    }
}

// Stocking levels through the dialog: the list may name the B-line, and a
// level the Thinning dialog refuses keeps the dialog open with its message.
TEST(CompareThinningsDialog, StockingLevelsPassTheThinningDialogsStockingCheck) {
    auto initialized = arbex::runInitialize(arbex::testing::mixedOakDescription());
    // A fatal check, because std::get on the next line would throw if runInitialize had returned
    // its other alternative.
    ASSERT_TRUE(std::holds_alternative<arbex::SteppedStand>(initialized));
    const arbex::StandState stand = std::get<arbex::SteppedStand>(initialized).record;
    // The range row expands 40 to 50 by 5 into 40, 45 and 50. "B-line" is expected back as the
    // text that was typed, not as a number.
    const std::vector<DialogCase> cases = {
        {{.list = "50, B-line"}, "", nullptr, {"50", "B-line"}},
        {{.start = "40", .end = "50", .step = "5"}, "", nullptr, {"40", "45", "50"}},
        {{.list = "50, abc"},
         arbex::refusedTargetMessage("abc", "Please enter a percent stocking greater than 0.",
                                     arbex::ComparisonTargets::Stocking),
         "targetListEdit"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE((c.typed.list + "|" + c.typed.step).toStdString());
        ScriptedPrompts prompts;
        prompts.answers = {false};  // the range question, if asked: keep the targets
        arbex::gui::CompareThinningsDialog dialog(stand, prompts);
        dialog.show();
        auto edit = [&dialog](const char* name) { return dialog.findChild<QLineEdit*>(name); };
        // Clicked before the targets are typed, so that OK checks them as stockings and not as
        // basal areas.
        QTest::mouseClick(dialog.findChild<QRadioButton*>("stockingTargetsRadio"), Qt::LeftButton);
        typeAndPressOk(dialog, c.typed);
        if (c.message.empty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.targetKind(), arbex::ComparisonTargets::Stocking);
            EXPECT_EQ(dialog.targets(), c.targets);
        } else {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(prompts.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(dialog.focusWidget(), edit(c.focus));
        }
    }
}

TEST(CompareThinningsDialog, TargetsOutsideTheModelsRangeAskOnce) {
    arbex::StandState stand;
    // High enough that 120 stays below the stand's own basal area and is questioned instead of
    // refused.
    stand.initialBasalArea = 140.0;
    ScriptedPrompts prompts;
    prompts.answers = {false};  // No: keep them
    arbex::gui::CompareThinningsDialog dialog(stand, prompts);
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("targetListEdit"), "25, 60, 120");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("yearsEdit"), "10");
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 25 is below 31 and 120 is above 107, yet one question covers both. After No the targets are
    // kept exactly as typed.
    EXPECT_EQ(prompts.texts(),
              std::vector<std::string>{"This model was based on residual basal areas of 31 to "
                                       "107 square feet.\n\nDo you wish to reenter?"});
    EXPECT_EQ(dialog.targets(), (std::vector<std::string>{"25", "60", "120"}));
}

}  // namespace
