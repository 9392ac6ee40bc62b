// Pictures of the charts for the documentation, of the example stand thinned
// to 70 square feet and projected 5 years: the panel beside the tables and
// each chart on its own (support/screenshot_file.h says where they go).
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/charts/stocking_chart.h"
#include "gui/charts/chart_panel.h"
#include "gui/charts/chart_picture.h"
#include "gui/shell/action.h"
#include "gui/shell/dialog_person.h"
#include "gui/shell/document_manager.h"
#include "gui/shell/document_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/shell_fixture.h"
#include "support/screenshot_file.h"

namespace arbex::gui {
namespace {

QString target(const char* name) { return arbex::testing::screenshotFile(QString::fromLatin1(name)); }

TEST(ChartScreenshots, PanelBesideAThinnedAndProjectedStandAndEachChart) {
    testing::clearSettings();
    QTemporaryDir dir;
    testing::ScriptedWindowPrompts prompts;
    const AppServices services = testing::servicesIn(dir);
    QSettings().setValue("Options/Charts", 1);
    auto mainWindow = startUp(services, {}, &prompts);
    ASSERT_NE(mainWindow, nullptr);
    testing::PersonAtTheDialogs person;
    person.standTableFile = QStringLiteral(ARBEX_EXAMPLES "/mixed_oak_before_thinning.stb");
    mainWindow->activeDocument()->usePrompts(&person);
    for (int step = 0; step < 3; ++step) mainWindow->action(Action::NextStep)->trigger();
    ASSERT_TRUE(person.dialogsRefused.isEmpty());
    DocumentWindow& window = *mainWindow->activeDocumentWindow();
    ASSERT_EQ(window.charts().stand().steps.size(), 3u);
    window.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    const QPixmap panel = mainWindow->grab();
    // The saved placement is fitted to the screen, so the picture is the window as shown.
    EXPECT_EQ(panel.size(), mainWindow->size());
    EXPECT_TRUE(panel.save(target("chart_panel.png"), "PNG"));

    const arbex::StandHistory& stand = window.charts().stand();
    const struct {
        const char* file;
        ChartPage page;
        QSize size;
    } charts[] = {
        {"chart_diameter.png", {arbex::diameterChart(stand)}, {900, 560}},
        {"chart_development.png", arbex::developmentCharts(stand), {900, 1100}},
        {"chart_species.png", {arbex::speciesMixChart(stand, arbex::MixMeasure::BasalArea)}, {900, 560}},
        {"chart_stocking.png", {arbex::stockingChart(stand)}, {900, 700}},
    };
    for (const auto& chart : charts) {
        const QString file = target(chart.file);
        ASSERT_TRUE(writeChartPng(file, chart.page, chart.size)) << chart.file;
        EXPECT_EQ(QImage(file).size(), chart.size);
    }
    mainWindow->docs().closeAll();
}

}  // namespace
}  // namespace arbex::gui
