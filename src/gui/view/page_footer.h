// The footer of a printed page: the document title and the page number on
// the page's last line, under a short rule. The output's pages and the chart
// page print the same footer.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace arbex::gui {

// Clears `band` and draws the footer in the painter's font.
void drawPageFooter(QPainter& painter, const QRect& band, const QString& documentTitle, int page);

}  // namespace arbex::gui
