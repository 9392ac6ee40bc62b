#include "gui/view/font_from_description.h"

#include <QFontMetricsF>
#include <algorithm>
#include <climits>
#include <cmath>

namespace arbex::gui {

namespace {

constexpr uint8_t kPitchMask = 0x03;
constexpr uint8_t kFixedPitch = 0x01;
constexpr uint8_t kFamilyMask = 0xF0;
constexpr uint8_t kModernFamily = 0x30;
constexpr int kBoldWeight = 700;
// The face's cell-to-em ratio is measured at this size (px), where the
// rounding of ascent and descent to whole pixels no longer shows.
constexpr int kRatioSampleSize = 1000;

}  // namespace

int pixelSizeForCellHeight(const QFont& font, int cellHeight) {
    QFont sample(font);
    sample.setPixelSize(kRatioSampleSize);
    const qreal cellPerEm = QFontMetricsF(sample).height() / kRatioSampleSize;
    if (!(cellPerEm > 0.0)) return std::max(1, cellHeight);
    const double size = std::round(cellHeight / cellPerEm);
    return static_cast<int>(std::clamp(size, 1.0, static_cast<double>(INT_MAX)));
}

QFont fontFromDescription(const FontDescription& description) {
    QFont font(QString::fromLatin1(description.faceName.c_str()));
    font.setWeight(description.weight >= kBoldWeight ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    if ((description.pitchAndFamily & kPitchMask) == kFixedPitch) font.setFixedPitch(true);
    if ((description.pitchAndFamily & kFamilyMask) == kModernFamily) {
        font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    }
    // The face is chosen first: the em that gives the cell height is the face's own.
    font.setPixelSize(description.height > 0 ? pixelSizeForCellHeight(font, description.height) : 1);
    return font;
}

}  // namespace arbex::gui
