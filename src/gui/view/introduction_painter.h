// The framed introduction the view shows while the history is empty.
#pragma once

#include <string_view>

class QFontMetrics;
class QPainter;

namespace arbex::gui {

// The eight lines of the introduction, joined by "\n".
extern const std::string_view kIntroductionText;

// Draws the raised double frame and the centred text with the painter's
// font, centred in a client area clientWidth pixels wide when it is wider
// than the frame.
void drawIntroduction(QPainter& painter, int clientWidth);

// The width in pixels a client area needs to show the whole frame in the
// font of these metrics.
int introductionWidth(const QFontMetrics& metrics);

}  // namespace arbex::gui
