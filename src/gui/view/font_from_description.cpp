#include "gui/view/font_from_description.h"

namespace arbex::gui {

namespace {

constexpr uint8_t kPitchMask = 0x03;
constexpr uint8_t kFixedPitch = 0x01;
constexpr uint8_t kFamilyMask = 0xF0;
constexpr uint8_t kModernFamily = 0x30;
constexpr int kBoldWeight = 700;

}  // namespace

QFont fontFromDescription(const FontDescription& description) {
    QFont font(QString::fromLatin1(description.faceName.c_str()));
    font.setPixelSize(description.height > 0 ? description.height : 1);
    font.setWeight(description.weight >= kBoldWeight ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    if ((description.pitchAndFamily & kPitchMask) == kFixedPitch) font.setFixedPitch(true);
    if ((description.pitchAndFamily & kFamilyMask) == kModernFamily) {
        font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    }
    return font;
}

}  // namespace arbex::gui
