// A picture of the main window with a document, for the documentation:
// written to docs/screenshots when ARBEX_UPDATE_SCREENSHOTS is set.
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/doc_manager.h"
#include "app_test_support.h"

namespace arbex::app {
namespace {

TEST(MainWindowScreenshot, GrabsTheWindowWithADocument) {
    testing::clearSettings();
    QTemporaryDir dir;
    testing::ScriptedFramePrompts prompts;
    const AppServices services = testing::servicesIn(dir);
    QSettings().setValue("Window size/Rect", "0010 0010 0810 0610");
    auto frame = startUp(services, {}, &prompts);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const QPixmap picture = frame->grab();
    ASSERT_EQ(picture.size(), QSize(800, 600));
    const QString target = std::getenv("ARBEX_UPDATE_SCREENSHOTS")
                               ? QStringLiteral(ARBEX_SCREENSHOTS "/main_window.png")
                               : dir.filePath("main_window.png");
    QDir().mkpath(QFileInfo(target).absolutePath());
    EXPECT_TRUE(picture.save(target, "PNG"));
    frame->docs().closeAll();
}

}  // namespace
}  // namespace arbex::app
