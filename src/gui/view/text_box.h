// Formatted text output as the view uses it: a text of several lines,
// broken at "\r\n", "\r" or "\n", each line placed one line height below
// the previous from the top of a box, aligned inside it and clipped to it.
// In the opaque background mode each line's text extent is filled with the
// painter's background brush.
#pragma once

#include <QRect>
#include <string_view>

class QPainter;

namespace arbex::gui {

// A box from (left, top) to (right, bottom), right and bottom exclusive.
inline QRect boxFromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// alignment is Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
void drawTextBox(QPainter& painter, const QRect& box, int alignment, std::string_view text, int lineHeight);

}  // namespace arbex::gui
