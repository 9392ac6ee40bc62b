#include "gui/charts/chart_picture.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>

#include "gui/charts/chart_builder.h"
#include "gui/charts/chart_hatching.h"

namespace arbex::gui {

namespace {

// Scene width (units) up to which a picture is drawn one unit per pixel;
// wider pictures (a printer page) are drawn as this width scaled up.
constexpr double kChartSceneWidth = 800.0;
constexpr double kMetresPerInch = 0.0254;
constexpr int kMostLayoutPasses = 4;

}  // namespace

void paintChartPage(QPainter& painter, const QRectF& area, const ChartPage& page) {
    if (page.empty() || area.isEmpty()) return;
    const double band = area.height() / static_cast<double>(page.size());
    // Charts lay out their text in the scene's own units; one scene unit per
    // pixel of a screen-sized picture keeps fonts in proportion on paper too.
    const double scale = std::max(1.0, area.width() / kChartSceneWidth);
    const QSizeF sceneSize(area.width() / scale, band / scale);
    for (std::size_t i = 0; i < page.size(); ++i) {
        QGraphicsScene scene;
        QChart* chart = buildChart(page[i]);
        scene.addItem(chart);  // the scene owns the chart from here
        chart->setGeometry(QRectF(QPointF(0, 0), sceneSize));
        // Fitting the text to the size (fewer labels, the legend's place)
        // lays the chart out again; the picture waits until it settles.
        for (int pass = 0; pass < kMostLayoutPasses && !chart->layout()->isActivated(); ++pass)
            chart->layout()->activate();
        drawHatchingAsLines(*chart, page[i]);
        painter.setRenderHint(QPainter::Antialiasing, needsAntialiasing(page[i]));
        const QRectF target(area.left(), area.top() + band * static_cast<double>(i), area.width(), band);
        scene.render(&painter, target, QRectF(QPointF(0, 0), sceneSize), Qt::IgnoreAspectRatio);
    }
}

QImage chartImage(const ChartPage& page, QSize size, int dotsPerInch) {
    const double scale = static_cast<double>(dotsPerInch) / kScreenDotsPerInch;
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(dotsPerInch / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The same picture as at screen size, every line and letter drawn finer.
    painter.scale(scale, scale);
    paintChartPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), page);
    return image;
}

bool writeChartPng(const QString& path, const ChartPage& page, QSize size, int dotsPerInch) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!chartImage(page, size, dotsPerInch).save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool isSvgFile(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

bool writeChartSvg(const QString& path, const ChartPage& page, QSize size, const QString& title) {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(size);
        // The file gives its size in millimetres; at CSS's 96 pixels per inch
        // a browser shows the picture at its pixel size.
        generator.setResolution(kScreenDotsPerInch);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        QPainter painter(&generator);
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        paintChartPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), page);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg.data()) != svg.data().size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace arbex::gui
