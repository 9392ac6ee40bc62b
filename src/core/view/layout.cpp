#include "core/view/layout.h"

#include <algorithm>

#include "core/view/cell_text.h"
#include "core/view/column_edges.h"
#include "core/view/shown_tables.h"
#include "core/view/text_lines.h"

namespace arbex {

namespace {

// Where the first title would go before the 45-pixel gap above it.
constexpr int kFirstTableY = -40;   // screen px
constexpr int kGapAboveTitle = 45;  // screen px
constexpr int kExtentBelow = 33;    // screen px below the last footnote
constexpr int kHeadingLines = 3;
constexpr int kHeadingBandExtra = 3;  // screen px under the three heading lines

void measureColumns(OutputTable& table, const TextMetrics& metrics, const ViewLayout& layout) {
    const int lastColumn = std::min(table.lastColumn, kMaxColumns - 1);
    const int lastRow = std::min(table.lastRow, kMaxRows - 1);
    const int padding = scaledGap(kColumnPadding, layout.gapScale);
    for (int c = 0; c <= lastColumn; ++c) {
        int width = std::max(longestLine(table.headings[c]) * layout.charWidth + padding, 0);
        for (int r = 0; r <= lastRow; ++r) {
            const std::string text = CellText(table, r, c);
            width = std::max(width, metrics.textWidth(text) + padding);
        }
        table.columnWidths[c] = width;
    }
}

// Places one table below y and returns the y below its footnote.
int placeTable(OutputTable& table, int y, const ViewLayout& layout) {
    const int margin = scaledGap(kBlockMargin, layout.gapScale);
    table.titleTop = y + scaledGap(kGapAboveTitle, layout.gapScale);
    table.titleWidth = longestLine(table.title) * layout.charWidth + margin;
    table.titleBottom = table.titleTop + lineCount(table.title) * layout.lineHeight;
    table.headingTop = table.titleBottom;
    table.gridTop =
        table.titleBottom + kHeadingLines * layout.lineHeight + scaledGap(kHeadingBandExtra, layout.gapScale);
    table.gridBottom = table.gridTop + (std::min(table.lastRow, kMaxRows - 1) + 1) * layout.lineHeight;
    table.footnoteWidth = longestLine(table.footnote) * layout.charWidth + margin;
    return footnoteBottom(table, layout.lineHeight);
}

}  // namespace

int scaledGap(int screenPixels, float gapScale) {
    return static_cast<int>(static_cast<float>(screenPixels) * gapScale);
}

ScrollSteps scrollSteps(const ViewLayout& layout) {
    ScrollSteps steps;
    steps.pageX = layout.totalWidth / 10;
    steps.pageY = layout.totalHeight / 10;
    steps.lineX = steps.pageX / 10;
    steps.lineY = steps.pageY / 10;
    return steps;
}

int footnoteBottom(const OutputTable& table, int lineHeight) {
    return table.gridBottom + lineCount(table.footnote) * lineHeight;
}

void LayoutOutput(TableHistory& history, int firstShownTable, const TextMetrics& metrics,
                  ViewLayout& layout) {
    layout.lineHeight = metrics.lineHeight();
    layout.charWidth = metrics.charWidth();
    if (history.lastTable < 0) return;

    const ShownTables shown = shownTables(history, firstShownTable);
    const int margin = scaledGap(kBlockMargin, layout.gapScale);
    int y = scaledGap(kFirstTableY, layout.gapScale);
    int totalWidth = margin;
    for (int t = shown.first; t <= shown.last; ++t) {
        OutputTable& table = history.tables[static_cast<std::size_t>(t)];
        // A table without rows comes only from a damaged file: it is skipped
        // here and wherever the layout is read.
        if (table.lastRow < 0) continue;
        if (table.lastColumn >= 0) {
            measureColumns(table, metrics, layout);
            totalWidth = std::max(totalWidth, columnEdges(table, table.lastColumn).right + margin);
        }
        y = placeTable(table, y, layout);
        totalWidth = std::max({totalWidth, table.titleWidth, table.footnoteWidth});
    }
    layout.totalWidth = totalWidth;
    layout.totalHeight = y + scaledGap(kExtentBelow, layout.gapScale);
}

}  // namespace arbex
