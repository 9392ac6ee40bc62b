// The Qt charts built from plans, and their pictures: PNG, SVG and the
// printed page.
#include <QBarSet>
#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QStackedBarSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <memory>

#include <gtest/gtest.h>

#include "core/charts/history_fixture.h"
#include "core/charts/series_styles.h"
#include "core/charts/stand_charts.h"
#include "gui/charts/chart_builder.h"
#include "gui/charts/chart_picture.h"
#include "gui/charts/chart_printer.h"
#include "gui/view/print_pdf_text.h"

namespace arbex::gui {
namespace {

// Values of every bar set or line of a chart, in series order.
std::vector<std::vector<double>> valuesOf(QChart& chart) {
    std::vector<std::vector<double>> all;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                std::vector<double> values;
                for (int i = 0; i < set->count(); ++i) values.push_back(set->at(i));
                all.push_back(values);
            }
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            std::vector<double> values;
            for (const QPointF& p : line->points()) values.push_back(p.y());
            all.push_back(values);
        }
    }
    return all;
}

struct ThreeSteps : arbex::testing::HistoryFixture {
    ThreeSteps() {
        initialize();
        thin(60.0);
        project(5);
    }
    arbex::StandHistory stand() const { return arbex::testing::chartStandOf(document->history); }
};

TEST(ChartBuilder, ChartsHoldTheSpecsNumbersNamesAndAxes) {
    ThreeSteps f;
    const arbex::StandHistory stand = f.stand();
    for (const arbex::ChartPlan& plan :
         {arbex::diameterChart(stand), arbex::diameterBySpeciesChart(stand, 1),
          arbex::speciesMixChart(stand, arbex::MixMeasure::Volume), arbex::developmentCharts(stand)[2]}) {
        SCOPED_TRACE(plan.title);
        std::unique_ptr<QChart> chart(buildChart(plan));
        std::vector<std::vector<double>> expected;
        for (const arbex::ChartSeries& series : plan.series) expected.push_back(series.values);
        EXPECT_EQ(valuesOf(*chart), expected);
        EXPECT_EQ(chart->title().toStdString(), plan.title);
        const auto vertical = chart->axes(Qt::Vertical);
        ASSERT_EQ(vertical.size(), 1);
        EXPECT_EQ(vertical.first()->titleText().toStdString(), plan.yTitle);
        EXPECT_EQ(chart->axes(Qt::Horizontal).first()->titleText().toStdString(), plan.xTitle);
        // Every bar reaches inside the axis.
        auto* y = qobject_cast<QValueAxis*>(vertical.first());
        for (const std::vector<double>& values : expected)
            for (double v : values) EXPECT_LE(v, y->max());
    }
}

TEST(ChartBuilder, SpeciesBarsWearTheirSpeciesFill) {
    ThreeSteps f;
    const arbex::ChartPlan plan = arbex::diameterBySpeciesChart(f.stand(), 0);
    std::unique_ptr<QChart> chart(buildChart(plan));
    auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 4);
    EXPECT_EQ(bars->barSets()[0]->label(), "black cherry");
    EXPECT_EQ(bars->barSets()[0]->brush().color(), QColor::fromRgb(arbex::speciesStyle(1).rgb));
    // A hatched fill shows its colour under the hatching.
    const QBrush otherFill = bars->barSets()[3]->brush();
    EXPECT_EQ(bars->barSets()[3]->label(), "other");
    EXPECT_EQ(otherFill.style(), Qt::TexturePattern);
    EXPECT_EQ(otherFill.texture().toImage().pixelColor(0, 0), QColor::fromRgb(arbex::speciesStyle(13).rgb));
}

TEST(ChartBuilder, ManyTablesAreLines) {
    arbex::ChartPlan plan{"t", "x", "y", arbex::ChartForm::Lines, {"1", "2"}, {}, {}};
    plan.series.push_back({"a", arbex::stepStyle(0), {3.0, 4.5}});
    plan.series.push_back({"b", arbex::stepStyle(2), {1.0, 0.0}});
    std::unique_ptr<QChart> chart(buildChart(plan));
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_NE(qobject_cast<QLineSeries*>(chart->series()[1]), nullptr);
    EXPECT_EQ(valuesOf(*chart), (std::vector<std::vector<double>>{{3.0, 4.5}, {1.0, 0.0}}));
    EXPECT_NE(qobject_cast<QLineSeries*>(chart->series()[0])->pen().widthF(),
              qobject_cast<QLineSeries*>(chart->series()[1])->pen().widthF());
}

// How many pixels of an image are not white.
int inkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

TEST(ChartPicture, PngAndSvgReadBackAtTheirSize) {
    ThreeSteps f;
    QTemporaryDir dir;
    const ChartPage page = arbex::developmentCharts(f.stand());
    const QSize size(640, 900);
    const QString png = dir.filePath("development.png");
    const QString svg = dir.filePath("development.svg");
    ASSERT_TRUE(writeChartPng(png, page, size));
    ASSERT_TRUE(writeChartSvg(svg, page, size, "stand.abx"));

    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
    EXPECT_GT(inkOf(image), size.width() * size.height() / 50);

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    EXPECT_GT(inkOf(drawn), size.width() * size.height() / 50);
}

// Pixels where two pictures of one size differ clearly (more than a quarter
// of the scale in some channel); smoothing and text placement stay below it.
int clearlyDifferent(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            different += std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                         std::abs(qBlue(p) - qBlue(q)) > 64;
        }
    }
    return different;
}

QImage drawnSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    return drawn;
}

// The same charts with every fill plain: what a picture that lost its hatching shows.
ChartPage withoutHatching(ChartPage page) {
    for (arbex::ChartPlan& plan : page)
        for (arbex::ChartSeries& series : plan.series) series.style.pattern = arbex::FillPattern::Solid;
    return page;
}

// The development's "Removed by thinning" and the species mix's red maple and
// "other" are hatched; in the SVG every one keeps its colour and its hatching.
TEST(ChartPicture, SvgShowsTheHatchedFillsAsThePngDoes) {
    ThreeSteps f;
    QTemporaryDir dir;
    const arbex::StandHistory stand = f.stand();
    const struct {
        const char* name;
        ChartPage page;
    } cases[] = {
        {"development", arbex::developmentCharts(stand)},
        {"species", {arbex::speciesMixChart(stand, arbex::MixMeasure::BasalArea)}},
        {"diameter", {arbex::diameterBySpeciesChart(stand, 0)}},
    };
    const QSize size(800, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString svg = dir.filePath(QString::fromLatin1(c.name) + ".svg");
        ASSERT_TRUE(writeChartSvg(svg, c.page, size, "stand.abx"));
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // No bar is an empty box: every series' colour fills something.
        QSet<QString> fills;
        static const QRegularExpression fill(QStringLiteral("fill=\"(#[0-9a-fA-F]{6})\""));
        for (const QRegularExpressionMatch& m : fill.globalMatch(xml)) fills.insert(m.captured(1).toLower());
        bool hatched = false;
        for (const arbex::ChartPlan& plan : c.page) {
            for (const arbex::ChartSeries& series : plan.series) {
                const QString colour = QColor::fromRgb(static_cast<QRgb>(series.style.rgb)).name();
                EXPECT_TRUE(fills.contains(colour)) << series.name << " " << colour.toStdString();
                hatched = hatched || series.style.pattern != arbex::FillPattern::Solid;
            }
        }
        ASSERT_TRUE(hatched);
        // Drawn, the SVG is the PNG's picture, hatching and all: it differs
        // from the PNG (in the drawing of its text) far less than from the
        // same picture without hatching.
        const QImage png = chartImage(c.page, size);
        const QImage drawn = drawnSvg(svg, size);
        const QImage plain = chartImage(withoutHatching(c.page), size);
        const int hatching = clearlyDifferent(png, plain);
        EXPECT_GT(hatching, 200);
        EXPECT_LT(clearlyDifferent(png, drawn) + hatching / 2, clearlyDifferent(plain, drawn));
    }
}

TEST(ChartPicture, PngAt300DpiHoldsMorePixelsOfTheSamePicture) {
    ThreeSteps f;
    QTemporaryDir dir;
    const ChartPage page{arbex::speciesMixChart(f.stand(), arbex::MixMeasure::BasalArea)};
    const QSize screen(640, 480);
    for (int dpi : {96, 150, 300}) {
        SCOPED_TRACE(dpi);
        const QString path = dir.filePath(QStringLiteral("mix%1.png").arg(dpi));
        ASSERT_TRUE(writeChartPng(path, page, screen, dpi));
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), screen * dpi / 96);
        EXPECT_EQ(image.dotsPerMeterX(), qRound(dpi / 0.0254));
        EXPECT_EQ(image.dotsPerMeterY(), qRound(dpi / 0.0254));
        // Scaled back to the screen's size it is the screen's picture, not a corner of it.
        const QImage back = image.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(clearlyDifferent(back.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                   chartImage(page, screen)),
                  screen.width() * screen.height() / 25);
    }
}

TEST(ChartPicture, UnwritablePathIsRefused) {
    ThreeSteps f;
    QTemporaryDir dir;
    const ChartPage page{arbex::diameterChart(f.stand())};
    EXPECT_FALSE(writeChartPng(dir.filePath("no/such/folder/a.png"), page, QSize(100, 100)));
    EXPECT_FALSE(writeChartSvg(dir.filePath("no/such/folder/a.svg"), page, QSize(100, 100), "t"));
}

TEST(ChartPrinter, ChartPagePrintsWithTheDocumentTitleInTheFooter) {
    ThreeSteps f;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("chart.pdf"));
    const ChartPage page{arbex::speciesMixChart(f.stand(), arbex::MixMeasure::BasalArea)};
    ASSERT_TRUE(printChartTo(page, printer, "mixed_oak.abx"));
    const PdfText text(dir.filePath("chart.pdf"));
    if (!text.toolFound()) GTEST_SKIP() << kPdfToTextMissing;
    ASSERT_EQ(text.pageCount(), 1);
    EXPECT_TRUE(text.page(1).contains("mixed_oak.abx page 1")) << text.page(1).toStdString();
    EXPECT_TRUE(text.page(1).contains("Species mix by basal area"));
    EXPECT_TRUE(text.page(1).contains("white oak"));
}

}  // namespace
}  // namespace arbex::gui
