// Settings of the program: the application folder with and without a command
// line, the window placement ("Window size") and the bar state, the
// remembered folder of File Open and the view options.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "core/charts/history_fixture.h"
#include "core/files/session_file.h"
#include "core/steps/model_commands.h"
#include "gui/shell/action.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/recent_file_list.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "gui/shell/window_placement.h"
#include "gui/view/introduction_painter.h"
#include "gui/view/output_view.h"
#include "support/scripted_prompts.h"

namespace arbex::gui {
namespace {

using testing::ScriptedWindowPrompts;

// Checks what the program keeps between runs by going round the full circle: a test writes
// settings or changes a window, starts or closes the program's main window, and reads back the
// window or the settings. Each test begins with cleared settings and a temporary folder, so a
// value found later was put there by the test or by the program. Closing the main window saves its
// placement and bar state, while a switched view option is saved at once. Windows from startUp()
// hold a pointer to the prompts, so they are local to the tests and go first.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
    }

    QTemporaryDir dir;
    AppServices services;
    ScriptedWindowPrompts prompts;
    testing::CurrentFolderGuard folderGuard;
};

TEST(PlacementText, FormatsAndReadsTheFixedColumns) {
    WindowPlacement placement;
    placement.left = 100;
    placement.top = 50;
    placement.right = 900;
    placement.bottom = 700;
    // Each number takes four characters, filled with zeros, with a blank between them.
    EXPECT_EQ(formatPlacementRect(placement), "0100 0050 0900 0700");

    struct Case {
        const char* text;
        int left, top, right, bottom;
    };
    // A minus sign uses one of the four characters, so -8 is written "-008" and the columns stay
    // in place.
    const Case cases[] = {
        {"0100 0050 0900 0700", 100, 50, 900, 700},
        {"", 10, 10, 500, 400},  // nothing saved: the defaults
        {"-008 -008 1928 1048", -8, -8, 1928, 1048},
        {"0100 0050", 100, 50, 0, 0},  // cut short: the missing numbers read 0
    };
    for (const Case& c : cases) {
        // A new placement for each row, so no number is carried over from the row before.
        WindowPlacement read;
        parsePlacementRect(QString::fromLatin1(c.text), read);
        EXPECT_EQ(read.left, c.left) << c.text;
        EXPECT_EQ(read.top, c.top) << c.text;
        EXPECT_EQ(read.right, c.right) << c.text;
        EXPECT_EQ(read.bottom, c.bottom) << c.text;
    }
}

TEST_F(AppSettingsTest, ViewOptionsAreSavedWhenSwitchedAndTakenByTheNextWindow) {
    auto mainWindow = startUp(services, {}, &prompts);
    ASSERT_NE(mainWindow, nullptr);
    // Biomass starts switched off, so one trigger stores 1; all tables start switched on, so one
    // trigger below stores 0.
    mainWindow->action(Action::ShowBiomass)->trigger();
    EXPECT_EQ(QSettings().value("Options/showBiomass").toInt(), 1);
    EXPECT_FALSE(QSettings().contains("Options/AllTables"));  // only the option switched is written
    mainWindow->action(Action::ViewAllTables)->trigger();
    EXPECT_EQ(QSettings().value("Options/AllTables").toInt(), 0);

    mainWindow->action(Action::NewWindow)->trigger();
    const auto& windows = mainWindow->activeDocument()->views();
    ASSERT_EQ(windows.size(), 2);
    // The last window is the one just opened, and it must start with both options as they were
    // switched.
    const OutputView* next = windows.last()->view();
    EXPECT_TRUE(next->showBiomass());
    EXPECT_FALSE(next->showAllTables());
    mainWindow->docs().closeAll();
}

// A first start's window takes four fifths of the screen each way, centred.
TEST(FirstStartPlacement, TakesAGoodShareOfTheScreenCentred) {
    struct Case {
        QRect screen, expected;
    };
    // In the first row 1600 by 1000 gives 1280 by 800, and half of what is left over, 160 and 100,
    // is the margin. In the third the screen's own corner is added: 1920 + 128 = 2048 and 24 + 100
    // = 124.
    const Case cases[] = {
        {{0, 0, 1600, 1000}, {160, 100, 1280, 800}},
        {{0, 0, 800, 600}, {80, 60, 640, 480}},
        {{1920, 24, 1280, 1000}, {2048, 124, 1024, 800}},  // a second screen, below a panel
    };
    for (const Case& c : cases) EXPECT_EQ(firstStartPlacement(c.screen).rect(), c.expected) << c.screen.x();
}

// A first start takes that share of the screen, and widens it further, as
// far as the screen allows, if the introduction needs more.
TEST_F(AppSettingsTest, FirstStartTakesAGoodShareOfTheScreenWidenedForTheIntroduction) {
    auto mainWindow = startUp(services, {}, &prompts);
    ASSERT_NE(mainWindow, nullptr);
    const QRect placed = mainWindow->geometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect share = firstStartPlacement(screen).rect();
    // Widening touches only the width; the top edge and the height stay those of the plain share.
    EXPECT_EQ(placed.top(), share.top());
    EXPECT_EQ(placed.height(), share.height());
    EXPECT_GE(placed.width(), share.width());
    const OutputView& view = *mainWindow->activeDocumentWindow()->view();
    // The width needed depends on the fonts of the machine, so it is measured with the view's own
    // font rather than written down as a number.
    const int needed = introductionWidth(QFontMetrics(view.screenFont(), view.viewport()));
    // Either the introduction fits or the window, frame included, already fills the width of the
    // screen; on a small screen the second is the best possible.
    EXPECT_TRUE(view.viewport()->width() >= needed || mainWindow->frameGeometry().width() == screen.width())
        << view.viewport()->width() << " of " << needed << " on a screen " << screen.width() << " wide";
    EXPECT_FALSE(mainWindow->isMaximized());
    EXPECT_FALSE(mainWindow->isMinimized());
    EXPECT_EQ(mainWindow->docs().documents().size(), 1);
    EXPECT_TRUE(mainWindow->toolBar().isVisible());
    mainWindow->close();
    QSettings settings;
    // QRect::right() is the last column inside, left + width - 1, while the saved text holds the
    // edge just past it, hence the + 1. A window at 100 that is 600 wide has right() 699 and is
    // saved as 0700.
    EXPECT_EQ(settings.value("Window size/Rect").toString(),
              formatPlacementRect({placed.left(), placed.top(), placed.right() + 1, placed.bottom() + 1}));
    EXPECT_EQ(settings.value("Window size/Icon").toInt(), 0);
    EXPECT_EQ(settings.value("Window size/Max").toInt(), 0);
    // The bar state is Qt's binary form, so the test asks only that something was saved.
    EXPECT_FALSE(settings.value("ARBEXBarState").toByteArray().isEmpty());
}

// A session opened at start-up shows the whole width of its tables: a
// narrow saved window widens as far as the screen allows, and the document
// window fills the wider work area.
TEST_F(AppSettingsTest, ASessionOpensWideEnoughForItsTables) {
    const QString session = dir.filePath("stand.abx");
    {
        // The session is made by the real Initialize command, with a scripted dialog that fills in
        // a stand and accepts. The block ends before the program starts, so only the file passes
        // from one to the other.
        arbex::testing::ScriptedPrompts script;
        script.onInitializeDialog = [](arbex::InitializeDialogData& d) {
            arbex::testing::mixedStand().fill(d);
            return true;
        };
        arbex::StandDocument stand(script);
        ASSERT_EQ(arbex::initializeCommand(stand), arbex::CommandOutcome::Succeeded);
        ASSERT_TRUE(arbex::writeSessionFile(session.toStdString(), stand, false));
    }
    // This window is 490 wide, from 10 to 500.
    QSettings().setValue("Window size/Rect", "0010 0010 0500 0400");
    auto mainWindow = startUp(services, {session}, &prompts);
    ASSERT_NE(mainWindow, nullptr);
    const OutputView& view = *mainWindow->activeDocumentWindow()->view();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Makes sure the tables are wider than the saved window; otherwise nothing would have to widen
    // and the checks below would prove little.
    ASSERT_GT(view.contentWidth(), 490);
    EXPECT_GT(mainWindow->width(), 490);
    EXPECT_TRUE(view.viewport()->width() >= view.contentWidth() ||
                mainWindow->frameGeometry().width() == screen.width())
        << view.viewport()->width() << " of " << view.contentWidth() << " on a screen " << screen.width();
    // The document window must lie wholly inside the work area, or part of the tables would be cut
    // off although the main window is wide enough.
    EXPECT_TRUE(
        mainWindow->mdiArea().viewport()->rect().contains(mainWindow->activeDocumentWindow()->geometry()));
    mainWindow->docs().closeAll();
}

TEST_F(AppSettingsTest, DamagedRectangleFallsBackToTheDefaults) {
    // Read by itself this text gives right and bottom edges of 0, which leaves no usable
    // rectangle. The whole of it is then dropped, the good left and top included, for the defaults
    // 10, 10, 500, 400: a size of 490 by 390.
    QSettings().setValue("Window size/Rect", "0100 0050");
    const WindowPlacement placement = readWindowPlacement();
    EXPECT_EQ(placement.rect(), QRect(10, 10, 490, 390));
}

TEST_F(AppSettingsTest, PlacementSurvivesARestart) {
    QSettings().setValue("Window size/Rect", "0100 0050 0700 0500");
    {
        // The saved edges give 700 - 100 = 600 by 500 - 50 = 450. The inner block destroys the
        // first window before the next start.
        auto mainWindow = startUp(services, {}, &prompts);
        EXPECT_EQ(mainWindow->geometry(), QRect(100, 50, 600, 450));
        mainWindow->setGeometry(QRect(120, 60, 640, 480));
        mainWindow->toolBar().hide();
        mainWindow->statusBar()->hide();
        mainWindow->close();
    }
    // The new edges are 120 + 640 = 760 and 60 + 480 = 540.
    EXPECT_EQ(QSettings().value("Window size/Rect").toString(), "0120 0060 0760 0540");
    auto again = startUp(services, {}, &prompts);
    EXPECT_EQ(again->geometry(), QRect(120, 60, 640, 480));
    // The bar state came back, the status bar's with the toolbar's.
    EXPECT_FALSE(again->toolBar().isVisible());
    EXPECT_FALSE(again->statusBar()->isVisible());
    EXPECT_FALSE(again->action(Action::ViewStatusBar)->isChecked());
    // The way back is tested too: bars once saved as hidden must be able to return as shown.
    again->toolBar().show();
    again->statusBar()->show();
    again->close();

    auto shown = startUp(services, {}, &prompts);
    EXPECT_TRUE(shown->toolBar().isVisible());
    EXPECT_TRUE(shown->statusBar()->isVisible());
    shown->close();
}

TEST_F(AppSettingsTest, BarStateOfAnEarlierVersionStillRestoresTheToolbar) {
    {
        auto frame = startUp(services, {}, &prompts);
        frame->toolBar().hide();
        // The value as it was written before the status bar joined it.
        QSettings().setValue("ARBEXBarState", frame->saveState());
        // The window is not closed with close(), because that saves the bar state again and would
        // replace the older form of the value just written.
        frame->docs().closeAll();
    }
    auto again = startUp(services, {}, &prompts);
    EXPECT_FALSE(again->toolBar().isVisible());
    // Qt's saveState() covers toolbars and docks but not the status bar, so the older value says
    // nothing about it and it stays shown.
    EXPECT_TRUE(again->statusBar()->isVisible());
    again->docs().closeAll();
}

TEST_F(AppSettingsTest, APlacementLargerThanTheScreenOrOffItIsFittedToTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    enum class Where { Whole, BottomRight, TopLeft, AsSaved };
    struct Case {
        const char* rect;
        Where where;
    };
    // The second and third rectangles are both 400 by 300 and fit the screen once moved, so only
    // their position may change. The first is too large and has to shrink.
    const Case cases[] = {
        {"0000 0000 4000 3000", Where::Whole},        // saved at another scale
        {"5000 3000 5400 3300", Where::BottomRight},  // on a monitor since removed
        {"-900 -700 -500 -400", Where::TopLeft},
        {"0100 0050 0500 0350", Where::AsSaved},  // fits: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect);
        QSettings().setValue("Window size/Rect", c.rect);
        auto frame = startUp(services, {}, &prompts);
        // The corners are compared with the frame included but the sizes without it, since the
        // saved rectangle describes the inside of the window.
        const QRect window = frame->frameGeometry();  // the whole window, its frame included
        EXPECT_TRUE(screen.contains(window));
        switch (c.where) {
        case Where::Whole: EXPECT_EQ(window, screen); break;
        case Where::BottomRight:
            // The window moves no further than it must: from beyond the lower right it ends in
            // that corner, and from beyond the upper left in the opposite one.
            EXPECT_EQ(window.bottomRight(), screen.bottomRight());
            EXPECT_EQ(frame->geometry().size(), QSize(400, 300));
            break;
        case Where::TopLeft:
            EXPECT_EQ(window.topLeft(), screen.topLeft());
            EXPECT_EQ(frame->geometry().size(), QSize(400, 300));
            break;
        case Where::AsSaved: EXPECT_EQ(frame->geometry(), QRect(100, 50, 400, 300)); break;
        }
        frame->docs().closeAll();
    }
}

TEST_F(AppSettingsTest, MaximizedWindowKeepsItsRestoredRectangle) {
    QSettings().setValue("Window size/Rect", "0100 0050 0700 0500");
    {
        auto mainWindow = startUp(services, {}, &prompts);
        mainWindow->showMaximized();
        // Lets the change to maximized take effect before the window is closed and its state
        // saved.
        QCoreApplication::processEvents();
        mainWindow->close();
    }
    QSettings settings;
    EXPECT_EQ(settings.value("Window size/Max").toInt(), 1);
    EXPECT_EQ(settings.value("Window size/Icon").toInt(), 0);
    // The rectangle saved is the one the window returns to, not the size of the screen; otherwise
    // it could not be restored to 600 by 450 after the next start.
    EXPECT_EQ(settings.value("Window size/Rect").toString(), "0100 0050 0700 0500");

    auto again = startUp(services, {}, &prompts);
    EXPECT_TRUE(again->isMaximized());
    EXPECT_EQ(again->normalGeometry(), QRect(100, 50, 600, 450));
    again->close();
}

TEST_F(AppSettingsTest, MinimizedFromMaximizedRestoresToMaximized) {
    QSettings settings;
    // The two flags are independent: the window starts minimized and remembers that it was
    // maximized before.
    settings.setValue("Window size/Icon", 1);
    settings.setValue("Window size/Max", 1);
    auto mainWindow = startUp(services, {}, &prompts);
    EXPECT_TRUE(mainWindow->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(mainWindow->windowState() & Qt::WindowMaximized);
    // Capturing must keep both flags, or the window would come back at its normal size after
    // another restart.
    const WindowPlacement placement = capturePlacement(*mainWindow);
    EXPECT_TRUE(placement.icon);
    EXPECT_TRUE(placement.max);
    mainWindow->close();
}

TEST_F(AppSettingsTest, ApplicationFolderWithAndWithoutACommandLine) {
    const QString startFolder = dir.path() + "/start";
    ASSERT_TRUE(QDir().mkpath(startFolder));
    QDir::setCurrent(startFolder);
    // Read back from the system, since the temporary path may hold a symbolic link that the
    // current folder shows resolved. The slash is added because the application folder is returned
    // with one at the end.
    const QString here = QDir::currentPath() + '/';

    // No command line: the current folder, remembered.
    EXPECT_EQ(resolveApplicationFolder(false, "/unused"), here);
    EXPECT_EQ(QSettings().value("Directories/Application").toString(), here);

    // A command line (a session opened from the desktop) reads it back and
    // leaves it alone, wherever the program was started.
    QDir::setCurrent(dir.path());
    EXPECT_EQ(resolveApplicationFolder(true, "/unused"), here);
    EXPECT_EQ(QSettings().value("Directories/Application").toString(), here);

    // With nothing remembered, a start with a command line takes the fallback folder, adds the
    // slash and does not store it.
    QSettings().remove("Directories/Application");
    EXPECT_EQ(resolveApplicationFolder(true, "/usr/share/arbex"), "/usr/share/arbex/");
    EXPECT_FALSE(QSettings().contains("Directories/Application"));
}

TEST_F(AppSettingsTest, FileOpenRemembersTheFolderEvenWhenCancelled) {
    const QString sessions = QDir(dir.path()).absoluteFilePath("sessions");
    ASSERT_TRUE(QDir().mkpath(sessions));
    auto mainWindow = startUp(services, {}, &prompts);
    // The file does not exist, but its folder does: the folder is remembered although opening
    // fails.
    prompts.files = {sessions + "/missing.abx"};
    mainWindow->docs().fileOpen();
    EXPECT_EQ(QSettings().value("Directories/LastCurDir").toString(), sessions);
    ASSERT_EQ(prompts.messages.size(), 1);  // the file is not there
    EXPECT_TRUE(prompts.messages.at(0).startsWith("Unable to open "));

    // Moves away from the first folder, so that the second dialog can be seen to start in the
    // current folder and not in the one remembered before.
    QDir::setCurrent(dir.path());
    // An empty name plays a cancelled dialog; the folder that is current then is the one stored,
    // and no file is opened.
    prompts.files = {QString()};
    mainWindow->docs().fileOpen();
    EXPECT_EQ(QSettings().value("Directories/LastCurDir").toString(), QDir::currentPath());
    EXPECT_EQ(prompts.openStarts.last(), QDir::currentPath());
    mainWindow->docs().closeAll();
}

TEST_F(AppSettingsTest, RememberedFolderBecomesCurrentAtStartUp) {
    // The canonical path is used because the current folder is reported with symbolic links
    // resolved.
    const QString remembered = QFileInfo(dir.path()).canonicalFilePath();
    QSettings().setValue("Directories/LastCurDir", remembered);
    // Loading only reads the remembered folder into the services; startUp() is what makes it
    // current.
    AppServices loaded = loadAppServices(false, "/unused");
    EXPECT_EQ(loaded.lastFolder, remembered.toStdString());
    auto mainWindow = startUp(loaded, {}, &prompts);
    EXPECT_EQ(QDir::currentPath(), remembered);
    mainWindow->docs().closeAll();
}

TEST_F(AppSettingsTest, CommandLineWithAMissingSessionEndsTheStartUpWithoutAWindow) {
    const QString missing = dir.filePath("gone.abx");
    auto mainWindow = startUp(services, {missing}, &prompts);
    EXPECT_EQ(mainWindow, nullptr);
    ASSERT_EQ(prompts.messages.size(), 1);
    // Only the beginning is compared, leaving the rest of the message free.
    EXPECT_TRUE(prompts.messages.at(0).startsWith("Unable to open " + missing));
    // A null result does not by itself show that no window was left behind, so all top-level
    // widgets are looked through.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<MainWindow*>(window), nullptr);
    }
}

TEST_F(AppSettingsTest, CommandLineWithASessionOfAnotherVersionKeepsTheProgramRunning) {
    const QString other = dir.filePath("other.abx");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The blank after the last escape matters: a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "a" of "and" is one.
    file.write("\xFA\xC9\x9A\x3B and more");
    file.close();
    // Unlike a missing file, one that exists but cannot be read still gives a window: the refusal
    // comes later, from the event loop.
    auto mainWindow = startUp(services, {other}, &prompts);
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(mainWindow->isVisible());
    // The file opens once the event loop runs; its window closes after the notice.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !prompts.messages.isEmpty() && mainWindow->docs().documents().isEmpty(); }));
    EXPECT_EQ(prompts.messages,
              QStringList({"Unable to open the file.  The file has a different version number."}));
    EXPECT_TRUE(mainWindow->docs().documents().isEmpty());
    EXPECT_FALSE(mainWindow->showsDocumentMenus());
}

TEST_F(AppSettingsTest, RecentFilesKeepTheNewestEightUnderTheirOwnKey) {
    {
        // This list goes out of scope before the next is made, so what the second one holds came
        // from the settings.
        RecentFileList recent;
        // Ten files leave s10 to s3. Adding s5 again only moves it to the top, so the count stays
        // at eight; the last file then pushes out s3, and s4 becomes the oldest.
        for (int i = 1; i <= 10; ++i) recent.add(QStringLiteral("/stands/s%1.abx").arg(i));
        recent.add("/stands/s5.abx");  // opened again: back to the top
        recent.add("/other/R&D/s9.abx");
    }
    RecentFileList reread;  // as at the next start
    EXPECT_EQ(reread.files(),
              QStringList({"/other/R&D/s9.abx", "/stands/s5.abx", "/stands/s10.abx", "/stands/s9.abx",
                           "/stands/s8.abx", "/stands/s7.abx", "/stands/s6.abx", "/stands/s4.abx"}));
    EXPECT_EQ(QSettings().value("Recent File List/File1").toString(), "/other/R&D/s9.abx");
    // Two entries share a name: the full path tells them apart; "&" is shown as itself.
    EXPECT_EQ(reread.menuText(0), "&1 /other/R&&D/s9.abx");
    // No other entry is called s5.abx, so the short name is enough. The number is the position
    // plus one and serves as the mnemonic.
    EXPECT_EQ(reread.menuText(1), "&2 s5.abx");
}

TEST_F(AppSettingsTest, ScratchFolderIsFoundAgainOnASecondStart) {
    const std::string first = services.appData.path();
    EXPECT_EQ(first, dir.path().toStdString() + "/MORVIL");
    // Asking again must give the same folder, not a new one beside it, and the folder must exist
    // on the disk.
    EXPECT_EQ(services.appData.path(), first);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(first)).isDir());
}

}  // namespace
}  // namespace arbex::gui
