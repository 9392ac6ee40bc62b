/*
 * Draws multi-line text into a box by cutting off one line at a time and moving down by the line
 * height. The position passed to nextLine carries the progress between calls.
 */
#include "gui/view/text_box.h"

#include <QPainter>

#include "gui/view/qt_text_metrics.h"

namespace arbex::gui {

namespace {

// The next line of text from position `at`, and where the one after starts.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    at = end;
    if (at < text.size()) {
        // "\r\n" counts as one break: in "a\r\nb" the first call returns "a" and leaves the
        // position at 3, on the "b".
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        ++at;
    }
    return text.substr(start, end - start);
}

}  // namespace

void drawTextBox(QPainter& painter, const QRect& box, int alignment, std::string_view text, int lineHeight) {
    if (box.width() <= 0 || box.height() <= 0 || lineHeight <= 0) return;
    std::size_t at = 0;
    int top = box.top();
    while (top <= box.bottom()) {
        const std::string_view line = nextLine(text, at);
        // The last line may be cut: a box 25 high with lines of 10 gives it 5.
        const QRect lineBox = QRect(box.left(), top, box.width(), lineHeight).intersected(box);
        // An empty line draws nothing but still takes up its height.
        if (!line.empty())
            painter.drawText(lineBox, alignment | Qt::AlignTop | Qt::TextSingleLine, toQString(line));
        if (at >= text.size()) break;
        top += lineHeight;
    }
}

}  // namespace arbex::gui
