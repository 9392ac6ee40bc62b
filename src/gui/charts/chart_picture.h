// One picture of the chart panel's charts, top to bottom in equal bands, for
// any painter: the clipboard's image, a PNG or SVG file, a printed page.
// The charts are built afresh for the picture's size, so the panel on screen
// is not touched.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "core/charts/chart_plan.h"

class QPainter;

namespace arbex::gui {

using ChartPage = std::vector<arbex::ChartPlan>;

// A picture's size is given in screen pixels, 96 to the inch as CSS counts
// them; a PNG of a higher resolution holds more pixels of the same picture.
inline constexpr int kScreenDotsPerInch = 96;

// Paints the charts into `area` (painter coordinates).
void paintChartPage(QPainter& painter, const QRectF& area, const ChartPage& page);

// The charts on a white image of `size` screen pixels, drawn at
// `dotsPerInch` (its pixel size scaled by dotsPerInch / 96, the resolution
// recorded in the image).
QImage chartImage(const ChartPage& page, QSize size, int dotsPerInch = kScreenDotsPerInch);

// False when the file cannot be written; an existing file is then left as it was.
bool writeChartPng(const QString& path, const ChartPage& page, QSize size,
                   int dotsPerInch = kScreenDotsPerInch);
// A name ending in .svg (any case) is written as SVG, any other as PNG.
bool isSvgFile(const QString& path);
bool writeChartSvg(const QString& path, const ChartPage& page, QSize size, const QString& title);

}  // namespace arbex::gui
