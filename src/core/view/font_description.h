// The screen font as the view keeps it: the fields of a logical font
// description, from which the drawing font is created, and the rule of the
// Increase and Decrease Font Size commands.
#pragma once

#include <cstdint>
#include <string>

namespace arbex {

inline constexpr int kMaxFaceNameLength = 31;  // characters

struct FontDescription {
    int32_t height = 18;      // px, cell height
    int32_t width = 0;        // px; 0 lets the font choose
    int32_t escapement = 0;   // tenths of a degree
    int32_t orientation = 0;  // tenths of a degree
    int32_t weight = 400;     // 400 normal, 700 bold
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;       // 0: ANSI
    uint8_t outPrecision = 4;  // TrueType preferred
    uint8_t clipPrecision = 0;
    uint8_t quality = 2;            // proof quality
    uint8_t pitchAndFamily = 0x35;  // fixed pitch, modern family
    std::string faceName = "Courier New";

    bool operator==(const FontDescription&) const = default;
};

// Decrease stops below this height, so the smallest height it reaches is 15.
inline constexpr int32_t kSmallestDecreasableHeight = 16;  // px

// Applies one Increase (+1) or Decrease (-1) step. False when nothing
// changes: a Decrease from below 16, or any other step value.
bool changeFontSize(FontDescription& font, int step);

}  // namespace arbex
