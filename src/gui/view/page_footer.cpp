/*
 * Paints a page's footer band white, then sets the footer text and the rule on top of it.
 */
#include "gui/view/page_footer.h"

#include <QPainter>
#include <QPen>

#include "core/view/print_pages.h"

namespace arbex::gui {

void drawPageFooter(QPainter& painter, const QRect& band, const QString& documentTitle, int page) {
    painter.fillRect(band, Qt::white);
    painter.setPen(QPen(Qt::black, 0));
    const std::string text = footerText(documentTitle.toStdString(), page);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
    // The rule runs along the band's top row, where the text box starts too.
    painter.drawLine(band.left(), band.top(), band.left() + kFooterRuleLength, band.top());
}

}  // namespace arbex::gui
