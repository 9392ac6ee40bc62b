// The charts keep their words whole in a panel of an ordinary window (600
// pixels wide, as beside the tables of an 800 x 600 window or at a scale
// factor of 1.5): no label, axis title or legend entry is cut to "...".
// The suite runs once more at a device pixel ratio of 1.5 (QT_SCALE_FACTOR).
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QTest>
#include <algorithm>

#include <gtest/gtest.h>

#include "core/charts/history_fixture.h"
#include "gui/charts/chart_panel.h"

namespace arbex::gui {
namespace {

// Every species over DBH classes 2 to 30, thinned and projected: long
// legends and many classes.
struct WideStand : arbex::testing::HistoryFixture {
    WideStand() {
        operation_testing::InitialAnswers answers;
        for (int dbh = 2; dbh <= 30; ++dbh) answers.entries.push_back({40.0 - dbh, 1 + (dbh - 2) % 13, dbh});
        initialize(answers);
        thin(60.0);
        project(5);
    }
};

QString spaced(QString text) { return text.simplified(); }

std::vector<QGraphicsTextItem*> shownTexts(QChartView& view) {
    std::vector<QGraphicsTextItem*> texts;
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(item);
        if (t != nullptr && t->isVisible() && !t->toPlainText().trimmed().isEmpty()) texts.push_back(t);
    }
    return texts;
}

bool shows(const std::vector<QGraphicsTextItem*>& texts, const std::string& wanted) {
    return std::any_of(texts.begin(), texts.end(), [&](QGraphicsTextItem* t) {
        return spaced(t->toPlainText()) == QString::fromStdString(wanted);
    });
}

// "3. after 5 years" may be labelled "3".
bool isCategoryLabel(const arbex::ChartPlan& plan, const QString& text) {
    for (const std::string& c : plan.categories) {
        const QString category = QString::fromStdString(c);
        if (text == category || category.startsWith(text + QStringLiteral("."))) return true;
    }
    return false;
}

void expectWholeText(QChartView& view, const arbex::ChartPlan& plan) {
    SCOPED_TRACE(plan.title);
    const std::vector<QGraphicsTextItem*> texts = shownTexts(view);
    const QRectF chartArea = view.chart()->rect();
    std::vector<QRectF> labels;
    for (QGraphicsTextItem* t : texts) {
        const QString text = t->toPlainText();
        EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)))
            << text.toStdString();
        EXPECT_TRUE(chartArea.contains(t->sceneBoundingRect().center())) << text.toStdString();
        const bool belowPlot = t->sceneBoundingRect().top() >= view.chart()->plotArea().bottom();
        if (belowPlot && isCategoryLabel(plan, text)) labels.push_back(t->sceneBoundingRect());
    }
    EXPECT_TRUE(shows(texts, plan.xTitle));
    // The value axis's title whole, or (on a very short plot) its units in the chart's title.
    const std::string units = plan.yTitle.substr(std::min(plan.yTitle.find('('), plan.yTitle.size()));
    EXPECT_TRUE((shows(texts, plan.title) && shows(texts, plan.yTitle)) ||
                shows(texts, plan.title + " " + units))
        << "value axis title";
    for (const arbex::ChartSeries& series : plan.series)
        EXPECT_TRUE(shows(texts, series.name)) << series.name;
    // Enough category labels to read the axis, side by side without overlapping.
    EXPECT_GE(labels.size(), std::min<std::size_t>(3, plan.categories.size()));
    std::sort(labels.begin(), labels.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_LE(labels[i - 1].right(), labels[i].left() + 1.0);
}

TEST(ChartFitting, EveryChartKeepsItsWordsWholeInAnOrdinaryWindow) {
    WideStand f;
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    const arbex::ChartChoice choices[] = {
        {arbex::ChartKind::DiameterDistribution, -1},
        {arbex::ChartKind::DiameterDistribution, 0},
        {arbex::ChartKind::StandDevelopment},
        {arbex::ChartKind::SpeciesMix, -1, arbex::MixMeasure::BasalArea},
        {arbex::ChartKind::SpeciesMix, -1, arbex::MixMeasure::Volume},
    };
    for (const QSize size : {QSize(600, 520), QSize(640, 440)}) {
        for (const arbex::ChartChoice& choice : choices) {
            ChartPanel panel(f.document->results);
            panel.setChoice(choice);
            panel.resize(size);
            panel.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
            EXPECT_DOUBLE_EQ(panel.devicePixelRatioF(), scale);
            ASSERT_EQ(panel.chartViews().size(), panel.page().size());
            for (std::size_t i = 0; i < panel.page().size(); ++i) {
                QChartView& view = *panel.chartViews()[i];
                // The fitted layout is in place once the plot has its size.
                QTRY_VERIFY(!view.chart()->plotArea().isEmpty());
                QCoreApplication::sendPostedEvents();
                expectWholeText(view, panel.page()[i]);
            }
        }
    }
}

}  // namespace
}  // namespace arbex::gui
