// A picture of the main window with a stand's tables, for the documentation:
// written to docs/screenshots when ARBEX_UPDATE_SCREENSHOTS is set.
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "app/doc_manager.h"
#include "app/child_frame.h"
#include "app/vavezu_doc.h"
#include "app_dialog_person.h"
#include "app_test_support.h"

namespace arbex::app {
namespace {

TEST(MainWindowScreenshot, GrabsTheWindowWithADocument) {
    testing::clearSettings();
    QTemporaryDir dir;
    testing::ScriptedFramePrompts prompts;
    const AppServices services = testing::servicesIn(dir);
    QSettings().setValue("Window size/Rect", "0010 0010 0790 0610");
    auto frame = startUp(services, {}, &prompts);
    ASSERT_NE(frame, nullptr);
    testing::PersonAtTheDialogs person;
    person.standTableFile = QStringLiteral(ARBEX_EXAMPLES "/mixed_oak_before_thinning.stb");
    frame->activeDoc()->usePrompts(&person);
    frame->action(kInitialize)->trigger();
    ASSERT_GE(frame->activeDoc()->document().history.lastTable, 1);
    frame->activeChild()->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const QPixmap picture = frame->grab();
    ASSERT_EQ(picture.size(), QSize(780, 600));
    const QString target = std::getenv("ARBEX_UPDATE_SCREENSHOTS")
                               ? QStringLiteral(ARBEX_SCREENSHOTS "/main_window.png")
                               : dir.filePath("main_window.png");
    QDir().mkpath(QFileInfo(target).absolutePath());
    EXPECT_TRUE(picture.save(target, "PNG"));
    frame->docs().closeAll();
}

}  // namespace
}  // namespace arbex::app
