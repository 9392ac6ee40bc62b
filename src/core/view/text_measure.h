// How the view measures text. The layout asks only these two questions, so
// it runs the same against a screen font, a printer font or the fixed
// metrics of the tests.
#pragma once

#include <string_view>

namespace arbex {

// The text whose height is the view's line height.
inline constexpr std::string_view kLineHeightSample = "22288822.2288";
// The text whose width is the view's character width.
inline constexpr std::string_view kCharWidthSample = "W";

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of a one-line text, in pixels of the device measured on.
    virtual int textWidth(std::string_view text) const = 0;
    // Height of a one-line text, in pixels.
    virtual int textHeight(std::string_view text) const = 0;

    int lineHeight() const { return textHeight(kLineHeightSample); }
    int charWidth() const { return textWidth(kCharWidthSample); }
};

// Every character is charWidth pixels wide and every line lineHeight pixels
// high: the metrics the layout's reference numbers assume (10 and 15).
class FixedTextMetrics : public TextMetrics {
public:
    FixedTextMetrics(int charWidthPx, int lineHeightPx)
        : charWidth_(charWidthPx), lineHeight_(lineHeightPx) {}
    int textWidth(std::string_view text) const override { return static_cast<int>(text.size()) * charWidth_; }
    int textHeight(std::string_view) const override { return lineHeight_; }

private:
    int charWidth_;
    int lineHeight_;
};

}  // namespace arbex
