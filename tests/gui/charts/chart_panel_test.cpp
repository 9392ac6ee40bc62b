// The chart panel: it follows the document's history, keeps its charts when
// nothing changed, falls back when a chosen table goes, and copies on Ctrl+C.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <gtest/gtest.h>

#include "core/charts/history_fixture.h"
#include "core/view/selection.h"
#include "core/view/view_options.h"
#include "gui/charts/chart_panel.h"

namespace arbex::gui {
namespace {

using arbex::ChartKind;

TEST(ChartPanel, FollowsStepsClearAndRollback) {
    arbex::testing::HistoryFixture f;
    ChartPanel panel(f.document->results);
    EXPECT_FALSE(panel.hasCharts());
    ASSERT_EQ(panel.page().size(), 1u);
    EXPECT_TRUE(panel.page()[0].series.empty());

    f.initialize();
    panel.refresh();
    EXPECT_EQ(panel.page()[0].series.size(), 1u);
    f.thin(60.0);
    f.project(5);
    panel.refresh();
    EXPECT_EQ(panel.page(),
              arbex::chartPage(arbex::testing::chartStandOf(f.document->history), panel.choice()));
    EXPECT_EQ(panel.page()[0].series.size(), 3u);

    // A failed step: the same charts, not even rebuilt.
    QChart* before = panel.chartViews().at(0)->chart();
    f.prompts.onInitializeDialog = [&f](arbex::InitializeDialogData&) -> bool {
        f.document->history.beginTable(arbex::kStandTable, f.prompts);
        throw std::runtime_error("gone");
    };
    ASSERT_EQ(arbex::initializeCommand(*f.document), arbex::CommandOutcome::RolledBack);
    panel.refresh();
    EXPECT_EQ(panel.chartViews().at(0)->chart(), before);
    EXPECT_EQ(panel.page()[0].series.size(), 3u);

    // The third table stacked by species; Clear the Output View takes it away.
    panel.setChoice({ChartKind::DiameterDistribution, 2});
    EXPECT_EQ(panel.findChild<QComboBox*>("chartDetail")->currentIndex(), 3);
    EXPECT_EQ(panel.page()[0].form, arbex::ChartForm::StackedBars);
    arbex::VisibleRange range;
    arbex::Selection selection;
    ASSERT_TRUE(arbex::clearOutputView(*f.document, range, selection));
    panel.refresh();
    EXPECT_FALSE(panel.hasCharts());
    EXPECT_EQ(panel.choice().step, -1);
    EXPECT_EQ(panel.findChild<QComboBox*>("chartDetail")->count(), 1);
    EXPECT_TRUE(panel.chartViews().empty());
    EXPECT_TRUE(panel.findChild<QLabel*>("noStand")->isVisibleTo(&panel));
}

// Before Initialize there is nothing to chart: a sentence says so, where
// empty axes would show ticks and titles that mean nothing.
TEST(ChartPanel, WithoutAStandItSaysSoInsteadOfDrawingAxes) {
    arbex::testing::HistoryFixture f;
    ChartPanel panel(f.document->results);
    panel.resize(500, 400);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* note = panel.findChild<QLabel*>("noStand");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "No stand yet: Initialize a stand to see its charts.");
    EXPECT_TRUE(panel.findChildren<QChartView*>().isEmpty());

    f.initialize();
    panel.refresh();
    EXPECT_FALSE(note->isVisible());
    ASSERT_EQ(panel.chartViews().size(), 1u);
    QTRY_VERIFY(panel.chartViews()[0]->isVisible());
}

TEST(ChartPanel, ChoosersPickTheChart) {
    arbex::testing::HistoryFixture f;
    f.initialize();
    f.thin(60.0);
    ChartPanel panel(f.document->results);
    auto* kind = panel.findChild<QComboBox*>("chartKind");
    auto* detail = panel.findChild<QComboBox*>("chartDetail");
    kind->setCurrentIndex(1);
    EXPECT_EQ(panel.choice().kind, ChartKind::StandDevelopment);
    EXPECT_EQ(panel.chartViews().size(), 3u);
    EXPECT_TRUE(detail->isHidden());
    kind->setCurrentIndex(2);
    EXPECT_EQ(panel.page()[0].title, "Species mix by basal area");
    detail->setCurrentIndex(1);
    EXPECT_EQ(panel.choice().measure, arbex::MixMeasure::Volume);
    EXPECT_EQ(panel.page()[0].title, "Species mix by volume");
    EXPECT_EQ(panel.chartViews().at(0)->chart()->title(), "Species mix by volume");
    EXPECT_FALSE(detail->isHidden());

    // The stocking chart has nothing to choose; its stand is the path through the steps.
    kind->setCurrentIndex(3);
    EXPECT_EQ(panel.choice().kind, ChartKind::Stocking);
    EXPECT_TRUE(detail->isHidden());
    ASSERT_EQ(panel.chartViews().size(), 1u);
    QChart* chart = panel.chartViews()[0]->chart();
    EXPECT_EQ(chart->title(), "Stocking (upland central hardwoods)");
    const QXYSeries* stand = nullptr;
    QStringList named;
    for (QAbstractSeries* series : chart->series()) {
        if (!series->name().isEmpty()) named.append(series->name());
        if (series->name() == "Stand") stand = qobject_cast<QXYSeries*>(series);
    }
    EXPECT_EQ(named, (QStringList{"A-line (100% stocking)", "B-line", "C-line", "Stand"}));
    ASSERT_NE(stand, nullptr);
    const arbex::StandHistory& history = panel.stand();
    ASSERT_EQ(history.steps.size(), 2u);
    ASSERT_EQ(stand->points().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const arbex::StandStep& step = history.steps[static_cast<std::size_t>(i)];
        EXPECT_EQ(stand->points()[i], QPointF(step.standTrees, *step.basalArea));
    }
    // Every mark is inside the axes, which start at 0.
    const auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).at(0));
    const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).at(0));
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->min(), 0.0);
    EXPECT_EQ(y->min(), 0.0);
    for (const QPointF& p : stand->points()) {
        EXPECT_LE(p.x(), x->max());
        EXPECT_LE(p.y(), y->max());
    }

    // Saved, the steps' labels and the diameters of the guides are in the picture.
    const QString svg = QString::fromStdString(f.base.file("stocking.svg"));
    ASSERT_TRUE(panel.saveChart(svg, "t"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* label : {"1. before thinning", "2. after thinning", "B-line"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
    EXPECT_TRUE(text.contains(">10\"<") || text.contains(">10&quot;<"));  // a guide's diameter
}

TEST(ChartPanel, CtrlCCopiesTheChartsAsAPicture) {
    arbex::testing::HistoryFixture f;
    f.initialize();
    ChartPanel panel(f.document->results);
    panel.resize(500, 400);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QApplication::clipboard()->clear();
    panel.setFocus();
    QTest::keyClick(&panel, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), panel.pictureSize());
}

TEST(ChartPanel, HiddenPanelSavesAtTheDefaultSize) {
    arbex::testing::HistoryFixture f;
    f.initialize();
    ChartPanel panel(f.document->results);
    EXPECT_EQ(panel.pictureSize(), QSize(960, 720));
    panel.setChoice({ChartKind::StandDevelopment});
    EXPECT_EQ(panel.pictureSize(), QSize(960, 1200));
    const QString png = QString::fromStdString(f.base.file("dev.png"));
    ASSERT_TRUE(panel.saveChart(png, "t"));
    EXPECT_EQ(QImage(png).size(), QSize(960, 1200));
}

}  // namespace
}  // namespace arbex::gui
