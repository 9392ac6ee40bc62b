// LayoutOutput: measures every shown table and places it, writing the
// layout fields of the tables and the scroll extent that drawing, hit
// testing, copying and printing use.
#pragma once

#include "core/document/table_history.h"
#include "core/view/text_measure.h"

namespace arbex {

// The view's measures, in pixels of the device last laid out on.
struct ViewLayout {
    int lineHeight = 15;   // height of "22288822.2288"
    int charWidth = 10;    // width of "W"
    int totalWidth = 800;  // scroll extent
    int totalHeight = 800;
    // Device pixels per screen pixel of the fixed gaps: 1 on the screen, the
    // printer-to-screen resolution ratio while printing, so that a page keeps
    // the screen's proportions. Set by the caller before a layout.
    float gapScale = 1.0f;
};

// A fixed gap of the screen layout (pixels) in pixels of the device laid
// out on, truncated as the printer font's height is.
int scaledGap(int screenPixels, float gapScale);

// The scroll bars' steps: a tenth of the extent per page, a tenth of a page
// per line (integer division), per axis.
struct ScrollSteps {
    int pageX = 0, pageY = 0;
    int lineX = 0, lineY = 0;
};
ScrollSteps scrollSteps(const ViewLayout& layout);

// Space, in screen pixels, between the widest text of a column and its left edge.
inline constexpr int kColumnPadding = 25;
// Added to title, footnote and grid widths, in screen pixels.
inline constexpr int kBlockMargin = 13;

// With an empty history only the two metrics change; the extent and the
// tables keep what they had.
void LayoutOutput(TableHistory& history, int firstShownTable, const TextMetrics& metrics, ViewLayout& layout);

// Bottom of a laid-out table's footnote block, in pixels.
int footnoteBottom(const OutputTable& table, int lineHeight);

}  // namespace arbex
