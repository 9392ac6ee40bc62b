// The Project dialog driven through its real controls.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/dialogs/projection_dialog.h"
#include "support/screenshot_file.h"
#include "support/scripted_prompts.h"

namespace {

using arbex::testing::ScriptedPrompts;

// Types a text into a freshly built dialog, clicks OK and compares the outcome with the expected
// message. Text that is no integer and an integer out of range get different messages, while the
// limits 1 and 10 themselves are accepted. A second test saves a picture of the dialog with a
// valid period typed in.
TEST(ProjectionDialog, ThePeriodMustBeAnIntegerFromOneToTen) {
    const std::string notInteger = "Enter an integer.";
    const std::string outside = "Enter an integer between 1 and 10.";
    // An empty message marks a text that must be accepted; it selects the branch taken after the
    // click on OK.
    const std::pair<QString, std::string> cases[] = {
        {"", notInteger}, {"2.5", notInteger}, {"0", outside}, {"11", outside}, {"1", ""}, {"10", ""},
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // Built anew for each text, so a period of 0 after a refusal cannot be left over from
        // another row.
        arbex::ProjectionDialogData members;
        ScriptedPrompts prompts;
        arbex::gui::ProjectionDialog dialog(members, prompts);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Project");
        auto* edit = dialog.findChild<QLineEdit*>("periodEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(dialog.focusWidget(), edit);
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        if (message.empty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(members.projectionPeriod, typed.toInt());
            EXPECT_TRUE(prompts.prompts.empty());
        } else {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(prompts.texts(), std::vector<std::string>{message});
            EXPECT_EQ(dialog.focusWidget(), edit);
            // The refused text is selected, so the next key replaces it. For the empty text both
            // sides are empty.
            EXPECT_EQ(edit->selectedText(), typed);
            EXPECT_EQ(members.projectionPeriod, 0);
        }
    }
}

TEST(ProjectionDialog, Screenshot) {
    arbex::ProjectionDialogData members;
    ScriptedPrompts prompts;
    arbex::gui::ProjectionDialog dialog(members, prompts);
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("periodEdit"), "5");
    EXPECT_TRUE(dialog.grab().save(arbex::testing::screenshotFile("dialog_project.png")));
}

}  // namespace
