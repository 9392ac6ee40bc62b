// The Stand menu, View > Charts and the chart commands of the main window,
// and the chart panel beside each document window.
#include <QAction>
#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "core/charts/history_fixture.h"
#include "gui/charts/chart_panel.h"
#include "gui/shell/action.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"

namespace arbex::gui {
namespace {

// Drives a real main window through its menu actions and checks the enabled states, stored
// settings, charts and files that result. Each test starts from empty settings and a fresh
// temporary folder. Two scripts replace the user: one answers the main window's message boxes and
// choosers, the other the step dialogs of the active document. A test queues its answers, triggers
// an action, then reads the chart panel, the settings store or the saved picture.
class StandMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before startUp: a charts setting left by an earlier test would break the test
        // that expects the charts hidden at first.
        testing::clearSettings();
        ASSERT_TRUE(dir.isValid());
        services = testing::servicesIn(dir);
        mainWindow = startUp(services, {}, &prompts);
        ASSERT_NE(mainWindow, nullptr);
        // Scripts only the document that is active now; a document opened later in a test has no
        // step script unless useScript is called for it too.
        useScript(*mainWindow->activeDocument());
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, and then there may be no main
        // window.
        if (mainWindow) mainWindow->docs().closeAll();
    }
    // The document is given the address of the fixture's script, so the script has to outlive the
    // document. Each handler fills in its dialog's data and returns true, which lets a step finish
    // without a user.
    void useScript(SessionDocument& doc) {
        doc.usePrompts(&model);
        model.onInitializeDialog = [](arbex::InitializeDialogData& d) {
            arbex::testing::mixedStand().fill(d);
            return true;
        };
        model.onThinningDialog = [](arbex::ThinningDialogData& d) {
            d.automatic = true;
            d.targetBasalArea = 60.0;
            return true;
        };
        model.onProjectionDialog = [](arbex::ProjectionDialogData& d) {
            d.projectionPeriod = 5;
            return true;
        };
    }
    // Refreshes the commands explicitly after the step, so that a test can check enabled states at
    // once without running the event loop.
    void nextStep() {
        mainWindow->action(Action::NextStep)->trigger();
        mainWindow->refreshCommands();
    }
    // Looks up the active window on every call, so it also finds the new window after a session
    // was closed and reopened. There must be an active window.
    DocumentWindow& window() { return *mainWindow->activeDocumentWindow(); }
    // Matches the whole title with its ampersand, as in "&Stand"; returns null when no menu has
    // that title.
    QMenu* menu(const QString& title) {
        for (QAction* action : mainWindow->menuBar()->actions())
            if (action->text() == title) return action->menu();
        return nullptr;
    }

    QTemporaryDir dir;
    AppServices services;
    testing::ScriptedWindowPrompts prompts;
    arbex::testing::ScriptedPrompts model;
    // Declared last and therefore destroyed first, while the prompts, the script and the folder it
    // was started with still exist.
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(StandMenuTest, StandMenuRunsTheStepsWithTheToolbarsEnabling) {
    QMenu* stand = menu("&Stand");
    ASSERT_NE(stand, nullptr);
    QStringList titles;
    for (const QAction* action : mainWindow->menuBar()->actions()) titles.append(action->text());
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Stand", "&Window", "&Help"}));
    const QList<QAction*> items = stand->actions();
    // Four steps, a separator, the comparison, a separator and four chart commands make 11. A
    // fatal check, because the lines below index into the list.
    ASSERT_EQ(items.size(), 11);
    // The toolbar's own actions, so the two cannot disagree.
    EXPECT_EQ(items[0], mainWindow->action(Action::Initialize));
    EXPECT_EQ(items[1], mainWindow->action(Action::Thin));
    EXPECT_EQ(items[2], mainWindow->action(Action::Project));
    EXPECT_EQ(items[3], mainWindow->action(Action::NextStep));
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5], mainWindow->action(Action::CompareThinnings));
    EXPECT_TRUE(items[6]->isSeparator());
    QStringList chartItems;
    for (int i = 7; i < 11; ++i) chartItems.append(items[i]->text());
    EXPECT_EQ(chartItems,
              QStringList({"C&opy Chart", "Save C&hart As...", "P&rint Chart...", "Print Chart Pre&view"}));

    // Before the first step there is nothing to thin and no chart to copy, save or print.
    EXPECT_FALSE(mainWindow->action(Action::Thin)->isEnabled());
    for (Action id : {Action::CopyChart, Action::SaveChart, Action::PrintChart, Action::PreviewChart})
        EXPECT_FALSE(mainWindow->action(id)->isEnabled());
    // The first step initializes the stand, so thinning becomes available while projection still
    // has to wait.
    nextStep();
    EXPECT_TRUE(mainWindow->action(Action::Thin)->isEnabled());
    EXPECT_FALSE(mainWindow->action(Action::Project)->isEnabled());
    for (Action id : {Action::CopyChart, Action::SaveChart, Action::PrintChart, Action::PreviewChart})
        EXPECT_TRUE(mainWindow->action(id)->isEnabled());
}

TEST_F(StandMenuTest, ViewChartsIsHiddenAtFirstAndRemembered) {
    QAction* charts = mainWindow->action(Action::ViewCharts);
    EXPECT_TRUE(menu("&View")->actions().contains(charts));
    EXPECT_FALSE(window().chartsShown());
    EXPECT_FALSE(charts->isChecked());
    charts->trigger();
    mainWindow->refreshCommands();
    EXPECT_TRUE(window().chartsShown());
    EXPECT_TRUE(charts->isChecked());
    EXPECT_EQ(QSettings().value("Options/Charts").toInt(), 1);

    // A window opened later starts with the charts shown.
    DocumentWindow* second = mainWindow->docs().newWindow(*mainWindow->activeDocument());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->chartsShown());
    // Both windows show their charts by now, so the toggle switches them off and stores 0
    // whichever of the two is active.
    charts->trigger();
    EXPECT_EQ(QSettings().value("Options/Charts").toInt(), 0);
}

TEST_F(StandMenuTest, ChartsFollowEveryStepAndClearTheOutputView) {
    ChartPanel& panel = window().charts();
    for (std::size_t tables = 1; tables <= 3; ++tables) {
        nextStep();
        // Every step adds one entry to the panel's stand and one series to the first chart, so
        // both counts run 1, 2, 3 with the loop.
        EXPECT_EQ(panel.stand().steps.size(), tables);
        EXPECT_EQ(panel.page()[0].series.size(), tables);
    }
    prompts.messages.clear();
    mainWindow->action(Action::ClearOutput)->trigger();  // the script answers OK
    EXPECT_FALSE(panel.hasCharts());
}

TEST_F(StandMenuTest, ReopenedSessionShowsTheSameCharts) {
    nextStep();
    nextStep();
    // A copy, because closeAll below takes away the window whose panel holds the page.
    const ChartPage before = window().charts().page();
    const QString path = dir.filePath("stand.abx");
    // Answers the file chooser that saveAs opens; with an empty queue the chooser would count as
    // cancelled.
    prompts.files = {path};
    ASSERT_TRUE(mainWindow->docs().saveAs(*mainWindow->activeDocument()));
    mainWindow->docs().closeAll();
    ASSERT_NE(mainWindow->docs().openDocument(path), nullptr);
    EXPECT_EQ(window().charts().page(), before);
}

TEST_F(StandMenuTest, SaveChartAsWritesTheChosenKindOfPicture) {
    nextStep();
    // The same command runs twice and only the file extension differs, so the extension must
    // select the format.
    for (const QString name : {"chart.png", "chart.svg"}) {
        prompts.files = {dir.filePath(name)};
        mainWindow->action(Action::SaveChart)->trigger();
    }
    EXPECT_FALSE(QImage(dir.filePath("chart.png")).isNull());
    EXPECT_TRUE(QSvgRenderer(dir.filePath("chart.svg")).isValid());
    // The last suggestion belongs to the SVG round: the proposed name still ends in .png there.
    EXPECT_TRUE(prompts.saveSuggestions.last().endsWith("ARBEX1.png"))
        << prompts.saveSuggestions.last().toStdString();

    // A PNG is asked its resolution: 300 dpi holds the panel's picture in more pixels; Cancel saves nothing.
    const QSize screen = window().charts().pictureSize();
    // One entry after two saves shows that the SVG was written without asking for a resolution.
    EXPECT_EQ(prompts.resolutionSizes, QList<QSize>{screen});
    prompts.pngResolution = 300;
    prompts.files = {dir.filePath("report.png")};
    mainWindow->action(Action::SaveChart)->trigger();
    const QImage report(dir.filePath("report.png"));
    // The picture grows by 300 / 96, so a panel 480 pixels wide would give 1500.
    EXPECT_EQ(report.size(), screen * 300 / 96);
    // The image stores its resolution per metre: 300 / 0.0254 rounds to 11811.
    EXPECT_EQ(report.dotsPerMeterX(), qRound(300 / 0.0254));
    // An empty optional plays Cancel in the resolution question, after a file name was already
    // chosen.
    prompts.pngResolution.reset();
    prompts.files = {dir.filePath("cancelled.png")};
    mainWindow->action(Action::SaveChart)->trigger();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cancelled.png")));
    // Without a resolution the next save would end as cancelled and never reach the write that has
    // to fail.
    prompts.pngResolution = 96;

    prompts.files = {dir.filePath("missing/folder/chart.png")};
    mainWindow->action(Action::SaveChart)->trigger();
    EXPECT_EQ(prompts.messages.last(),
              "The chart could not be saved to " + dir.filePath("missing/folder/chart.png") + ".");
}

}  // namespace
}  // namespace arbex::gui
