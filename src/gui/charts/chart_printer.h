// Print and Print Preview of the chart panel's charts: one page of the
// application's shared printer (its paper and margins from Print Setup), the
// charts above the footer that the output's pages print.
#pragma once

#include <QString>

#include "gui/charts/chart_picture.h"

class QPrinter;
class QWidget;

namespace arbex::gui {

// The print dialog, then the page; a printer that cannot be opened is reported.
void printChart(const ChartPage& page, QWidget* parent, const QString& documentTitle);
void previewChart(const ChartPage& page, QWidget* parent, const QString& documentTitle);

// The page onto `printer` without a dialog; false when the printer (or its
// output file) cannot be opened.
bool printChartTo(const ChartPage& page, QPrinter& printer, const QString& documentTitle);

}  // namespace arbex::gui
