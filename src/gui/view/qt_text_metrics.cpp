/*
 * Measures 8-bit text in a Qt font for the layout. Fixed-pitch fonts get a table of advances at
 * construction, which textWidth sums; other fonts are measured as a whole string.
 */
#include "gui/view/qt_text_metrics.h"

#include <QFontInfo>
#include <QString>
#include <cmath>

namespace arbex::gui {

QString toQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QtTextMetrics::QtTextMetrics(const QFont& font, QPaintDevice* device)
    : metrics_(device ? QFontMetricsF(font, device) : QFontMetricsF(font)) {
    addAdvances_ = QFontInfo(font).fixedPitch();
    if (!addAdvances_) return;
    for (int c = 0; c < 256; ++c)
        advances_[static_cast<std::size_t>(c)] = metrics_.horizontalAdvance(QChar(c));
}

int QtTextMetrics::textWidth(std::string_view text) const {
    if (!addAdvances_) return static_cast<int>(std::lround(metrics_.horizontalAdvance(toQString(text))));
    qreal width = 0;
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    for (const char c : text) width += advances_[static_cast<unsigned char>(c)];
    // Rounding comes once, after the sum: three advances of 7.4 give 22, not 21.
    return static_cast<int>(std::lround(width));
}

int QtTextMetrics::textHeight(std::string_view) const {
    // One line of text is as high as the font, whatever its characters.
    return static_cast<int>(std::lround(metrics_.height()));
}

}  // namespace arbex::gui
