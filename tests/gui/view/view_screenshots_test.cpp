// Renders the output view with the example stand's first tables and with the
// introduction.
// The pictures are for the documentation (support/screenshot_file.h says
// where they go).
#include <gtest/gtest.h>
#include <QImage>
#include <cstdlib>

#include "core/rules/initialize_dialog_rules.h"
#include "core/steps/model_commands.h"
#include "gui/view/view_gui_fixture.h"
#include "support/screenshot_file.h"

namespace arbex::gui {
namespace {

using testing::darkPixels;
using testing::ViewGuiFixture;

// The example stand as Initialize builds it from its stand table file: the
// Initialize dialog chooses the file, then takes what the file filled in.
void initializeExampleStand(testing::ViewGuiFixture& f) {
    f.prompts.files = {std::string(ARBEX_EXAMPLES) + "/mixed_oak_before_thinning.stb"};
    f.prompts.onInitializeDialog = [&f](InitializeDialogData& data) {
        InitializeDialogRules dialog(data);
        if (f.prompts.initialDialogRuns == 1) dialog.click(InitializeControl::StandTableFile);
        const InitializeOutcome outcome = dialog.ok(f.prompts);
        data = dialog.members();
        return outcome.accepted;
    };
    ASSERT_EQ(initializeCommand(*f.document), CommandOutcome::Succeeded);
    ASSERT_EQ(f.prompts.texts(), std::vector<std::string>{"Stand table (before thinning) has been loaded."});
}

void keep(const QImage& image, const char* name) {
    EXPECT_TRUE(image.save(arbex::testing::screenshotFile(QString::fromLatin1(name))));
}

TEST(ViewScreenshots, StandTable) {
    ViewGuiFixture f;
    ASSERT_NO_FATAL_FAILURE(initializeExampleStand(f));
    auto view = f.makeView(1090, 305);
    view->refreshView();
    const QImage image = ViewGuiFixture::render(*view);
    EXPECT_GT(darkPixels(image, image.rect()), 2000);
    keep(image, "view_stand_table.png");
}

TEST(ViewScreenshots, Introduction) {
    ViewGuiFixture f;
    auto view = f.makeView(1000, 230);
    const QImage image = ViewGuiFixture::render(*view);
    EXPECT_GT(darkPixels(image, image.rect()), 2000);
    keep(image, "view_introduction.png");
}

}  // namespace
}  // namespace arbex::gui
