// What a print job needs from the output view: its font and resolution, a
// layout pass in printer metrics and one back in screen metrics, the drawing
// routine, the highlight switch and the document title. The output view
// answers through a small adapter; tests can print from their own source.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

namespace arbex::gui {

// The layout pass's results in printer pixels: the content extent and the
// two measures it takes from the printer font.
struct PrintLayout {
    int totalWidth = 0;
    int totalHeight = 0;
    int lineHeight = 0;  // height of "22288822.2288"
    int charWidth = 0;   // width of "W"
};

class PrintSource {
public:
    virtual ~PrintSource() = default;

    virtual QFont screenFont() const = 0;
    // The screen font's cell height in pixels (its description's height).
    virtual int screenFontHeight() const = 0;
    // Vertical logical dots per inch of the view's window.
    virtual int screenDpiY() const = 0;
    // The document's title as the footer shows it.
    virtual QString documentTitle() const = 0;

    // Lays the output out with `font` measured on `device` and the fixed gaps
    // scaled by gapScale; the view's scroll extent follows until
    // restoreScreenLayout, and drawing uses the same scale.
    virtual PrintLayout layoutForPrinter(const QFont& font, QPaintDevice& device, float gapScale) = 0;
    // Lays the output out in screen metrics again and repaints the window.
    virtual void restoreScreenLayout() = 0;

    // Draws the content with printingPage on; the painter already holds the
    // printer font and the page's window origin. Only what meets `page`
    // (content coordinates) needs drawing.
    virtual void drawPrintedContent(QPainter& painter, const QRect& page) = 0;

    virtual bool highlightEnabled() const = 0;
    // Also repaints the window, so the screen shows the change at once.
    virtual void setHighlightEnabled(bool on) = 0;
};

}  // namespace arbex::gui
