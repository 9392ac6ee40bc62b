// A picture of the main window with a stand's tables, for the documentation:
// support/screenshot_file.h says where it goes.
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gui/shell/action.h"
#include "gui/shell/dialog_person.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "support/screenshot_file.h"

namespace arbex::gui {
namespace {

// Draws the main window with the tables of an example stand and saves the picture as a PNG. A
// person played by the test answers the dialogs of the Initialize command, so the real command
// fills the document. The window must be exposed before it is grabbed, and its size is fixed
// through the saved placement so that the picture has the same measure each time.
TEST(MainWindowScreenshot, GrabsTheWindowWithADocument) {
    testing::clearSettings();
    QTemporaryDir dir;
    testing::ScriptedWindowPrompts prompts;
    const AppServices services = testing::servicesIn(dir);
    // Left, top, right and bottom: 790 - 10 by 610 - 10 gives the 780 by 600 expected of the
    // picture.
    QSettings().setValue("Window size/Rect", "0010 0010 0790 0610");
    auto mainWindow = startUp(services, {}, &prompts);
    ASSERT_NE(mainWindow, nullptr);
    testing::PersonAtTheDialogs person;
    person.standTableFile = QStringLiteral(ARBEX_EXAMPLES "/mixed_oak_before_thinning.stb");
    mainWindow->activeDocument()->usePrompts(&person);
    mainWindow->action(Action::Initialize)->trigger();
    ASSERT_GE(mainWindow->activeDocument()->document().history.lastTable, 1);
    mainWindow->activeDocumentWindow()->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    const QPixmap picture = mainWindow->grab();
    ASSERT_EQ(picture.size(), QSize(780, 600));
    EXPECT_TRUE(picture.save(arbex::testing::screenshotFile("main_window.png"), "PNG"));
    mainWindow->docs().closeAll();
}

}  // namespace
}  // namespace arbex::gui
