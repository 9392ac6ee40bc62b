// Document windows in the work area: where a new one opens, how large
// Cascade and Tile leave them, the untitled numbers and the main title of a
// maximized window.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "core/files/session_file.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "gui/shell/window_placement.h"
#include "support/scripted_prompts.h"

namespace arbex::gui {
namespace {

TEST(DocumentWindowGeometry, CascadesFourStepsAndFillsTheRestOfTheWorkArea) {
    struct Case {
        QSize workArea;
        int index;
        QRect expected;
    };
    const Case cases[] = {
        {{1000, 700}, 0, {0, 0, 928, 628}},   {{1000, 700}, 1, {24, 24, 928, 628}},
        {{1000, 700}, 3, {72, 72, 928, 628}}, {{1000, 700}, 4, {0, 0, 928, 628}},  // the cascade starts again
        {{480, 300}, 2, {0, 0, 420, 260}},  // no room for the steps: at the corner, readable
        {{300, 200}, 0, {0, 0, 420, 260}},  // never below the readable size
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentWindowGeometry(c.workArea, c.index), c.expected)
            << c.index << " in " << c.workArea.width();
    }
}

TEST(FitToScreens, KeepsWhatFitsAndBringsTheRestOntoAScreen) {
    const QList<QRect> screens = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
    struct Case {
        QRect saved, expected;
    };
    const Case cases[] = {
        {{100, 50, 800, 650}, {100, 50, 800, 650}},
        {{2000, 100, 800, 600}, {2000, 100, 800, 600}},   // on the second screen
        {{0, 0, 3840, 2100}, {0, 0, 1920, 1040}},         // saved at twice the scale
        {{5000, 3000, 800, 600}, {1120, 440, 800, 600}},  // a monitor since removed
        {{3000, 100, 800, 600}, {2400, 100, 800, 600}},   // hangs over the second screen's edge
        {{-2000, -2000, 640, 480}, {0, 0, 640, 480}},
        {{1700, 100, 400, 300}, {1520, 100, 400, 300}},  // mostly on the first screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitToScreens(c.saved, screens), c.expected)
            << c.saved.x() << "," << c.saved.y() << " " << c.saved.width() << "x" << c.saved.height();
    }
}

class DocumentWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        QSettings().setValue("Window size/Rect", "0000 0000 0780 0580");
        frame = startUp(services, {}, &prompts);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        if (frame) frame->docs().closeAll();
    }
    QRect workArea() const { return frame->mdiArea().viewport()->rect(); }

    QTemporaryDir dir;
    AppServices services;
    testing::ScriptedWindowPrompts prompts;
    std::unique_ptr<MainWindow> frame;
};

TEST_F(DocumentWindowsTest, ANewWindowOpensInsideTheWorkAreaAndFillsMostOfIt) {
    for (int i = 0; i < 3; ++i) {
        const QRect window = frame->activeDocumentWindow()->geometry();
        SCOPED_TRACE(i);
        EXPECT_TRUE(workArea().contains(window));
        EXPECT_GT(window.width() * window.height(), workArea().width() * workArea().height() * 2 / 3);
        frame->docs().newDocument();
    }
}

TEST_F(DocumentWindowsTest, CascadeAndTileKeepWindowsLargeEnoughToReadATable) {
    for (int i = 0; i < 11; ++i) frame->docs().newDocument();
    for (const auto arrange : {&QMdiArea::cascadeSubWindows, &QMdiArea::tileSubWindows}) {
        (frame->mdiArea().*arrange)();
        for (QMdiSubWindow* window : frame->mdiArea().subWindowList()) {
            EXPECT_GE(window->width(), kReadableWindowSize.width());
            EXPECT_GE(window->height(), kReadableWindowSize.height());
        }
    }
}

TEST_F(DocumentWindowsTest, OnlyNewDocumentsUseUpAnUntitledNumber) {
    const QString session = dir.filePath("kept.abx");
    {
        arbex::testing::ScriptedPrompts none;
        arbex::StandDocument saved(none);
        ASSERT_TRUE(arbex::writeSessionFile(session.toStdString(), saved, false));
    }
    EXPECT_EQ(frame->activeDocument()->title(), "ARBEX1");
    ASSERT_NE(frame->docs().openDocument(session), nullptr);
    EXPECT_EQ(frame->activeDocument()->title(), "kept.abx");
    EXPECT_EQ(frame->docs().openDocument(dir.filePath("missing.abx")), nullptr);
    frame->docs().newDocument();
    EXPECT_EQ(frame->activeDocument()->title(), "ARBEX2");
}

TEST_F(DocumentWindowsTest, AMaximizedWindowShowsItsTitleOnceInTheMainTitle) {
    EXPECT_EQ(frame->windowTitle(), "ARBEX - ARBEX1");
    frame->activeDocumentWindow()->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->windowTitle() == "ARBEX - [ARBEX1]"; }));
    EXPECT_EQ(frame->windowTitle(), "ARBEX - [ARBEX1]");
    frame->activeDocumentWindow()->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->windowTitle() == "ARBEX - ARBEX1"; }));
    EXPECT_EQ(frame->windowTitle(), "ARBEX - ARBEX1");
}

}  // namespace
}  // namespace arbex::gui
