// Text measures of a Qt font on a paint device (the screen or a printer),
// for the layout.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>

#include "core/view/text_measure.h"

class QPaintDevice;

namespace arbex::gui {

class QtTextMetrics : public TextMetrics {
public:
    // device nullptr measures for the screen.
    explicit QtTextMetrics(const QFont& font, QPaintDevice* device = nullptr);

    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;

private:
    QFontMetricsF metrics_;
    // Advance of every 8-bit character (px), so that a cell is measured
    // without building a string; used only for fixed-pitch fonts, where the
    // advances simply add up.
    std::array<qreal, 256> advances_{};
    bool addAdvances_ = false;
};

// The 8-bit texts of the tables as Qt text.
QString toQString(std::string_view text);

}  // namespace arbex::gui
